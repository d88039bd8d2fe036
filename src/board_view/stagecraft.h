// The small tricks that the board's views and effects share.
#pragma once

#include <string>
#include <string_view>

#include "engine/node.h"

namespace game {

class EffectsEmitter;
class EntityNode;
class MovieClipNode;
struct ConfObject;

inline constexpr std::string_view kBoardLibrary = "hud/hud_play";
inline constexpr std::string_view kPopupLibrary = "hud/effects";

inline constexpr float kFullTurn = 360;
inline constexpr engine::Vec2 kMiddleAnchor{0.5f, 0.5f};

engine::Vec2 cellCenter(engine::Size cellSize, int x, int y);
/// The size of a node with its children, in its parent's space; 0 for null.
engine::Size sizeOf(const engine::Node* node);

// Draws from the generator that the board's refill does not use.

float randomBetween(float low, float high);
int randomWhole(int low, int high);

/// An empty path is no sound.
void playSfx(std::string_view path);
/// Fills the label of that name beneath `parent`; a missing one is logged.
void showText(EntityNode& parent, std::string_view name, std::string text);
/// Has the node shine in a technique of the glow material. An unknown one leaves it as it is.
void applyGlow(engine::Node& node, const std::string& technique);
/// Readies the pictures and shaders that a turn may call for, so that the first blast does not stutter.
void rehearseEffects(engine::Renderer& renderer);
/// A clip that leaves its parent when it has played. Null if there is no such clip.
MovieClipNode* createOneShotClip(std::string_view library, std::string_view symbol);
/// A kind's picture, in which frames that stand for hit points do not play. Null if it has none.
EntityNode* createPictureOf(const ConfObject& kind);
/// Holds a picture that is a clip on its first frame.
void freeze(EntityNode& picture);
/// Has a shared emitter throw out a tenth of a second's particles at once. Null is ignored.
void burst(EffectsEmitter* emitter, engine::Vec2 position);

inline constexpr float kFlightSeconds = 0.5f;
/// Gathers speed and slows down again.
engine::Action flight(engine::Vec2 from, engine::Vec2 to);

}  // namespace game
