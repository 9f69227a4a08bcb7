/*
 * Checks how the launcher names and places site templates by number. It covers the label shown for
 * a number, the preview image path relative to and inside a program folder, and the page path. It
 * also covers how a page path is quoted as a parameter and how a preview's comment becomes its
 * description. Table rows cover one to three digits and number 0, which stands for no selection.
 * Two tests use the real program folder or an empty one.
 */
#include "CommandLine.h"
#include "ProgramFolder.h"
#include "TemplateLibrary.h"

#include <QFileInfo>
#include <QTest>

class TemplateLibraryTest : public QObject {
    Q_OBJECT
private slots:
    void shouldNameAndPlaceEachTemplate_data();
    void shouldNameAndPlaceEachTemplate();
    void shouldQuoteAWindowsPageExactly();
    void shouldFindPagesInTheProgramFolder();
    void shouldReadNoPreviewWithoutAProgramFolder();
    void shouldDescribeAPreviewByItsNumberAndComment_data();
    void shouldDescribeAPreviewByItsNumberAndComment();
};

// Numbers print without padding. 108 gives Templates/108.jpg and Templates/108/108.htm, and each
// page lies in a folder named after its number.
void TemplateLibraryTest::shouldNameAndPlaceEachTemplate_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("page");

    QTest::newRow("first") << 1 << "Template #1" << "Templates/1.jpg" << "/opt/t/Templates/1/1.htm";
    QTest::newRow("two digits") << 42 << "Template #42" << "Templates/42.jpg" << "/opt/t/Templates/42/42.htm";
    QTest::newRow("three digits, no leading zeros") << 108 << "Template #108" << "Templates/108.jpg"
                                                     << "/opt/t/Templates/108/108.htm";
    QTest::newRow("no selection is number 0") << 0 << "Template #0" << "Templates/0.jpg"
                                              << "/opt/t/Templates/0/0.htm";
}

void TemplateLibraryTest::shouldNameAndPlaceEachTemplate()
{
    QFETCH(int, number);
    QFETCH(QString, label);
    QFETCH(QString, preview);
    QFETCH(QString, page);
    QCOMPARE(QString::fromStdString(launch::TemplateLabel(number)), label);
    QCOMPARE(QString::fromStdString(launch::TemplatePreviewPath(number)), preview);
    // TemplatePreviewFile joins the folder straight to the relative preview path. The folder is
    // passed with its trailing '/', giving /opt/t/Templates/1.jpg.
    QCOMPARE(QString::fromStdString(launch::TemplatePreviewFile("/opt/t/", number)), "/opt/t/" + preview);
    QCOMPARE(QString::fromStdString(launch::TemplatePagePath("/opt/t/", number)), page);
}

// The whole path is wrapped in double quotes with its backslashes kept as they are and nothing
// escaped.
void TemplateLibraryTest::shouldQuoteAWindowsPageExactly()
{
    const std::string quoted = launch::QuotedParameter("C:\\Apps\\Site\\Templates\\7\\7.htm");
    QCOMPARE(quoted, std::string("\"C:\\Apps\\Site\\Templates\\7\\7.htm\""));
}

void TemplateLibraryTest::shouldFindPagesInTheProgramFolder()
{
    // The build says where this test program lies; the launcher finds out alone.
    const QString folder = QFileInfo(QStringLiteral(TOLVANE_TEST_PROGRAM_DIR)).canonicalFilePath();
    // The one-argument TemplatePagePath finds the program folder on its own. The result must match
    // the build's directory once that is resolved.
    QCOMPARE(QString::fromStdString(launch::TemplatePagePath(108)), folder + "/Templates/108/108.htm");
}

void TemplateLibraryTest::shouldReadNoPreviewWithoutAProgramFolder()
{
    // "Templates/1.jpg" would be read from whatever the working directory is.
    QCOMPARE(launch::TemplatePreviewFile("", 1), std::string());
}

// A comment already led by this number's label stays as it is, any other gets "Template #N: " put
// in front, and an empty comment gives the label alone. A label for a longer number that merely
// begins with the same digits, as #70 does for 7, does not count.
void TemplateLibraryTest::shouldDescribeAPreviewByItsNumberAndComment_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("description");

    QTest::newRow("no comment: the label") << 7 << "" << "Template #7";
    QTest::newRow("comment led by its label stays as it is")
        << 7 << "Template #7: a portfolio with a gallery" << "Template #7: a portfolio with a gallery";
    QTest::newRow("comment without the label gets it")
        << 7 << "a portfolio with a gallery" << "Template #7: a portfolio with a gallery";
    QTest::newRow("another number's label is not this one's")
        << 7 << "Template #70: a shop" << "Template #7: Template #70: a shop";
    QTest::newRow("the label alone") << 108 << "Template #108" << "Template #108";
}

void TemplateLibraryTest::shouldDescribeAPreviewByItsNumberAndComment()
{
    QFETCH(int, number);
    QFETCH(QString, comment);
    QFETCH(QString, description);
    QCOMPARE(QString::fromStdString(launch::TemplatePreviewDescription(number, comment.toStdString())), description);
}

QTEST_APPLESS_MAIN(TemplateLibraryTest)
#include "TemplateLibraryTest.moc"
