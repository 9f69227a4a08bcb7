/*
 * Draws a rectangle over its whole area: an optional fill and an optional one-pixel outline, each
 * skipped when its colour is invalid.
 */
#include "ShapeWidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(QColor fill, QColor outline, QWidget* parent)
    : QWidget(parent), fill_(fill), outline_(outline)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (fill_.isValid())
        painter.fillRect(rect(), fill_);
    if (outline_.isValid()) {
        QPen pen(outline_);
        pen.setWidth(0);  // cosmetic: one device pixel at any scale
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Inset by one so the right and bottom edges stay inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
