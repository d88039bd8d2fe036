// Makes a small asset library, as real files under an asset root of its own.
#pragma once

#include <string>
#include <vector>

#include "records/assets/library.h"
#include "runtime/color.h"
#include "support/runtime/temp_folder.h"

namespace support {

/// Unscaled and opaque; y grows downward.
game::DataObjectTransform placedAt(float x, float y);
game::DataDisplayObject child(std::string_view name, uint32_t symbol, float x = 0, float y = 0);
game::DataKeyframe keyframe(uint32_t timeMs, uint32_t symbol, float x = 0, float y = 0);

class LibraryBuilder {
public:
    /// The folder becomes the asset root.
    LibraryBuilder(const TempFolder& assets, std::string name);

    // Each returns the new symbol's index. Its record is the last of its list in `data`.

    /// A rectangle of one colour, in a dense texture of its own that has another colour around it.
    uint32_t addImage(const std::string& linkid, runtime::Rgba color, game::DataVector size);
    uint32_t addMask(game::DataVector size);
    /// White, left-aligned, 20 points.
    uint32_t addTextField(const std::string& linkid, game::DataVector size);
    uint32_t addLayout(const std::string& linkid, std::vector<game::DataDisplayObject> children);
    /// The layers are given from the top down.
    uint32_t addClip(const std::string& linkid, uint32_t lengthMs, std::vector<std::vector<game::DataKeyframe>> layers);
    uint32_t addSymbol(const std::string& type, size_t resource, const std::string& linkid);

    void write() const;
    /// Writes the library and waits until the asset manager has it.
    void load() const;

    game::DataLib data;

private:
    uint32_t addTexture(runtime::Rgba color, game::DataVector size);
    std::string pathOf(const std::string& file) const;

    const TempFolder& _assets;
    std::string _name;
};

}  // namespace support
