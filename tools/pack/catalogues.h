// Translations: the PO files of each language, merged and compiled.
#pragma once

#include "pack/job.h"

namespace pack {

void packCatalogues(Job& job);

}  // namespace pack
