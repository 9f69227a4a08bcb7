// The launcher's rules in the core: the shared behaviour table played against
// launch::Launcher with a fake chooser, plus the rules no window can show
// alone (the input clock's wrap-around, where a window goes on its screen).
#include "FakePlatform.h"
#include "Launcher.h"
#include "LauncherBehaviour.h"
#include "Placement.h"
#include "ProgramFolder.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// The double-click interval passed to every acceptsPointer call, in input-clock milliseconds.
constexpr unsigned DoubleClickInterval = 500;

// A list box as the core sees it: entries, one selected, the picture shown.
class FakeChooser : public launch::ChooserView {
public:
    void setEntries(const std::vector<std::string>& labels, int selected) override
    {
        entries = labels;
        position = selected;
    }
    int selectedPosition() const override { return position; }
    // Records the centre pixel packed as 0xRRGGBB, so red 0x12, green 0x34 and blue 0x56 give
    // 0x123456; when the chooser closes, this goes with the case's previews to TemplateShowing.
    bool showPicture(const preview::Bitmap& picture, int, const std::string&) override
    {
        const preview::Rgb pixel = picture.pixel(picture.width / 2, picture.height / 2);
        shownRgb = std::uint32_t(pixel.red) << 16 | std::uint32_t(pixel.green) << 8 | pixel.blue;
        shown = true;
        return true;
    }

    std::vector<std::string> entries;
    int position = -1;
    bool shown = false;
    std::uint32_t shownRgb = 0;
};

// Plays one case's steps as the windows would pass them on.
class CoreRunner {
public:
    // Owns the Launcher under test and a FakeChooser, turning each table action into the calls the
    // windows would make and tracking whether the chooser is open.
    CoreRunner(FakePlatform& platform, const std::vector<int>& previews)
        : launcher_(platform, false), previews_(previews)
    {
    }

    void run(const std::vector<behaviour::Step>& steps)
    {
        using A = behaviour::Action;
        for (const behaviour::Step& step : steps) {
            // Each step comes a full second after the last, well outside the 500 ms interval, so
            // only a step's own inner timing can fall inside it.
            now_ += 1000;
            switch (step.action) {
            case A::ClickNewPage:
                launcher_.newPage();
                break;
            case A::ClickTemplates:
                open();
                break;
            case A::DoubleClickTemplates:
                open();
                // The entry click lands 150 ms after the click that opened the chooser, inside the
                // interval, as the second half of a double click on the templates button.
                click(9, now_ + 150);
                break;
            case A::CloseWelcome:
                launcher_.windowClosed();
                break;
            // Up, Down, End and Home all go through moveTo, which clamps to the list and does
            // nothing while the chooser is closed.
            case A::Down: moveTo(chooser_.position + 1); break;
            case A::Up: moveTo(chooser_.position - 1); break;
            case A::End: moveTo(int(chooser_.entries.size()) - 1); break;
            case A::Home: moveTo(0); break;
            case A::ClickEntry:
                click(step.entry, now_);
                break;
            case A::ClickLoad:
                load();
                break;
            case A::DoubleClickLoad:
                // The second load acts only if the first left the chooser open, since a successful
                // load closes it.
                load();
                load();
                break;
            case A::CloseChooser:
            case A::Escape:
                closeChooser();
                break;
            }
        }
        // Closing whatever is still open records selected and previewed for every case.
        if (open_)
            closeChooser();
    }

