/*
 * Lays the lab scenes out as pages of tiles and opens the one that is pressed. onCreate builds
 * every tile once, with its page, boxes and broken description; afterwards only the current page
 * and the pressed tile change. Drawing and hit testing both go through the full tile list and pass
 * over tiles of other pages, because the same places are used again on each page.
 */
#include "lab/lab_index.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/font.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/game.h"

namespace regolith::lab {

namespace {

constexpr float kGridLeft = 24.0f, kGridRight = 1000.0f, kGridTop = 112.0f, kGridBottom = 664.0f;
constexpr float kGap = 12.0f;
constexpr float kLabelsHeight = 54.0f;  // name and description under the picture

constexpr Rgb kCard{0x1c, 0x24, 0x33};
constexpr Rgb kCardPressed{0x2c, 0x36, 0x58};
constexpr Rgb kEdge{0x8a, 0x9a, 0xcc};
constexpr Rgb kPressedEdge{0xff, 0xa0, 0x40};
constexpr Rgb kName{0xe9, 0xed, 0xf5};
constexpr Rgb kDescription{0x9a, 0xa6, 0xc4};
constexpr Rgb kCaption{0xff, 0xa0, 0x40};

// Narrow tiles (many scenes) break a description at the space nearest its middle.
std::vector<std::string> fitted(const std::string& text, const render::Font& font, float width) {
    if (static_cast<float>(font.measure(text).width) <= width) return {text};
    // Distance is taken from half the length, and a tie keeps the earlier space. In "a bb cccc" (9
    // characters, middle 4) the spaces are at 1 and 4, so the break falls at 4.
    std::size_t best = std::string::npos;
    for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1))
        if (best == std::string::npos ||
            std::abs(static_cast<long>(i) - static_cast<long>(text.size() / 2)) <
                std::abs(static_cast<long>(best) - static_cast<long>(text.size() / 2)))
            best = i;
    // Text without a space cannot be broken and stays on one line, even when wider than the tile.
    if (best == std::string::npos) return {text};
    // The + 1 drops the space at the break. The halves are not measured again, so there are at
    // most two lines whatever their width.
    return {text.substr(0, best), text.substr(best + 1)};
}

// Left and top edges belong to the rectangle, right and bottom do not, so two that touch never
// both claim a point.
bool inside(const render::Rect& r, float x, float y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

std::vector<render::Rect> labTileBoxes(int count) {
    constexpr int kColumns = 5, kRows = kLabTilesPerPage / kColumns;
    // (976 - 48) / 5 = 185.6 wide; the height below is (552 - 24) / 3 = 176.
    constexpr float kWidth = (kGridRight - kGridLeft - kGap * (kColumns - 1)) / kColumns;
    constexpr float kHeight = (kGridBottom - kGridTop - kGap * (kRows - 1)) / kRows;
    std::vector<render::Rect> boxes;
    for (int i = 0; i < count; ++i) {
        // The slot starts again on each page: tile 17 gets slot 2, the third column of the top
        // row, on page 1.
        const int slot = i % kLabTilesPerPage;
        const float left = kGridLeft + static_cast<float>(slot % kColumns) * (kWidth + kGap);
        const float top = kGridTop + static_cast<float>(slot / kColumns) * (kHeight + kGap);
        boxes.push_back({left, top, left + kWidth, top + kHeight});
    }
    return boxes;
}

void LabIndex::onCreate() {
    const std::vector<LabScene> scenes = labScenes(game());
    const std::vector<render::Rect> boxes = labTileBoxes(static_cast<int>(scenes.size()));
    // Has to be the font that drawTile uses for descriptions, or the breaks would be fitted to
    // other widths.
    const render::Font& small = game().assets().font("lab_small");
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const render::Rect& b = boxes[i];
        // The picture keeps the field's 4:3, as wide as the tile lets it be above the labels.
        const float h = std::max(0.0f, b.bottom - b.top - kLabelsHeight - 8.0f);
        // With tiles of 185.6 by 176, h is 176 - 54 - 8 = 114 and w is min(173.6, 152) = 152, so
        // the height sets the size.
        const float w = std::min(b.right - b.left - 12.0f, h * 4.0f / 3.0f);
        const float cx = (b.left + b.right) / 2.0f;
        tiles_.push_back({scenes[i],
                          static_cast<int>(i) / kLabTilesPerPage,
                          b,
                          {cx - w / 2.0f, b.top + 6.0f, cx + w / 2.0f, b.top + 6.0f + w * 0.75f},
                          fitted(scenes[i].description, small, b.right - b.left - 8.0f)});
    }
}

int LabIndex::pageCount() const {
    // Rounds up: 15 tiles make one page, 16 make two. An empty index still has one page, which
    // keeps the range in turnTo valid.
    return std::max(1, (static_cast<int>(tiles_.size()) + kLabTilesPerPage - 1) / kLabTilesPerPage);
}

int LabIndex::tileAt(float px, float py) const {
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        // Without this test a press could find a tile of another page that has the same box.
        if (tiles_[i].page != page_) continue;
        if (inside(tiles_[i].box, px, py)) return static_cast<int>(i);
    }
    return -1;
}

