/*
 * Turns a property list into a ParticleConfig. load() wraps the file's bytes in a ParticleFile,
 * and three readers fill the config from it group by group. A bad value does not stop the reading:
 * the first fault is remembered and the reader goes on, so load() has to ask for the fault after
 * the last lookup and before it uses the result. The texture comes last, since only a sound file
 * is worth loading one for. Without a texture name the config's texture stays null, and
 * softDotTexture() offers a shared one.
 */
#include "engine/particles/particle_config.h"

#include <plist/plist.h>

#include <algorithm>

#include "engine/render/quad.h"
#include "engine/render/texture_cache.h"
#include "runtime/damaged_asset.h"
#include "runtime/files.h"
#include "runtime/platform_log.h"

namespace engine {

namespace {

using runtime::RgbaF;

/// The dictionary of a particle file. A key that is missing reads as its fallback; one that is unfit spoils the file.
class ParticleFile {
public:
    explicit ParticleFile(const std::string& bytes) {
        plist_t root = nullptr;
        plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
        _root.reset(root);
        // Bytes that do not parse leave the root null, which is no dictionary either, so both
        // cases end in this one fault.
        if (plist_get_node_type(root) != PLIST_DICT) _fault = "it is no property list of a dictionary";
    }

    /// The first thing found wrong; empty if nothing was.
    const std::string& fault() const { return _fault; }

    // A node that holds no number comes back from numberOf() as NaN, so the one test for a finite
    // value catches wrong types as well as infinities.
    float number(const std::string& key, float fallback = 0) {
        const plist_t node = find(key);
        const float value = node ? static_cast<float>(numberOf(node)) : fallback;
        return check(std::isfinite(value), key) ? value : fallback;
    }

    // The range is tested before the cast, which keeps the conversion to int defined. A fraction
    // within the range is cut off: 2.7 reads as 2.
    int wholeNumber(const std::string& key, int fallback, int least, int most) {
        const float value = number(key, static_cast<float>(fallback));
        return check(value >= least && value <= most, key) ? static_cast<int>(value) : fallback;
    }

    // These build several keys from one: "angle" also reads "angleVariance", "gravity" reads
    // "gravityx" and "gravityy", and "startColor" reads "startColorRed" and
    // "startColorVarianceRed" among others.
    Varied<float> varied(const std::string& key) { return {number(key), number(key + "Variance")}; }
    runtime::Vec2 point(const std::string& key) { return {number(key + "x"), number(key + "y")}; }
    Varied<RgbaF> variedColor(const std::string& key) { return {color(key), color(key + "Variance")}; }

    BlendFactor blendFactor(const std::string& key, BlendFactor fallback) {
        const auto factor = static_cast<BlendFactor>(
            wholeNumber(key, static_cast<int>(fallback), 0, static_cast<int>(BlendFactor::OneMinusDestinationColor)));
        // The factors are not contiguous: 0 and 1, then 768 to 775. A 5 passes the range test
        // above but falls into the gap, and is caught here.
        check(factor <= BlendFactor::One || factor >= BlendFactor::SourceColor, key);
        return factor;
    }

    std::string text(const std::string& key) {
        const plist_t node = find(key);
        if (!node || !check(plist_get_node_type(node) == PLIST_STRING, key)) return {};
        // The pointer belongs to the node, so the text is copied into the returned string before
        // the tree can be freed.
        return plist_get_string_ptr(node, nullptr);
    }

private:
    plist_t find(const std::string& key) const { return plist_dict_get_item(_root.get(), key.c_str()); }

