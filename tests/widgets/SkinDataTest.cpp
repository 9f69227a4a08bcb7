/*
 * Checks SkinData, an object parented to a window that gives widgets style sheets. It requires
 * that a scroll bar is skinned before its first paint, even when the bar only appears after the
 * window has been shown. It checks that Active, SkinFormtype, SkinControls and a "tag" of 99
 * decide which widgets get a sheet, across a second top-level window too. It checks that drawn
 * pixels match skin:: colours, and that the shipped PNG images hold those colours pixel for pixel.
 * FirstPaint records whether a widget had a sheet at its first paint, and Rgb converts skin::Rgb
 * values for comparison.
 */
#include "SkinData.h"

#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// Whether a widget carried a style sheet when it first painted.
class FirstPaint : public QObject {
public:
    // painted becomes true at the first paint and stays true; skinned holds the sheet state seen
    // at that paint only.
    bool painted = false;
    bool skinned = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            // The static_cast assumes the filter is installed only on widgets.
            skinned = !static_cast<QWidget*>(watched)->styleSheet().isEmpty();
        }
        return false;
    }
};

// Unpacks red from bits 16 to 23, green from bits 8 to 15 and blue from bits 0 to 7. For example,
// 0x336699 becomes qRgb(0x33, 0x66, 0x99) with full alpha.
QRgb Rgb(skin::Rgb colour)
{
    return qRgb((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

}  // namespace

class SkinDataTest : public QObject {
    Q_OBJECT
private slots:
    void shouldSkinAScrollBarBeforeItFirstPaints_data();
    void shouldSkinAScrollBarBeforeItFirstPaints();
    void shouldReachWhatItsSettingsSay_data();
    void shouldReachWhatItsSettingsSay();
    void shouldDrawInTheSkinTablesColours_data();
    void shouldDrawInTheSkinTablesColours();
    void shouldShipImagesInTheSkinTablesColours_data();
    void shouldShipImagesInTheSkinTablesColours();
};

void SkinDataTest::shouldSkinAScrollBarBeforeItFirstPaints_data()
{
    QTest::addColumn<int>("itemsBeforeShow");
    // 100 rows need the vertical bar as soon as the window shows. With 0 rows before the show, the
    // bar appears only when rows are added after exposure.
    QTest::newRow("bar shown with the window") << 100;
    QTest::newRow("bar shown after the window was skinned") << 0;
}

// Scroll bars are skinned as they show, not with their window: a bar that
// shows later must still never paint in the plain style.
void SkinDataTest::shouldSkinAScrollBarBeforeItFirstPaints()
{
    QFETCH(int, itemsBeforeShow);
    QWidget window;
    window.resize(200, 100);
    auto* list = new QListWidget(&window);
    list->setGeometry(0, 0, 200, 100);
    // The horizontal bar is forced off so that it never shows, which the final check relies on.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < itemsBeforeShow; ++i)
        list->addItem(QString::number(i));
    new SkinData(&window);
    FirstPaint paint;
    list->verticalScrollBar()->installEventFilter(&paint);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Brings both cases up to the same 100 rows. In the case with 0 rows before the show, this is
    // what makes the bar appear.
    for (int i = itemsBeforeShow; i < 100; ++i)
        list->addItem(QString::number(i));
    QTRY_VERIFY(paint.painted);
    // The bar must already carry a sheet at its first paint, whenever that paint happens.
    QVERIFY(paint.skinned);
    // The bar that never shows is never skinned.
    QVERIFY(list->horizontalScrollBar()->styleSheet().isEmpty());
}

void SkinDataTest::shouldReachWhatItsSettingsSay_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("singleForm");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("ownButton");
    QTest::addColumn<bool>("ownList");
    QTest::addColumn<bool>("otherButton");
    // Columns are three settings and a tag, then the expected skin state of the own button, the
    // own list and the other window's button. Removing Button from SkinControls leaves both
    // buttons plain but the list skinned, and a tag of 99 spares only the tagged widgets.
    QTest::newRow("application-wide: every window") << true << false << true << 0 << true << true << true;
    QTest::newRow("single form: only the window carrying it") << true << true << true << 0 << true << true << false;
    QTest::newRow("inactive: nothing") << false << false << true << 0 << false << false << false;
    QTest::newRow("buttons not among its controls") << true << false << false << 0 << false << true << false;
    QTest::newRow("tagged 99: left native, the list's scroll bar too") << true << false << true << 99 << false << false
                                                                       << true;
}

void SkinDataTest::shouldReachWhatItsSettingsSay()
{
    QFETCH(bool, active);
    QFETCH(bool, singleForm);
    QFETCH(bool, buttons);
    QFETCH(int, tag);
    QFETCH(bool, ownButton);
    QFETCH(bool, ownList);
    QFETCH(bool, otherButton);

    QWidget own;
    own.setGeometry(0, 0, 200, 160);
    auto* button = new QPushButton(QStringLiteral("Go"), &own);
    button->setGeometry(0, 0, 100, 30);
    auto* list = new QListWidget(&own);
    list->setGeometry(0, 40, 200, 100);
    // 100 rows so the list's vertical scroll bar shows and can be checked along with the list.
    for (int i = 0; i < 100; ++i)
        list->addItem(QString::number(i));
    // Tags are what the form builder gives each control from its table.
    button->setProperty("tag", tag);
    list->setProperty("tag", tag);
    auto* skin = new SkinData(&own);
    // The settings change after SkinData is constructed but before either window shows, so they
    // must be honoured at exposure.
    skin->Active = active;
    skin->SkinFormtype = singleForm ? SkinData::FormType::SingleForm : SkinData::FormType::MainForm;
    if (!buttons)
        skin->SkinControls.erase(SkinData::ControlKind::Button);
    // A second top-level window that has no SkinData of its own, with a button tagged 0.
    QWidget other;
    other.setGeometry(300, 0, 100, 30);
    auto* otherPushButton = new QPushButton(QStringLiteral("Other"), &other);
    otherPushButton->setProperty("tag", 0);

    own.show();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&own));
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QCOMPARE(!button->styleSheet().isEmpty(), ownButton);
    QCOMPARE(!list->styleSheet().isEmpty(), ownList);
    // The list's scroll bar must follow the list, so a tag of 99 on the list also leaves its bar
    // native.
    QCOMPARE(!list->verticalScrollBar()->styleSheet().isEmpty(), ownList);
    QCOMPARE(!otherPushButton->styleSheet().isEmpty(), otherButton);
}

