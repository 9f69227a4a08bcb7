// Window layouts as data: each window is one constant table of controls,
// back to front, in client pixels designed at 96 dpi. The Qt windows build
// themselves from these tables; a native front-end can build from the same.
#pragma once

#include <cstddef>
#include <cstdint>

namespace layout {

enum class ControlKind { Shape, Picture, Label, Button, ListBox };

// A colour given either as an RGB value or as one of the system's colours.
struct Colour {
    enum class Source { None, Rgb, SystemWindowText, SystemButtonFace };
    Source source = Source::None;
    std::uint32_t rgb = 0;  // 0xRRGGBB when source is Rgb

    static constexpr Colour none() { return {}; }
    static constexpr Colour fromRgb(std::uint32_t value) { return {Source::Rgb, value}; }
    static constexpr Colour windowText() { return {Source::SystemWindowText, 0}; }
    static constexpr Colour buttonFace() { return {Source::SystemButtonFace, 0}; }
    constexpr bool isSet() const { return source != Source::None; }
};

struct Font {
    const char* family = nullptr;  // nullptr: the control uses its window's font
    int pixelHeight = 0;           // character height in pixels at 96 dpi
    bool bold = false;
    Colour colour;
};

enum class Cursor { Default, HandPoint };

struct Control {
    const char* name;
    ControlKind kind;
    int left, top, width, height;
    const char* text = nullptr;     // caption of labels and buttons
    Font font = {};                 // family nullptr: window font
    Colour fill = {};               // shapes: fill colour, none = hollow
    Colour outline = {};            // shapes: 1-pixel outline colour
    int tabOrder = -1;              // -1: takes no keyboard focus in tab order
    Cursor cursor = Cursor::Default;
    const char* picture = nullptr;  // pictures: resource name, nullptr = empty
    const char* onClick = nullptr;  // handler bound to a click or selection change
    int itemHeight = 0;             // list boxes
    int tag = 0;
};

struct Window {
    const char* name;
    const char* caption;
    int clientWidth, clientHeight;
    Colour colour;
    Font font;
    const char* initialFocus;
    const Control* controls;
    std::size_t controlCount;

    const Control* find(const char* controlName) const;
};

}  // namespace layout
