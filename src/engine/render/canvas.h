#pragma once
// The canvas: a stateful 2D context on SDL_Renderer. Every frame is drawn into a frame target of
// the logical field's size; the display shows it letterboxed and screenshots read it back. Without
// a renderer the canvas draws nothing but still records the texts, so that logic runs and tests can
// see what would have been written on screen.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/blend.h"
#include "engine/render/color.h"
#include "engine/render/geometry.h"
#include "engine/render/mesh.h"
#include "engine/render/pixels.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/text_cache.h"

namespace regolith::render {

class Font;
class Sprite;

// Names a render target for its whole life: an id stays known after the target is lost, until freed.
enum class TargetId : std::int32_t {};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct DrawnText {
    std::string text;
    float x = 0.0f, y = 0.0f;
    Rgb color;
};

struct CanvasState {
    Rgb color = kWhite;
    float alpha = 1.0f;
    Font* font = nullptr;  // null: the canvas's default font
    BlendPair blend = kBlendNormal;
    std::optional<TargetId> target;  // empty: the frame
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    friend bool operator==(const CanvasState&, const CanvasState&) = default;
};

class Canvas {
  public:
    // `renderer` may be null for a canvas without pixels; otherwise it must outlive the canvas and
    // support target textures.
    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool hasPixels() const { return renderer_ != nullptr; }

    // ---- the frame ----
    // Forgets the texts of the last frame and resets the state; drawing goes to the frame.
    void beginFrame();
    // Subtracted from every position drawn, on the frame and on targets alike.
    void setViewOffset(float x, float y);
    Vec2 viewOffset() const { return {viewX_, viewY_}; }
    // Fills the current target, ignoring the blend pair.
    void clear(Rgb color, float alpha);
    const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }

    // ---- state ----
    // White, alpha 1, normal blend, the frame, the default font, text at its top-left.
    void resetState();
    const CanvasState& state() const { return state_; }
    // Puts back a state taken with state(); a target lost since then falls back to the frame.
    void restoreState(const CanvasState& state);
    void setColor(Rgb color) { state_.color = color; }
    void setAlpha(float alpha) { state_.alpha = alpha; }
    void setFont(Font* font) { state_.font = font; }
    void setBlend(BlendPair blend) { state_.blend = blend; }
    void setTextAlign(HAlign h, VAlign v);
    // False, and the target unchanged, when the target does not exist.
    bool setTarget(TargetId id);
    void resetTarget() { state_.target.reset(); }

    // ---- render targets: RGBA, any size, transparent when made ----
    TargetId createTarget(int width, int height);
    bool targetExists(TargetId id) const;
    // Makes a lost target again at its size, transparent (one that exists is left as it is); false
    // for an id never made or already freed.
    bool recreateTarget(TargetId id);
    void freeTarget(TargetId id);
    // Every target is lost, as after a device reset; the ids stay known.
    void discardAllTargets();
    void drawTarget(TargetId id, float x, float y, Rgb tint, float alpha);
    // Only the part of drawTarget(id, x, y, ...) that falls inside the rectangle [left, right] ×
    // [top, bottom]; pixel for pixel the same there, and nothing is touched outside it.
    void drawTargetPart(TargetId id, float x, float y, const Rect& part, Rgb tint, float alpha);
    // Sets every pixel of the rectangle to the colour and alpha, whatever the blend.
    void clearRect(const Rect& area, Rgb color, float alpha);
    // Puts pixels made on the CPU into a target, whatever the blend: `argb` holds 0xAARRGGBB words
    // for the rectangle of width × height whose top-left is the target's own pixel (left, top), in
    // rows `pitch` words apart. What would fall outside the target is left out.
    void writeTarget(TargetId id, int left, int top, int width, int height, std::span<const std::uint32_t> argb,
                     int pitch);

    // ---- drawing, in the current state ----
    // The origin lands on (x, y); scale first (negative mirrors), then rotation about the origin.
    void drawSprite(const Sprite& sprite, int frame, float x, float y, float xscale, float yscale,
                    float angleDegCcw, Rgb tint, float alpha);
    // The frame unscaled and unturned with its origin at each point, all in one draw: the same
    // pixels as drawSprite at each point in turn, at the cost of one draw however many there are.
    void drawSpriteCopies(const Sprite& sprite, int frame, std::span<const Vec2> points, Rgb tint, float alpha);
    // Fills the box with top-left (x, y); the origin plays no part.
    void drawSpriteStretched(const Sprite& sprite, int frame, float x, float y, float width, float height,
                             Rgb tint, float alpha);
    // In the current font, colour, alpha and alignment; recorded even without pixels.
    void drawText(float x, float y, std::string_view text);
    void drawLine(float x1, float y1, float x2, float y2, float width);
    void drawPolyline(std::span<const Vec2> points, bool closed, float width = 1.0f);
    // Rectangles span from the smaller to the larger corner coordinate.
    void fillRect(float x1, float y1, float x2, float y2);
    // One pixel wide, inside the rectangle.
    void outlineRect(float x1, float y1, float x2, float y2);
    void fillCircle(float x, float y, float radius);
    // Convex polygons, each corner list in order (either way round), in one draw, showing the
    // sprite's frame laid unscaled with its top-left at room point (0, 0): each polygon is a
    // window onto the part of the image beneath it. What lies outside the image is not drawn.
    void fillConvexWithSprite(const Sprite& sprite, int frame, std::span<const std::vector<Vec2>> pieces,
                              Rgb tint, float alpha);
    // Every pixel of the sprite's frame at full alpha; false without pixels.
    bool spriteOpaque(const Sprite& sprite, int frame);
    // A convex polygon, filled evenly (translucent fills show no seams).
    void fillConvexPolygon(std::span<const Vec2> corners);
    // A gauge filled from the left by `amount` (0..100), its colour blended from `minColor` to
    // `maxColor` by the fill, over an optional background and inside an optional black border.
    void drawBar(float x1, float y1, float x2, float y2, float amount, Rgb back, Rgb minColor, Rgb maxColor,
                 bool showBack, bool showBorder);

