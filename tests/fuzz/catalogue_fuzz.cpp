// Parses translation catalogues, and fills in the texts that they yield.
#include "resources/mo_parser.h"
#include "resources/positional_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const game::TranslationMap translations = game::MoParser(std::string(data, data + size)).getTranslationMap();
    for (const auto& [source, translation] : translations) game::FMT(translation).arg(2)._arg("n", "1").str();
    return 0;
}
