// The yardstick for the launcher's start-up: the welcome window's frame,
// labels and buttons in plain Qt, with no pictures, skin or icon. Its second
// button opens a plain dialog with a 108-string list and a 200 x 113 picture,
// the yardstick for the chooser. Run from the program folder (Templates/1.jpg).
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

// Sets the size in pixels, not points, so text is sized in the same pixels as the fixed geometry.
QFont Verdana(int pixelSize, bool bold = false)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Replaces one colour role on a copy of the widget's palette and sets the copy back.
void Colour(QWidget& widget, QPalette::ColorRole role, QRgb rgb)
{
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(rgb));
    widget.setPalette(palette);
}

// Centres within the available area of the primary screen; with no screen the window stays where
// it is.
void CentreOnScreen(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - QPoint(window.width() / 2, window.height() / 2));
}

// Hides the welcome window, runs the chooser as a modal dialog and closes the welcome window once
// the dialog returns.
void ShowDialog(QWidget& owner)
{
    owner.hide();
    QDialog dialog(&owner);
    dialog.setWindowTitle(QStringLiteral("Select Web Site Template"));
    dialog.setFixedSize(677, 346);
    auto* list = new QListWidget(&dialog);
    list->setGeometry(16, 160, 401, 169);
    for (int n = 1; n <= 108; ++n)
        list->addItem(QStringLiteral("Template %1").arg(n));
    list->setCurrentRow(0);
    auto* picture = new QLabel(&dialog);
    picture->setGeometry(448, 162, 200, 113);
    // The relative path resolves against the working directory; if the file is missing the pixmap
    // is null and the label stays empty.
    picture->setPixmap(QPixmap(QStringLiteral("Templates/1.jpg")));
    CentreOnScreen(dialog);
    dialog.exec();
    owner.close();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Odrell's Tolvane"));
    window.setFont(Verdana(11));
    window.setFixedSize(470, 331);
    // CustomizeWindowHint keeps only the listed decorations: title, system menu and close button,
    // with no minimise or maximise.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);

    auto* welcome = new QLabel(QStringLiteral("Welcome"), &window);
    welcome->setFont(Verdana(16, true));
    Colour(*welcome, QPalette::WindowText, 0x004080);
    welcome->setGeometry(8, 128, 80, 18);
    auto* prompt = new QLabel(QStringLiteral("Please select how you would like to proceed further:"), &window);
    prompt->setFont(Verdana(13));
    Colour(*prompt, QPalette::WindowText, 0x004080);
    prompt->setGeometry(8, 152, 350, 16);

    const QString captions[] = {QStringLiteral("Create A New, Empty Web Page"),
                                QStringLiteral("Load An Existing Web Site Template")};
    QPushButton* buttons[2];
    for (int i = 0; i < 2; ++i) {
        buttons[i] = new QPushButton(captions[i], &window);
        buttons[i]->setFont(Verdana(16));
        Colour(*buttons[i], QPalette::ButtonText, 0x800000);
        // Places the buttons at y 184 and 256 (184 + 72 * i), each 57 high, leaving 15 pixels
        // between them.
        buttons[i]->setGeometry(8, 184 + 72 * i, 449, 57);
        buttons[i]->setCursor(Qt::PointingHandCursor);
        buttons[i]->setAutoDefault(false);
    }
    QObject::connect(buttons[0], &QPushButton::clicked, &window, &QWidget::close);
    // `window` lives in main until exec returns, so the captured reference outlives every click.
    QObject::connect(buttons[1], &QPushButton::clicked, &window, [&window] { ShowDialog(window); });
    buttons[0]->setFocus();

    // Centring follows setFixedSize, so the width and height it uses are final.
    CentreOnScreen(window);
    window.show();
    return application.exec();
}
