/*
 * Checks the welcome window, TMainForm, built over a FakePlatform that records launches in starts.
 * It requires that each control sits as the WelcomeWindow table places it, and that the window is
 * fixed, white and has only a close box. It also checks that no text is cut off, that focus starts
 * on Button1 and cycles between the two buttons, that the buttons show hand cursors and neither is
 * a default, and that the skin leaves button text colour and font alone. Button1 must end the
 * event loop with code 0 after exactly one launch; closing must end it with no launch. init builds
 * and shows a fresh form before each test and cleanup destroys it, so only the cleared platform_
 * carries over.
 */
#include "FakePlatform.h"
#include "Main.h"
#include "WelcomeLayout.h"
#include "SkinData.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(const layout::Control*)

class WelcomeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shouldPlaceEachControlAsDesigned_data();
    void shouldPlaceEachControlAsDesigned();
    void shouldBeAFixedWhiteWindowWithACloseBoxOnly();
    void shouldNeverCutTextOff();
    void shouldStartOnButton1AndTabToButton2();
    void shouldOfferHandCursorsAndNoDefaultButton();
    void shouldSkinButtonsWithoutTouchingTheirTextLook();
    void shouldStartANewPageAndEnd();
    void shouldEndWithoutLaunchWhenClosed();

private:
    FakePlatform platform_{"/opt/tolvane/"};
    std::unique_ptr<TMainForm> form_;
};

void WelcomeWindowTest::init()
{
    // platform_ lives as long as the test object, so launches from an earlier test are cleared
    // here.
    platform_.starts.clear();
    form_ = std::make_unique<TMainForm>(platform_, false);
    form_->show();
    // Waiting for exposure means everything done at first exposure, such as fitting text and
    // skinning, is finished before each test.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void WelcomeWindowTest::cleanup()
{
    form_.reset();
}

void WelcomeWindowTest::shouldPlaceEachControlAsDesigned_data()
{
    QTest::addColumn<const layout::Control*>("control");
    // One row per control that is not a shape, tagged with the control's name.
    for (std::size_t i = 0; i < layout::WelcomeWindow.controlCount; ++i) {
        const layout::Control& control = layout::WelcomeWindow.controls[i];
        if (control.kind != layout::ControlKind::Shape)
            QTest::newRow(control.name) << &control;
    }
}

void WelcomeWindowTest::shouldPlaceEachControlAsDesigned()
{
    QFETCH(const layout::Control*, control);
    auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(control->name));
    QVERIFY(widget);
    // The position must match the table exactly; only the size is allowed to grow.
    QCOMPARE(widget->pos(), QPoint(control->left, control->top));
    // Text controls may only grow, when a fallback font is wider.
    QVERIFY2(widget->width() >= control->width && widget->height() >= control->height,
             qPrintable(QStringLiteral("%1x%2").arg(widget->width()).arg(widget->height())));
    if (control->kind == layout::ControlKind::Picture) {
        // The picture keeps its exact size. Its image must be 470 by 120, the window's width, with
        // no alpha channel.
        QCOMPARE(widget->size(), QSize(control->width, control->height));
        const QImage banner = qobject_cast<QLabel*>(widget)->pixmap().toImage();
        QCOMPARE(banner.size(), QSize(470, 120));
        QVERIFY(!banner.hasAlphaChannel());
        return;
    }
    const QString text = QString::fromUtf8(control->text);
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(widget))
        QCOMPARE(button->text(), text);
    QCOMPARE(widget->font().pixelSize(), control->font.pixelHeight);
    QCOMPARE(widget->font().bold(), control->font.bold);
    QCOMPARE(widget->font().family(), QStringLiteral("Verdana"));
    // Buttons draw text in ButtonText and labels in WindowText, so the role follows the widget's
    // type.
    const auto role = qobject_cast<QPushButton*>(widget) ? QPalette::ButtonText : QPalette::WindowText;
    // Masking with 0xFFFFFF drops the alpha byte so the value compares with the table's 24-bit
    // colour.
    QCOMPARE(widget->palette().color(role).rgb() & 0xFFFFFF, control->font.colour.rgb);
}

void WelcomeWindowTest::shouldBeAFixedWhiteWindowWithACloseBoxOnly()
{
    QCOMPARE(form_->windowTitle(), QStringLiteral("Odrell's Tolvane"));
    QCOMPARE(form_->size(), QSize(470, 331));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    const QImage shot = form_->grab().toImage();
    // Five points spread over the window, including the opposite corners (1, 1) and (469, 330),
    // must all be pure white.
    for (const QPoint point : {QPoint(1, 1), QPoint(469, 330), QPoint(5, 320), QPoint(465, 125), QPoint(400, 140)})
        QCOMPARE(QColor(shot.pixel(point)), QColor(Qt::white));
}

