/*
 * Builds references to library symbols and computes the hash by which they are looked up.
 */
#include "records/base/resource_ref.h"

#include "kavrel/crc.h"

namespace game {

// The hash is taken from the arguments themselves, not from their CFixedString<64> copies.
ResourceRef ResourceRef::to(std::string_view library, std::string_view linkId) {
    return {CFixedString<64>(library), CFixedString<64>(linkId), symbolId(library, linkId)};
}

// For "ui" and "star", crc28 is given "ui%" and "star".
uint32_t ResourceRef::symbolId(std::string_view library, std::string_view linkId) {
    return crc28(std::string(library) + '%', linkId);
}

}  // namespace game
