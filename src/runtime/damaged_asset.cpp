#include "runtime/damaged_asset.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/files.h"
#include "runtime/platform_log.h"

namespace runtime {

void stopOnDamagedAsset(std::string_view path, std::string_view problem) {
    platformLog(
        std::string("[ERR] ").append(kDamagedAssetReport).append(resolvePath(path)).append(": ").append(problem));
    // No destructor or exit handler runs: other threads may be reading the same content.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace runtime
