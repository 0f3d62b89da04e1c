/*
 * Shows one placed line of text and checks such lines for a whole room. checkLevelHints works from
 * the room map alone, while each LevelHint reads the same property when it is created and draws
 * its own copy from then on.
 */
#include "level/flow/level_hint.h"

#include "core/placed_properties.h"
#include "engine/render/canvas.h"
#include "engine/runtime/game.h"

namespace regolith::level {

namespace {
constexpr std::string_view kTextProperty = "text";
}

void LevelHint::onCreate() {
    const auto it = properties().find(std::string(kTextProperty));
    // A value that is absent or not a string leaves text_ empty, and onDraw then passes on an
    // empty line.
    if (it != properties().end() && it->is_string()) text_ = it->get<std::string>();
}

void LevelHint::onDraw() {
    render::Canvas& canvas = game().canvas();
    canvas.setFont(&game().assets().font("default"));
    canvas.setTextAlign(render::HAlign::Center, render::VAlign::Middle);
    canvas.setColor({255, 160, 64});
    canvas.setAlpha(1.0f);
    canvas.drawText(static_cast<float>(x), static_cast<float>(y), text_);
    // The alignment stays set on the canvas, so it is put back here: the level readout sets none
    // of its own and would otherwise be centred on its position.
    canvas.setTextAlign(render::HAlign::Left, render::VAlign::Top);
}

void checkLevelHints(const content::RoomMap& map) {
    for (const content::PlacedEntity& placed : map.entities) {
        if (placed.type != kLevelHintType.name()) continue;
        const core::PlacedProperties props(map, placed);
        const std::string text = props.text(kTextProperty, "");
        if (text.empty()) props.fail(kTextProperty, "is missing: the line of hint to show");
        if (text.find('\n') != std::string::npos) props.fail(kTextProperty, "must be one line");
        // The limit itself is allowed: 110 passes and 111 fails.
        if (text.size() > kLevelHintMaxLength)
            props.fail(kTextProperty, "is " + std::to_string(text.size()) + " characters long, more than " +
                                          std::to_string(kLevelHintMaxLength));
    }
}

}  // namespace regolith::level
