// Timed crafting: a recipe's cost is paid at the start, and its reward granted when its time is up.
#pragma once

#include <cstdint>
#include <vector>

#include "records/save/data_collections.h"

namespace game {

struct ConfRecipe;

class CraftListener {
public:
    virtual void onCraftComplete(const ConfRecipe& recipe) = 0;

protected:
    ~CraftListener() = default;
};

class CraftManager {
public:
    /// Borrowed; may be null.
    void setCraftListener(CraftListener* listener) { _listener = listener; }

    /// Appends the saved crafts.
    void setAll(const std::vector<DataCraft>& crafts);
    const std::vector<DataCraft>& getAll() const { return _crafts; }

    /// Starts a craft, if the player can pay for it.
    bool craft(const ConfRecipe& recipe);
    /// Pays and removes the finished crafts. One whose recipe is unknown stays.
    void update();

private:
    std::vector<DataCraft> _crafts;
    CraftListener* _listener = nullptr;
};

/// Seconds since the craft began; 0 without one, and while the clock is behind its start.
uint32_t get_progress(const DataCraft* craft);
/// Seconds until it is finished; 0 without one.
uint32_t get_time_till_end(const DataCraft* craft);

}  // namespace game
