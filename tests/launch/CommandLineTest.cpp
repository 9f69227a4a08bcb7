/*
 * Checks launch::SplitParameters against a table of command lines split the way the Windows C
 * runtime splits them, one row per quoting rule. It also checks that launch::QuotedParameter wraps
 * any path so that splitting it again gives back exactly that path as one argument. Each data
 * function feeds its test through QTest columns, and both tests run without an application object.
 */
#include "CommandLine.h"
#include "TemplateLibrary.h"

#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void shouldSplitLikeTheWindowsRuntime_data();
    void shouldSplitLikeTheWindowsRuntime();
    void shouldHandOverAQuotedPathAsOneArgument_data();
    void shouldHandOverAQuotedPathAsOneArgument();
};

void CommandLineTest::shouldSplitLikeTheWindowsRuntime_data()
{
    QTest::addColumn<QByteArray>("parameters");
    QTest::addColumn<QList<QByteArray>>("arguments");

    // Empty input and blank-only input both yield an empty list, not one empty argument; only a
    // pair of quotes makes an empty argument.
    QTest::newRow("empty string gives no argument") << QByteArray() << QList<QByteArray>{};
    QTest::newRow("blanks only give no argument") << QByteArray(" \t ") << QList<QByteArray>{};
    QTest::newRow("quoted path is one argument without quotes")
        << QByteArray("\"C:\\Apps\\My Site\\Templates\\7\\7.htm\"")
        << QList<QByteArray>{"C:\\Apps\\My Site\\Templates\\7\\7.htm"};
    QTest::newRow("unquoted blanks separate") << QByteArray("a b\tc") << QList<QByteArray>{"a", "b", "c"};
    QTest::newRow("empty quotes are an empty argument") << QByteArray("\"\"") << QList<QByteArray>{""};
    QTest::newRow("quotes join parts") << QByteArray("ab\"c d\"e") << QList<QByteArray>{"abc de"};
    // Backslashes count only when a quote follows them, so here both the pair and the trailing one
    // pass through unchanged.
    QTest::newRow("backslashes without a quote are literal") << QByteArray("a\\\\b\\") << QList<QByteArray>{"a\\\\b\\"};
    QTest::newRow("escaped quote") << QByteArray("a\\\"b") << QList<QByteArray>{"a\"b"};
    // Two backslashes before a quote become one backslash, and the quote closes the quoted part,
    // so the blank after it separates: quote, a, two backslashes, quote, blank, b gives a with one
    // backslash, then b.
    QTest::newRow("even backslashes then quote") << QByteArray("\"a\\\\\" b") << QList<QByteArray>{"a\\", "b"};
    QTest::newRow("doubled quote inside quotes") << QByteArray("\"a\"\"b\"") << QList<QByteArray>{"a\"b"};
    QTest::newRow("unclosed quote runs to the end") << QByteArray("\"a b") << QList<QByteArray>{"a b"};
    QTest::newRow("posix path with shell text stays text")
        << QByteArray("\"/tmp/$(touch x);`id`/7.htm\"") << QList<QByteArray>{"/tmp/$(touch x);`id`/7.htm"};
}

void CommandLineTest::shouldSplitLikeTheWindowsRuntime()
{
    QFETCH(QByteArray, parameters);
    QFETCH(QList<QByteArray>, arguments);
    QList<QByteArray> result;
    for (const std::string& argument : launch::SplitParameters(parameters.toStdString()))
        result << QByteArray::fromStdString(argument);
    QCOMPARE(result, arguments);
}

void CommandLineTest::shouldHandOverAQuotedPathAsOneArgument_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("plain") << QByteArray("/opt/tolvane/Templates/7/7.htm");
    QTest::newRow("spaces") << QByteArray("/home/a b/Templates/7/7.htm");
    QTest::newRow("quote in a folder name") << QByteArray("/tmp/a\"b/Templates/7/7.htm");
    QTest::newRow("backslashes before a quote") << QByteArray("/tmp/a\\\\\"b/Templates/7/7.htm");
    // These backslashes end up right before the closing quote that QuotedParameter adds, so they
    // must come back as written rather than escape that quote.
    QTest::newRow("trailing backslashes") << QByteArray("/tmp/x\\\\");
    QTest::newRow("windows path") << QByteArray("C:\\Apps\\Site\\Templates\\7\\7.htm");
}

void CommandLineTest::shouldHandOverAQuotedPathAsOneArgument()
{
    QFETCH(QByteArray, path);
    const std::vector<std::string> arguments =
        launch::SplitParameters(launch::QuotedParameter(path.toStdString()));
    // Exactly one argument: no quote, blank or backslash inside the path may split it.
    QCOMPARE(arguments.size(), std::size_t(1));
    QCOMPARE(QByteArray::fromStdString(arguments.front()), path);
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
