#include "engine/app/dump.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/runtime/game.h"

namespace regolith::app {

namespace {

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end());
    if (values.size() % 2 == 1) return *mid;
    const double upper = *mid;
    return (upper + *std::max_element(values.begin(), mid)) / 2.0;
}

nlohmann::json entityJson(const runtime::Entity& e) {
    return {{"id", e.id()},
            {"type", e.typeName()},
            {"x", e.x},
            {"y", e.y},
            {"rotation", e.rotation()},
            {"image_index", e.frame()},
            {"visible", e.visible},
            {"frozen", e.frozen()},
            {"depth", e.depth}};
}

}  // namespace

nlohmann::json makeDump(const runtime::Game& game, bool withTiming) {
    const runtime::Room& room = game.room();
    nlohmann::json dump;
    dump["frame"] = game.frame();
    dump["room"] = room.name();
    dump["room_index"] = room.index();
    dump["room_frame"] = room.frame();
    dump["globals"] = game.state().dump();
    nlohmann::json entities = nlohmann::json::array();
    for (const runtime::Entity* e : room.entities())
        if (e->alive()) entities.push_back(entityJson(*e));
    dump["entities"] = std::move(entities);
    nlohmann::json texts = nlohmann::json::array();
    for (const render::DrawnText& t : game.canvas().drawnTexts())
        texts.push_back(
            {{"text", t.text}, {"x", t.x}, {"y", t.y}, {"color", {t.color.r, t.color.g, t.color.b}}});
    dump["texts"] = std::move(texts);
    dump["messages"] = game.messages().shown();
    dump["particles"] = room.particles().count();
    if (withTiming) {
        nlohmann::json timing = nlohmann::json::object();
        for (const auto& [phase, times] : game.profile().milliseconds) timing[phase] = median(times);
        dump["timing"] = std::move(timing);
    }
    return dump;
}

}  // namespace regolith::app
