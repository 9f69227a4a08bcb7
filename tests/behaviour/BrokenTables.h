// Window tables that no front-end may build, each naming something its window
// lacks; both front-ends must refuse them with std::logic_error.
#pragma once

#include "Layout.h"

namespace broken {

inline constexpr layout::Control UnboundControls[] = {
    layout::Button("Button1", {0, 0, 80, 20}, "Go").onClickCalls("NoSuchHandler"),
};
inline constexpr layout::Control LabelForNothingControls[] = {
    layout::Label("Label1", {0, 0, 80, 20}, "Name:").labelling("Edit1"),
};

struct Table {
    const char* tag;
    layout::Window window;
    const char* whatTheErrorNames;
};

inline constexpr Table Tables[] = {
    {"a handler the window lacks",
     {"Broken", "Broken", 100, 40, layout::Colour::buttonFace(), {}, nullptr, UnboundControls, 1},
     "NoSuchHandler"},
    {"a label for a control the window lacks",
     {"Broken", "Broken", 100, 40, layout::Colour::buttonFace(), {}, nullptr, LabelForNothingControls, 1},
     "Label1"},
};

}  // namespace broken
