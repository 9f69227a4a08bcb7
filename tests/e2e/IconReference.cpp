// A plain Qt window with the icon made the ordinary way, from the PNG files:
// what the launcher's windows must show the window system.
//   icon-reference <title> <picture.png>...
#include <QApplication>
#include <QIcon>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 3)
        return 2;
    QIcon icon;
    for (int i = 2; i < argc; ++i)
        icon.addFile(QString::fromLocal8Bit(argv[i]));
    QWidget window;
    window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
    window.setWindowIcon(icon);
    window.resize(100, 100);
    window.show();
    return application.exec();
}
