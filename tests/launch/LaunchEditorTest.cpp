/*
 * Runs the real launch path against a recorder program that stands in for the editor, then reads
 * back the arguments, working directory, descriptors, session and signal state the editor got.
 * init makes a fresh scratch folder for each test and points TOLVANE_EDITOR_RECORD at a record
 * file inside it; cleanup unsets the variable and deletes the folder by its raw bytes. Tests that
 * depend on the current directory switch into the scratch folder only for the launch call and
 * switch back before checking. The helpers build folders and editors from raw bytes, so names that
 * are not valid text still work.
 */
#include "Handoff.h"
#include "LaunchEditor.h"
#include "ProgramFolder.h"
#include "StartProgram.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <ftw.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

// One record file, parsed into fields; when ReadRecord fails, the record keeps these defaults.
struct Record {
    QList<QByteArray> arguments;
    QByteArray directory;
    int extraDescriptors = -1;
    bool sessionLeader = false;
    QByteArray blockedSignals;
    QByteArray ignoredSignals;
};

// Waits for the recorder to finish writing; the launcher itself never waits.
bool ReadRecord(const QString& path, Record& record)
{
    // Polls for the file up to 200 times, 50 ms apart, ten seconds in all; the recorder renames a
    // finished record into place, so once the name exists the content is whole.
    for (int attempt = 0; attempt < 200 && !QFile::exists(path); ++attempt)
        QTest::qSleep(50);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> fields = file.readAll().split('\0');
    // A record with no arguments splits into seven fields, the last one empty after the final NUL;
    // fewer than five cannot be a record.
    if (fields.size() < 5)
        return false;
    const int count = fields.takeFirst().toInt();
    // After the count is taken off, the counted arguments and the five fixed fields must all be
    // present; a count of 2 needs at least seven remaining fields.
    if (fields.size() < count + 5)
        return false;
    record.arguments = fields.mid(0, count);
    record.directory = fields.at(count);
    record.extraDescriptors = fields.at(count + 1).toInt();
    record.sessionLeader = fields.at(count + 2) == "session leader";
    record.blockedSignals = fields.at(count + 3);
    record.ignoredSignals = fields.at(count + 4);
    return true;
}

