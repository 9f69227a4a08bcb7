/*
 * Checks that BuildForm turns a layout table into widgets. It requires that every button's click
 * reaches the handler its table entry names, and that each table in broken::Tables is refused with
 * a std::logic_error. It also requires that every control except shapes has a name for screen
 * readers, and that text drawn in too small a box is grown and skinned before it first paints.
 * Each _data slot adds rows of table pointers, and its test slot fetches one row and builds a
 * fresh QWidget from it. RecordingHandlers lets clicks be compared by name, and FirstPaints takes
 * a snapshot of a control at its first paint.
 */
#include "BrokenTables.h"
#include "ChooserLayout.h"
#include "FormBuilder.h"
#include "SkinData.h"
#include "WelcomeLayout.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <map>
#include <stdexcept>

// Lets a QTest column hold pointers into broken::Tables, the same way layout::Window pointers are
// held.
Q_DECLARE_METATYPE(const broken::Table*)

namespace {

// Every handler name the table uses, each bound to a recorder.
FormHandlers RecordingHandlers(const layout::Window& table, QStringList& calls)
{
    FormHandlers handlers;
    // Entries with a null onClick get no handler. When two controls name the same handler, the
    // second assignment replaces the first, but both lambdas append the same name, so either one
    // records the same thing.
    for (std::size_t i = 0; i < table.controlCount; ++i) {
        if (const char* name = table.controls[i].onClick)
            handlers[name] = [&calls, name] { calls << QString::fromLatin1(name); };
    }
    return handlers;
}

// What each watched control looked like as it first painted.
class FirstPaints : public QObject {
public:
    // size is the control's actual size, hint is its sizeHint, and skinned is whether it had a
    // style sheet at that moment.
    struct Seen {
        QSize size, hint;
        bool skinned;
    };
    std::map<QString, Seen> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The count check keeps only the first paint under each object name, so a later repaint
        // cannot hide a frame that was drawn too small or unskinned.
        if (event->type() == QEvent::Paint && !seen.count(watched->objectName())) {
            // The static_cast assumes the filter is installed only on widgets.
            auto* control = static_cast<QWidget*>(watched);
            seen[control->objectName()] = {control->size(), control->sizeHint(), !control->styleSheet().isEmpty()};
        }
        // Returning false lets the paint go ahead; the filter only watches.
        return false;
    }
};

}  // namespace

class FormBuilderTest : public QObject {
    Q_OBJECT
private slots:
    void shouldBindEveryHandlerOfATable_data();
    void shouldBindEveryHandlerOfATable();
    void shouldRefuseABrokenTable_data();
    void shouldRefuseABrokenTable();
    void shouldNameEveryControlForScreenReaders_data();
    void shouldNameEveryControlForScreenReaders();
    void shouldFitAndSkinTextBeforeItFirstPaints_data();
    void shouldFitAndSkinTextBeforeItFirstPaints();
};

void FormBuilderTest::shouldBindEveryHandlerOfATable_data()
{
    QTest::addColumn<const layout::Window*>("table");
    QTest::newRow("welcome window") << &layout::WelcomeWindow;
    QTest::newRow("chooser") << &layout::ChooserWindow;
}

void FormBuilderTest::shouldBindEveryHandlerOfATable()
{
    QFETCH(const layout::Window*, table);
    QStringList calls;
    QWidget window;
    // calls is declared before window, so the list the lambdas write to outlives anything the
    // window holds.
    BuildForm(window, *table, RecordingHandlers(*table, calls));
    for (std::size_t i = 0; i < table->controlCount; ++i) {
        const layout::Control& control = table->controls[i];
        // Only buttons that have a handler are clicked; other controls that name a handler are
        // skipped.
        if (!control.onClick || control.kind != layout::ControlKind::Button)
            continue;
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(control.name));
        QVERIFY(button);
        // Clearing before each click means the comparison proves this click called exactly its own
        // handler, once, and no other.
        calls.clear();
        button->click();
        QCOMPARE(calls, QStringList{QString::fromLatin1(control.onClick)});
    }
}

void FormBuilderTest::shouldRefuseABrokenTable_data()
{
    QTest::addColumn<const broken::Table*>("table");
    for (const broken::Table& table : broken::Tables)
        QTest::newRow(table.tag) << &table;
}

void FormBuilderTest::shouldRefuseABrokenTable()
{
    QFETCH(const broken::Table*, table);
    QWidget window;
    try {
        // The only handler offered is "Button1Click", so every broken table must fail on its own
        // fault. QFAIL is reached only if BuildForm returns normally.
        BuildForm(window, table->window, {{"Button1Click", [] {}}});
        QFAIL("built");
    } catch (const std::logic_error& error) {
        // The error text must contain the table's whatTheErrorNames, and it is printed if it does
        // not.
        QVERIFY2(std::string(error.what()).find(table->whatTheErrorNames) != std::string::npos, error.what());
    }
}

