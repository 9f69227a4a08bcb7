#include "WindowIcon.h"

#include "BuiltInImage.h"
#include "BuiltInPictures.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <initializer_list>

#if QT_CONFIG(xcb)
#include <dlfcn.h>
#include <type_traits>
#include <xcb/xcb.h>
#endif

namespace {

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

#if QT_CONFIG(xcb)
// The few libxcb calls the icon needs, taken from the copy the xcb platform
// plugin has loaded: linking libxcb would put it in every symbol lookup the
// dynamic linker makes at start.
struct Xcb {
    decltype(&xcb_get_maximum_request_length) maximumRequestLength = nullptr;
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_change_property) changeProperty = nullptr;
    decltype(&xcb_flush) flush = nullptr;

    bool load()
    {
        void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!library)
            return false;
        const auto take = [library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            return function != nullptr;
        };
        const bool all = take(maximumRequestLength, "xcb_get_maximum_request_length")
                         && take(internAtom, "xcb_intern_atom") && take(internAtomReply, "xcb_intern_atom_reply")
                         && take(changeProperty, "xcb_change_property") && take(flush, "xcb_flush");
        dlclose(library);  // the plugin keeps it loaded
        return all;
    }
};
#endif

// On X11 the icon property goes out straight from the built-in words. Qt's
// own path would copy the 256-pixel size twice on the way, half a megabyte
// the program does not otherwise need. False where that is not possible.
bool SendIconProperty(QWidget& window, BuiltInWords icon)
{
#if QT_CONFIG(xcb)
    // Only the xcb platform's own windows: others (offscreen) may answer for X11 without one.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb") || !icon.words || !window.windowHandle())
        return false;
    xcb_connection_t* connection = x11->connection();
    Xcb xcb;
    if (!connection || !xcb.load())
        return false;
    // A property of that size needs the big-requests extension; without it Qt drops the icon too.
    if (icon.count + 6 > xcb.maximumRequestLength(connection))
        return false;
    static const char name[] = "_NET_WM_ICON";
    xcb_intern_atom_reply_t* atom =
        xcb.internAtomReply(connection, xcb.internAtom(connection, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    xcb.changeProperty(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom->atom,
                       XCB_ATOM_CARDINAL, 32, static_cast<uint32_t>(icon.count), icon.words);
    std::free(atom);
    xcb.flush(connection);
    return true;
#else
    (void)window;
    (void)icon;
    return false;
#endif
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
            window_.removeEventFilter(this);
            // Queued: runs once the painted frame has gone to the display.
            QMetaObject::invokeMethod(
                this, [this] {
                    if (!SendIconProperty(window_, BuiltInPictureRun("icon-16", "icon-256")))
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
    new IconAfterFirstPaint(window);
}
