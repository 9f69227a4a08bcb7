/*
 * Tests the template chooser opened from the welcome window. Before each test, init empties a
 * temporary program folder and builds a TMainForm on a FakePlatform. Each test writes solid or
 * patterned JPEG previews into Templates with TestJpegWriter. runChooser then clicks Button2 after
 * queueing a zero-delay timer, so its checks run inside the chooser's modal loop and the chooser
 * is closed afterwards. The FakePlatform's previewReads and starts let tests count preview reads
 * and confirm that nothing was launched.
 */
#include "ChooserLayout.h"
#include "FakePlatform.h"
#include "Main.h"
#include "TemplateFrm.h"
#include "TestJpegWriter.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <set>

namespace {

// number names the file Templates/<number>.jpg. rgb is one flat colour as 0xRRGGBB, for example
// 0xC00000 for red 192, green 0, blue 0.
struct Fixture {
    int number;
    int width;
    int height;
    std::uint32_t rgb;
};

// Records, as the chooser is first shown, whether its preview was already there.
class ShowWatcher : public QObject {
public:
    bool shown = false;
    bool previewAtShow = false;
    // previewReads must point at the platform's counter before the filter is installed.
    // previewReadsAtShow keeps -1 if no chooser was ever shown.
    int previewReadsAtShow = -1;
    const int* previewReads = nullptr;

protected:
    // Installed on the whole application, so it sees every object. It acts only on the first Show
    // event whose target is a TSelectTemplateForm.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !shown) {
            if (auto* chooser = qobject_cast<TSelectTemplateForm*>(watched)) {
                shown = true;
                previewAtShow = !chooser->Img->pixmap().isNull();
                previewReadsAtShow = *previewReads;
            }
        }
        return false;
    }
};

// point is in the preview pixmap's own coordinates, not the window's.
QColor PreviewColourAt(const TSelectTemplateForm& chooser, QPoint point)
{
    return QColor(chooser.Img->pixmap().toImage().pixel(point));
}

// Each channel may differ by up to 12, enough to absorb JPEG's loss on a flat colour.
bool Near(const QColor& a, QRgb b)
{
    const QColor expected(b);
    return qAbs(a.red() - expected.red()) <= 12 && qAbs(a.green() - expected.green()) <= 12 &&
           qAbs(a.blue() - expected.blue()) <= 12;
}

}  // namespace

class ChooserTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shouldOpenWith108TemplatesAndTheFirstPreviewed();
    void shouldPreviewWherePageDownLands();
    void shouldShowLargeAndSmallPreviewsFromTheTopLeft();
    void shouldKeepTheLastPreviewWhenOneIsMissing();
    void shouldEndWithoutLaunchWhenClosed();
    void shouldIgnoreEnterDoubleClickAndDeselection();
    void shouldPreviewInFewColoursWhereNeeded_data();
    void shouldPreviewInFewColoursWhereNeeded();
    void shouldBeLaidOutAndSkinnedLikeTheWelcomeWindow();
    void shouldTellScreenReadersWhatEachPreviewShows();

private:
    void makeForm(bool lowColourDisplay);
    void writeFixtures(const std::vector<Fixture>& fixtures);
    // Opens the chooser through the welcome window, runs `whileOpen`, and
    // makes sure the chooser is closed afterwards so a failed check never hangs.
    bool runChooser(const std::function<void(TSelectTemplateForm&)>& whileOpen);

    QTemporaryDir folder_;
    std::string programFolder_;
    FakePlatform platform_;
    std::unique_ptr<TMainForm> form_;
};

void ChooserTest::init()
{
    QVERIFY(folder_.isValid());
    // removeRecursively deletes the temporary folder itself, and mkpath recreates it with
    // Templates. So pictures from an earlier test never carry over. programFolder_ ends in '/',
    // since paths are built by appending to it.
    QDir(folder_.path()).removeRecursively();
    QVERIFY(QDir().mkpath(folder_.filePath(QStringLiteral("Templates"))));
    programFolder_ = folder_.path().toStdString() + "/";
    makeForm(false);
}

