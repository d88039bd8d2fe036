/*
 * Passes calls from the Java side on to the game. Work on the running game's state goes to the
 * main thread, while weighing bytes, checking a file and adding directories run on the caller's
 * own. Only getStateData() waits for an answer.
 */
#include "meta/native_entry_points.h"

#include <chrono>
#include <future>
#include <memory>

#include "kavrel/log.h"
#include "meta/game.h"
#include "meta/save/save_bytes.h"
#include "meta/save/save_files.h"
#include "meta/save/save_load_manager.h"
#include "runtime/main_thread.h"
#include "services/outside_text.h"

namespace game::native {
namespace {

// The main thread may be paused, or may itself be waiting for the caller.
constexpr std::chrono::seconds kMainThreadPatience{3};

std::string currentSaveBytes() {
    Game& game = Game::getInstance();
    return game.isLoaded() ? toSaveBytes(game.getGameData()) : std::string();
}

}  // namespace

std::string getStateData() {
    // Shared with the task, which may still run after the wait has timed out; a promise on this
    // stack would be gone by then.
    const auto bytes = std::make_shared<std::promise<std::string>>();
    std::future<std::string> answer = bytes->get_future();
    runtime::runOnMainThread([bytes] { bytes->set_value(currentSaveBytes()); });
    return answer.wait_for(kMainThreadPatience) == std::future_status::ready ? answer.get() : std::string();
}

void setStateData(std::string bytes) {
    // The task owns the bytes, so it does not depend on how long the caller stays.
    runtime::runOnMainThread([cloud = std::move(bytes)] { SaveLoadManager::getInstance().receiveCloudState(cloud); });
}

int32_t getStateWeight(std::string bytes) {
    return static_cast<int32_t>(get_state_weight(std::move(bytes)));
}

bool checkValidState(const std::string& path) {
    return test_path(path);
}

void onStateLoaded(int32_t code, const std::string& text) {
    onStateLoadFinish(code, text);
}

void initExternalPaths(const std::vector<std::string>& directories) {
    addStorageDirectories(directories);
}

void onGetReferrel(std::string referrer) {
    runtime::postToMainThread([text = std::move(referrer)] {
        auto& kept = Game::getInstance().getWorld().player.install_referral;
        // The field has a fixed capacity, so a longer referrer is kept only in part.
        kept = cutToFit(text, kept.Capacity);
        KAVREL_INFO("referrer %s", kept.c_str());
    });
}

}  // namespace game::native
