#include "pack/library/timeline.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "runtime/easing.h"

namespace pack {
namespace {

using game::DataKeyframe;

/// In the player's hundredths: the square of the time.
constexpr int kQuadratic = 100;
/// Safely below the half turn at which the player would go the other way round.
constexpr float kLongestTurn = 120;
constexpr int kMostSamples = 40;

float curve(Ease ease, float t) {
    namespace easing = runtime::easing;
    constexpr float kElasticPeriod = 0.4f;
    switch (ease) {
        case Ease::In: return easing::quadraticIn(t);
        case Ease::Out: return 1 - easing::quadraticIn(1 - t);
        case Ease::InOut: return (1 - std::cos(t * runtime::kPi)) / 2;
        case Ease::Back: return easing::backOut(t);
        case Ease::Bounce: return easing::bounceOut(t);
        case Ease::Elastic: return easing::elasticOut(kElasticPeriod)(t);
        default: return t;
    }
}

DataKeyframe keyframeAt(uint32_t time, const Pose& pose, const std::optional<Shape>& shape) {
    DataKeyframe keyframe;
    keyframe.time_ms = time;
    keyframe.symbol_id = shape ? shape->symbol : DataKeyframe::kNoSymbol;
    keyframe.transform = pose.place(shape.value_or(Shape{}));
    return keyframe;
}

/// How many straight tweens stand for the way from one key to the next; 0 if the player can ease it by itself.
int countPieces(const Key& from, const Key& to) {
    const runtime::Vec2 skew = to.pose.skew - from.pose.skew;
    const float turn = std::abs(to.pose.rotate - from.pose.rotate) + std::max(std::abs(skew.x), std::abs(skew.y));
    const int forTurn = static_cast<int>(std::ceil(turn / kLongestTurn));
    const bool isPlayersOwn = to.ease == Ease::Linear || to.ease == Ease::In || to.ease == Ease::Out;
    // A label turns about its corner, which has to travel an arc.
    const bool swings = turn > 0 && from.shape->offset != runtime::Vec2{};
    if (isPlayersOwn && forTurn <= 1 && !swings) {
        return 0;
    }
    if (to.ease == Ease::Linear && !swings) {
        return forTurn;
    }
    const int frames = static_cast<int>(std::ceil((to.time - from.time) / kFrameMilliseconds));
    return std::max(std::min(frames, kMostSamples), 2 * forTurn);
}

/// `keyframes` ends with that of `from`.
void addTween(std::vector<DataKeyframe>& keyframes, const Key& from, const Key& to) {
    const uint32_t span = to.time - from.time;
    const uint32_t pieces = std::min<uint32_t>(countPieces(from, to), span);
    keyframes.back().tween = 1;
    if (pieces == 0) {
        keyframes.back().ease = to.ease == Ease::In ? -kQuadratic : to.ease == Ease::Out ? kQuadratic : 0;
    }
    for (uint32_t piece = 1; piece < pieces; ++piece) {
        const auto elapsed = static_cast<uint32_t>(uint64_t{span} * piece / pieces);
        const float share = curve(to.ease, static_cast<float>(elapsed) / static_cast<float>(span));
        keyframes.push_back(keyframeAt(from.time + elapsed, from.pose.towards(to.pose, share), from.shape));
        keyframes.back().tween = 1;
    }
    // The player tweens only between keyframes of one symbol, so the old one arrives just before the new takes over.
    const bool changesSymbol = !to.shape || to.shape->symbol != from.shape->symbol;
    if (changesSymbol && keyframes.back().time_ms < to.time - 1) {
        keyframes.push_back(keyframeAt(to.time - 1, to.pose, from.shape));
    }
}

}  // namespace

Ease readEase(const Value& name) {
    static const std::map<std::string, Ease> kNamed = {
        {"linear", Ease::Linear}, {"in", Ease::In},         {"out", Ease::Out},         {"in-out", Ease::InOut},
        {"back", Ease::Back},     {"bounce", Ease::Bounce}, {"elastic", Ease::Elastic}, {"step", Ease::Step}};
    const auto named = kNamed.find(name.asText());
    if (named == kNamed.end()) {
        name.refuse("'ease' is linear, in, out, in-out, back, bounce, elastic or step");
    }
    return named->second;
}

uint32_t wholeMilliseconds(double milliseconds) {
    // Keeps three frames from coming to 99.999 milliseconds.
    constexpr double kRoundingSlack = 1e-6;
    return static_cast<uint32_t>(milliseconds + kRoundingSlack);
}

uint32_t readTime(const Value& time) {
    constexpr double kLatest = 3'600'000;
    Value number = time;
    const bool inFrames = number.asText().ends_with('f');
    if (inFrames) {
        number.text.pop_back();
    }
    const double milliseconds = number.asNumber() * (inFrames ? kFrameMilliseconds : 1);
    if (milliseconds < 0 || milliseconds > kLatest) {
        time.refuse("a time runs from 0 to an hour");
    }
    return wholeMilliseconds(milliseconds);
}

DataKeyframe emptyKeyframe(uint32_t time) {
    return keyframeAt(time, {}, std::nullopt);
}

std::vector<DataKeyframe> layOutKeys(const std::vector<Key>& keys) {
    std::vector<DataKeyframe> keyframes;
    if (keys.empty() || keys.front().time > 0) {
        keyframes.push_back(emptyKeyframe(0));
    }
    const Key* previous = nullptr;
    for (const Key& key : keys) {
        if (previous && previous->shape && key.ease != Ease::Step && key.pose != previous->pose) {
            addTween(keyframes, *previous, key);
        }
        keyframes.push_back(keyframeAt(key.time, key.pose, key.shape));
        previous = &key;
    }
    return keyframes;
}

}  // namespace pack