void SkinDataTest::shouldDrawInTheSkinTablesColours_data()
{
    QTest::addColumn<QString>("state");
    // Holds skin:: colour values, which are packed the way Rgb expects.
    QTest::addColumn<uint>("colour");
    QTest::newRow("button: its border") << "button" << skin::ControlBorder;
    QTest::newRow("button with the focus: the accent border") << "focused button" << skin::Accent;
    QTest::newRow("disabled button: its border") << "disabled button" << skin::DisabledBorder;
    QTest::newRow("selected entry of a list without the focus") << "entry" << skin::UnfocusedSelection;
    QTest::newRow("selected entry of a list with the focus") << "focused entry" << skin::Accent;
}

// The colours reach the screen from the skin table, through the style
// sheets written from it at build time.
void SkinDataTest::shouldDrawInTheSkinTablesColours()
{
    QFETCH(QString, state);
    QFETCH(uint, colour);
    QWidget window;
    window.resize(220, 160);
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    button->setGeometry(10, 10, 100, 30);
    auto* list = new QListWidget(&window);
    list->setGeometry(10, 50, 200, 100);
    list->addItems({QStringLiteral("One"), QStringLiteral("Two")});
    // Row 0 is made current so it is drawn selected in the entry cases.
    list->setCurrentRow(0);
    new SkinData(&window);
    window.show();
    // Waits for the window to be active so that the focus changes below take effect.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    (state == QLatin1String("focused button") ? static_cast<QWidget*>(button) : list)->setFocus();
    button->setDisabled(state == QLatin1String("disabled button"));
    if (state == QLatin1String("entry"))
        list->clearFocus();
    QVERIFY(!button->styleSheet().isEmpty());

    QRgb drawn;
    if (state.contains(QLatin1String("entry"))) {
        const QImage shot = list->viewport()->grab().toImage();
        // Samples 4 px left of and 4 px below the top-right corner of row 0, which is inside the
        // selected row near its right edge.
        drawn = shot.pixel(list->visualItemRect(list->item(0)).topRight() - QPoint(4, -4));
    } else {
        // The middle of the button's top row, where its border is drawn.
        drawn = button->grab().toImage().pixel(button->width() / 2, 0);
    }
    // Comparing #rrggbb names ignores alpha and reports the failure in readable form.
    QCOMPARE(QColor(drawn).name(), QColor(Rgb(colour)).name());
}

