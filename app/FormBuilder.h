// Builds a window's controls from its layout table: each control becomes a
// child widget named after it, placed, styled and bound to its handler.
#pragma once

#include "FormRules.h"
#include "Layout.h"

#include <QColor>
#include <QFont>
#include <functional>
#include <map>
#include <string>

class QWidget;

using layout::FormHandlers;

QColor ToQColor(const layout::Colour& colour, const QWidget& widget);
QFont ToQFont(const layout::Font& font, const QFont& windowFont);

// Sets the window's caption, fixed client size, font and colour, then creates
// its controls back to front, tab order and initial focus included. Throws
// std::logic_error when the table names a handler that `handlers` lacks.
void BuildForm(QWidget& window, const layout::Window& table, const FormHandlers& handlers);

// Places a top-level window on its screen's work area by the rule both
// front-ends share (layout/Placement.h).
void PlaceOnScreen(QWidget& window);
