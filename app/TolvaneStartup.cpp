// The launcher's entry: one application, one main window, one event loop.
// Every road ends by closing the welcome window, and the process ends with 0.
#include "BuiltInImage.h"
#include "GraphicalSession.h"
#include "LauncherServices.h"
#include "Main.h"
#include "ProcessSetup.h"
#include "SessionBus.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

namespace {

QIcon IconOfSizes(std::initializer_list<int> sizes)
{
    QIcon icon;
    for (const int size : sizes)
        // Kept unpremultiplied, the form the window system takes: nothing to convert.
        icon.addPixmap(QPixmap::fromImage(BuiltInImage(QStringLiteral("icon-%1").arg(size).toLatin1().constData()),
                                          Qt::NoFormatConversion));
    return icon;
}

// The icon goes on the main window, which the chooser takes it from. The
// small sizes go before the window maps, all of them once it has painted:
// converting and sending the 256-pixel size would delay the first frame.
class WindowIconSetter : public QObject {
public:
    explicit WindowIconSetter(QWidget& window) : QObject(&window), window_(window)
    {
        window.setWindowIcon(IconOfSizes({16, 32, 48}));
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

int main(int, char**)
{
    launch::PrepareProcess();
    if (!HasGraphicalSession()) {
        std::fprintf(stderr, "TolvaneStartup: needs a graphical session, and no display was found\n");
        return 1;
    }
    ExpectGraphicalSession();

    // The command line is not ours to read, and Qt must not act on it either
    // (-stylesheet, -platform, -reverse ...): Qt gets the program name only.
    char programName[] = "TolvaneStartup";
    char* qtArguments[] = {programName, nullptr};
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, qtArguments);
    GraphicalSessionReached();
    ConnectAccessibilityWithoutAutolaunch();
    QApplication::setApplicationName(QStringLiteral("Odrell's Tolvane"));
    QApplication::setDesktopFileName(QStringLiteral("tolvane"));

    LauncherServices services = LauncherServices::system();
    // Read once: later changes of the display do not change how previews decode.
    const QScreen* screen = QGuiApplication::primaryScreen();
    services.lowColourDisplay = screen && screen->depth() <= 8;

    TMainForm MainForm(std::move(services));
    new WindowIconSetter(MainForm);
    MainForm.show();
    application.exec();
    return 0;
}
