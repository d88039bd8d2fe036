/*
 * Starts a program with its output redirected to files, and collects its exit status. Both
 * terminate() and crash() end in wait(), which polls hasEnded() and kills a process that overruns
 * the limit. The status is kept once read, so later calls answer from memory.
 */
#include "support/desktop/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "runtime/files.h"

namespace support {
namespace {

constexpr const char* kOutput = "output";
constexpr const char* kErrorOutput = "errors";

}  // namespace

std::string gameProgram() {
    return runtime::programDirectory() + "voskarin";
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

ChildProcess::ChildProcess(std::vector<std::string> command, const std::vector<std::string>& environment) {
    command.insert(command.begin(), environment.begin(), environment.end());
    // The words become env, then the NAME=value entries, then the command. env replaces itself
    // with the command, so _id stays the program's own.
    command.insert(command.begin(), "env");
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    for (const auto& [stream, name] : {std::pair{STDOUT_FILENO, kOutput}, {STDERR_FILENO, kErrorOutput}}) {
        posix_spawn_file_actions_addopen(&redirections, stream, _folder.path(name).c_str(), O_WRONLY | O_CREAT, 0600);
    }
    const int error = posix_spawnp(&_id, arguments[0], &redirections, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    if (error != 0) throw std::runtime_error("Could not start a process");
}

bool ChildProcess::hasEnded() {
    // A process can be reaped only once, so a stored status keeps waitpid from being called again.
    if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id) {
        // Exit status 3 gives 3, and an end by SIGKILL gives -9.
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return _status.has_value();
}

int ChildProcess::wait(std::chrono::milliseconds limit) {
    while (!eventually([this] { return hasEnded(); }, limit)) kill(_id, SIGKILL);
    return *_status;
}

int ChildProcess::terminate() {
    // Checking first avoids signalling a reaped process, whose id the system may have given to
    // another.
    if (!hasEnded()) kill(_id, SIGTERM);
    return wait();
}

int ChildProcess::crash() {
    if (!hasEnded()) kill(_id, SIGKILL);
    return wait();
}

std::string ChildProcess::output() const {
    // A file that cannot be read gives the same empty string as a program that wrote nothing.
    return runtime::readFile(_folder.path(kOutput)).value_or("");
}

std::string ChildProcess::errorOutput() const {
    return runtime::readFile(_folder.path(kErrorOutput)).value_or("");
}

}  // namespace support
