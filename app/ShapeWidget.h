// A rectangle shape: optional fill, 1-pixel outline, no input.
#pragma once

#include <QColor>
#include <QWidget>

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    ShapeWidget(QColor fill, QColor outline, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor outline_;
};