void WelcomeWindowTest::shouldNeverCutTextOff()
{
    for (auto* label : form_->findChildren<QLabel*>()) {
        // Empty labels are skipped; every other label must be at least as wide as its text's
        // advance in its own font.
        if (!label->text().isEmpty())
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), qPrintable(label->text()));
    }
    for (auto* button : form_->findChildren<QPushButton*>())
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
}

void WelcomeWindowTest::shouldStartOnButton1AndTabToButton2()
{
    auto* button1 = form_->findChild<QPushButton*>(QStringLiteral("Button1"));
    auto* button2 = form_->findChild<QPushButton*>(QStringLiteral("Button2"));
    QApplication::setActiveWindow(form_.get());
    // QTRY_COMPARE waits for activation to place the focus on Button1.
    QTRY_COMPARE(QApplication::focusWidget(), button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button2);
    // A second Tab wraps back to Button1, so these two buttons are the only stops in the chain;
    // Backtab then goes the other way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), button2);
}

void WelcomeWindowTest::shouldOfferHandCursorsAndNoDefaultButton()
{
    for (const char* name : {"Button1", "Button2"}) {
        auto* button = form_->findChild<QPushButton*>(QString::fromLatin1(name));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!button->isDefault());
        // Neither isDefault nor autoDefault, so Return can only act on a button that has focus.
        QVERIFY(!button->autoDefault());
    }
    // Enter reaching the window itself (no button has focus) starts nothing.
    QApplication::setActiveWindow(form_.get());
    QTest::keyClick(form_.get(), Qt::Key_Return);
    QVERIFY(platform_.starts.empty());
    // The window also stays open.
    QVERIFY(form_->isVisible());
}

void WelcomeWindowTest::shouldSkinButtonsWithoutTouchingTheirTextLook()
{
    auto* button = form_->findChild<QPushButton*>(QStringLiteral("Button1"));
    QVERIFY(!button->styleSheet().isEmpty());
    // Blocks a bare "color:" but allows names such as "background-color", because the character
    // before "color" must not be a hyphen.
    QVERIFY(!button->styleSheet().contains(QRegularExpression(QStringLiteral("(^|[^-])color\\s*:"))));
    // Any font property, such as "font:" or "font-size:", would override the font the table gives.
    QVERIFY(!button->styleSheet().contains(QRegularExpression(QStringLiteral("font(-\\w+)?\\s*:"))));
    QCOMPARE(button->font().pixelSize(), 16);

    // The skinned button still draws its text in maroon.
    const QImage shot = button->grab().toImage();
    int maroonPixels = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c(shot.pixel(x, y));
            // Counts strongly red, dark pixels as maroon text; more than 50 are needed so a few
            // stray edge pixels cannot pass.
            if (c.red() > 90 && c.green() < 40 && c.blue() < 40)
                ++maroonPixels;
        }
    }
    QVERIFY2(maroonPixels > 50, qPrintable(QString::number(maroonPixels)));
}

// Runs the application's event loop as the program does; returns its exit
// code, or -1 when the loop did not end by itself.
static int RunEventLoop(const std::function<void()>& action)
{
    // The action runs only once exec() has started the loop, as it would from a real user.
    QTimer::singleShot(0, qApp, action);
    // A 10-second limit makes a loop that never ends return -1 instead of hanging the test.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(-1); });
    return QApplication::exec();
}

void WelcomeWindowTest::shouldStartANewPageAndEnd()
{
    auto* button = form_->findChild<QPushButton*>(QStringLiteral("Button1"));
    // The click must end the loop with code 0, after exactly one launch with empty parameters and
    // an empty working directory, and leave the window hidden.
    QCOMPARE(RunEventLoop([button] { QTest::mouseClick(button, Qt::LeftButton); }), 0);
    QCOMPARE(platform_.starts.size(), std::size_t(1));
    QCOMPARE(platform_.starts[0].parameters, std::string());
    QCOMPARE(platform_.starts[0].workingDirectory, std::string());
    QVERIFY(!form_->isVisible());
}

void WelcomeWindowTest::shouldEndWithoutLaunchWhenClosed()
{
    TMainForm* form = form_.get();
    // close() must be accepted, and the loop must then end with code 0 and no launch.
    QCOMPARE(RunEventLoop([form] { QVERIFY(form->close()); }), 0);
    QVERIFY(platform_.starts.empty());
    QVERIFY(!form_->isVisible());
}

QTEST_MAIN(WelcomeWindowTest)
#include "WelcomeWindowTest.moc"
