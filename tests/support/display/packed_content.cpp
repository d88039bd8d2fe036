/*
 * Fills the singletons that tests of real content read. The order matters: the chosen language
 * names the configuration bundle, and the configuration lists the libraries to load.
 */
#include "support/display/packed_content.h"

#include <stdexcept>

#include "kavrel/text/fmt.h"
#include "records/assets/conf_assets.h"
#include "resources/config_manager.h"
#include "runtime/files.h"
#include "support/display/libraries.h"

namespace support {

using namespace game;

void loadPackedContent(Language language) {
    LocalizationManager& texts = LocalizationManager::getInstance();
    texts.init(language);
    texts.loadAndParseMo();

    const std::string path = fmt("assets/configs/packed_bundle.%s.js.lib", texts.getLocaleShortString());
    const auto bundle = runtime::readFile(path);
    // Thrown before the configuration manager is touched, though the texts have been loaded by
    // then.
    if (!bundle) throw std::runtime_error("Build the target 'content' first: there is no " + path);
    ConfigManager& configs = ConfigManager::getInstance();
    configs.endLoadFile(readConfigBundle(*bundle));

    loadLibraries(configs.require<ConfAssets>("@config/assets").by_default.fla_libs);
}

}  // namespace support
