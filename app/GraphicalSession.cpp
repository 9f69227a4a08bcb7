#include "GraphicalSession.h"

#include <QString>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

QtMessageHandler previousHandler = nullptr;
char** startedEnvironment = nullptr;
// Never freed: a thread Qt started may still be reading it.
std::vector<char*>* startupEnvironment = nullptr;
bool runtimeFolderHidden = false;

bool IsEntryOf(const char* entry, const char* name)
{
    const std::size_t length = std::strlen(name);
    return std::strncmp(entry, name, length) == 0 && entry[length] == '=';
}

// A folder Qt takes as it is: Qt makes a missing one and corrects the
// permissions of one that is not private.
bool IsPrivateFolder(const char* path)
{
    struct stat status {};
    return path && *path && lstat(path, &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == geteuid() && (status.st_mode & 0777) == 0700;
}

void ReportMissingDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "TolvaneStartup: needs a graphical session, and the display cannot be reached\n");
        std::_Exit(1);
    }
    // Qt saying that the hidden folder could not be made.
    if (runtimeFolderHidden && message.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

}  // namespace

bool HasGraphicalSession()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

void ExpectGraphicalSession()
{
    previousHandler = qInstallMessageHandler(ReportMissingDisplay);

    // Qt's start-up looks for a flatpak marker in the runtime folder
    // (QStandardPaths::RuntimeLocation), and makes that folder when it is
    // missing: XDG_RUNTIME_DIR's, or $TMPDIR/runtime-$USER when that is unset,
    // with a warning. Unless the folder is one Qt takes as it is, the copy
    // names none, and a temporary folder in which nothing can be made.
    runtimeFolderHidden = !IsPrivateFolder(std::getenv("XDG_RUNTIME_DIR"));
    startupEnvironment = new std::vector<char*>;
    for (char** entry = environ; *entry; ++entry) {
        if (!runtimeFolderHidden || (!IsEntryOf(*entry, "XDG_RUNTIME_DIR") && !IsEntryOf(*entry, "TMPDIR")))
            startupEnvironment->push_back(*entry);
    }
    static char noFolder[] = "TMPDIR=/dev/null";
    if (runtimeFolderHidden)
        startupEnvironment->push_back(noFolder);
    startupEnvironment->push_back(nullptr);
    startedEnvironment = environ;
    environ = startupEnvironment->data();
}

void GraphicalSessionReached()
{
    environ = startedEnvironment;
    runtimeFolderHidden = false;
    qInstallMessageHandler(previousHandler);
}
