/*
 * Turns a game state into scrambled MessagePack bytes and back, and weighs states by their stars.
 * Writing encodes and then scrambles, so reading has to unscramble before it decodes.
 */
#include "meta/save/save_bytes.h"

#include <unordered_set>

#include "host/settings.h"
#include "kavrel/data/msgp_reader.h"
#include "kavrel/data/msgp_writer.h"

namespace game {
namespace {

// Doing it twice gives the bytes back.
void scramble(std::string& bytes) {
    for (char& byte : bytes) byte = static_cast<char>(byte ^ settings::kSaveKeyByte);
}

}  // namespace

std::string toSaveBytes(const DataGame& state) {
    MSGPWriter writer;
    std::string bytes;
    // The bytes are still empty here, which is how callers learn of the failure.
    if (state.write(writer) != kDataOk) return bytes;
    writer.dump(bytes);
    scramble(bytes);
    return bytes;
}

DataError readSaveBytes(std::string bytes, DataGame& state) {
    // No bytes stand for no save, which is not worth an error line.
    if (bytes.empty()) return kDataMissing;
    scramble(bytes);
    MSGPReader reader;
    if (const DataError error = reader.init(bytes)) return error;
    return state.read(reader);
}

uint32_t calc_weight(const DataGame& state) {
    if (state.world.empty()) return 0;
    uint32_t weight = 0;
    std::unordered_set<uint32_t> levels;
    for (const DataRound& round : state.world.front().collections.rounds) {
        // The insertion succeeds only for a level's first entry. Level 7 with 2 stars, level 7
        // again with 3 and level 9 with 1 weigh 2 + 1 = 3; entries for level 0 are left out.
        if (round.level != 0 && levels.insert(round.level).second) weight += round.stars;
    }
    return weight;
}

uint32_t get_state_weight(std::string bytes) {
    DataGame state;
    readSaveBytes(std::move(bytes), state);
    return calc_weight(state);
}

}  // namespace game