// Makes a directory path from raw bytes, creating each level.
bool MakeFolder(const QByteArray& path)
{
    // Searching from index 1 skips the leading slash, and only prefixes ending before a slash are
    // made, so the path must end in a slash for its last level to be created: /s/a b/ makes /s,
    // then /s/a b. Levels that already exist are accepted.
    for (qsizetype slash = path.indexOf('/', 1); slash != -1; slash = path.indexOf('/', slash + 1)) {
        const QByteArray level = path.left(slash);
        if (mkdir(level.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// Copies the file byte for byte to a raw-byte target path, then gives only the owner read, write
// and execute; a short write fails.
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

int RemoveEntry(const char* path, const struct stat*, int, FTW*)
{
    return std::remove(path);
}

// By bytes: QDir cannot remove a folder whose name is not valid in the locale.
void RemoveTree(const QByteArray& path)
{
    // FTW_DEPTH removes each folder's contents before the folder itself, and FTW_PHYS deletes
    // symbolic links without following them, so links to / or /dev/null left by a test lose only
    // the link; 16 caps the descriptors nftw holds open.
    nftw(path.constData(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// The dispositions a script started with `&` or nohup hands down, plus the
// SIGPIPE the launcher ignores itself; put back by the destructor.
class InheritedSignals {
public:
    // Ignores the four signals, keeping each old handler in list order, and blocks SIGUSR1 and
    // SIGTERM, keeping the old mask in mask_.
    InheritedSignals()
    {
        for (const int number : {SIGINT, SIGQUIT, SIGHUP, SIGPIPE})
            previous_.push_back(std::signal(number, SIG_IGN));
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGUSR1);
        sigaddset(&blocked, SIGTERM);
        sigprocmask(SIG_BLOCK, &blocked, &mask_);
    }
    ~InheritedSignals()
    {
        // The mask is restored first, then each handler in the same list order used when saving.
        sigprocmask(SIG_SETMASK, &mask_, nullptr);
        int i = 0;
        for (const int number : {SIGINT, SIGQUIT, SIGHUP, SIGPIPE})
            std::signal(number, previous_[i++]);
    }
    InheritedSignals(const InheritedSignals&) = delete;
    InheritedSignals& operator=(const InheritedSignals&) = delete;

private:
    std::vector<void (*)(int)> previous_;
    sigset_t mask_;
};

}  // namespace

class LaunchEditorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shouldStartANewPageWithNoArgumentInOurDirectory();
    void shouldStartTheEditorWithDefaultSignals();
    void shouldStartNothingWithoutAProgramFolder();
    void shouldHandTheExactPageToAnEditorInAHostileFolder_data();
    void shouldHandTheExactPageToAnEditorInAHostileFolder();
    void shouldReportAStartThatFails_data();
    void shouldReportAStartThatFails();
    void shouldStartOnlyAFile_data();
    void shouldStartOnlyAFile();

private:
    QString scratchFile(const char* name) const { return scratch_ + QLatin1Char('/') + QLatin1String(name); }

    QString scratch_;  // a fresh folder for each test, removed by its bytes afterwards
    QString recordPath_;
};

void LaunchEditorTest::init()
{
    // mkdtemp replaces the XXXXXX in place, so pattern must be a writable byte array, and
    // afterwards it holds the created folder's name.
    QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/launch-editor-test-XXXXXX";
    QVERIFY(mkdtemp(pattern.data()));
    scratch_ = QFile::decodeName(pattern);
    recordPath_ = scratchFile("record");
    qputenv("TOLVANE_EDITOR_RECORD", QFile::encodeName(recordPath_));
}

void LaunchEditorTest::cleanup()
{
    qunsetenv("TOLVANE_EDITOR_RECORD");
    RemoveTree(QFile::encodeName(scratch_));
}

void LaunchEditorTest::shouldStartANewPageWithNoArgumentInOurDirectory()
{
    // The build puts the recorder beside this test as the editor.
    QVERIFY(QFile::exists(QString::fromStdString(launch::EditorPath())));
    const QByteArray before = QDir::currentPath().toLocal8Bit();
    QVERIFY(QDir::setCurrent(scratch_));
    // NewPageStart gives an empty working directory, so the editor inherits the launcher's current
    // one; that is why the test switches into scratch_ first and expects its canonical path back.
    const launch::EditorStart start = launch::NewPageStart();
    launch::LaunchEditor(start.parameters, start.workingDirectory);
    QVERIFY(QDir::setCurrent(QString::fromLocal8Bit(before)));

    Record record;
    QVERIFY(ReadRecord(recordPath_, record));
    QCOMPARE(record.arguments, QList<QByteArray>{});
    QCOMPARE(record.directory, QDir(scratch_).canonicalPath().toLocal8Bit());
    // No descriptor above 2 reaches the editor, and the editor leads its own session.
    QCOMPARE(record.extraDescriptors, 0);
    QVERIFY(record.sessionLeader);
}

void LaunchEditorTest::shouldStartTheEditorWithDefaultSignals()
{
    {
        // The inner scope ends InheritedSignals right after the launch, so the test process gets
        // its handlers and mask back before any check can fail.
        const InheritedSignals inherited;
        launch::LaunchEditor("", scratch_.toStdString());
    }
    Record record;
    QVERIFY(ReadRecord(recordPath_, record));
    QCOMPARE(record.blockedSignals, QByteArray("0000000000000000"));
    // Signals 32 and 33 belong to the C library's threads, which posix_spawn
    // leaves ignored and a program's own runtime sets up again: not ours to give.
    const quint64 runtimeSignals = (quint64(1) << 31) | (quint64(1) << 32);
    bool parsed = false;
    const quint64 ignored = record.ignoredSignals.toULongLong(&parsed, 16);
    QVERIFY(parsed);
    // In SigIgn, bit n-1 stands for signal n, so masking out bits 31 and 32 leaves every other
    // signal, and none of them may be ignored.
    QCOMPARE(ignored & ~runtimeSignals, quint64(0));
}

void LaunchEditorTest::shouldStartNothingWithoutAProgramFolder()
{
    // No /proc, or a path too long to read: an empty folder would make the
    // editor "tolvane.exe" relative to the working directory. Put one there.
    QVERIFY(QFile::copy(QString::fromStdString(launch::EditorPath()), scratchFile("tolvane.exe")));
    const QByteArray before = QDir::currentPath().toLocal8Bit();
    QVERIFY(QDir::setCurrent(scratch_));
    // Empty folder, parameters and directory: the call must refuse to start anything rather than
    // fall back to the tolvane.exe placed in the current directory.
    const bool started = launch::LaunchEditorFrom("", "", "");
    QVERIFY(QDir::setCurrent(QString::fromLocal8Bit(before)));
    QVERIFY(!started);
    // A start that slipped through would write its record within this wait.
    QTest::qSleep(300);
    QVERIFY(!QFile::exists(recordPath_));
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
    // Each level is 199 letters plus a slash, 3,999 bytes across all 20; the scratch prefix takes
    // the folder past 4,000.
    for (int level = 0; level < 20; ++level)
        deep += QByteArray(199, char('a' + level)) + (level < 19 ? "/" : "");
    QTest::newRow("deeper than 4000 characters") << deep;
}

void LaunchEditorTest::shouldHandTheExactPageToAnEditorInAHostileFolder()
{
    QFETCH(QByteArray, folderName);
    // The folder keeps a trailing slash, which MakeFolder needs to create the last level and which
    // TemplateStart gets as the program folder.
    const QByteArray folder = QFile::encodeName(scratch_) + "/" + folderName + "/";
    QVERIFY(MakeFolder(folder));
    const QByteArray editor = folder + "tolvane.exe";
    QVERIFY(CopyExecutable(QByteArray::fromStdString(launch::EditorPath()), editor));

    const launch::EditorStart start = launch::TemplateStart(folder.toStdString(), 7);
    const std::string page = folder.toStdString() + "Templates/7/7.htm";
    const QByteArray before = QDir::currentPath().toLocal8Bit();
    // From scratch_, a shell that ran the folder name as commands would leave its pwned file where
    // the check below looks.
    QVERIFY(QDir::setCurrent(scratch_));
    // An empty string means the start succeeded; anything else is the failure message.
    const std::string failure = launch::StartProgram(editor.toStdString(), start.parameters, start.workingDirectory);
    QVERIFY(QDir::setCurrent(QString::fromLocal8Bit(before)));
    QCOMPARE(failure, std::string());

    Record record;
    QVERIFY(ReadRecord(recordPath_, record));
    QCOMPARE(record.arguments, QList<QByteArray>{QByteArray::fromStdString(page)});
    // getcwd reports the folder without its trailing slash, so one is added before comparing with
    // the raw bytes.
    QCOMPARE(record.directory + "/", folder);
    QVERIFY(!QFile::exists(scratchFile("pwned")));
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
    const QString editor = scratchFile("tolvane.exe");
    QFile::remove(editor);
    // Empty content leaves no file at all, which is the missing-editor case.
    if (!content.isEmpty()) {
        QFile file(editor);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (executable)
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const std::string failure =
        launch::StartProgram(editor.toStdString(), "\"/x/Templates/1/1.htm\"", scratch_.toStdString());
    QVERIFY(!failure.empty());
    // Gives any fallback shell time to run touch before looking for its output.
    QTest::qSleep(100);
    QVERIFY(!QFile::exists(scratchFile("pwned")));
}

void LaunchEditorTest::shouldStartOnlyAFile_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<bool>("starts");
    QTest::newRow("folder") << QByteArray("folder") << false;
    QTest::newRow("named pipe") << QByteArray("fifo") << false;
    // Every kind but folder and fifo becomes a symlink target under the editor's name; only the
    // link to the real editor reaches a regular file and starts.
    QTest::newRow("link to a device") << QByteArray("/dev/null") << false;
    QTest::newRow("link to a folder") << QByteArray("/") << false;
    QTest::newRow("link to the editor") << QByteArray::fromStdString(launch::EditorPath()) << true;
}

// Whatever else bears the editor's name reads as a missing editor, and nothing starts.
void LaunchEditorTest::shouldStartOnlyAFile()
{
    QFETCH(QByteArray, kind);
    QFETCH(bool, starts);
    const QByteArray folder = QFile::encodeName(scratch_) + "/";
    const QByteArray editor = folder + launch::EditorFileName;
    const launch::EditorStart start = launch::TemplateStart(folder.toStdString(), 1);
    // Before anything bears the editor's name, this records the failure message for a missing
    // editor, which each non-file kind must reproduce exactly.
    const std::string missing = launch::StartProgram(editor.toStdString(), start.parameters, start.workingDirectory);
    QVERIFY(!missing.empty());
    if (kind == "folder")
        QCOMPARE(mkdir(editor.constData(), 0700), 0);
    else if (kind == "fifo")
        QCOMPARE(mkfifo(editor.constData(), 0700), 0);
    else
        QCOMPARE(symlink(kind.constData(), editor.constData()), 0);

    if (starts) {
        // Through the link the real editor starts and gets the page inside folder, with its quotes
        // removed.
        QVERIFY(launch::LaunchEditorFrom(folder.toStdString(), start.parameters, start.workingDirectory));
        Record record;
        QVERIFY(ReadRecord(recordPath_, record));
        QCOMPARE(record.arguments, QList<QByteArray>{folder + "Templates/1/1.htm"});
        return;
    }
    QCOMPARE(launch::StartProgram(editor.toStdString(), start.parameters, start.workingDirectory), missing);
    // LaunchEditorFrom must refuse as well, and the wait confirms that no recorder ran.
    QVERIFY(!launch::LaunchEditorFrom(folder.toStdString(), start.parameters, start.workingDirectory));
    QTest::qSleep(300);
    QVERIFY(!QFile::exists(recordPath_));
}

QTEST_GUILESS_MAIN(LaunchEditorTest)
#include "LaunchEditorTest.moc"