    RgbaF color(const std::string& key) {
        return {number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha")};
    }

    bool check(bool isFit, const std::string& key) {
        // Later faults are dropped, so the message names the first bad key in reading order.
        if (!isFit && _fault.empty()) _fault = "the value of " + key + " is unfit";
        return isFit;
    }

    static double numberOf(plist_t node) {
        double real = NAN;
        uint64_t whole = 0;
        switch (plist_get_node_type(node)) {
            case PLIST_REAL: plist_get_real_val(node, &real); return real;
            // A negative integer arrives as its two's complement, so it must pass through int64_t:
            // 2^64 - 1 becomes -1 and not a huge number.
            case PLIST_UINT: plist_get_uint_val(node, &whole); return static_cast<double>(static_cast<int64_t>(whole));
            case PLIST_BOOLEAN: return plist_bool_val_is_true(node);
            default: return real;
        }
    }

    std::unique_ptr<void, decltype(&plist_free)> _root{nullptr, &plist_free};
    std::string _fault;
};

void readEmission(ParticleFile& file, ParticleConfig& config) {
    constexpr int kMostParticles = 100'000;
    config.totalParticles = file.wholeNumber("maxParticles", ParticleConfig::kDefaultTotal, 0, kMostParticles);
    config.duration = file.number("duration", ParticleConfig::kEndless);
    config.life = file.varied("particleLifespan");
    // This rate replaces particles as fast as they die: 150 particles that live 3 seconds need 50
    // a second. It needs the total and the life read first, and a life of 0 gives 0 instead of a
    // division by zero.
    const float keepsFull = config.life.value > 0 ? config.totalParticles / config.life.value : 0;
    config.emissionRate = file.number("emissionRate", keepsFull);
    config.sourcePosition = {file.point("sourcePosition"), file.point("sourcePositionVariance")};
    config.angle = file.varied("angle");
    config.positionType =
        static_cast<PositionType>(file.wholeNumber("positionType", 0, 0, static_cast<int>(PositionType::Grouped)));
}

void readMotion(ParticleFile& file, ParticleConfig& config) {
    config.mode =
        static_cast<EmitterMode>(file.wholeNumber("emitterType", 0, 0, static_cast<int>(EmitterMode::Radius)));
    config.gravity = file.point("gravity");
    config.speed = file.varied("speed");
    // The variance keys shorten "Acceleration" to "Accel", so varied(), which appends to the full
    // key, would miss them.
    config.radialAccel = {file.number("radialAcceleration"), file.number("radialAccelVariance")};
    config.tangentialAccel = {file.number("tangentialAcceleration"), file.number("tangentialAccelVariance")};
    config.rotationIsDir = file.number("rotationIsDir") != 0;
    // Particles start at the file's maximum radius and end at its minimum.
    config.startRadius = file.varied("maxRadius");
    config.endRadius = file.varied("minRadius");
    config.rotatePerSecond = file.varied("rotatePerSecond");
}

void readLooks(ParticleFile& file, ParticleConfig& config) {
    config.startSize = file.varied("startParticleSize");
    config.endSize = file.varied("finishParticleSize");
    config.startSpin = file.varied("rotationStart");
    config.endSpin = file.varied("rotationEnd");
    config.startColor = file.variedColor("startColor");
    config.endColor = file.variedColor("finishColor");
    // The fallbacks are the config's own defaults, so a file that names just one factor keeps the
    // premultiplied default for the other.
    config.blend = {file.blendFactor("blendFuncSource", config.blend.source),
                    file.blendFactor("blendFuncDestination", config.blend.destination)};
}

// Returns nullopt so that load() can log and give up in one statement.
std::nullopt_t refuse(const std::string& path, const std::string& reason) {
    runtime::logError("Bad particle file %s: %s", path.c_str(), reason.c_str());
    return std::nullopt;
}

Image softDotImage() {
    constexpr int kSide = 64;
    constexpr float kRadius = (kSide - 1) / 2.0f;
    Image dot({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Depth is 1 in the middle and 0 at the rim. The corners lie about 44.5 pixels out,
            // beyond the radius of 31.5, and would go negative without the clamp.
            const float depth = std::max(0.0f, 1 - runtime::Vec2{x - kRadius, y - kRadius}.length() / kRadius);
            // Smooths the slope at both ends: depth 0.25 gives about 0.16, and 0.5 gives 0.5.
            const float alpha = depth * depth * (3 - 2 * depth);
            // White with premultiplied alpha has the alpha in all four channels.
            dot.at(x, y) = toBytes({alpha, alpha, alpha, alpha});
        }
    }
    return dot;
}

}  // namespace

std::optional<ParticleConfig> ParticleConfig::load(const std::string& path) {
    const auto bytes = runtime::readFile(path);
    if (!bytes) return refuse(path, "it cannot be read");

    ParticleFile file(*bytes);
    ParticleConfig config;
    readEmission(file, config);
    readMotion(file, config);
    readLooks(file, config);
    const std::string textureName = file.text("textureFileName");
    if (!file.fault().empty()) runtime::stopOnDamagedAsset(path, file.fault());

    if (!textureName.empty()) {
        // Keeps the slash: "fx/fire.plist" gives "fx/". A path without a slash gives an empty
        // folder, because npos + 1 wraps to 0.
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        config.texture = TextureCache::getInstance().addImage(folder + textureName);
        if (!config.texture) return refuse(path, "its texture cannot be loaded");
    }
    return config;
}

std::shared_ptr<Texture> softDotTexture(const std::string& key) {
    TextureCache& cache = TextureCache::getInstance();
    auto texture = cache.getTextureForKey(key);
    return texture ? texture : cache.addImage(softDotImage(), key);
}

}  // namespace engine
