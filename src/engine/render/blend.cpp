/*
 * Expresses one blend equation, source times its factor plus destination times its factor, in two
 * forms: blendPixel computes it for a single 8-bit pixel, and toSdlBlendMode describes it to SDL.
 * The two stay in step only while toSdl and factor give each BlendFactor the same meaning, so a
 * new factor needs a case in both.
 */
#include "engine/render/blend.h"

#include <algorithm>

namespace regolith::render {

namespace {

SDL_BlendFactor toSdl(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero:
            return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One:
            return SDL_BLENDFACTOR_ONE;
        case BlendFactor::SrcColor:
            return SDL_BLENDFACTOR_SRC_COLOR;
        case BlendFactor::InvSrcColor:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha:
            return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::InvSrcAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstColor:
            return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFactor::InvDstColor:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
        case BlendFactor::DstAlpha:
            return SDL_BLENDFACTOR_DST_ALPHA;
        case BlendFactor::InvDstAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    }
    // Reached only by a value outside the enumeration; it counts as One, matching the 255 that
    // factor returns.
    return SDL_BLENDFACTOR_ONE;
}

// x * y / 255, rounded to the nearest level.
int scaled(int x, int y) {
    // Adding 128 rounds, and p + (p >> 8) stands in for a division by 255: 255 * 255 gives p =
    // 65153, then 65407 >> 8 = 255, so full times full stays full.
    const int p = x * y + 128;
    return (p + (p >> 8)) >> 8;
}

// The factor for channel `c` (0..2 colour, 3 alpha) of pixels s and d, as r, g, b, a: a colour
// factor on the alpha channel takes the corresponding alpha.
int factor(BlendFactor f, const std::uint8_t (&s)[4], const std::uint8_t (&d)[4], int c) {
    switch (f) {
        case BlendFactor::Zero:
            return 0;
        case BlendFactor::One:
            return 255;
        case BlendFactor::SrcColor:
            return s[c];
        case BlendFactor::InvSrcColor:
            return 255 - s[c];
        case BlendFactor::SrcAlpha:
            return s[3];
        case BlendFactor::InvSrcAlpha:
            return 255 - s[3];
        case BlendFactor::DstColor:
            return d[c];
        case BlendFactor::InvDstColor:
            return 255 - d[c];
        case BlendFactor::DstAlpha:
            return d[3];
        case BlendFactor::InvDstAlpha:
            return 255 - d[3];
    }
    return 255;
}

}  // namespace

Rgba blendPixel(BlendPair pair, Rgba src, Rgba dst) {
    const std::uint8_t s[4] = {src.r, src.g, src.b, src.a};
    const std::uint8_t d[4] = {dst.r, dst.g, dst.b, dst.a};
    std::uint8_t out[4];
    for (int c = 0; c < 4; ++c) {
        // With SrcAlpha and InvSrcAlpha, a source of 200 at alpha 128 over 100 gives 100 + 50 =
        // 150.
        const int sum = scaled(s[c], factor(pair.src, s, d, c)) + scaled(d[c], factor(pair.dst, s, d, c));
        // One with One can exceed a byte, as 200 + 100 = 300 does; without the cap the cast would
        // wrap it to 44.
        out[c] = static_cast<std::uint8_t>(std::min(sum, 255));
    }
    return {out[0], out[1], out[2], out[3]};
}

SDL_BlendMode toSdlBlendMode(BlendPair pair) {
    const SDL_BlendFactor src = toSdl(pair.src);
    const SDL_BlendFactor dst = toSdl(pair.dst);
    // The pair is passed twice, for colour and for alpha, just as blendPixel runs all four
    // channels through the same factors.
    return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, src, dst, SDL_BLENDOPERATION_ADD);
}

}  // namespace regolith::render
