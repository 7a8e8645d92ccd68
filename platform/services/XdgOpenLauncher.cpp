/*
 * Starts the opener as a child process and leaves a detached thread to collect it, so Launch does
 * not wait for it to end. True means only that it started; the exit status goes to onExit, and to
 * the log when it is not 0.
 */
#include "platform/services/XdgOpenLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace platform {

bool XdgOpenLauncher::Launch(const std::string& url) {
    std::string program = m_program;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Returns the error number itself instead of setting errno.
    int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("UrlOpener: cannot start " + program + ": " + std::strerror(error));
        return false;
    }
    // The opener usually returns at once; someone must still collect it.
    std::thread([pid, program, done = onExit] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code != 0) Log::Warning(program + " ended with status " + std::to_string(code));
        if (done) done(code);
    }).detach();
    return true;
}

}  // namespace platform