    // ---- the overlay: what the program shows above the room, never part of the room's frame ----
    // Copies the frame as the room left it into the overlay layer and draws there (on the frame's
    // place; targets stay targets) until endOverlay. Texts drawn there are not recorded: the
    // room's texts stay exactly what the room drew.
    void beginOverlay();
    void endOverlay();
    // What the window shows and screenshots read: the frame with the overlay drawn since the last
    // beginFrame, or the frame alone when there is none.
    SDL_Texture* shownTexture() const;
    Pixels readShown();

    // ---- for the display and for tests ----
    // Contents of every target are gone, the textures still valid.
    void onTargetsReset() { discardAllTargets(); }
    // Every texture is gone: targets are lost, sprites and texts upload again on their next draw.
    void onDeviceReset();
    SDL_Texture* frameTexture() const { return frame_.get(); }
    // The room's frame, without the overlay.
    Pixels readFrame();
    Pixels readTarget(TargetId id);

  private:
    struct Box {
        float left, top, right, bottom;
    };
    // A sprite frame's texture, and what decides how cheaply it can be drawn.
    struct SpriteTexture {
        TexturePtr texture;
        bool opaque = false;  // every pixel of the frame at full alpha
        SDL_ScaleMode scale = SDL_ScaleModeLinear;
    };
    struct Target {
        int width = 0, height = 0;
        TexturePtr texture;  // null when lost (or when there are no pixels)
        bool alive = false;
    };

    // Binds the current target and returns true when drawing can go ahead.
    bool prepare();
    SDL_Texture* currentTexture() const;
    Pixels read(SDL_Texture* texture);
    TexturePtr makeTargetTexture(int width, int height);
    SpriteTexture* spriteTexture(const Sprite& sprite, int frame);
    void useScale(SpriteTexture& sprite, SDL_ScaleMode scale);
    // Draws a sprite frame into `dest`: unfiltered and unblended where that gives the same pixels.
    void drawSpriteTexture(SpriteTexture& sprite, const SDL_FRect& dest, double angleCw, const SDL_FPoint* center,
                           SDL_RendererFlip flip, Rgb tint, float alpha);
    Font& currentFont();
    SDL_Color drawColor() const;
    // Corners in any order, moved by the view offset.
    Box box(float x1, float y1, float x2, float y2) const;
    void addOutline(const Box& box, SDL_Color color);
    void submit(SDL_Texture* texture = nullptr);  // draws and empties mesh_
    void submit(SDL_Texture* texture, SDL_BlendMode blend);
    // The whole texture into `dest`, in the current blend pair.
    void drawTexture(SDL_Texture* texture, const SDL_FRect& dest, double angleCw, const SDL_FPoint* center,
                     SDL_RendererFlip flip, Rgb tint, float alpha);
    void drawTexture(SDL_Texture* texture, SDL_BlendMode blend, const SDL_FRect& dest, double angleCw,
                     const SDL_FPoint* center, SDL_RendererFlip flip, Rgb tint, float alpha);

    SDL_Renderer* renderer_;
    TexturePtr frame_;
    TexturePtr overlay_;  // made on first use
    bool drawingOverlay_ = false;
    bool overlayShown_ = false;  // since the last beginFrame
    CanvasState state_;
    float viewX_ = 0.0f, viewY_ = 0.0f;
    std::vector<DrawnText> drawnTexts_;
    std::unordered_map<std::int32_t, Target> targets_;
    std::int32_t lastTargetId_ = 0;
    std::unordered_map<std::uint64_t, std::vector<SpriteTexture>> spriteTextures_;  // by sprite id, frame
    TextCache textCache_{256};
    std::unique_ptr<Font> defaultFont_;  // opened on first use
    Mesh mesh_;                          // kept between shapes to spare allocations
};

}  // namespace regolith::render
