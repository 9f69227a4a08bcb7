/*
 * Checks the launcher's folder helpers. FolderOfPath cuts a byte path just after its last
 * separator and takes a code page, so that in a multibyte code page the trail byte of a character
 * is not taken for a separator. RunningProgramPath, ProgramFolder and EditorPath find the running
 * program and the editor beside it. The cutting rule is table-driven through Qt's _data and QFETCH
 * pair. The other two tests compare against what the running process and the build report.
 */
#include "ProgramFolder.h"

#include <QFileInfo>
#include <QTest>

#include <string>

using namespace std::string_literals;

class ProgramFolderTest : public QObject {
    Q_OBJECT
private slots:
    void shouldCutAfterTheLastSeparator_data();
    void shouldCutAfterTheLastSeparator();
    void shouldFindTheRunningTestProgram();
    void shouldPutTheEditorInTheProgramFolder();
};

// Each row gives a path, the bytes that count as separators, a code page (0 in the POSIX rows) and
// the expected folder with its trailing separator kept. A path with no separator, or an empty one,
// yields an empty folder.
void ProgramFolderTest::shouldCutAfterTheLastSeparator_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("separators");
    QTest::addColumn<uint>("codePage");
    QTest::addColumn<QByteArray>("folder");

    QTest::newRow("posix program") << QByteArray("/opt/tolvane/TolvaneStartup") << QByteArray("/") << 0u
                                   << QByteArray("/opt/tolvane/");
    QTest::newRow("posix root") << QByteArray("/TolvaneStartup") << QByteArray("/") << 0u << QByteArray("/");
    QTest::newRow("posix spaces") << QByteArray("/home/a b/My Site/TolvaneStartup") << QByteArray("/") << 0u
                                  << QByteArray("/home/a b/My Site/");
    QTest::newRow("posix backslash is a name byte") << QByteArray("/tmp/a\\b/TolvaneStartup") << QByteArray("/")
                                                    << 0u << QByteArray("/tmp/a\\b/");
    QTest::newRow("no separator") << QByteArray("TolvaneStartup") << QByteArray("/") << 0u << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray("/") << 0u << QByteArray();
    QTest::newRow("windows folder") << QByteArray("C:\\Apps\\Site\\TolvaneStartup.exe") << QByteArray("\\:")
                                    << 1252u << QByteArray("C:\\Apps\\Site\\");
    // ':' is a separator in the Windows rows, so a drive-relative path keeps only the drive prefix
    // "C:".
    QTest::newRow("windows drive only") << QByteArray("C:TolvaneStartup.exe") << QByteArray("\\:") << 1252u
                                        << QByteArray("C:");
    QTest::newRow("windows unc") << QByteArray("\\\\server\\share\\T.exe") << QByteArray("\\:") << 1252u
                                 << QByteArray("\\\\server\\share\\");
    // 0x95 0x5C is one Shift-JIS character whose second byte looks like '\'.
    QTest::newRow("cp932 trail byte 0x5C is not a separator")
        << QByteArray("C:\\\x95\x5C\\T.exe") << QByteArray("\\:") << 932u << QByteArray("C:\\\x95\x5C\\");
    // Bytes equal to '\' follow lead bytes at the end of the folder name and inside the file name.
    // Only the plain separator after the folder counts, so the cut lands there.
    QTest::newRow("cp932 trail byte 0x5C at the end of the folder name")
        << QByteArray("C:\\\x83\x5C\x83\x74\x83\x67\\T\x95\x5C.exe") << QByteArray("\\:") << 932u
        << QByteArray("C:\\\x83\x5C\x83\x74\x83\x67\\");
    // Under 1252 every byte stands alone, so 0x5C is a real separator. This row gives the same
    // result as under 932 only because a plain '\' follows it.
    QTest::newRow("same bytes in a single-byte code page do cut")
        << QByteArray("C:\\\x95\x5C\\T.exe") << QByteArray("\\:") << 1252u << QByteArray("C:\\\x95\x5C\\");
    QTest::newRow("cp932 trail byte 0x5C inside the file name")
        << QByteArray("C:\\Apps\\\x95\x5CT.exe") << QByteArray("\\:") << 932u << QByteArray("C:\\Apps\\");
    // Under 1252 the same bytes that stay inside a character under 932 cut the path, so the folder
    // ends right after 0x5C.
    QTest::newRow("cp1252 cuts at the same byte") << QByteArray("C:\\Apps\\\x95\x5CT.exe") << QByteArray("\\:")
                                                 << 1252u << QByteArray("C:\\Apps\\\x95\x5C");
    // A lead byte with nothing after it at the end of the path does not disturb the scan, and the
    // cut stays after the last '\'.
    QTest::newRow("cp932 lone lead byte at the end") << QByteArray("C:\\a\\\x95") << QByteArray("\\:") << 932u
                                                     << QByteArray("C:\\a\\");
    // 5000 + 300 name bytes plus three slashes make a 5303-byte folder, far past 260. The row
    // checks that no length cap shortens the result.
    const QByteArray deep = "/" + QByteArray(5000, 'd') + "/" + QByteArray(300, 'e') + "/";
    QTest::newRow("longer than 260 characters") << deep + "TolvaneStartup" << QByteArray("/") << 0u << deep;
}

void ProgramFolderTest::shouldCutAfterTheLastSeparator()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, separators);
    QFETCH(uint, codePage);
    QFETCH(QByteArray, folder);
    // QByteArray::toStdString keeps every byte, so separators and code-page bytes reach
    // FolderOfPath unchanged.
    const std::string result = launch::FolderOfPath(path.toStdString(), separators.toStdString(), codePage);
    QCOMPARE(QByteArray::fromStdString(result), folder);
}

// The test binary is the running program here. Its path must be absolute and end in its own file
// name, and ProgramFolder must equal that path with the name cut off and the trailing '/' kept.
void ProgramFolderTest::shouldFindTheRunningTestProgram()
{
    const std::string path = launch::RunningProgramPath();
    QVERIFY(!path.empty());
    QCOMPARE(path.front(), '/');
    QVERIFY(QByteArray::fromStdString(path).endsWith("/ProgramFolderTest"));
    const std::string folder = launch::ProgramFolder();
    QCOMPARE(folder, path.substr(0, path.size() - std::string("ProgramFolderTest").size()));
}

void ProgramFolderTest::shouldPutTheEditorInTheProgramFolder()
{
    // The build says where this test program lies; the launcher finds out alone.
    const QString folder = QFileInfo(QStringLiteral(TOLVANE_TEST_PROGRAM_DIR)).canonicalFilePath();
    // canonicalFilePath resolves links and dot segments in the build's directory, so the expected
    // editor path is a resolved one. The editor name ends in .exe on this POSIX build too.
    QCOMPARE(QString::fromStdString(launch::EditorPath()), folder + "/tolvane.exe");
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object, which these byte and
// path checks do not need.
QTEST_APPLESS_MAIN(ProgramFolderTest)
#include "ProgramFolderTest.moc"
