#include "Main.h"
#include "PushButton.h"
#include "SkinData.h"
#include "UserPresses.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

struct Launch {
    std::string parameters;
    std::string workingDirectory;
};

}  // namespace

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
    void shouldStartOnceWhateverArrivesAfterTheChoice_data();
    void shouldStartOnceWhateverArrivesAfterTheChoice();

private:
    std::unique_ptr<TMainForm> form_;
    std::vector<Launch> launches_;
};

void WelcomeWindowTest::init()
{
    launches_.clear();
    LauncherServices services;
    services.programFolder = [] { return std::string("/opt/tolvane/"); };
    services.launchEditor = [this](const std::string& p, const std::string& d) { launches_.push_back({p, d}); };
    form_ = std::make_unique<TMainForm>(std::move(services));
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void WelcomeWindowTest::cleanup()
{
    form_.reset();
}

void WelcomeWindowTest::shouldPlaceEachControlAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");

    const QColor navy(0, 64, 128);
    const QColor maroon(128, 0, 0);
    QTest::newRow("banner") << "Image1" << QRect(0, 0, 470, 120) << QString() << 0 << false << QColor();
    QTest::newRow("welcome") << "Label1" << QRect(8, 128, 80, 18) << "Welcome" << 16 << true << navy;
    QTest::newRow("prompt") << "Label2" << QRect(8, 152, 350, 16)
                            << "Please select how you would like to proceed further:" << 13 << false << navy;
    QTest::newRow("new page") << "Button1" << QRect(8, 184, 449, 57) << "Create A New, Empty Web Page" << 16
                              << false << maroon;
    QTest::newRow("template") << "Button2" << QRect(8, 256, 449, 57) << "Load An Existing Web Site Template"
                              << 16 << false << maroon;
}

void WelcomeWindowTest::shouldPlaceEachControlAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);

    auto* control = form_->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), geometry.topLeft());
    // Text controls may only grow, when a fallback font is wider.
    QVERIFY2(control->width() >= geometry.width() && control->height() >= geometry.height(),
             qPrintable(QStringLiteral("%1x%2").arg(control->width()).arg(control->height())));
    if (text.isEmpty()) {
        QCOMPARE(control->size(), geometry.size());
        auto* picture = qobject_cast<QLabel*>(control);
        QVERIFY(picture);
        const QImage banner = picture->pixmap().toImage();
        QCOMPARE(banner.size(), QSize(470, 120));
        QVERIFY(!banner.hasAlphaChannel());
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), text);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().family(), QStringLiteral("Verdana"));
    const auto role = qobject_cast<QPushButton*>(control) ? QPalette::ButtonText : QPalette::WindowText;
    QCOMPARE(control->palette().color(role), colour);
}

void WelcomeWindowTest::shouldBeAFixedWhiteWindowWithACloseBoxOnly()
{
    QCOMPARE(form_->windowTitle(), QStringLiteral("Odrell's Tolvane"));
    QCOMPARE(form_->size(), QSize(470, 331));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    const QImage shot = form_->grab().toImage();
    for (const QPoint point : {QPoint(1, 1), QPoint(469, 330), QPoint(5, 320), QPoint(465, 125), QPoint(400, 140)})
        QCOMPARE(QColor(shot.pixel(point)), QColor(Qt::white));
}

void WelcomeWindowTest::shouldNeverCutTextOff()
{
    for (auto* label : form_->findChildren<QLabel*>()) {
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
    QTRY_COMPARE(QApplication::focusWidget(), button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button2);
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
        QVERIFY(!button->autoDefault());
    }
    // Enter reaching the window itself (no button has focus) starts nothing.
    QApplication::setActiveWindow(form_.get());
    QTest::keyClick(form_.get(), Qt::Key_Return);
    QVERIFY(launches_.empty());
    QVERIFY(form_->isVisible());
}

void WelcomeWindowTest::shouldSkinButtonsWithoutTouchingTheirTextLook()
{
    auto* button = dynamic_cast<PushButton*>(form_->findChild<QPushButton*>(QStringLiteral("Button1")));
    QVERIFY(button && button->skinned());
    // The skin's sheet (which the built-in faces are drawn from) leaves text colour and font alone.
    QFile file(QStringLiteral(":/skin/button.qss"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    QVERIFY(!sheet.contains(QRegularExpression(QStringLiteral("(^|[^-])color\\s*:"))));
    QVERIFY(!sheet.contains(QRegularExpression(QStringLiteral("font(-\\w+)?\\s*:"))));
    QCOMPARE(button->font().pixelSize(), 16);

    // The skinned button still draws its text in maroon.
    const QImage shot = button->grab().toImage();
    int maroonPixels = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c(shot.pixel(x, y));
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
    QTimer::singleShot(0, qApp, action);
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(-1); });
    return QApplication::exec();
}

void WelcomeWindowTest::shouldStartANewPageAndEnd()
{
    auto* button = form_->findChild<QPushButton*>(QStringLiteral("Button1"));
    QCOMPARE(RunEventLoop([button] { QTest::mouseClick(button, Qt::LeftButton); }), 0);
    QCOMPARE(launches_.size(), std::size_t(1));
    QCOMPARE(launches_[0].parameters, std::string());
    QCOMPARE(launches_[0].workingDirectory, std::string());
    QVERIFY(!form_->isVisible());
}

void WelcomeWindowTest::shouldEndWithoutLaunchWhenClosed()
{
    TMainForm* form = form_.get();
    QCOMPARE(RunEventLoop([form] { QVERIFY(form->close()); }), 0);
    QVERIFY(launches_.empty());
    QVERIFY(!form_->isVisible());
}

void WelcomeWindowTest::shouldStartOnceWhateverArrivesAfterTheChoice_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("one click") << "click";
    QTest::newRow("two clicks") << "click click";
    QTest::newRow("double click") << "double";
    QTest::newRow("Enter on the focused button") << "enter";
    QTest::newRow("keypad Enter") << "keypad";
    QTest::newRow("Space held") << "space space space";
}

void WelcomeWindowTest::shouldStartOnceWhateverArrivesAfterTheChoice()
{
    QFETCH(QString, input);
    auto* button = form_->findChild<QPushButton*>(QStringLiteral("Button1"));
    TMainForm* form = form_.get();
    QCOMPARE(RunEventLoop([&] {
                 PressLikeAUser(button, input);
                 // Queued before the window closed: neither may act now.
                 form->Button1Click();
                 form->Button2Click();
             }),
             0);
    QCOMPARE(launches_.size(), std::size_t(1));
    QCOMPARE(launches_[0].parameters, std::string());
    QVERIFY(!form_->findChild<QDialog*>());
}

QTEST_MAIN(WelcomeWindowTest)
#include "WelcomeWindowTest.moc"