void ChooserTest::makeForm(bool lowColourDisplay)
{
    // The old form is destroyed before the platform it was built on is reassigned. The new form is
    // then shown and must be exposed before the test goes on.
    form_.reset();
    platform_ = FakePlatform(programFolder_);
    form_ = std::make_unique<TMainForm>(platform_, lowColourDisplay);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void ChooserTest::cleanup()
{
    // Destroys the form after each test, so no window or chooser outlives it.
    form_.reset();
}

void ChooserTest::writeFixtures(const std::vector<Fixture>& fixtures)
{
    for (const Fixture& f : fixtures) {
        testjpeg::WriteOptions solid;
        // rgb is split into its channels. For example, 0x00A000 gives red 0, green 160, blue 0.
        // Quality 95 keeps the flat colour within Near's tolerance.
        const testjpeg::Colour colour{int(f.rgb >> 16), int((f.rgb >> 8) & 0xFF), int(f.rgb & 0xFF)};
        solid.colourAt = [colour](int, int) { return colour; };
        solid.quality = 95;
        const auto jpeg = testjpeg::WriteJpeg(f.width, f.height, solid);
        QVERIFY(testjpeg::WriteFile(programFolder_ + "Templates/" + std::to_string(f.number) + ".jpg", jpeg));
    }
}

bool ChooserTest::runChooser(const std::function<void(TSelectTemplateForm&)>& whileOpen)
{
    bool completed = false;
    // Queued before the click, so it fires inside the chooser's modal loop, once the chooser
    // exists. If no chooser is found, completed stays false and the caller's QVERIFY fails.
    QTimer::singleShot(0, form_.get(), [&] {
        auto* chooser = form_->findChild<TSelectTemplateForm*>();
        if (!chooser)
            return;
        // A failed check returns from whileOpen early and marks the test failed.
        whileOpen(*chooser);
        // True only when whileOpen ran to its end without a failed check. A failed QVERIFY returns
        // early but is caught here by currentTestFailed.
        completed = !QTest::currentTestFailed();
        if (chooser->isVisible())
            chooser->close();
    });
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    return completed;
}

void ChooserTest::shouldOpenWith108TemplatesAndTheFirstPreviewed()
{
    writeFixtures({{1, 200, 113, 0xC00000}, {2, 200, 113, 0x00A000}});
    ShowWatcher watcher;
    watcher.previewReads = &platform_.previewReads;
    qApp->installEventFilter(&watcher);
    QVERIFY(runChooser([&](TSelectTemplateForm& chooser) {
        QVERIFY(!form_->isVisible());
        QCOMPARE(chooser.parent(), form_.get());
        QVERIFY(chooser.isModal());
        QCOMPARE(chooser.Templates->count(), 108);
        for (int row = 0; row < 108; ++row)
            QCOMPARE(chooser.Templates->item(row)->text(), QStringLiteral("Template #%1").arg(row + 1));
        QCOMPARE(chooser.Templates->selectedPosition(), 0);
        QCOMPARE(chooser.focusWidget(), chooser.Templates);
        // (100, 56) is the centre of the 200 x 113 first preview.
        QVERIFY(Near(PreviewColourAt(chooser, {100, 56}), 0xC00000));
    }));
    qApp->removeEventFilter(&watcher);
    QVERIFY(watcher.previewAtShow);
    // The first preview was already in place when the chooser first showed, and it had been read
    // exactly once.
    QCOMPARE(watcher.previewReadsAtShow, 1);
    // The chooser is gone and so is the welcome window: the program ends.
    QVERIFY(!form_->findChild<TSelectTemplateForm*>());
    QVERIFY(!form_->isVisible());
}

void ChooserTest::shouldPreviewWherePageDownLands()
{
    // How far Page Down goes is the list's own; wherever it lands, that
    // template's preview shows, read once.
    for (int n = 1; n <= 20; ++n)
        writeFixtures({{n, 200, 113, 0x101010u * static_cast<std::uint32_t>(n % 15) + 0x2040A0u}});
    QVERIFY(runChooser([&](TSelectTemplateForm& chooser) {
        const int before = platform_.previewReads;
        QTest::keyClick(chooser.Templates, Qt::Key_PageDown);
        QCOMPARE(platform_.previewReads - before, 1);
        const int position = chooser.Templates->selectedPosition();
        QVERIFY(position > 1);
        // position is 0-based, so the template shown is position + 1, put through the same formula
        // as its fixture.
        const QRgb colour = 0x101010u * static_cast<std::uint32_t>((position + 1) % 15) + 0x2040A0u;
        QVERIFY2(Near(PreviewColourAt(chooser, {20, 20}), colour), qPrintable(PreviewColourAt(chooser, {20, 20}).name()));
    }));
}

void ChooserTest::shouldShowLargeAndSmallPreviewsFromTheTopLeft()
{
    // The 640 x 480 picture is cut to the 200 x 113 preview area. The 50 x 40 one sits at its
    // top-left with white around it. Pixels (447, 161) and (648, 275) lie just outside that area,
    // on the frame.
    writeFixtures({{1, 640, 480, 0x00A000}, {2, 50, 40, 0xC00000}});
    QVERIFY(runChooser([&](TSelectTemplateForm& chooser) {
        QCOMPARE(chooser.Img->geometry(), QRect(448, 162, 200, 113));
        QCOMPARE(chooser.Img->pixmap().size(), QSize(200, 113));  // cut at the right and bottom
        QTest::keyClick(chooser.Templates, Qt::Key_Down);
        QCOMPARE(chooser.Img->pixmap().size(), QSize(50, 40));
        // On screen: the small picture at the top-left, white around it.
        const QImage shot = chooser.grab().toImage();
        QVERIFY(Near(QColor(shot.pixel(448 + 25, 162 + 20)), 0xC00000));
        QCOMPARE(QColor(shot.pixel(448 + 150, 162 + 80)), QColor(Qt::white));
        QCOMPARE(QColor(shot.pixel(447, 161)), QColor(0, 64, 128));  // the frame around the preview
        QCOMPARE(QColor(shot.pixel(648, 275)), QColor(0, 64, 128));
    }));
}

void ChooserTest::shouldKeepTheLastPreviewWhenOneIsMissing()
{
    // Only 2.jpg is a real picture, so the first entry starts with no preview. 4.jpg is a few
    // bytes that do not form a whole JPEG.
    writeFixtures({{2, 200, 113, 0x00A000}});
    QVERIFY(testjpeg::WriteFile(programFolder_ + "Templates/4.jpg", {0xFF, 0xD8, 0xFF, 0x00, 0x12}));
    QVERIFY(runChooser([&](TSelectTemplateForm& chooser) {
        QVERIFY(chooser.Img->pixmap().isNull());
        QTest::keyClick(chooser.Templates, Qt::Key_Down);
        QVERIFY(Near(PreviewColourAt(chooser, {10, 10}), 0x00A000));
        QTest::keyClick(chooser.Templates, Qt::Key_Down);  // 3: missing
        QCOMPARE(chooser.Templates->selectedPosition(), 2);
        QVERIFY(Near(PreviewColourAt(chooser, {10, 10}), 0x00A000));
        QTest::keyClick(chooser.Templates, Qt::Key_Down);  // 4: not a JPEG
        QVERIFY(Near(PreviewColourAt(chooser, {10, 10}), 0x00A000));
        QVERIFY(chooser.isVisible());
    }));
}

void ChooserTest::shouldEndWithoutLaunchWhenClosed()
{
    // Run the application's own event loop: closing the chooser must end it.
    bool completed = false;
    // Runs in the application's own exec. If closing the chooser does not end it, the 10-second
    // timer exits with -1 and the comparison with 0 fails.
    QTimer::singleShot(0, qApp, [&] {
        completed = runChooser([&](TSelectTemplateForm& chooser) { QVERIFY(chooser.close()); });
    });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(-1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(completed);
    QVERIFY(platform_.starts.empty());
    QVERIFY(!form_->isVisible());
}

void ChooserTest::shouldIgnoreEnterDoubleClickAndDeselection()
{
    // Return, Enter and a double-click on the third entry must neither launch nor close the
    // chooser. Ctrl-click and Ctrl+Space on the selected entry must leave it selected.
    QVERIFY(runChooser([&](TSelectTemplateForm& chooser) {
        auto* button = chooser.findChild<QPushButton*>(QStringLiteral("Button1"));
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        QTest::keyClick(chooser.Templates, Qt::Key_Return);
        QTest::keyClick(chooser.Templates, Qt::Key_Enter);
        const QRect item = chooser.Templates->visualItemRect(chooser.Templates->item(2));
        QTest::mouseDClick(chooser.Templates->viewport(), Qt::LeftButton, {}, item.center());
        QVERIFY(platform_.starts.empty());
        QVERIFY(chooser.isVisible());
        QCOMPARE(chooser.Templates->selectedPosition(), 2);
        QTest::mouseClick(chooser.Templates->viewport(), Qt::LeftButton, Qt::ControlModifier, item.center());
        QCOMPARE(chooser.Templates->selectedPosition(), 2);
        QTest::keyClick(chooser.Templates, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(chooser.Templates->selectedPosition(), 2);
    }));
}

void ChooserTest::shouldPreviewInFewColoursWhereNeeded_data()
{
    QTest::addColumn<bool>("lowColourDisplay");
    QTest::addColumn<bool>("grayscale");
    QTest::addColumn<bool>("fewColours");
    QTest::newRow("colour picture, full-colour display") << false << false << false;
    QTest::newRow("colour picture, 8-bit display") << true << false << true;
    QTest::newRow("grayscale picture, full-colour display") << false << true << true;
}

void ChooserTest::shouldPreviewInFewColoursWhereNeeded()
{
    QFETCH(bool, lowColourDisplay);
    QFETCH(bool, grayscale);
    QFETCH(bool, fewColours);
    // Rebuilt so that the welcome window and its chooser run with the low-colour flag of this row.
    makeForm(lowColourDisplay);
    testjpeg::WriteOptions options;
    options.kind = grayscale ? testjpeg::Kind::Grayscale : testjpeg::Kind::Colour;
    // A smooth two-way gradient: thousands of colours unless reduced.
    options.colourAt = [](int x, int y) { return testjpeg::Colour{x * 255 / 199, y * 255 / 112, 96}; };
    QVERIFY(testjpeg::WriteFile(programFolder_ + "Templates/1.jpg", testjpeg::WriteJpeg(200, 113, options)));
    QVERIFY(runChooser([&](TSelectTemplateForm& chooser) {
        const QImage shown = chooser.Img->pixmap().toImage();
        QCOMPARE(shown.size(), QSize(200, 113));
        std::set<QRgb> colours;
        bool allGrey = true;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y) & 0xFFFFFF;
                colours.insert(pixel);
                allGrey = allGrey && qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
            }
        }
        // Reduced means at most 236 distinct colours. Only the full-colour picture on a
        // full-colour display keeps more.
        QCOMPARE(colours.size() <= 236, fewColours);
        QCOMPARE(allGrey, grayscale);
        const QColor centre(shown.pixel(100, 56));
        if (!grayscale)
            QVERIFY2(qAbs(centre.red() - 128) < 24 && qAbs(centre.green() - 128) < 24, qPrintable(centre.name()));
    }));
}

