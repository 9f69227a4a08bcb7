// Stand-in for the editor: shows what it was asked to open and where it runs,
// which is all the launcher hands over. When TOLVANE_EDITOR_RECORD names a
// file, the same facts are appended there for tests to read and it ends
// without a window: a test run leaves nothing behind (a Qt program with no
// session bus would even start one of its own). TOLVANE_EDITOR_ENVIRONMENT
// names a file for its environment block, byte for byte as it was started.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>
#include <fstream>

int main(int argc, char** argv)
{
    // Taken before Qt sees them: Qt would swallow arguments it knows.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString workingDirectory = QDir::currentPath();

    if (const char* environmentPath = std::getenv("TOLVANE_EDITOR_ENVIRONMENT")) {
        std::ifstream environment("/proc/self/environ", std::ios::binary);
        std::ofstream(environmentPath, std::ios::binary) << environment.rdbuf();
    }

    const QByteArray recordPath = qgetenv("TOLVANE_EDITOR_RECORD");
    if (!recordPath.isEmpty()) {
        QFile record(QString::fromLocal8Bit(recordPath));
        if (record.open(QIODevice::WriteOnly | QIODevice::Append)) {
            QTextStream out(&record);
            out << "arguments " << arguments.size() << '\n';
            for (const QString& argument : arguments)
                out << "argument " << argument << '\n';
            out << "directory " << workingDirectory << '\n';
        }
        return 0;
    }

    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tolvane Editor"));
    auto* layout = new QVBoxLayout(&window);
    const QString task = arguments.isEmpty()
                             ? QStringLiteral("Starting on a new, empty page.")
                             : QStringLiteral("Opening page: %1").arg(arguments.join(QLatin1Char(' ')));
    for (const QString& line : {task, QStringLiteral("Working directory: %1").arg(workingDirectory)}) {
        auto* label = new QLabel(line, &window);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    window.resize(560, 120);
    window.show();
    return application.exec();
}
