// The launcher's behaviour table (tests/behaviour/LauncherBehaviour.h) played
// on the Qt windows: real clicks and keys on the real controls, the editor
// seam faked. The core and the Win32 windows play the same table.
#include "FakePlatform.h"
#include "LauncherBehaviour.h"
#include "Main.h"
#include "TemplateFrm.h"
#include "UserPresses.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// When the last mouse button came up on a watched widget.
class ReleaseClock : public QObject {
public:
    // Timestamp of the most recent mouse release on the watched button, taken from the event
    // itself. It stays zero until a release arrives. secondClickOnTheList times its second click
    // from this value.
    ulong lastRelease = 0;

protected:
    // Only watches: returning false lets every event, the release included, go on to its widget
    // unchanged.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            lastRelease = static_cast<QMouseEvent*>(event)->timestamp();
        return false;
    }
};

// Plays one behaviour::Case on a real TMainForm backed by FakePlatform. It records in selected and
// previewed what the chooser last showed, for the test to compare with the table.
class QtRunner {
public:
    // platform is declared before form, so it is built first and the form is constructed on it.
    // The clock goes on Button2 so the release that opens the chooser is timed.
    QtRunner(const behaviour::Case& row, const std::string& programFolder)
        : platform(programFolder), form(platform, false), row_(row)
    {
        form.show();
        button("Button2")->installEventFilter(&clock_);
    }

    // Plays every step; the chooser's modal run holds the steps after the one
    // that opened it, so those are played from inside it.
    void run()
    {
        playFrom(0);
        // done_ is set only by the playFrom call that reaches the last step, which may run nested
        // inside the chooser's modal loop. The wait fails the test if that does not happen within
        // 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(done_, 10000);
    }

    FakePlatform platform;
    TMainForm form;
    // The 1-based selected position and the template number whose preview showed, as last seen by
    // look(). Each stays 0 when look() never saw the chooser.
    int selected = 0;
    int previewed = 0;

private:
    using A = behaviour::Action;

    QPushButton* button(const char* name) const { return form.findChild<QPushButton*>(QString::fromLatin1(name)); }
    // The chooser is a child of the welcome form. This returns null while no chooser object
    // exists.
    TSelectTemplateForm* chooser() const { return form.findChild<TSelectTemplateForm*>(); }
    bool chooserShown() const { return chooser() && chooser()->isVisible(); }

    // A step that opens the chooser while the welcome window shows queues a zero-delay timer, then
    // clicks Button2. That click runs the chooser's modal loop, where the timer fires and plays
    // the remaining steps from index + 1. So this frame returns without finishing the loop.
    void playFrom(std::size_t index)
    {
        for (; index < row_.steps.size(); ++index) {
            const behaviour::Step& step = row_.steps[index];
            const bool opens = step.action == A::ClickTemplates || step.action == A::DoubleClickTemplates;
            if (opens && form.isVisible()) {
                // The lambda copies step and index, since it runs later from inside the modal loop
                // started by the click below.
                QTimer::singleShot(0, &form, [this, index, step] {
                    if (step.action == A::DoubleClickTemplates)
                        secondClickOnTheList();
                    playFrom(index + 1);
                });
                QTest::mouseClick(button("Button2"), Qt::LeftButton);
                return;
            }
            play(step);
        }
        // The final state is recorded before any still-open chooser is closed, so the closing
        // cannot change selected or previewed.
        look();
        if (chooserShown())
            chooser()->close();
        done_ = true;
    }

