// Another program, started by a test or a benchmark and never left behind.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/runtime/temp_folder.h"

namespace support {

/// The game as it was built beside the running test.
std::string gameProgram();

/// Asks every millisecond, in real time. False if the condition does not come to hold within the limit.
[[nodiscard]] bool eventually(const std::function<bool()>& condition,
                              std::chrono::milliseconds limit = std::chrono::minutes(3));

class ChildProcess {
public:
    /// `environment` holds "NAME=value" entries, which win over this process's own. Throws if nothing can be started.
    explicit ChildProcess(std::vector<std::string> command, const std::vector<std::string>& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() { terminate(); }

    /// The exit status, or the negated number of the signal that ended it. One that does not end in time is killed.
    int wait(std::chrono::milliseconds limit = std::chrono::seconds(60));
    /// Sends SIGTERM and waits.
    int terminate();
    /// Sends SIGKILL, as a crash would, and waits.
    int crash();

    /// What it has written so far.
    std::string output() const;
    std::string errorOutput() const;

private:
    bool hasEnded();

    TempFolder _folder;
    pid_t _id = 0;
    std::optional<int> _status;
};

}  // namespace support
