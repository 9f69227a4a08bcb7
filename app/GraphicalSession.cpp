#include "GraphicalSession.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

void ReportMissingDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "TolvaneStartup: needs a graphical session, and the display cannot be reached\n");
        std::_Exit(1);
    }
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
}

void GraphicalSessionReached()
{
    qInstallMessageHandler(previousHandler);
}