void LabIndex::turnTo(int page) {
    // Turning past either end leaves the page where it is, so callers need not check.
    page_ = std::clamp(page, 0, pageCount() - 1);
}

void LabIndex::onGlobalPress() {
    const float px = game().pointer().x, py = game().pointer().y;
    // The page controls come first and return, so they never mark a tile as pressed. They answer
    // even where no button is drawn; the clamp then keeps the page.
    if (inside(kLabPreviousPage, px, py)) return turnTo(page_ - 1);
    if (inside(kLabNextPage, px, py)) return turnTo(page_ + 1);
    // An index into all of tiles_, not a slot on the page, so onDraw can compare it directly.
    pressed_ = tileAt(px, py);
    if (pressed_ >= 0) game().gotoRoom(tiles_[static_cast<std::size_t>(pressed_)].scene.room);
}

void LabIndex::onKeyPress(std::string_view key) {
    if (key == "left" || key == "page up") turnTo(page_ - 1);
    if (key == "right" || key == "page down") turnTo(page_ + 1);
}

void LabIndex::onGlobalRelease() {
    pressed_ = -1;
}

void LabIndex::drawTile(const LabTile& tile, bool pressed) {
    render::Canvas& canvas = game().canvas();
    const render::Rect& b = tile.box;
    canvas.setColor(pressed ? kCardPressed : kCard);
    canvas.fillRect(b.left, b.top, b.right, b.bottom);
    canvas.setColor(pressed ? kPressedEdge : kEdge);
    canvas.outlineRect(b.left, b.top, b.right, b.bottom);
    const runtime::SpriteAsset& picture = game().assets().sprite(tile.scene.picture);
    const render::Rect& p = tile.picture;
    canvas.drawSpriteStretched(*picture.sprite, 0, p.left, p.top, p.right - p.left, p.bottom - p.top, kWhite,
                               1.0f);
    // Outlined after the picture, so that the edge lies over it.
    canvas.setColor(kEdge);
    canvas.outlineRect(p.left, p.top, p.right, p.bottom);
    const float cx = (b.left + b.right) / 2.0f;
    canvas.setTextAlign(render::HAlign::Center, render::VAlign::Top);
    canvas.setColor(kName);
    canvas.drawText(cx, p.bottom + 4.0f, tile.scene.name);
    render::Font& small = game().assets().font("lab_small");
    canvas.setFont(&small);
    canvas.setColor(kDescription);
    // One line at a time, so that each is centred in the tile.
    for (std::size_t line = 0; line < tile.description.size(); ++line)
        canvas.drawText(cx,
                        p.bottom + 21.0f + static_cast<float>(line) * static_cast<float>(small.lineHeight()),
                        tile.description[line]);
    // Back to the default font, which the next tile's name relies on, as it is drawn without
    // setting one.
    canvas.setFont(nullptr);
}

void LabIndex::onDraw() {
    render::Canvas& canvas = game().canvas();
    canvas.setTextAlign(render::HAlign::Center, render::VAlign::Top);
    canvas.setFont(&game().assets().font("big_num"));
    canvas.setColor(kCaption);
    canvas.drawText(512.0f, 34.0f, "LAB");
    canvas.setFont(nullptr);
    canvas.setColor(kDescription);
    canvas.drawText(512.0f, 76.0f, "Pick a scene. P pauses, N steps, H and Q slow down, G shows the graph.");
    canvas.setTextAlign(render::HAlign::Left, render::VAlign::Middle);
    canvas.drawText(112.0f, 712.0f, "Back to the saved level");
    // Tiles keep their index over all pages, so the pressed one is matched without converting.
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        if (tiles_[i].page == page_) drawTile(tiles_[i], static_cast<int>(i) == pressed_);
    drawPageControls();
}

// A button only where it leads somewhere, and the page's place between them.
void LabIndex::drawPageControls() {
    if (pageCount() < 2) return;
    render::Canvas& canvas = game().canvas();
    // pointing is 1 for right and -1 for left; it mirrors the x offsets, so the tip lies 10 from
    // the centre on that side and the base 8 on the other.
    const auto button = [&](const render::Rect& r, float pointing) {
        canvas.setColor(kCard);
        canvas.fillRect(r.left, r.top, r.right, r.bottom);
        canvas.setColor(kEdge);
        canvas.outlineRect(r.left, r.top, r.right, r.bottom);
        const float cx = (r.left + r.right) / 2.0f, cy = (r.top + r.bottom) / 2.0f;
        const Vec2 arrow[] = {{cx + 10.0f * pointing, cy}, {cx - 8.0f * pointing, cy - 12.0f},
                              {cx - 8.0f * pointing, cy + 12.0f}};
        canvas.fillConvexPolygon(arrow);
    };
    // The first page has no button back and the last none forward.
    if (page_ > 0) button(kLabPreviousPage, -1.0f);
    if (page_ + 1 < pageCount()) button(kLabNextPage, 1.0f);
    canvas.setColor(kDescription);
    canvas.setTextAlign(render::HAlign::Center, render::VAlign::Middle);
    // page_ counts from 0, hence the + 1; x = 512 is midway between the two buttons.
    canvas.drawText(512.0f, 712.0f,
                    "Page " + std::to_string(page_ + 1) + " of " + std::to_string(pageCount()));
}

}  // namespace regolith::lab
