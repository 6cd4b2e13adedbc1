/*
 * Runs the configured program once per address as a separate process and keeps the pid of each
 * child that it has not yet reaped. Launch, ReapFinished and WaitForChildren share that pid list.
 * Finished children are collected only in these calls and the destructor, since no thread or
 * signal handler does it.
 */
#include "platform/engine/XdgOpenLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace corvalla::platform::engine {

XdgOpenLauncher::XdgOpenLauncher(std::string program) : program_(std::move(program)) {}

XdgOpenLauncher::~XdgOpenLauncher() {
    ReapFinished();
}

bool XdgOpenLauncher::Launch(const std::string& url) {
    ReapFinished();
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        return false;
    }
    // The child gets no input and none of the game's files or sockets.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Descriptors 1 and 2 stay open, so the child still writes to the game's output and error
    // streams.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // Its own session, so a Ctrl-C or hang-up meant for the game does not reach the browser.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The result is an error number, not -1 with errno, so anything but 0 means no child to track.
    int failed = posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        return false;
    }
    children_.push_back(pid);
    return true;
}

std::size_t XdgOpenLauncher::ReapFinished() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t reaped = ::waitpid(pid, &status, WNOHANG);
        // A result of 0 means the child still runs and stays listed; ECHILD means nothing is left
        // to wait for, so the pid goes too.
        return reaped == pid || (reaped < 0 && errno == ECHILD);
    });
    return children_.size();
}

void XdgOpenLauncher::WaitForChildren() {
    for (pid_t pid : children_) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    children_.clear();
}

}  // namespace corvalla::platform::engine
