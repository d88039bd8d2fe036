// Changes to old saves. Each is applied once, and leaves its mark in the world's list of migrations.
#pragma once

namespace game {

/// Applies to the loaded game whatever migrations it has not had. The marks reach the file with the next save.
void migrate_apply();

}  // namespace game
