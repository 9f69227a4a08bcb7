/*
 * Looks up a window's control by exact name and returns the first match in table order, or nullptr
 * when there is none.
 */
#include "Layout.h"

#include <cstring>

namespace layout {

const Control* Window::find(const char* controlName) const
{
    for (std::size_t i = 0; i < controlCount; ++i) {
        if (std::strcmp(controls[i].name, controlName) == 0)
            return &controls[i];
    }
    return nullptr;
}

}  // namespace layout
