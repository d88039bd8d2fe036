// Loads what the game loads at launch from the packed content, without a loading scene.
#pragma once

#include "resources/localization.h"

namespace support {

/// The catalogue and the configuration of that language, and every library of the launch list.
void loadPackedContent(game::Language language = game::Language::English);

}  // namespace support
