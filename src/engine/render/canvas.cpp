/*
 * Turns drawing calls into SDL renderer work. Drawing calls go through prepare(), which binds the
 * texture the state selects: a render target, else the overlay while one is being drawn, else the
 * frame. Shapes then collect in one shared mesh that submit() draws and empties, while sprites,
 * texts and targets are mostly copied as whole textures. Textures are made on demand and cached,
 * so a device reset has to drop them together. With no renderer, prepare() returns false and the
 * drawing stops there, though targets and texts are still tracked.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/font.h"
#include "engine/render/sprite.h"

namespace regolith::render {

namespace {

constexpr const char* kDefaultFontFamily = "DejaVu Sans";
constexpr int kDefaultFontSize = 12;

SDL_Color withAlpha(Rgb c, float alpha) {
    return {c.r, c.g, c.b, alphaByte(alpha)};
}

}  // namespace

// Without a renderer the frame target stays null and construction still succeeds; with one, a
// canvas that cannot make its frame is not constructed at all.
Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!hasPixels()) return;
    frame_ = makeTargetTexture(kFieldWidth, kFieldHeight);
    if (!frame_) throw std::runtime_error(std::string("cannot make the frame target: ") + SDL_GetError());
}

// Defaulted here and not in the header, because destroying the unique_ptr to Font needs the
// complete type, which the header only forward declares.
Canvas::~Canvas() = default;

// ---- the frame ----

void Canvas::beginFrame() {
    // The view offset is not part of the state and survives into the new frame; call setViewOffset
    // to change it.
    drawnTexts_.clear();
    overlayShown_ = false;
    resetState();
}

void Canvas::setViewOffset(float x, float y) {
    viewX_ = x;
    viewY_ = y;
}

void Canvas::clear(Rgb color, float alpha) {
    if (!prepare()) return;
    const SDL_Color c = withAlpha(color, alpha);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

// ---- state ----

void Canvas::resetState() {
    state_ = CanvasState{};
}

void Canvas::restoreState(const CanvasState& state) {
    // The font pointer is taken back as it was saved, with no check, so a font must live as long
    // as any saved state that names it. Only the target is checked, since currentTexture() looks
    // it up with at(), which throws on an unknown id.
    state_ = state;
    if (state_.target && !targetExists(*state_.target)) state_.target.reset();
}

void Canvas::setTextAlign(HAlign h, VAlign v) {
    state_.halign = h;
    state_.valign = v;
}

bool Canvas::setTarget(TargetId id) {
    // Refusing a dead target here keeps the rule that currentTexture() relies on: state_.target is
    // either empty or names a live entry. freeTarget, discardAllTargets and restoreState keep the
    // same rule by clearing it.
    if (!targetExists(id)) return false;
    state_.target = id;
    return true;
}

// ---- render targets ----

TexturePtr Canvas::makeTargetTexture(int width, int height) {
    // Leaves the renderer's target binding as it found it, so it can be called in the middle of
    // drawing. The draw colour is not put back; code that depends on it sets it before each use.
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!texture) return nullptr;
    // Copies of a target land pixel for pixel; filtering would smear what effects keep in them.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    // A new texture's contents are undefined on some drivers: start transparent.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture.get());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    return texture;
}

TargetId Canvas::createTarget(int width, int height) {
    // Ids count up from 1 and are not reused after freeTarget, so a stale id cannot come to name a
    // newer target.
    const auto id = static_cast<TargetId>(++lastTargetId_);
    // The entry goes in dead and recreateTarget brings it to life, so the first creation and a
    // later recovery share one path. Sizes below 1 become 1. If the texture cannot be made, the id
    // is still returned and stays known: targetExists says false and recreateTarget may be tried
    // again.
    targets_[lastTargetId_] = Target{std::max(width, 1), std::max(height, 1), nullptr, false};
    recreateTarget(id);
    return id;
}

bool Canvas::targetExists(TargetId id) const {
    const auto found = targets_.find(static_cast<std::int32_t>(id));
    // Known is not the same as existing: a lost target keeps its entry, with its size, but counts
    // as missing until it is recreated.
    return found != targets_.end() && found->second.alive;
}

bool Canvas::recreateTarget(TargetId id) {
    const auto found = targets_.find(static_cast<std::int32_t>(id));
    if (found == targets_.end()) return false;
    Target& target = found->second;
    if (target.alive) return true;
    if (hasPixels()) {
        target.texture = makeTargetTexture(target.width, target.height);
        target.alive = target.texture != nullptr;
    } else {
        // With no renderer a target is alive with a null texture, so logic that asks targetExists
        // or calls setTarget runs the same way as it does with pixels.
        target.alive = true;
    }
    return target.alive;
}

void Canvas::freeTarget(TargetId id) {
    targets_.erase(static_cast<std::int32_t>(id));
    // The state must let go of the freed id, or the next currentTexture() would throw. Drawing
    // falls back to the overlay or the frame.
    if (state_.target == id) state_.target.reset();
}

void Canvas::discardAllTargets() {
    // Entries are kept with their sizes, which is what lets recreateTarget rebuild a target from
    // its id alone.
    for (auto& [id, target] : targets_) {
        target.texture.reset();
        target.alive = false;
    }
    state_.target.reset();
}

void Canvas::drawTarget(TargetId id, float x, float y, Rgb tint, float alpha) {
    if (!targetExists(id) || !prepare()) return;
    // Once prepare() has returned true there is a renderer, so a live target has a texture here
    // and the null case of a canvas without pixels cannot occur.
    const Target& target = targets_.at(static_cast<std::int32_t>(id));
    if (target.texture.get() == currentTexture()) return;  // a texture cannot be drawn into itself
    const SDL_FRect dest{x - viewX_, y - viewY_, static_cast<float>(target.width),
                         static_cast<float>(target.height)};
    drawTexture(target.texture.get(), dest, 0.0, nullptr, SDL_FLIP_NONE, tint, alpha);
}

void Canvas::drawTargetPart(TargetId id, float x, float y, const Rect& part, Rgb tint, float alpha) {
    if (!targetExists(id) || !prepare()) return;
    const Target& target = targets_.at(static_cast<std::int32_t>(id));
    if (target.texture.get() == currentTexture()) return;
    // Where the whole target would land, cut to the part; the source is the same cut of the target.
    const float left = x - viewX_, top = y - viewY_;
    // Both rectangles are in screen coordinates by now: box() took the view offset from the part,
    // and left and top already have it taken off.
    const Box b = box(part.left, part.top, part.right, part.bottom);
    const float x1 = std::max(b.left, left), y1 = std::max(b.top, top);
    const float x2 = std::min(b.right, left + static_cast<float>(target.width));
    const float y2 = std::min(b.bottom, top + static_cast<float>(target.height));
    if (x2 <= x1 || y2 <= y1) return;
    // The source is measured from the target's own corner. A target 100 wide landing at left 10,
    // cut to a part from 30 to 60, gives x1 = 30 and x2 = 60, so columns 20 to 49 of the target
    // are copied to 30.
    const SDL_Rect source{static_cast<int>(x1 - left), static_cast<int>(y1 - top), static_cast<int>(x2 - x1),
                          static_cast<int>(y2 - y1)};
    const SDL_FRect dest{x1, y1, x2 - x1, y2 - y1};
    SDL_Texture* texture = target.texture.get();
    SDL_SetTextureBlendMode(texture, toSdlBlendMode(state_.blend));
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, alphaByte(alpha));
    SDL_RenderCopyF(renderer_, texture, &source, &dest);
}

void Canvas::clearRect(const Rect& area, Rgb color, float alpha) {
    if (!prepare()) return;
    const Box b = box(area.left, area.top, area.right, area.bottom);
    const SDL_Color c = withAlpha(color, alpha);
    const SDL_FRect r{b.left, b.top, b.right - b.left, b.bottom - b.top};
    // The fill must replace what is there, alpha included. The mode is left set afterwards, which
    // does no harm because submit() sets its own before drawing a mesh.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
}

void Canvas::writeTarget(TargetId id, int left, int top, int width, int height,
                         std::span<const std::uint32_t> argb, int pitch) {
    if (!hasPixels() || !targetExists(id)) return;
    const Target& target = targets_.at(static_cast<std::int32_t>(id));
    // Clips to the target. A block 4 × 3 with pitch 4 placed at (-2, -1) on a 10 × 10 target
    // becomes x 0 to 2 and y 0 to 2.
    const int x1 = std::max(left, 0), y1 = std::max(top, 0);
    const int x2 = std::min(left + width, target.width), y2 = std::min(top + height, target.height);
    if (x2 <= x1 || y2 <= y1) return;
    // Index of the first word that survives the clip: skipped rows times the pitch, plus skipped
    // columns. In the example above that is 1 * 4 + 2 = 6.
    const std::size_t first = static_cast<std::size_t>(y1 - top) * static_cast<std::size_t>(pitch) +
                              static_cast<std::size_t>(x1 - left);
    // The last row needs only its visible words, not a full pitch. The example reads up to 6 + 1 *
    // 4 + 2 = 12, exactly the 12 words of the block; a shorter span makes the call do nothing.
    if (first + static_cast<std::size_t>(y2 - y1 - 1) * static_cast<std::size_t>(pitch) +
            static_cast<std::size_t>(x2 - x1) > argb.size())
        return;
    const SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
    // Draws still queued for the target would otherwise land on top of what is written now. Only
    // the current target can have any (changing the target sends them), and sending the queue
    // otherwise would make a software renderer rasterise all of it here.
    if (SDL_GetRenderTarget(renderer_) == target.texture.get()) SDL_RenderFlush(renderer_);
    // SDL takes the pitch in bytes, and each word is four of them.
    SDL_UpdateTexture(target.texture.get(), &rect, argb.data() + first, pitch * 4);
}

void Canvas::onDeviceReset() {
    // Beyond the targets, the sprite and text caches and the overlay hold textures of the same
    // device. Clearing the sprite cache ends the life of every SpriteTexture pointer handed out by
    // spriteTexture(). Only the frame is remade at once, since currentTexture() falls back to it;
    // the rest returns on demand.
    discardAllTargets();
    spriteTextures_.clear();
    textCache_.clear();
    overlay_.reset();
    overlayShown_ = false;
    if (!hasPixels()) return;
    frame_ = makeTargetTexture(kFieldWidth, kFieldHeight);
    if (!frame_) throw std::runtime_error(std::string("cannot remake the frame target: ") + SDL_GetError());
}

// ---- the overlay ----

void Canvas::beginOverlay() {
    // Resetting first drops any render target from the state, so that currentTexture() picks the
    // overlay.
    resetState();
    // Set before the check for pixels, because drawText consults it to decide whether to record,
    // even on a canvas without a renderer.
    drawingOverlay_ = true;
    if (!hasPixels()) return;
    if (!overlay_) overlay_ = makeTargetTexture(kFieldWidth, kFieldHeight);
    if (!overlay_) {
        drawingOverlay_ = false;  // nowhere to draw: the frame shows alone
        return;
    }
    SDL_SetRenderTarget(renderer_, overlay_.get());
    // With blending off the copy overwrites colour and alpha alike, so the overlay needs no
    // clearing and nothing remains of what it showed before.
    SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
    overlayShown_ = true;
}

void Canvas::endOverlay() {
    // Only the drawing stops here. overlayShown_ stays set, so shownTexture() keeps returning the
    // overlay until beginFrame. The state is reset so that nothing set for the overlay leaks into
    // later drawing.
    drawingOverlay_ = false;
    resetState();
}

SDL_Texture* Canvas::shownTexture() const {
    return overlayShown_ && overlay_ ? overlay_.get() : frame_.get();
}

Pixels Canvas::readShown() {
    return read(shownTexture());
}

// ---- drawing ----

SDL_Texture* Canvas::currentTexture() const {
    // The overlay stands in for the frame only; a target chosen while the overlay is being drawn
    // still takes precedence.
    if (!state_.target) return drawingOverlay_ ? overlay_.get() : frame_.get();
    return targets_.at(static_cast<std::int32_t>(*state_.target)).texture.get();
}

bool Canvas::prepare() {
    if (!hasPixels()) return false;
    SDL_Texture* texture = currentTexture();
    // Changing the target makes SDL send its queued draws, so it is bound only when it differs.
    // Comparing with SDL's own binding, not a remembered one, also covers read(), which leaves
    // another texture bound.
    if (SDL_GetRenderTarget(renderer_) != texture) SDL_SetRenderTarget(renderer_, texture);
    return true;
}

SDL_Color Canvas::drawColor() const {
    return withAlpha(state_.color, state_.alpha);
}

void Canvas::submit(SDL_Texture* texture) {
    submit(texture, toSdlBlendMode(state_.blend));
}

void Canvas::submit(SDL_Texture* texture, SDL_BlendMode blend) {
    if (!mesh_.empty()) {
        // Geometry without a texture blends by the renderer's draw mode, geometry with one by the
        // texture's mode, so both are set.
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        if (texture != nullptr) {
            // The vertices carry tint and alpha; a mod left from an earlier sprite draw must not.
            SDL_SetTextureBlendMode(texture, blend);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        SDL_RenderGeometry(renderer_, texture, mesh_.vertices().data(),
                           static_cast<int>(mesh_.vertices().size()), mesh_.indices().data(),
                           static_cast<int>(mesh_.indices().size()));
    }
    // Emptied even when nothing was drawn, as each shape expects to start from an empty mesh.
    mesh_.clear();
}

void Canvas::drawTexture(SDL_Texture* texture, const SDL_FRect& dest, double angleCw,
                         const SDL_FPoint* center, SDL_RendererFlip flip, Rgb tint, float alpha) {
    drawTexture(texture, toSdlBlendMode(state_.blend), dest, angleCw, center, flip, tint, alpha);
}

void Canvas::drawTexture(SDL_Texture* texture, SDL_BlendMode blend, const SDL_FRect& dest, double angleCw,
                         const SDL_FPoint* center, SDL_RendererFlip flip, Rgb tint, float alpha) {
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, alphaByte(alpha));
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, angleCw, center, flip);
}

Canvas::SpriteTexture* Canvas::spriteTexture(const Sprite& sprite, int frame) {
    std::vector<SpriteTexture>& frames = spriteTextures_[sprite.id()];
    // Sizes the list on the first draw of a sprite and changes nothing while the frame count stays
    // the same, so pointers to its entries stay good between draws.
    frames.resize(static_cast<std::size_t>(sprite.frames()));
    // The index is wrapped to the sprite's frames, so frame numbers past the end share the entry
    // of the frame they show.
    SpriteTexture& entry = frames[static_cast<std::size_t>(sprite.wrapFrame(frame))];
    if (entry.texture) return &entry;
    const SurfacePtr image = sprite.frameImage(frame);
    if (!image) return nullptr;
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, image.get()));
    // A failed upload leaves the entry without a texture, so the next draw tries again instead of
    // remembering the failure.
    if (!entry.texture) return nullptr;
    // Sprites turn and scale: filtering keeps their edges smooth.
    entry.scale = SDL_ScaleModeLinear;
    SDL_SetTextureScaleMode(entry.texture.get(), entry.scale);
    const std::vector<std::uint8_t> alpha = sprite.frameAlpha(frame);
    // Worked out once, at upload, since scanning a frame's alpha for each draw would cost more
    // than the blending it saves.
    entry.opaque = std::all_of(alpha.begin(), alpha.end(), [](std::uint8_t a) { return a == 255; });
    return &entry;
}

void Canvas::useScale(SpriteTexture& sprite, SDL_ScaleMode scale) {
    // The early return matters: without it each sprite draw would flush the queue and lose SDL's
    // batching.
    if (scale == sprite.scale) return;
    // The mode is the texture's, not the draw's: draws still queued must keep the old one.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(sprite.texture.get(), scale);
    sprite.scale = scale;
}

// Filtering a copy that lands pixel on texel, and blending an opaque one in the normal pair, change
// nothing, yet on a software renderer they are most of what a full-screen backdrop costs to draw.
void Canvas::drawSpriteTexture(SpriteTexture& sprite, const SDL_FRect& dest, double angleCw,
                               const SDL_FPoint* center, SDL_RendererFlip flip, Rgb tint, float alpha) {
    int w = 0, h = 0;
    SDL_QueryTexture(sprite.texture.get(), nullptr, nullptr, &w, &h);
    // True only for an unturned copy at the texture's own size on whole pixels. A 64 × 64 frame at
    // (10, 20) qualifies; at (10.5, 20), or stretched to 65 wide, it is filtered. Mirroring does
    // not matter, as each texel still covers one pixel.
    const bool onTexels = angleCw == 0.0 && dest.w == static_cast<float>(w) && dest.h == static_cast<float>(h) &&
                          dest.x == std::floor(dest.x) && dest.y == std::floor(dest.y);
    useScale(sprite, onTexels ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // At full source alpha the normal pair gives src * 1 + dst * 0, the source itself. The tint
    // need not be checked, because it scales colour and leaves alpha alone.
    const bool covers = sprite.opaque && alphaByte(alpha) == 255 && state_.blend == kBlendNormal;
    drawTexture(sprite.texture.get(), covers ? SDL_BLENDMODE_NONE : toSdlBlendMode(state_.blend), dest, angleCw,
                center, flip, tint, alpha);
}

void Canvas::drawSprite(const Sprite& sprite, int frame, float x, float y, float xscale, float yscale,
                        float angleDegCcw, Rgb tint, float alpha) {
    if (!prepare()) return;
    SpriteTexture* texture = spriteTexture(sprite, frame);
    if (texture == nullptr) return;
    const float w = static_cast<float>(sprite.width()) * std::abs(xscale);
    const float h = static_cast<float>(sprite.height()) * std::abs(yscale);
    // Mirroring flips the image inside its box, so the origin moves to the mirrored side.
    const float ox = xscale < 0 ? static_cast<float>(sprite.width()) - sprite.originX() : sprite.originX();
    const float oy = yscale < 0 ? static_cast<float>(sprite.height()) - sprite.originY() : sprite.originY();
    // For a sprite 32 wide with its origin at 8 and xscale -2, ox is 32 - 8 = 24 and the centre
    // 48, so the 64 wide box starts at x - 48 and the origin lands on x. SDL also turns the image
    // about this point, given relative to the box.
    const SDL_FPoint center{ox * std::abs(xscale), oy * std::abs(yscale)};
    const SDL_FRect dest{x - viewX_ - center.x, y - viewY_ - center.y, w, h};
    const int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on a y-down screen.
    drawSpriteTexture(*texture, dest, -angleDegCcw, &center, static_cast<SDL_RendererFlip>(flip), tint, alpha);
}

void Canvas::drawSpriteCopies(const Sprite& sprite, int frame, std::span<const Vec2> points, Rgb tint,
                              float alpha) {
    if (points.empty() || !prepare()) return;
    SpriteTexture* entry = spriteTexture(sprite, frame);
    if (entry == nullptr) return;
    // One draw has one scale mode for all its points, so it is not chosen point by point as in
    // drawSpriteTexture.
    useScale(*entry, SDL_ScaleModeLinear);
    SDL_Texture* texture = entry->texture.get();
    const Vec2 size{static_cast<float>(sprite.width()), static_cast<float>(sprite.height())};
    const SDL_Color color = withAlpha(tint, alpha);
    for (const Vec2& p : points)
        mesh_.addTexturedBox({p.x - viewX_ - sprite.originX(), p.y - viewY_ - sprite.originY()}, size, color);
    submit(texture);
}

void Canvas::drawSpriteStretched(const Sprite& sprite, int frame, float x, float y, float width, float height,
                                 Rgb tint, float alpha) {
    if (!prepare()) return;
    SpriteTexture* texture = spriteTexture(sprite, frame);
    if (texture == nullptr) return;
    const SDL_FRect dest{x - viewX_, y - viewY_, width, height};
    drawSpriteTexture(*texture, dest, 0.0, nullptr, SDL_FLIP_NONE, tint, alpha);
}

Font& Canvas::currentFont() {
    // A font in the state wins; the default is opened only when a text is first drawn with pixels
    // and no font set.
    if (state_.font != nullptr) return *state_.font;
    if (!defaultFont_) defaultFont_ = Font::open(kDefaultFontFamily, kDefaultFontSize, false);
    return *defaultFont_;
}

void Canvas::drawText(float x, float y, std::string_view text) {
    // Recorded before prepare() can return, with the position as the caller gave it, before view
    // offset and alignment.
    if (!drawingOverlay_) drawnTexts_.push_back({std::string(text), x, y, state_.color});
    if (!prepare()) return;
    SDL_Texture* texture = textCache_.texture(renderer_, currentFont(), text);
    if (texture == nullptr) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // The shift moves the anchor to the chosen edge or middle. A centred text 101 wide at x = 100
    // with no view offset would start at 49.5, and the rounding below puts it at 50.
    const float shiftX = state_.halign == HAlign::Left     ? 0.0f
                         : state_.halign == HAlign::Center ? w / 2.0f
                                                           : w;
    const float shiftY = state_.valign == VAlign::Top ? 0.0f : state_.valign == VAlign::Middle ? h / 2.0f : h;
    // Whole pixels: glyphs are rasterised for the pixel grid and blur off it.
    const SDL_FRect dest{std::round(x - viewX_ - shiftX), std::round(y - viewY_ - shiftY),
                         static_cast<float>(w), static_cast<float>(h)};
    drawTexture(texture, dest, 0.0, nullptr, SDL_FLIP_NONE, state_.color, state_.alpha);
}

void Canvas::drawLine(float x1, float y1, float x2, float y2, float width) {
    const Vec2 points[] = {{x1, y1}, {x2, y2}};
    drawPolyline(points, false, width);
}

void Canvas::drawPolyline(std::span<const Vec2> points, bool closed, float width) {
    if (points.size() < 2 || !prepare()) return;
    const SDL_Color color = drawColor();
    auto shifted = [this](Vec2 p) { return Vec2{p.x - viewX_, p.y - viewY_}; };
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        mesh_.addSegment(shifted(points[i]), shifted(points[i + 1]), width, color);
    // With two points the closing segment would retrace the only one, and a translucent line would
    // be drawn twice over.
    if (closed && points.size() > 2)
        mesh_.addSegment(shifted(points.back()), shifted(points.front()), width, color);
    submit();
}

Canvas::Box Canvas::box(float x1, float y1, float x2, float y2) const {
    // With the view at (100, 0), corners (150, 40) and (120, 10) give left 20, top 10, right 50,
    // bottom 40.
    return {std::min(x1, x2) - viewX_, std::min(y1, y2) - viewY_, std::max(x1, x2) - viewX_,
            std::max(y1, y2) - viewY_};
}

void Canvas::addOutline(const Box& b, SDL_Color color) {
    // Four strips that do not overlap, so translucent corners are no darker than the sides.
    mesh_.addRect({b.left, b.top}, {b.right, b.top + 1.0f}, color);
    if (b.bottom - b.top > 1.0f) mesh_.addRect({b.left, b.bottom - 1.0f}, {b.right, b.bottom}, color);
    // The sides fill only the rows between the top and bottom strips. A box 10 × 6 gets two strips
    // 10 × 1 and two sides 1 × 4; at a height of 2 or less no such rows are left, and at a width
    // of 1 or less the left side is enough.
    if (b.bottom - b.top > 2.0f) {
        mesh_.addRect({b.left, b.top + 1.0f}, {b.left + 1.0f, b.bottom - 1.0f}, color);
        if (b.right - b.left > 1.0f)
            mesh_.addRect({b.right - 1.0f, b.top + 1.0f}, {b.right, b.bottom - 1.0f}, color);
    }
}

void Canvas::fillRect(float x1, float y1, float x2, float y2) {
    if (!prepare()) return;
    const Box b = box(x1, y1, x2, y2);
    mesh_.addRect({b.left, b.top}, {b.right, b.bottom}, drawColor());
    submit();
}

void Canvas::outlineRect(float x1, float y1, float x2, float y2) {
    if (!prepare()) return;
    addOutline(box(x1, y1, x2, y2), drawColor());
    submit();
}

void Canvas::fillCircle(float x, float y, float radius) {
    if (!prepare()) return;
    mesh_.addDisc({x - viewX_, y - viewY_}, radius, drawColor());
    submit();
}

void Canvas::fillConvexWithSprite(const Sprite& sprite, int frame, std::span<const std::vector<Vec2>> pieces,
                                  Rgb tint, float alpha) {
    if (!prepare()) return;
    SpriteTexture* entry = spriteTexture(sprite, frame);
    if (entry == nullptr) return;
    // As for a copy: an image laid on whole pixels needs no filtering, an opaque one no blending.
    const bool onTexels = viewX_ == std::floor(viewX_) && viewY_ == std::floor(viewY_);
    useScale(*entry, onTexels ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const bool covers = entry->opaque && alphaByte(alpha) == 255 && state_.blend == kBlendNormal;
    SDL_Texture* texture = entry->texture.get();
    const SDL_Color color = withAlpha(tint, alpha);
    const Vec2 size{static_cast<float>(sprite.width()), static_cast<float>(sprite.height())};
    for (const std::vector<Vec2>& piece : pieces)
        mesh_.addTexturedConvex(piece, color, {viewX_, viewY_}, size);
    submit(texture, covers ? SDL_BLENDMODE_NONE : toSdlBlendMode(state_.blend));
}

bool Canvas::spriteOpaque(const Sprite& sprite, int frame) {
    if (!hasPixels()) return false;
    // Asking may upload the frame, as the answer is kept with the texture; a frame that cannot be
    // uploaded counts as not opaque.
    const SpriteTexture* entry = spriteTexture(sprite, frame);
    return entry != nullptr && entry->opaque;
}

void Canvas::fillConvexPolygon(std::span<const Vec2> corners) {
    if (corners.size() < 3 || !prepare()) return;
    mesh_.addConvexPolygon(corners, drawColor(), {viewX_, viewY_});
    submit();
}

void Canvas::drawBar(float x1, float y1, float x2, float y2, float amount, Rgb back, Rgb minColor,
                     Rgb maxColor, bool showBack, bool showBorder) {
    if (!prepare()) return;
    // An amount of 25 gives 0.25: on a bar 200 wide the fill covers 50 pixels and its colour is
    // mixed at a quarter between the two. Amounts outside 0 to 100 are drawn as the nearer end.
    const float fill = std::clamp(amount, 0.0f, 100.0f) / 100.0f;
    const Box b = box(x1, y1, x2, y2);
    if (showBack) mesh_.addRect({b.left, b.top}, {b.right, b.bottom}, withAlpha(back, state_.alpha));
    if (fill > 0.0f)
        mesh_.addRect({b.left, b.top}, {b.left + (b.right - b.left) * fill, b.bottom},
                      withAlpha(mix(minColor, maxColor, fill), state_.alpha));
    // Added last, so that within the single draw the border lies over the fill, and the fill over
    // the background.
    if (showBorder) addOutline(b, withAlpha(kBlack, state_.alpha));
    submit();
}

// ---- read-back ----

Pixels Canvas::read(SDL_Texture* texture) {
    Pixels pixels;
    if (!hasPixels() || texture == nullptr) return pixels;
    SDL_QueryTexture(texture, nullptr, nullptr, &pixels.width, &pixels.height);
    pixels.rgba.resize(static_cast<std::size_t>(pixels.width) * pixels.height * 4);
    // SDL reads pixels from the bound target, so the texture is bound here and stays bound; the
    // next prepare() puts the right one back.
    SDL_SetRenderTarget(renderer_, texture);
    // On failure the size stays filled in but rgba is empty, so callers should test rgba and not
    // the width or height.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(),
                             pixels.width * 4) != 0)
        pixels.rgba.clear();
    return pixels;
}

Pixels Canvas::readFrame() {
    return read(frame_.get());
}

Pixels Canvas::readTarget(TargetId id) {
    if (!targetExists(id)) return {};
    return read(targets_.at(static_cast<std::int32_t>(id)).texture.get());
}

}  // namespace regolith::render
