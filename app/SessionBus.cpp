#include "SessionBus.h"

#include <QAccessible>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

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
    // While the bridge looks for its bus (it looks once, now), the environment
    // is a copy that holds an address libdbus refuses at once. The block itself
    // is never changed: the editor gets it as we did, empty or repeated entries
    // included, which setenv and unsetenv would not keep.
    const std::size_t nameLength = std::strlen(AddressVariable);
    std::vector<char*> withoutBus;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, AddressVariable, nameLength) != 0 || (*entry)[nameLength] != '=')
            withoutBus.push_back(*entry);
    }
    char refused[] = "DBUS_SESSION_BUS_ADDRESS=disabled:";
    withoutBus.push_back(refused);
    withoutBus.push_back(nullptr);
    char** const started = environ;
    environ = withoutBus.data();
    QAccessible::isActive();
    environ = started;
}