    // The template number selected when the chooser last closed, list position plus one; 0 if it
    // never closed or nothing was selected.
    int selected = 0;
    // The template whose preview showed when the chooser last closed, or 0 if no picture was
    // shown.
    int previewed = 0;

private:
    void open()
    {
        // When openChooser refuses, nothing is filled and open_ stays false.
        if (!launcher_.openChooser(static_cast<launch::InputTime>(now_)))
            return;
        open_ = true;
        launcher_.fillChooser(chooser_);
    }
    void moveTo(int position)
    {
        position = std::clamp(position, 0, int(chooser_.entries.size()) - 1);
        // A list raises no selection event when the selection stays.
        if (!open_ || position == chooser_.position)
            return;
        chooser_.position = position;
        launcher_.showSelectedPreview(chooser_);
    }
    void click(int number, std::uint64_t time)
    {
        if (!open_)
            return;
        const auto at = static_cast<launch::InputTime>(time);
        // Only an accepted press moves the selection; the release, 60 ms later, is passed on
        // either way, so the launcher sees the press end.
        if (launcher_.acceptsPointer(launch::PointerEvent::Press, at, DoubleClickInterval))
            moveTo(number - 1);
        launcher_.acceptsPointer(launch::PointerEvent::Release, at + 60, DoubleClickInterval);
    }
    void load()
    {
        if (open_ && launcher_.loadTemplate(chooser_))
            closeChooser();
    }
    void closeChooser()
    {
        if (!open_)
            return;
        selected = chooser_.position + 1;
        previewed = chooser_.shown ? behaviour::TemplateShowing(chooser_.shownRgb, previews_) : 0;
        open_ = false;
        launcher_.windowClosed();
    }

    launch::Launcher launcher_;
    FakeChooser chooser_;
    std::vector<int> previews_;
    bool open_ = false;
    // 0xFFFFF000 is 4096 below 2^32, so with a 32-bit input clock the fifth step's time wraps to
    // 904 while the runner's own count keeps rising.
    std::uint64_t now_ = 0xFFFFF000;  // close to the clock's wrap-around: it must not matter
};

}  // namespace

class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    void shouldBehaveAsTheTableSays_data();
    void shouldBehaveAsTheTableSays();
    void shouldReadOnePreviewToFillTheChooser();
    void shouldIgnoreTheWholePressThatEndsTheOpeningDoubleClick();
    void shouldPlaceWindowsOnTheWorkArea_data();
    void shouldPlaceWindowsOnTheWorkArea();
};

void LauncherTest::shouldBehaveAsTheTableSays_data()
{
    QTest::addColumn<int>("index");
    const auto& cases = behaviour::Cases();
    // One row per behaviour table case, tagged by the case and carrying its index.
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].tag) << int(i);
}

void LauncherTest::shouldBehaveAsTheTableSays()
{
    QFETCH(int, index);
    const behaviour::Case& expected = behaviour::Cases()[std::size_t(index)];
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Templates")));
    // The program folder ends in the separator, the form in which FakePlatform, WritePreviews and
    // ExpectedStart all receive it.
    const std::string programFolder = folder.path().toStdString() + launch::PathSeparator;
    QVERIFY(behaviour::WritePreviews(programFolder, launch::PathSeparator, expected.previews));

    FakePlatform platform(programFolder);
    CoreRunner runner(platform, expected.previews);
    runner.run(expected.steps);

    // The fake platform collects every editor start, and the count and each start's parameters and
    // working directory must match the table.
    QCOMPARE(platform.starts.size(), expected.starts.size());
    for (std::size_t i = 0; i < expected.starts.size(); ++i) {
        const launch::EditorStart start = behaviour::ExpectedStart(expected.starts[i], programFolder, launch::PathSeparator);
        QCOMPARE(platform.starts[i].parameters, start.parameters);
        QCOMPARE(platform.starts[i].workingDirectory, start.workingDirectory);
    }
    QCOMPARE(runner.selected, expected.selected);
    QCOMPARE(runner.previewed, expected.previewed);
}

void LauncherTest::shouldReadOnePreviewToFillTheChooser()
{
    FakePlatform platform("/nowhere/");
    launch::Launcher launcher(platform, false);
    QVERIFY(launcher.openChooser(0));
    FakeChooser chooser;
    launcher.fillChooser(chooser);
    // Filling reads exactly one preview while position 0 is selected, and a failed read leaves the
    // picture area empty.
    QCOMPARE(platform.previewReads, 1);
    QCOMPARE(chooser.entries.size(), std::size_t(108));
    QCOMPARE(chooser.entries.front(), std::string("Template #1"));
    QCOMPARE(chooser.entries.back(), std::string("Template #108"));
    QCOMPARE(chooser.position, 0);
    QVERIFY(!chooser.shown);  // no such folder: the area stays empty
}

