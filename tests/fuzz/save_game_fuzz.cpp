// Any bytes as the cloud's save: they load or leave the game empty, and the game can be saved afterwards.
#include <cstdlib>

#include "meta/game.h"
#include "meta/native_entry_points.h"
#include "meta/save/save_bytes.h"
#include "runtime/platform_log.h"
#include "runtime/singleton.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace game;
    runtime::setLogSink([](std::string_view) {});
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    bool loaded = false;
    Game::getInstance().loadAsync([&](DataError error) { loaded = error == kDataOk; });
    native::setStateData(bytes);

    DataGame saved;
    if (readSaveBytes(native::getStateData(), saved) != kDataOk) std::abort();
    if (!loaded && calc_weight(saved) != 0) std::abort();
    runtime::resetAll();
    return 0;
}