void FormBuilderTest::shouldNameEveryControlForScreenReaders_data()
{
    QTest::addColumn<const layout::Window*>("table");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("labelled");  // control name, then the name its label gives it
    // The welcome row expects a window description and no labelled pairs; the chooser row expects
    // an empty description and two pairs.
    QTest::newRow("welcome window") << &layout::WelcomeWindow
                                    << "Please select how you would like to proceed further:" << QStringList{};
    QTest::newRow("chooser") << &layout::ChooserWindow << ""
                             << QStringList{"Templates", "Select template to use:", "Img", "Template preview:"};
}

// What a screen reader reads comes from the accessibility interfaces, not
// from the widgets' captions: read it there.
void FormBuilderTest::shouldNameEveryControlForScreenReaders()
{
    QFETCH(const layout::Window*, table);
    QFETCH(QString, description);
    QFETCH(QStringList, labelled);
    QStringList calls;
    QWidget window;
    BuildForm(window, *table, RecordingHandlers(*table, calls));

    QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(whole->role(), QAccessible::Window);  // a QDialog stays a dialog
    // The window's accessible name must be the table caption, read as UTF-8.
    QCOMPARE(whole->text(QAccessible::Name), QString::fromUtf8(table->caption));
    QCOMPARE(whole->text(QAccessible::Description), description);
    for (std::size_t i = 0; i < table->controlCount; ++i) {
        const layout::Control& control = table->controls[i];
        if (control.kind == layout::ControlKind::Shape)
            continue;
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(control.name));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        // The failure message names the control that has an empty name.
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), control.name);
        if (control.picture)  // the banner: its word mark
            QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Tolvane"));
    }
    // The list is read in pairs: entry i is a control name and entry i + 1 is the name expected
    // for it. For the chooser, i = 0 checks "Templates" and i = 2 checks "Img".
    for (qsizetype i = 0; i < labelled.size(); i += 2) {
        auto* control = window.findChild<QWidget*>(labelled[i]);
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), labelled[i + 1]);
        bool buddied = false;
        // The name must also come from a visible QLabel whose buddy is the control and whose text
        // matches, not only from the accessible interface.
        for (QLabel* label : window.findChildren<QLabel*>())
            buddied = buddied || (label->buddy() == control && label->text() == labelled[i + 1]);
        QVERIFY2(buddied, qPrintable(labelled[i]));
    }
}

void FormBuilderTest::shouldFitAndSkinTextBeforeItFirstPaints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<bool>("skinned");
    // The designed sizes are the boxes from the table below; the label is expected to stay
    // unskinned and the button to be skinned.
    QTest::newRow("label narrower and lower than its text") << "Tight" << QSize(10, 4) << false;
    QTest::newRow("button narrower and lower than its text") << "Squeezed" << QSize(12, 6) << true;
}

// Text is measured and the skin applied at the window's first exposure; no
// frame may show a control cut off or in the plain style.
void FormBuilderTest::shouldFitAndSkinTextBeforeItFirstPaints()
{
    QFETCH(QString, name);
    QFETCH(QSize, designed);
    QFETCH(bool, skinned);
    static constexpr layout::Control controls[] = {
        layout::Label("Tight", {4, 4, 10, 4}, "A caption far wider than its box"),
        layout::Button("Squeezed", {4, 40, 12, 6}, "A button caption far wider than its box"),
    };
    // A window table built inline for this test. Its last field, 2, is the number of entries in
    // controls.
    static constexpr layout::Window table = {"Tight", "Tight", 400, 120, layout::Colour::buttonFace(),
                                             layout::Verdana(11, layout::Colour::windowText()), nullptr, controls, 2};
    QWidget window;
    BuildForm(window, table, {});
    // SkinData is attached after the build and before the show, as a form would have it.
    new SkinData(&window);
    auto* control = window.findChild<QWidget*>(name);
    QVERIFY(control);
    // Before the show the control still has its designed box, so any growth seen later happened at
    // exposure.
    QCOMPARE(control->size(), designed);
    FirstPaints paints;
    // The filter is installed before the show so that the very first paint is caught.
    control->installEventFilter(&paints);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // QTRY_VERIFY waits until that first paint has been recorded.
    QTRY_VERIFY(paints.seen.count(name));
    const FirstPaints::Seen& first = paints.seen[name];
    QVERIFY2(first.size.width() >= first.hint.width() && first.size.height() >= first.hint.height(),
             qPrintable(QStringLiteral("%1x%2 painted, %3x%4 needed")
                            .arg(first.size.width()).arg(first.size.height())
                            .arg(first.hint.width()).arg(first.hint.height())));
    // Strictly wider than the designed box shows that the control really grew, not just that its
    // hint was already small enough.
    QVERIFY(first.size.width() > designed.width());
    QCOMPARE(first.skinned, skinned);
    // Growing keeps the top-left corner from the table: Tight stays at (4, 4) and Squeezed at (4,
    // 40).
    QCOMPARE(control->pos(), QPoint(4, name == QLatin1String("Tight") ? 4 : 40));
}

QTEST_MAIN(FormBuilderTest)
#include "FormBuilderTest.moc"
