/*
 * Gathers the record types for asset libraries, sounds, packing, downloadable packs and texts into
 * one family named assetRecords.
 */
#include "kavrel/record/family.h"

#include "records/assets/conf_assets.h"
#include "records/assets/dlc.h"
#include "records/assets/library.h"
#include "records/assets/packer_settings.h"
#include "records/assets/sfx_table.h"
#include "records/assets/texts.h"
#include "records/families.h"

namespace game {

// A record type added to the asset headers belongs to the family only once it is named in this
// list.
KAVREL_FAMILY(assetRecords, DataVector, DataObjectTransform, DataDisplayObject, DataLayout, DataKeyframe, DataMovieClip,
              DataAnimLabel, DataSpriteAnimKeyframe, DataSpriteAnimation, DataTexture, DataImage, DataMask, DataFont,
              DataTextField, DataFilter, DataSymbol, DataLib, ConfAssetLib, ConfAssets, ConfSFX, ConfEnumSFX,
              ConfAssetsPackerRule, ConfAssetsPackerSettings, ConfDlcInfo, ConfDlcGroup, ConfDlcSummary, ConfText,
              ConfTexts, ConfCharsRange, ConfUnicodeTableEntry, ConfUnicodeTable)

}  // namespace game
