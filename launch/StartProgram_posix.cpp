#include "StartProgram.h"

#include "CommandLine.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace launch {

namespace {

// Owns the spawn attribute and file-action objects so that every return path
// releases them.
struct SpawnSetup {
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
    SpawnSetup()
    {
        posix_spawnattr_init(&attributes);
        posix_spawn_file_actions_init(&actions);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

std::string StartProgram(const std::string& program, const std::string& parameters,
                         const std::string& workingDirectory)
{
    // Only a file is started: a folder, a pipe or a device of that name gets
    // the same words as a missing program. (A link to a file is followed.)
    struct stat status;
    if (stat(program.c_str(), &status) != 0)
        return std::strerror(errno);
    if (!S_ISREG(status.st_mode))
        return std::strerror(ENOENT);

    // The program is executed directly, never through /bin/sh: folder names and
    // page paths stay text whatever characters they hold.
    std::vector<std::string> arguments = SplitParameters(parameters);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    SpawnSetup setup;
    // Its own session: the editor outlives the launcher and is not tied to the
    // terminal or process group the launcher was started from.
    short flags = POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    posix_spawnattr_setflags(&setup.attributes, flags);
    // Dispositions and mask are inherited through exec: a launcher started with
    // `&` or under nohup (SIGINT, SIGQUIT, SIGHUP ignored), or one that ignores
    // SIGPIPE itself, would pass that on. The editor starts as from a fresh shell.
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&setup.attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&setup.attributes, &signals);

    // Like a program started by the desktop shell, the editor gets no
    // descriptor of ours: a pipe the launcher writes to must not stay open
    // because the editor holds it.
    posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&setup.actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);
    if (!workingDirectory.empty())
        posix_spawn_file_actions_addchdir_np(&setup.actions, workingDirectory.c_str());

    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &setup.actions, &setup.attributes,
                                  argv.data(), environ);
    if (error != 0)
        return std::strerror(error);
    return {};
}

}  // namespace launch
