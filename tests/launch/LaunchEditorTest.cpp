#include "LaunchEditor.h"
#include "ProgramFolder.h"
#include "TemplateLibrary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Record {
    QList<QByteArray> arguments;
    QByteArray directory;
    int extraDescriptors = -1;
    bool sessionLeader = false;
};

// Waits for the recorder to finish writing; the launcher itself never waits.
bool ReadRecord(const QString& path, Record& record)
{
    for (int attempt = 0; attempt < 200 && !QFile::exists(path); ++attempt)
        QTest::qSleep(50);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> fields = file.readAll().split('\0');
    if (fields.size() < 5)
        return false;
    const int count = fields.takeFirst().toInt();
    if (fields.size() < count + 3)
        return false;
    record.arguments = fields.mid(0, count);
    record.directory = fields.at(count);
    record.extraDescriptors = fields.at(count + 1).toInt();
    record.sessionLeader = fields.at(count + 2) == "session leader";
    return true;
}

// Makes a directory path from raw bytes, creating each level.
bool MakeFolder(const QByteArray& path)
{
    for (qsizetype slash = path.indexOf('/', 1); slash != -1; slash = path.indexOf('/', slash + 1)) {
        const QByteArray level = path.left(slash);
        if (mkdir(level.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool CopyExecutable(const QByteArray& from, const QByteArray& to)
{
    QFile source(QString::fromLocal8Bit(from));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    FILE* target = std::fopen(to.constData(), "wb");
    if (!target)
        return false;
    const bool written = std::fwrite(bytes.constData(), 1, bytes.size(), target) == std::size_t(bytes.size());
    std::fclose(target);
    return written && chmod(to.constData(), 0700) == 0;
}

}  // namespace

class LaunchEditorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shouldStartANewPageWithNoArgumentInOurDirectory();
    void shouldHandTheExactPageToAnEditorInAHostileFolder_data();
    void shouldHandTheExactPageToAnEditorInAHostileFolder();
    void shouldReportAStartThatFails_data();
    void shouldReportAStartThatFails();

private:
    QTemporaryDir scratch_;
    QString recordPath_;
};

void LaunchEditorTest::init()
{
    QVERIFY(scratch_.isValid());
    recordPath_ = scratch_.filePath(QStringLiteral("record"));
    QFile::remove(recordPath_);
    qputenv("TOLVANE_EDITOR_RECORD", QFile::encodeName(recordPath_));
}

void LaunchEditorTest::cleanup()
{
    qunsetenv("TOLVANE_EDITOR_RECORD");
}

void LaunchEditorTest::shouldStartANewPageWithNoArgumentInOurDirectory()
{
    // The build puts the recorder beside this test as the editor.
    QVERIFY(QFile::exists(QString::fromStdString(launch::EditorPath())));
    const QByteArray before = QDir::currentPath().toLocal8Bit();
    QVERIFY(QDir::setCurrent(scratch_.path()));
    launch::LaunchEditor("", "");
    QVERIFY(QDir::setCurrent(QString::fromLocal8Bit(before)));

    Record record;
    QVERIFY(ReadRecord(recordPath_, record));
    QCOMPARE(record.arguments, QList<QByteArray>{});
    QCOMPARE(record.directory, QDir(scratch_.path()).canonicalPath().toLocal8Bit());
    QCOMPARE(record.extraDescriptors, 0);
    QVERIFY(record.sessionLeader);
}

void LaunchEditorTest::shouldHandTheExactPageToAnEditorInAHostileFolder_data()
{
    QTest::addColumn<QByteArray>("folderName");
    QTest::newRow("spaces") << QByteArray("My Web Sites");
    QTest::newRow("double quotes") << QByteArray("a \"quoted\" name");
    QTest::newRow("single quote") << QByteArray("Odrell's");
    QTest::newRow("command substitution") << QByteArray("$(touch pwned)");
    QTest::newRow("backticks") << QByteArray("`touch pwned`");
    QTest::newRow("semicolon") << QByteArray("x; touch pwned;");
    QTest::newRow("newline") << QByteArray("line\ntouch pwned");
    QTest::newRow("leading dash") << QByteArray("-rf --help");
    QTest::newRow("backslash before quote") << QByteArray("a\\\"b\\");
    QTest::newRow("not utf-8") << QByteArray("caf\xe9 \xff\xfe");
    // Each level 200 bytes, 20 levels: over 4,000 characters, under PATH_MAX.
    QByteArray deep;
    for (int level = 0; level < 20; ++level)
        deep += QByteArray(199, char('a' + level)) + (level < 19 ? "/" : "");
    QTest::newRow("deeper than 4000 characters") << deep;
}

void LaunchEditorTest::shouldHandTheExactPageToAnEditorInAHostileFolder()
{
    QFETCH(QByteArray, folderName);
    const QByteArray folder = QFile::encodeName(scratch_.path()) + "/" + folderName + "/";
    QVERIFY(MakeFolder(folder));
    const QByteArray editor = folder + "tolvane.exe";
    QVERIFY(CopyExecutable(QByteArray::fromStdString(launch::EditorPath()), editor));

    const std::string page = launch::TemplatePagePath(folder.toStdString(), 7);
    const QByteArray before = QDir::currentPath().toLocal8Bit();
    QVERIFY(QDir::setCurrent(scratch_.path()));
    const std::string failure =
        launch::StartProgram(editor.toStdString(), launch::QuotedParameter(page), folder.toStdString());
    QVERIFY(QDir::setCurrent(QString::fromLocal8Bit(before)));
    QCOMPARE(failure, std::string());

    Record record;
    QVERIFY(ReadRecord(recordPath_, record));
    QCOMPARE(record.arguments, QList<QByteArray>{QByteArray::fromStdString(page)});
    QCOMPARE(record.directory + "/", folder);
    QVERIFY(!QFile::exists(scratch_.filePath(QStringLiteral("pwned"))));
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
}

void LaunchEditorTest::shouldReportAStartThatFails_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::newRow("missing editor") << QByteArray() << false;
    QTest::newRow("not executable") << QByteArray("\x7f" "ELF") << false;
    // Without a #! line a shell would run it as a script; we never fall back to one.
    QTest::newRow("shell text with no interpreter line") << QByteArray("touch pwned\n") << true;
}

void LaunchEditorTest::shouldReportAStartThatFails()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    const QString editor = scratch_.filePath(QStringLiteral("tolvane.exe"));
    QFile::remove(editor);
    if (!content.isEmpty()) {
        QFile file(editor);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (executable)
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const std::string failure =
        launch::StartProgram(editor.toStdString(), "\"/x/Templates/1/1.htm\"", scratch_.path().toStdString());
    QVERIFY(!failure.empty());
    QTest::qSleep(100);
    QVERIFY(!QFile::exists(scratch_.filePath(QStringLiteral("pwned"))));
}

QTEST_GUILESS_MAIN(LaunchEditorTest)
#include "LaunchEditorTest.moc"
