/*
 * Keeps the current host in a singleton that starts with a plain BoardHost, so getInstance() has
 * one to return before any install().
 */
#include "board/board_host.h"

#include "runtime/singleton.h"

namespace game {
namespace {

struct InstalledHost {
    std::unique_ptr<BoardHost> host = std::make_unique<BoardHost>();
};

}  // namespace

BoardHost& BoardHost::getInstance() {
    return *runtime::Singleton<InstalledHost>::get().host;
}

void BoardHost::install(std::unique_ptr<BoardHost> host) {
    runtime::Singleton<InstalledHost>::get().host = std::move(host);
}

}  // namespace game