    void play(const behaviour::Step& step)
    {
        switch (step.action) {
        case A::ClickNewPage:
            // A click queued before its window went away still arrives.
            if (form.isVisible() && form.isEnabled())
                QTest::mouseClick(button("Button1"), Qt::LeftButton);
            else
                form.Button1Click();
            break;
        case A::ClickTemplates:
        // Only reached when the welcome window is hidden, because playFrom handles the visible
        // case. The handler is called directly, as a late queued click would be.
        case A::DoubleClickTemplates:
            form.Button2Click();
            break;
        case A::CloseWelcome:
            form.close();
            break;
        case A::Down: key(Qt::Key_Down); break;
        case A::Up: key(Qt::Key_Up); break;
        case A::End: key(Qt::Key_End); break;
        case A::Home: key(Qt::Key_Home); break;
        case A::ClickEntry:
            if (chooserShown()) {
                // step.entry is 1-based. The item is scrolled into view so that the centre of its
                // rectangle is a point on the viewport.
                QListWidgetItem* item = chooser()->Templates->item(step.entry - 1);
                chooser()->Templates->scrollToItem(item);
                QTest::mouseClick(chooser()->Templates->viewport(), Qt::LeftButton, {},
                                  chooser()->Templates->visualItemRect(item).center());
            }
            break;
        case A::ClickLoad:
        case A::DoubleClickLoad:
            // With no chooser object, nothing happens. A chooser that exists but is hidden or
            // disabled gets Button1Click called directly, like a click queued before it went away.
            if (!chooser())
                break;
            if (chooserShown() && chooser()->isEnabled()) {
                // The state is read before pressing Load, which may close the chooser.
                look();
                PressLikeAUser(chooser()->findChild<QPushButton*>(QStringLiteral("Button1")),
                               step.action == A::ClickLoad ? QStringLiteral("click") : QStringLiteral("double"));
            } else {
                chooser()->Button1Click();
            }
            break;
        case A::CloseChooser:
            if (chooserShown()) {
                look();
                chooser()->close();
            }
            break;
        case A::Escape:
            if (chooserShown()) {
                look();
                QTest::keyClick(chooser()->Templates, Qt::Key_Escape);
            }
            break;
        }
    }

    void key(Qt::Key key)
    {
        if (chooserShown())
            QTest::keyClick(chooser()->Templates, key);
    }

    // The second click of the double click that opened the chooser, as the
    // display delivers it: on the list now under the pointer, 100 ms after
    // the first click's release.
    void secondClickOnTheList()
    {
        // The ninth entry stands in for whatever lies under the pointer. The press is stamped 100
        // ms after the opening release and its release 60 ms later. sendEvent delivers each event
        // at once, in order.
        QWidget* list = chooser()->Templates->viewport();
        const QPoint at = chooser()->Templates->visualItemRect(chooser()->Templates->item(8)).center();
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, at, list->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            click.setTimestamp(clock_.lastRelease + (type == QEvent::MouseButtonPress ? 100 : 160));
            QApplication::sendEvent(list, &click);
        }
    }

    // What the user sees of the chooser now.
    void look()
    {
        if (!chooserShown())
            return;
        // selectedPosition is 0-based, so one is added.
        selected = chooser()->Templates->selectedPosition() + 1;
        const QPixmap picture = chooser()->Img->pixmap();
        // The preview's centre pixel, with alpha masked off, is mapped by TemplateShowing to a
        // template number using the case's previews. With no picture the value is 0.
        previewed = picture.isNull()
                        ? 0
                        : behaviour::TemplateShowing(
                              picture.toImage().pixel(picture.width() / 2, picture.height() / 2) & 0xFFFFFF,
                              row_.previews);
    }

    // A reference into the table: the Case must outlive the runner.
    const behaviour::Case& row_;
    ReleaseClock clock_;
    bool done_ = false;
};

}  // namespace

class BehaviourTest : public QObject {
    Q_OBJECT
private slots:
    void shouldBehaveAsTheTableSays_data();
    void shouldBehaveAsTheTableSays();
    void shouldStartOnceWhateverInputPressesTheButton_data();
    void shouldStartOnceWhateverInputPressesTheButton();
};

// One row per table case, tagged with the case's own tag and carrying its index into Cases().
void BehaviourTest::shouldBehaveAsTheTableSays_data()
{
    QTest::addColumn<int>("index");
    const auto& cases = behaviour::Cases();
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].tag) << int(i);
}