void SkinDataTest::shouldShipImagesInTheSkinTablesColours_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<bool>("grip");
    // For each side, two rows are added, for example ":/skin/arrow-up.png" with skin::Arrow and
    // ":/skin/arrow-up-disabled.png" with skin::DisabledArrow.
    for (const char* side : {"up", "down", "left", "right"}) {
        QTest::addRow("arrow %s", side) << QStringLiteral(":/skin/arrow-%1.png").arg(QLatin1String(side))
                                        << skin::Arrow << false;
        QTest::addRow("disabled arrow %s", side)
            << QStringLiteral(":/skin/arrow-%1-disabled.png").arg(QLatin1String(side)) << skin::DisabledArrow
            << false;
    }
    QTest::newRow("grip of a vertical bar") << ":/skin/grip-vertical.png" << skin::GripRidge << true;
    QTest::newRow("grip of a horizontal bar") << ":/skin/grip-horizontal.png" << skin::GripRidge << true;
}

// The images are rendered from SVGs ahead of the build (assets/render); the
// Win32 skin draws them from the table instead. A colour changed in the
// table alone fails here until they are rendered anew.
void SkinDataTest::shouldShipImagesInTheSkinTablesColours()
{
    QFETCH(QString, image);
    QFETCH(uint, colour);
    QFETCH(bool, grip);
    QImage picture(image);
    // A null image means the resource path did not load.
    QVERIFY(!picture.isNull());
    // Converting to ARGB32 makes pixel() report alpha the same way for every image.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.contains(QLatin1String("horizontal")))
        picture = picture.transformed(QTransform().rotate(-90));
    const int size = grip ? skin::GripLength : skin::ArrowSize;
    // Every image must be square: GripLength on a side for grips, ArrowSize for arrows.
    QCOMPARE(picture.size(), QSize(size, size));
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // A grip's rows: a ridge, its light line, a gap, over again.
            const skin::Rgb expected = !grip || y % skin::GripPitch == 0 ? colour : skin::GripLight;
            // Rows whose remainder is 2 are the gap and must be fully transparent. Ridge rows use
            // the table colour and other opaque rows use GripLight.
            if (grip && y % skin::GripPitch == 2) {
                QCOMPARE(qAlpha(pixel), 0);
            } else if (qAlpha(pixel) != 0) {
                QCOMPARE(QColor(pixel).rgb(), Rgb(expected));
                ++drawn;
            }
        }
    }
    // Guards against an image that is fully transparent, which would pass the loop above.
    QVERIFY(drawn > 0);
    if (grip)
        QCOMPARE(drawn, 2 * skin::GripRidges * skin::GripLength);
}

QTEST_MAIN(SkinDataTest)
#include "SkinDataTest.moc"