void LauncherTest::shouldIgnoreTheWholePressThatEndsTheOpeningDoubleClick()
{
    using P = launch::PointerEvent;
    FakePlatform platform;
    launch::Launcher launcher(platform, false);
    QVERIFY(launcher.openChooser(4'294'967'000u));  // the clock wraps between the clicks
    // 4,294,967,296 minus 4,294,967,000 is 296, plus 200 makes 496 ms, inside the 500 ms interval,
    // so this press ends the opening double click.
    const launch::InputTime second = 200;             // 496 ms later
    QVERIFY(!launcher.acceptsPointer(P::Press, second, DoubleClickInterval));
    QVERIFY(!launcher.acceptsPointer(P::Move, second + 700, DoubleClickInterval));  // dragged with the button held
    QVERIFY(!launcher.acceptsPointer(P::Release, second + 800, DoubleClickInterval));
    // Once that ignored press is released, pointer events are accepted again.
    QVERIFY(launcher.acceptsPointer(P::Move, second + 900, DoubleClickInterval));  // hovering again
    QVERIFY(launcher.acceptsPointer(P::Press, second + 1000, DoubleClickInterval));
    QVERIFY(launcher.acceptsPointer(P::Release, second + 1050, DoubleClickInterval));
}

void LauncherTest::shouldPlaceWindowsOnTheWorkArea_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("expected");  // the client area's top-left corner
    const QMargins frame(8, 31, 8, 8);
    // Centred by the client alone: x = (1280 - 470) / 2 = 405 and y = (800 - 331) / 2 = 234.5,
    // rounded down to 234.
    QTest::newRow("fits: client centred") << QRect(0, 0, 1280, 800) << QSize(470, 331) << frame << QPoint(405, 234);
    QTest::newRow("fits: centred on a work area off the origin")
        << QRect(1280, 40, 1024, 728) << QSize(677, 346) << frame << QPoint(1453, 231);
    // Centring gives y = (380 - 346) / 2 = 17, but the 31-pixel top frame would then cross the
    // work area's top, so the client moves down to y = 31 while x stays (700 - 677) / 2 = 11.
    QTest::newRow("frame would cross the top: moved down")
        << QRect(0, 0, 700, 380) << QSize(677, 346) << frame << QPoint(11, 31);
    QTest::newRow("wider than the screen: left edge and title bar stay")
        << QRect(0, 0, 640, 480) << QSize(1354, 692) << frame << QPoint(8, 31);
    QTest::newRow("larger than a small screen") << QRect(0, 0, 400, 300) << QSize(470, 331) << frame << QPoint(8, 31);
    // Too large: the frame's outer corner goes to the work area's corner, so the client sits at 0
    // + 8 and 32 + 31 = 63.
    QTest::newRow("larger than a work area below a top panel")
        << QRect(0, 32, 1280, 992) << QSize(2031, 1038) << frame << QPoint(8, 63);
    // With zero margins, the client itself is pinned to the work area's corner instead of centring
    // to x = -35.
    QTest::newRow("no frame known yet") << QRect(0, 0, 400, 300) << QSize(470, 331) << QMargins() << QPoint(0, 0);
    QTest::newRow("no screen area at all") << QRect(0, 0, 0, 0) << QSize(470, 331) << frame << QPoint(8, 31);
}

void LauncherTest::shouldPlaceWindowsOnTheWorkArea()
{
    QFETCH(QRect, workArea);
    QFETCH(QSize, client);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, expected);
    // Margins go in as left, top, right, bottom, and the work area as x, y, width, height; the
    // result is the client area's top-left corner.
    const layout::Point corner = layout::PlaceOnWorkArea(
        client.width(), client.height(), {frame.left(), frame.top(), frame.right(), frame.bottom()},
        {workArea.x(), workArea.y(), workArea.width(), workArea.height()});
    QCOMPARE(QPoint(corner.x, corner.y), expected);
}

QTEST_APPLESS_MAIN(LauncherTest)
#include "LauncherTest.moc"