// Each row gets a new temporary program folder with a Templates subfolder holding the case's
// previews. The run is then checked for the same number of editor starts, each with the expected
// parameters and working directory. The recorded selection and preview must match, and the welcome
// window must end hidden.
void BehaviourTest::shouldBehaveAsTheTableSays()
{
    QFETCH(int, index);
    const behaviour::Case& expected = behaviour::Cases()[std::size_t(index)];
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Templates")));
    const std::string programFolder = folder.path().toStdString() + '/';
    QVERIFY(behaviour::WritePreviews(programFolder, '/', expected.previews));

    QtRunner runner(expected, programFolder);
    runner.run();

    QCOMPARE(runner.platform.starts.size(), expected.starts.size());
    for (std::size_t i = 0; i < expected.starts.size(); ++i) {
        const launch::EditorStart start = behaviour::ExpectedStart(expected.starts[i], programFolder, '/');
        QCOMPARE(runner.platform.starts[i].parameters, start.parameters);
        QCOMPARE(runner.platform.starts[i].workingDirectory, start.workingDirectory);
    }
    QCOMPARE(runner.selected, expected.selected);
    QCOMPARE(runner.previewed, expected.previewed);
    QVERIFY(!runner.form.isVisible());
}

void BehaviourTest::shouldStartOnceWhateverInputPressesTheButton_data()
{
    // Each input as it reaches the focused button, then a click of each
    // button queued before the window closed: only the first may act.
    QTest::addColumn<bool>("inChooser");
    QTest::addColumn<QString>("input");
    // 2 windows times 7 inputs gives 14 rows.
    for (const bool inChooser : {false, true}) {
        for (const char* input : {"click", "click click", "double", "enter", "keypad", "enter enter enter",
                                  "space space space"}) {
            const QString tag = QStringLiteral("%1, %2").arg(inChooser ? "Load Template" : "new page", input);
            QTest::newRow(qPrintable(tag)) << inChooser << QString::fromLatin1(input);
        }
    }
}

void BehaviourTest::shouldStartOnceWhateverInputPressesTheButton()
{
    QFETCH(bool, inChooser);
    QFETCH(QString, input);
    FakePlatform platform("/opt/tolvane/");
    TMainForm form(platform, false);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* newPage = form.findChild<QPushButton*>(QStringLiteral("Button1"));
    auto* templates = form.findChild<QPushButton*>(QStringLiteral("Button2"));
    if (!inChooser) {
        newPage->setFocus();
        PressLikeAUser(newPage, input);
        // These direct handler calls stand for clicks queued before the window closed. Exactly one
        // start, with empty parameters, and no dialog may result.
        form.Button1Click();
        form.Button2Click();
        QCOMPARE(platform.starts.size(), std::size_t(1));
        QCOMPARE(platform.starts[0].parameters, std::string());
        QVERIFY(!form.findChild<QDialog*>());
        return;
    }
    bool pressed = false;
    // Runs inside the chooser's modal loop opened by the click below. Down selects the second
    // entry, so the single start expected is template 2's page. pressed records whether the user's
    // input alone closed the chooser.
    QTimer::singleShot(0, &form, [&] {
        auto* chooser = form.findChild<TSelectTemplateForm*>();
        QTest::keyClick(chooser->Templates, Qt::Key_Down);
        auto* load = chooser->findChild<QPushButton*>(QStringLiteral("Button1"));
        load->setFocus();
        PressLikeAUser(load, input);
        chooser->Button1Click();
        form.Button1Click();
        pressed = !chooser->isVisible();
        if (chooser->isVisible())
            chooser->close();
    });
    QTest::mouseClick(templates, Qt::LeftButton);
    QVERIFY(pressed);
    QCOMPARE(platform.starts.size(), std::size_t(1));
    QCOMPARE(platform.starts[0].parameters, std::string("\"/opt/tolvane/Templates/2/2.htm\""));
}

QTEST_MAIN(BehaviourTest)
#include "BehaviourTest.moc"