void ChooserTest::shouldBeLaidOutAndSkinnedLikeTheWelcomeWindow()
{
    QVERIFY(runChooser([&](TSelectTemplateForm& chooser) {
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Select Web Site Template"));
        QCOMPARE(chooser.size(), QSize(677, 346));
        QCOMPARE(chooser.minimumSize(), chooser.maximumSize());
        QVERIFY(!(chooser.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Each control in the chooser's layout table except Shape entries must exist by name. It
        // must stand at its table position and be at least as wide as the table says.
        for (std::size_t i = 0; i < layout::ChooserWindow.controlCount; ++i) {
            const layout::Control& control = layout::ChooserWindow.controls[i];
            if (control.kind == layout::ControlKind::Shape)
                continue;
            auto* widget = chooser.findChild<QWidget*>(QString::fromLatin1(control.name));
            QVERIFY2(widget, control.name);
            QCOMPARE(widget->pos(), QPoint(control.left, control.top));
            QVERIFY2(widget->width() >= control.width, control.name);
        }
        auto* button = chooser.findChild<QPushButton*>(QStringLiteral("Button1"));
        QCOMPARE(button->text(), QStringLiteral("Load Template"));
        QCOMPARE(button->font().pixelSize(), 16);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(chooser.Templates->visualItemRect(chooser.Templates->item(0)).height(), 16);
        QCOMPARE(chooser.Templates->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!chooser.Templates->isSortingEnabled());
        // The skin placed on the welcome window reached this one on its own,
        // by its first exposure.
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QVERIFY(!button->styleSheet().isEmpty());
        QVERIFY(!chooser.Templates->verticalScrollBar()->styleSheet().isEmpty());
    }));
}

void ChooserTest::shouldTellScreenReadersWhatEachPreviewShows()
{
    // 1.jpg carries a comment and 2.jpg none, and 3 has no file. 4.jpg's comment holds a \x01
    // byte, which the expected description leaves out, with the "Template #4: " prefix added.
    testjpeg::WriteOptions commented;
    commented.comments = {"Template #1: a bakery's home page; warm red colours"};
    QVERIFY(testjpeg::WriteFile(programFolder_ + "Templates/1.jpg", testjpeg::WriteJpeg(200, 113, commented)));
    writeFixtures({{2, 200, 113, 0x00A000}});  // no comment; 3 has no file
    commented.comments = {"a portfolio\x01 with a gallery"};
    QVERIFY(testjpeg::WriteFile(programFolder_ + "Templates/4.jpg", testjpeg::WriteJpeg(200, 113, commented)));

    // Down from the first entry: the preview's description and the selected
    // entry's name, as a screen reader reads them, after each step. (That the
    // bridge hears of each change takes a real accessibility bus: the
    // end-to-end accessibility test checks it.)
    struct Step {
        const char* preview;
        const char* entry;
    };
    const Step steps[] = {
        {"Template #1: a bakery's home page; warm red colours", "Template #1: a bakery's home page; warm red colours"},
        {"Template #2", "Template #2"},
        {"Template #2", "Template #3"},  // no picture: the last one and its words stay
        {"Template #4: a portfolio with a gallery", "Template #4: a portfolio with a gallery"},
    };
    QVERIFY(runChooser([&](TSelectTemplateForm& chooser) {
        QCOMPARE(chooser.Templates->accessibleName(), QStringLiteral("Select template to use:"));
        QCOMPARE(chooser.Img->accessibleName(), QStringLiteral("Template preview:"));
        for (int position = 0; position < 4; ++position) {
            if (position > 0)
                QTest::keyClick(chooser.Templates, Qt::Key_Down);
            const Step& step = steps[position];
            QCOMPARE(chooser.Templates->selectedPosition(), position);
            QCOMPARE(chooser.Img->accessibleDescription(), QString::fromUtf8(step.preview));
            // The screen reader's name for each entry follows the preview description, while the
            // item's own text below stays "Template #n".
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(chooser.Templates);
            QCOMPARE(list->child(position)->text(QAccessible::Name), QString::fromUtf8(step.entry));
            QCOMPARE(chooser.Templates->item(position)->text(), QStringLiteral("Template #%1").arg(position + 1));
        }
    }));
}

QTEST_MAIN(ChooserTest)
#include "ChooserTest.moc"
