/*
 * Answers the model's requests for a board on screen, taking the cell's size from its artwork.
 */
#include "board_view/board_view_host.h"

#include "board_view/stagecraft.h"
#include "display/assets/asset_factory.h"

namespace game {

runtime::Size BoardViewHost::measureCell() {
    return sizeOf(AssetFactory::create(kBoardLibrary, "Cell"));
}

void BoardViewHost::playSound(std::string_view path) {
    playSfx(path);
}

}  // namespace game
