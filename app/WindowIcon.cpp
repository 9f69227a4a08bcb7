/*
 * Sets a window's icon in two steps, small sizes now and all sizes after the first paint, through
 * a helper owned by the window.
 */
#include "WindowIcon.h"

#include "BuiltInImage.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <initializer_list>

namespace {

// Each size is a built-in image named "icon-" plus the size, e.g. "icon-48".
QIcon IconOfSizes(std::initializer_list<int> sizes)
{
    QIcon icon;
    for (const int size : sizes) {
        // Kept unpremultiplied, the form the window system takes: nothing to convert.
        const QByteArray name = "icon-" + QByteArray::number(size);
        icon.addPixmap(QPixmap::fromImage(BuiltInImage(name.constData()), Qt::NoFormatConversion));
    }
    return icon;
}

class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QWidget& window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at once so that only the first paint schedules the icon.
            window_.removeEventFilter(this);
            // Queued: runs once the painted frame has gone to the display.
            QMetaObject::invokeMethod(
                this, [this] {
                    window_.setWindowIcon(IconOfSizes({16, 32, 48, 256}));
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void SetWindowIcon(QWidget& window)
{
    window.setWindowIcon(IconOfSizes({16, 32, 48}));
    // Parented to the window, so the helper is destroyed with it even if it never paints.
    new IconAfterFirstPaint(window);
}
