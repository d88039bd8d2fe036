// The families of records. Each is listed by the family.cpp of its folder, the only file that sees all its headers.
#pragma once

#include <vector>

namespace game {

struct RTTI;

std::vector<const RTTI*> baseRecords();
std::vector<const RTTI*> selfTestRecords();
std::vector<const RTTI*> boardRecords();
std::vector<const RTTI*> assetRecords();
std::vector<const RTTI*> economyRecords();
std::vector<const RTTI*> saveRecords();
std::vector<const RTTI*> statsRecords();

/// Every record class, reflected and plain.
std::vector<const RTTI*> allRecords();

}  // namespace game
