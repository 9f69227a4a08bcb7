// What every front-end checks as it builds a window from its table, so that a
// table fault fails the same way on each.
#pragma once

#include "Layout.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace layout {

// The window's handlers by the names the table binds them to.
using FormHandlers = std::map<std::string, std::function<void()>>;

// The handler a control's click (or selection change) calls; empty when the
// table binds none. A table naming a handler its window lacks is a
// programming error: std::logic_error.
inline std::function<void()> HandlerOf(const Control& control, const FormHandlers& handlers)
{
    if (!control.onClick)
        return {};
    const auto handler = handlers.find(control.onClick);
    if (handler == handlers.end())
        throw std::logic_error(std::string("no handler ") + control.onClick + " for " + control.name);
    return handler->second;
}

// The control a label names; std::logic_error when its window has none of
// that name, or the label names no control at all.
inline const Control& LabelledBy(const Window& window, const Control& label)
{
    const Control* named = label.labelFor ? window.find(label.labelFor) : nullptr;
    if (label.kind != ControlKind::Label || !named)
        throw std::logic_error(std::string(label.name) + " labels no control of its window");
    return *named;
}

}  // namespace layout
