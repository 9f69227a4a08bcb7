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
    const char* picture = nullptr;  // pictures: built-in picture name, nullptr = empty
    const char* onClick = nullptr;  // handler bound to a click or selection change
    int itemHeight = 0;             // list boxes
    int tag = 0;
    // What a screen reader calls it; nullptr: the text of the label that
    // labels it, else its own text (see Window::accessibleNameOf).
    const char* accessibleName = nullptr;
    const char* labelFor = nullptr;  // labels: the control this label names (its buddy)

    // Each setter returns a changed copy, so a table row reads as what it sets.
    constexpr Control withText(const char* value) const { Control c = *this; c.text = value; return c; }
    constexpr Control withFont(Font value) const { Control c = *this; c.font = value; return c; }
    constexpr Control filled(Colour value) const { Control c = *this; c.fill = value; return c; }
    constexpr Control outlined(Colour value) const { Control c = *this; c.outline = value; return c; }
    constexpr Control tabStop(int position) const { Control c = *this; c.tabOrder = position; return c; }
    constexpr Control handCursor() const { Control c = *this; c.cursor = Cursor::HandPoint; return c; }
    constexpr Control showing(const char* value) const { Control c = *this; c.picture = value; return c; }
    constexpr Control onClickCalls(const char* handler) const { Control c = *this; c.onClick = handler; return c; }
    constexpr Control rowsOf(int height) const { Control c = *this; c.itemHeight = height; return c; }
    constexpr Control spokenAs(const char* name) const { Control c = *this; c.accessibleName = name; return c; }
    constexpr Control labelling(const char* controlName) const { Control c = *this; c.labelFor = controlName; return c; }
};

struct Box {
    int left, top, width, height;
};

constexpr Control MakeControl(const char* name, ControlKind kind, Box box)
{
    return Control{name, kind, box.left, box.top, box.width, box.height};
}
constexpr Control Shape(const char* name, Box box) { return MakeControl(name, ControlKind::Shape, box); }
constexpr Control Picture(const char* name, Box box) { return MakeControl(name, ControlKind::Picture, box); }
constexpr Control Label(const char* name, Box box, const char* text)
{
    return MakeControl(name, ControlKind::Label, box).withText(text);
}
constexpr Control Button(const char* name, Box box, const char* text)
{
    return MakeControl(name, ControlKind::Button, box).withText(text);
}
constexpr Control ListBox(const char* name, Box box) { return MakeControl(name, ControlKind::ListBox, box); }

constexpr Font Verdana(int pixelHeight, Colour colour, bool bold = false)
{
    return Font{"Verdana", pixelHeight, bold, colour};
}

constexpr bool SameName(const char* a, const char* b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

struct Window {
    const char* name;
    const char* caption;
    int clientWidth, clientHeight;
    Colour colour;
    Font font;
    const char* initialFocus;
    const Control* controls;
    std::size_t controlCount;
    const char* accessibleDescription = nullptr;  // what a screen reader reads after the caption

    // The control of that name; nullptr when the table has none.
    constexpr const Control* find(const char* controlName) const
    {
        for (std::size_t i = 0; i < controlCount; ++i) {
            if (SameName(controls[i].name, controlName))
                return &controls[i];
        }
        return nullptr;
    }

    // The label that names `control`; nullptr when none does.
    constexpr const Control* labelOf(const Control& control) const
    {
        for (std::size_t i = 0; i < controlCount; ++i) {
            if (controls[i].labelFor && SameName(controls[i].labelFor, control.name))
                return &controls[i];
        }
        return nullptr;
    }

    // What a screen reader calls `control`: its own accessible name, else
    // the text of its label, else its text; nullptr when it has none.
    constexpr const char* accessibleNameOf(const Control& control) const
    {
        if (control.accessibleName)
            return control.accessibleName;
        if (const Control* label = labelOf(control))
            return label->text;
        return control.text;
    }
};

}  // namespace layout
