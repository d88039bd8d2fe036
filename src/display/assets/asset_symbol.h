// The things that a loaded asset library offers by name. Each points into its library's records, and dies with it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/color.h"

namespace engine {
class Texture;
}

namespace game {

struct AssetFlaLib;
struct DataFilter;
struct DataFont;
struct DataImage;
struct DataLayout;
struct DataMask;
struct DataMovieClip;
struct DataSymbol;
struct DataTextField;

enum class AssetType : int32_t {
    Image = 1,
    Font = 4,
    Layout = 5,
    TextField = 6,
    MovieClip = 7,
    Mask = 8,
    Filter = 10,
};

enum class TextAlign : int32_t { Left, Center, Right, Justify };

class AssetSymbol {
public:
    virtual ~AssetSymbol() = default;

    virtual AssetType getType() const = 0;
    /// The symbol's name within its library; may be empty.
    const std::string& getLinkId() const { return _linkId; }
    /// What AssetManager::getId makes of library and link id; 0 for a symbol without a name.
    uint32_t getId() const { return _id; }
    const AssetFlaLib* getLib() const { return _lib; }

protected:
    AssetSymbol(const AssetFlaLib& lib, std::string linkId);

private:
    const AssetFlaLib* _lib;
    std::string _linkId;
    uint32_t _id;
};

/// A symbol of one type, with the record that describes it.
template <AssetType Type, class Data>
class AssetOf : public AssetSymbol {
public:
    AssetOf(const AssetFlaLib& lib, std::string linkId, const Data& data)
        : AssetSymbol(lib, std::move(linkId)), _data(&data) {}

    AssetType getType() const final { return Type; }
    const Data& getData() const { return *_data; }

private:
    const Data* _data;
};

/// A symbol that is cut from one of the library's textures.
template <AssetType Type, class Data>
class TexturedAsset : public AssetOf<Type, Data> {
public:
    TexturedAsset(const AssetFlaLib& lib, std::string linkId, const Data& data,
                  std::shared_ptr<engine::Texture> texture)
        : AssetOf<Type, Data>(lib, std::move(linkId), data), _texture(std::move(texture)) {}

    /// Null if the texture could not be loaded.
    const std::shared_ptr<engine::Texture>& getTexture() const { return _texture; }

private:
    std::shared_ptr<engine::Texture> _texture;
};

using AssetImage = TexturedAsset<AssetType::Image, DataImage>;
using AssetMask = TexturedAsset<AssetType::Mask, DataMask>;
using AssetMovieClip = AssetOf<AssetType::MovieClip, DataMovieClip>;
using AssetLayout = AssetOf<AssetType::Layout, DataLayout>;
using AssetFont = AssetOf<AssetType::Font, DataFont>;

class AssetTextField : public AssetOf<AssetType::TextField, DataTextField> {
public:
    /// An alignment or a colour that cannot be understood is damage of the library.
    AssetTextField(const AssetFlaLib& lib, std::string linkId, const DataTextField& data);

    runtime::Rgba getColor() const { return _color; }
    TextAlign getAlign() const { return _align; }
    /// Libraries have no vertical alignment.
    int getVAlign() const { return 0; }

private:
    TextAlign _align;
    runtime::Rgba _color;
};

/// A text effect. It has no name: text fields refer to it by its place in the library.
class AssetFilter : public AssetOf<AssetType::Filter, DataFilter> {
public:
    AssetFilter(const AssetFlaLib& lib, const DataFilter& data);

    runtime::Rgba getColor() const { return _color; }

private:
    runtime::Rgba _color;
};

/// Reads "#rrggbb" or "#rrggbbaa"; anything else fails the assertion.
runtime::Rgba parse_hex_color(std::string_view text);

}  // namespace game
