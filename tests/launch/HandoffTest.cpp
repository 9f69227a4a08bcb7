/*
 * Tests the hand-off rules: what parameters and working directory the editor gets for a new page
 * or a numbered template, the list of template labels, and launch::LauncherRoad, which lets only
 * the first of a burst of choices act. The road test plays a string of step letters against one
 * LauncherRoad and builds a result string, one character per step, to compare with the expected
 * one.
 */
#include "CommandLine.h"
#include "Handoff.h"

#include <QTest>

#include <functional>

using Road = launch::LauncherRoad;
using Stage = launch::LauncherRoad::Stage;
// Registering Stage lets it serve as a QTest data column.
Q_DECLARE_METATYPE(Stage)

class HandoffTest : public QObject {
    Q_OBJECT
private slots:
    void shouldStartANewPageWithNothing();
    void shouldStartATemplateOnItsQuotedPageInTheProgramFolder_data();
    void shouldStartATemplateOnItsQuotedPageInTheProgramFolder();
    void shouldListAllTemplatesInOrderAndStartOnTheFirst();
    void shouldLetOnlyTheFirstChoiceThrough_data();
    void shouldLetOnlyTheFirstChoiceThrough();
};

void HandoffTest::shouldStartANewPageWithNothing()
{
    const launch::EditorStart start = launch::NewPageStart();
    QCOMPARE(start.parameters, std::string());
    QCOMPARE(start.workingDirectory, std::string());
}

void HandoffTest::shouldStartATemplateOnItsQuotedPageInTheProgramFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("page");
    QTest::newRow("first entry") << "/opt/tolvane/" << 0 << "/opt/tolvane/Templates/1/1.htm";
    QTest::newRow("last entry, three digits") << "/opt/tolvane/" << 107 << "/opt/tolvane/Templates/108/108.htm";
    QTest::newRow("spaces stay one argument") << "/home/a b/" << 6 << "/home/a b/Templates/7/7.htm";
    // Template numbers are list positions plus one, so position -1, nothing selected, maps to
    // template 0 and still yields a page path.
    QTest::newRow("nothing selected is template 0") << "/t/" << -1 << "/t/Templates/0/0.htm";
}

void HandoffTest::shouldStartATemplateOnItsQuotedPageInTheProgramFolder()
{
    QFETCH(QString, folder);
    QFETCH(int, position);
    QFETCH(QString, page);
    const launch::EditorStart start = launch::TemplateStart(folder.toStdString(), launch::TemplateNumber(position));
    // The page path is wrapped in plain quotes, and splitting those parameters must give the path
    // back unchanged, blanks included.
    QCOMPARE(start.parameters, '"' + page.toStdString() + '"');
    QCOMPARE(launch::SplitParameters(start.parameters), std::vector<std::string>{page.toStdString()});
    QCOMPARE(start.workingDirectory, folder.toStdString());
}

void HandoffTest::shouldListAllTemplatesInOrderAndStartOnTheFirst()
{
    const std::vector<std::string> labels = launch::TemplateLabels();
    QCOMPARE(labels.size(), std::size_t(108));
    QCOMPARE(labels.front(), std::string("Template #1"));
    QCOMPARE(labels.at(99), std::string("Template #100"));
    QCOMPARE(labels.back(), std::string("Template #108"));
    // FirstTemplatePosition must map to template 1, the first label.
    QCOMPARE(launch::TemplateNumber(launch::FirstTemplatePosition), 1);
}

void HandoffTest::shouldLetOnlyTheFirstChoiceThrough_data()
{
    // Steps in the order they arrive; "taken" lists which of them may act.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<Stage>("last");
    QTest::newRow("new page") << "N" << "1" << Stage::Ending;
    QTest::newRow("double click on new page") << "NN" << "10" << Stage::Ending;
    QTest::newRow("held key on new page") << "NNN" << "100" << Stage::Ending;
    // While the chooser is open, a queued new-page click is refused and the stage stays Choosing.
    QTest::newRow("template then new page queued") << "TN" << "10" << Stage::Choosing;
    QTest::newRow("double click opens one chooser") << "TT" << "10" << Stage::Choosing;
    QTest::newRow("load template") << "TL" << "11" << Stage::Ending;
    QTest::newRow("double click on load template") << "TLL" << "110" << Stage::Ending;
    // Loading is refused without an open chooser and leaves the road at Welcome.
    QTest::newRow("load without a chooser") << "L" << "0" << Stage::Welcome;
    // Trace: T opens the chooser (1), E ends the road (-), and the queued L is refused (0),
    // leaving Ending.
    QTest::newRow("chooser closed, then a queued load") << "TEL" << "1-0" << Stage::Ending;
    QTest::newRow("welcome closed, then a queued click") << "EN" << "-0" << Stage::Ending;
    // Once a new page has started, the road is already Ending, so a template click queued behind
    // it is refused.
    QTest::newRow("new page, then a queued template") << "NT" << "10" << Stage::Ending;
}

void HandoffTest::shouldLetOnlyTheFirstChoiceThrough()
{
    QFETCH(QString, steps);
    QFETCH(QString, taken);
    QFETCH(Stage, last);
    Road road;
    QString result;
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'N': result += road.chooseNewPage() ? '1' : '0'; break;
        case 'T': result += road.chooseTemplate() ? '1' : '0'; break;
        case 'L': result += road.loadTemplate() ? '1' : '0'; break;
        // end() returns nothing, so a dash marks its place in the result string.
        case 'E': road.end(); result += '-'; break;
        }
    }
    QCOMPARE(result, taken);
    QCOMPARE(road.stage(), last);
}

QTEST_APPLESS_MAIN(HandoffTest)
#include "HandoffTest.moc"
