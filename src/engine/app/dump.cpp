/*
 * Gathers the state of the game into one JSON object: frame counters and globals, then the room's
 * entities, the texts drawn, the messages and the particles. It only reads from the game and
 * returns the object, leaving the writing to the caller. The particle list and the timings are
 * added only on request, so their keys are absent otherwise.
 */
#include "engine/app/dump.h"

#include "engine/render/canvas.h"
#include "engine/runtime/game.h"

namespace regolith::app {

namespace {

nlohmann::json entityJson(const runtime::Entity& e) {
    // A braced list whose elements are all pairs starting with a string becomes a JSON object.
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

nlohmann::json particleList(const fluid::ParticleSystem& particles) {
    // Made an array explicitly, so that a room without particles gives [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const int id : particles.liveIds()) {
        const fluid::ParticleState p = particles.particle(id);
        list.push_back(
            {{"id", id}, {"x", p.x}, {"y", p.y}, {"vx", p.vx}, {"vy", p.vy}, {"flags", particles.flags(id)}});
    }
    return list;
}

}  // namespace

nlohmann::json makeDump(const runtime::Game& game, const DumpContents& contents) {
    const runtime::Room& room = game.room();
    nlohmann::json dump;
    dump["frame"] = game.frame();
    dump["room"] = room.name();
    dump["room_index"] = room.index();
    dump["room_frame"] = room.frame();
    dump["globals"] = game.state().dump();
    nlohmann::json entities = nlohmann::json::array();
    // The room's list can still hold entities that are no longer alive; they are left out.
    for (const runtime::Entity* e : room.entities())
        if (e->alive()) entities.push_back(entityJson(*e));
    dump["entities"] = std::move(entities);
    nlohmann::json texts = nlohmann::json::array();
    // Three bare numbers do not form pairs, so the colour becomes an array such as [255, 0, 0].
    for (const render::DrawnText& t : game.canvas().drawnTexts())
        texts.push_back(
            {{"text", t.text}, {"x", t.x}, {"y", t.y}, {"color", {t.color.r, t.color.g, t.color.b}}});
    dump["texts"] = std::move(texts);
    dump["messages"] = game.messages().shown();
    // The count is there even when the list is not asked for.
    dump["particles"] = room.particles().count();
    if (contents.particles) dump["particle_list"] = particleList(room.particles());
    if (contents.timing) {
        nlohmann::json timing = nlohmann::json::object();
        for (const auto& [phase, times] : game.profile().phases()) timing[phase] = times.median();
        dump["timing"] = std::move(timing);
    }
    return dump;
}

}  // namespace regolith::app
