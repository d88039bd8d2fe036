/*
 * Helpers for placing, dressing and moving the nodes of the board, with sounds and random numbers
 * for show. They keep no state of their own: sounds, materials and textures come from shared
 * singletons, and nodes from AssetFactory. The functions that build a node may return null, so
 * callers must check before they add it to a parent. Pictures whose frames stand for hit points
 * pass through freeze(), which leaves them on their first frame.
 */
#include "board_view/stagecraft.h"

#include "display/assets/asset_factory.h"
#include "display/effects/effects_emitter.h"
#include "display/effects/material_system.h"
#include "display/node_utils.h"
#include "engine/actions/actions.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "kavrel/log.h"
#include "kavrel/random.h"
#include "records/board/object.h"
#include "sound/sound_system.h"

namespace game {

using namespace engine::actions;
using engine::Vec2;

namespace {

constexpr const char* kGlowMaterial = "Materials/effect_glow.material";

}  // namespace

// The half steps from a cell's corner to its middle. With cells of 80 by 80, column 2 and row 0
// give (200, 40).
Vec2 cellCenter(engine::Size cellSize, int x, int y) {
    return {(static_cast<float>(x) + 0.5f) * cellSize.width, (static_cast<float>(y) + 0.5f) * cellSize.height};
}

engine::Size sizeOf(const engine::Node* node) {
    return NodeUtils::getBoundingBoxWithChilds(node).size;
}

float randomBetween(float low, float high) {
    return low + (high - low) * randomUnit(RandomGenerator::General);
}

int randomWhole(int low, int high) {
    return randomInt(RandomGenerator::General, low, high);
}

void playSfx(std::string_view path) {
    if (!path.empty()) SoundSystem::getInstance().sfx(path);
}

void showText(EntityNode& parent, std::string_view name, std::string text) {
    // The cast also fails for a child of that name that is no label, so the error below covers
    // both cases.
    if (auto* label = dynamic_cast<engine::Label*>(parent.findChildByName(name))) {
        label->setString(std::move(text));
    } else {
        KAVREL_ERROR("No label %s", std::string(name).c_str());
    }
}

void applyGlow(engine::Node& node, const std::string& technique) {
    if (technique.empty()) return;
    // Without a technique the node keeps the program state it has, so a wrong name costs the glow
    // but not the picture.
    if (auto glow = MaterialSystem::getInstance().getTechnique(kGlowMaterial, technique)) {
        node.setGLProgramState(std::move(glow));
    }
}

void rehearseEffects(engine::Renderer& renderer) {
    engine::TextureCache::getInstance().rehearse(renderer);
    MaterialSystem& materials = MaterialSystem::getInstance();
    // The techniques of a material share their code, so one stands for all.
    renderer.rehearse({.shader = materials.getTechnique(kGlowMaterial, "white").get()});
    renderer.rehearse({.shader = materials.getTechnique("Materials/effect_flickering.material", "flickering").get()});
}

MovieClipNode* createOneShotClip(std::string_view library, std::string_view symbol) {
    MovieClipNode* clip = AssetFactory::createMovieClip(library, symbol);
    // The clip removes itself at its end, so a caller need not keep it once it has a parent.
    if (clip) clip->setOnEndCallback(MovieClipNode::removeMovieClipFromParent, PlayMode::StopAtEnd);
    return clip;
}

EntityNode* createPictureOf(const ConfObject& kind) {
    EntityNode* picture = kind.view.lib.empty() ? nullptr : AssetFactory::create(kind.view);
    if (picture && !kind.animation) freeze(*picture);
    return picture;
}

void freeze(EntityNode& picture) {
    // A picture that is no clip has no frames to hold and is left alone.
    if (auto* clip = dynamic_cast<MovieClipNode*>(&picture)) {
        clip->pauseClip();
        clip->setTime(0);
    }
}

void burst(EffectsEmitter* emitter, Vec2 position) {
    constexpr float kBurstSeconds = 0.1f;
    if (!emitter) return;
    emitter->setPositionType(engine::PositionType::Free);
    emitter->setPosition(position);
    emitter->emitAtOnce(kBurstSeconds);
}

engine::Action flight(Vec2 from, Vec2 to) {
    // Both control points lie on the straight line, at 30 and 70 percent of the way: from 0 to 100
    // they are 30 and 70. The path is therefore straight, and the easing shapes the speed.
    return ease(easing::cubicInOut, bezierTo(kFlightSeconds, from * 0.7f + to * 0.3f, from * 0.3f + to * 0.7f, to));
}

}  // namespace game
