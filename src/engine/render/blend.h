#pragma once
// Blend pairs: one source and one destination factor, applied to colour and alpha alike, so that
// effects which keep a mask in a target's alpha behave like the ones that keep it in colour.
#include <SDL_blendmode.h>

#include "engine/render/pixels.h"

namespace regolith::render {

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    InvSrcColor,
    SrcAlpha,
    InvSrcAlpha,
    DstColor,
    InvDstColor,
    DstAlpha,
    InvDstAlpha
};

struct BlendPair {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::InvSrcAlpha;
    friend bool operator==(const BlendPair&, const BlendPair&) = default;
};

inline constexpr BlendPair kBlendNormal{BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha};
inline constexpr BlendPair kBlendAdd{BlendFactor::SrcAlpha, BlendFactor::One};

// result = src * srcFactor + dst * dstFactor, for colour and for alpha.
SDL_BlendMode toSdlBlendMode(BlendPair pair);

// One pixel blended as a renderer with 8-bit targets does it: each product rounded to the nearest
// level, the sum clamped to 255. For work done on the CPU that must come out as the GPU's would.
Rgba blendPixel(BlendPair pair, Rgba src, Rgba dst);

}  // namespace regolith::render
