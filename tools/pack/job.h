// What the steps of one run of the packer share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pack/source/disk.h"
#include "pack/source/problems.h"
#include "pack/source/value.h"

namespace pack {

struct Job {
    /// Runs `work` for each index below `count`, on all threads. A mistake ends its own index only.
    void forEach(size_t count, const std::function<void(size_t)>& work);
    /// The documents of these files, in order. One that is refused counts as empty.
    std::vector<Value> loadAll(const std::vector<std::string>& paths);

    std::string content;  ///< The sources' folder, ending in a slash.
    OutputFolder output;
    Cache cache;
    unsigned threads = 1;
    Problems problems;
};

}  // namespace pack
