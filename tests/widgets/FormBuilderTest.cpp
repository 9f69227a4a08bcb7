#include "ChooserLayout.h"
#include "FormBuilder.h"
#include "WelcomeLayout.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace {

// Every handler name the table uses, each bound to a recorder.
FormHandlers RecordingHandlers(const layout::Window& table, QStringList& calls)
{
    FormHandlers handlers;
    for (std::size_t i = 0; i < table.controlCount; ++i) {
        if (const char* name = table.controls[i].onClick)
            handlers[name] = [&calls, name] { calls << QString::fromLatin1(name); };
    }
    return handlers;
}

}  // namespace

class FormBuilderTest : public QObject {
    Q_OBJECT
private slots:
    void shouldBindEveryHandlerOfATable_data();
    void shouldBindEveryHandlerOfATable();
    void shouldRefuseATableNamingAMissingHandler();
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
    BuildForm(window, *table, RecordingHandlers(*table, calls));
    for (std::size_t i = 0; i < table->controlCount; ++i) {
        const layout::Control& control = table->controls[i];
        if (!control.onClick || control.kind != layout::ControlKind::Button)
            continue;
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(control.name));
        QVERIFY(button);
        calls.clear();
        button->click();
        QCOMPARE(calls, QStringList{QString::fromLatin1(control.onClick)});
    }
}

void FormBuilderTest::shouldRefuseATableNamingAMissingHandler()
{
    static constexpr layout::Control controls[] = {
        layout::Button("Button1", {0, 0, 80, 20}, "Go").onClickCalls("Button1Click"),
    };
    static constexpr layout::Window table = {"Broken", "Broken", 100, 40, layout::Colour::buttonFace(),
                                             {}, nullptr, controls, 1};
    QWidget window;
    QVERIFY_THROWS_EXCEPTION(std::logic_error, BuildForm(window, table, {{"Button2Click", [] {}}}));
}

QTEST_MAIN(FormBuilderTest)
#include "FormBuilderTest.moc"
