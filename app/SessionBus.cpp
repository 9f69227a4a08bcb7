#include "SessionBus.h"

#include <QAccessible>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace {

constexpr const char* AddressVariable = "DBUS_SESSION_BUS_ADDRESS";

// Where libdbus finds a bus without any address: the user's runtime folder.
bool HasRuntimeBus()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return false;
    struct stat status {};
    return stat((std::string(runtime) + "/bus").c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

void ConnectAccessibilityWithoutAutolaunch()
{
    const char* address = std::getenv(AddressVariable);
    if ((address && *address) || HasRuntimeBus()) {
        QAccessible::isActive();
        return;
    }
    // An address libdbus refuses at once, only while the bridge looks for its
    // bus (it looks once, now); the editor later gets our environment unchanged.
    setenv(AddressVariable, "disabled:", 1);
    QAccessible::isActive();
    unsetenv(AddressVariable);
}
