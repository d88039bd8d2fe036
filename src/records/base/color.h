// A colour as records hold it, and its conversion for drawing.
#pragma once

#include "kavrel/record.h"
#include "runtime/color.h"

namespace game {

/// Channels run from 0 to 1. The default is transparent black.
struct ConfColor4F : MetaBaseStruct {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;  ///< Opacity.

    KAVREL_RECORD(ConfColor4F, MetaBaseStruct, r, g, b, a)
};

struct ColorUtils {
    static runtime::RgbaF conf2color(const ConfColor4F& color) { return conf2color(color, color.a); }
    static runtime::RgbaF conf2color(const ConfColor4F& color, float alpha) {
        return {color.r, color.g, color.b, alpha};
    }
};

}  // namespace game
