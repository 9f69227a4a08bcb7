#include "ChooserLayout.h"
#include "FormBuilder.h"
#include "SkinData.h"
#include "WelcomeLayout.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

FormHandlers NoHandlers(const layout::Window& table)
{
    FormHandlers handlers;
    for (std::size_t i = 0; i < table.controlCount; ++i) {
        if (table.controls[i].onClick)
            handlers[table.controls[i].onClick] = [] {};
    }
    return handlers;
}

QString ButtonSheet()
{
    QFile file(QStringLiteral(":/skin/button.qss"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The button as its window paints it, in device pixels: painted where it
// stands, since a gradient's rounding depends on the row.
QImage Painted(QPushButton& button)
{
    const QImage window = button.window()->grab().toImage();
    const qreal scale = window.devicePixelRatio();
    const QRect box(button.mapTo(button.window(), QPoint()) * scale, button.size() * scale);
    return window.copy(box).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class ButtonFacesTest : public QObject {
    Q_OBJECT
private slots:
    void shouldPaintAsTheStyleSheetDoes_data();
    void shouldPaintAsTheStyleSheetDoes();
    void shouldTakeTheStyleSheetWhenResized();
};

void ButtonFacesTest::shouldPaintAsTheStyleSheetDoes_data()
{
    QTest::addColumn<bool>("welcome");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("keyboardFocus");  // focus that came by Tab: a focus frame shows
    QTest::addColumn<bool>("pressed");
    struct Row {
        const char* tag;
        bool enabled, hovered, focused, keyboardFocus, pressed;
    };
    const Row rows[] = {
        {"at rest", true, false, false, false, false},
        {"hovered", true, true, false, false, false},
        {"focused", true, false, true, false, false},
        {"focused by Tab", true, false, true, true, false},
        {"hovered and focused", true, true, true, false, false},
        {"pressed", true, true, false, false, true},
        {"pressed with focus", true, true, true, false, true},
        {"pressed by Space after Tab", true, false, true, true, true},
        {"disabled", false, false, false, false, false},
        {"disabled under the pointer", false, true, false, false, false},
    };
    const std::pair<bool, const char*> buttons[] = {{true, "Button1"}, {true, "Button2"}, {false, "Button1"}};
    for (const auto& [welcome, name] : buttons) {
        {
            for (const Row& row : rows) {
                QTest::addRow("%s %s %s", welcome ? "welcome" : "chooser", name, row.tag)
                    << welcome << QString::fromLatin1(name) << row.enabled << row.hovered << row.focused
                    << row.keyboardFocus << row.pressed;
            }
        }
    }
}

// The built-in faces are the style sheet's own drawing: a button painted from
// them equals, pixel for pixel, the same button under the sheet, in every
// state, and asks for the same size. Under a scale factor other than 1 (the
// test also runs at 2) the button takes the sheet itself.
void ButtonFacesTest::shouldPaintAsTheStyleSheetDoes()
{
    QFETCH(bool, welcome);
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(bool, hovered);
    QFETCH(bool, focused);
    QFETCH(bool, keyboardFocus);
    QFETCH(bool, pressed);

    const layout::Window& table = welcome ? layout::WelcomeWindow : layout::ChooserWindow;
    QWidget window;
    BuildForm(window, table, NoHandlers(table));
    new SkinData(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* button = window.findChild<QPushButton*>(name);
    QVERIFY(button);
    const bool facesExpected = button->devicePixelRatioF() == 1.0;
    QTRY_COMPARE(button->styleSheet().isEmpty(), facesExpected);

    // Set again after the sheet: polishing a widget clears what the pointer left on it.
    const auto putInState = [&] {
        button->setEnabled(enabled);
        button->setAttribute(Qt::WA_UnderMouse, hovered);
        if (hovered) {
            // A button that tracks the pointer (the sheet makes it one) must also see it move.
            const QPointF middle = QRectF(button->rect()).center();
            QMouseEvent move(QEvent::MouseMove, middle, button->mapToGlobal(middle), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(button, &move);
        }
        if (focused)
            button->setFocus(keyboardFocus ? Qt::TabFocusReason : Qt::OtherFocusReason);
        else if (QWidget* other = button->nextInFocusChain(); other && other != button)
            other->setFocus();
        window.setAttribute(Qt::WA_KeyboardFocusChange, keyboardFocus);
        button->setDown(pressed);
    };
    putInState();
    QCOMPARE(button->hasFocus(), focused && enabled);
    const QImage faces = Painted(*button);
    const QSize facesHint = button->sizeHint();
    button->setStyleSheet(ButtonSheet());
    QVERIFY(!button->styleSheet().isEmpty());
    putInState();
    const QImage sheet = Painted(*button);
    QCOMPARE(faces.size(), sheet.size());
    if (faces != sheet) {
        int differing = 0;
        for (int y = 0; y < faces.height(); ++y) {
            for (int x = 0; x < faces.width(); ++x)
                differing += faces.pixel(x, y) != sheet.pixel(x, y);
        }
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ from the style sheet's").arg(differing)));
    }
    QCOMPARE(facesHint, button->sizeHint());
}

// Faces fit one height: a button the fitter made taller takes the sheet.
void ButtonFacesTest::shouldTakeTheStyleSheetWhenResized()
{
    QWidget window;
    BuildForm(window, layout::WelcomeWindow, NoHandlers(layout::WelcomeWindow));
    new SkinData(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* button = window.findChild<QPushButton*>(QStringLiteral("Button2"));
    QVERIFY(button);
    if (button->devicePixelRatioF() != 1.0)
        QSKIP("faces are built for a scale factor of 1");
    QVERIFY(button->styleSheet().isEmpty());
    button->resize(button->width(), button->height() + 9);
    const QImage taller = Painted(*button);
    QVERIFY(!button->styleSheet().isEmpty());
    button->setStyleSheet(ButtonSheet());
    QCOMPARE(taller, Painted(*button));
}

QTEST_MAIN(ButtonFacesTest)
#include "ButtonFacesTest.moc"
