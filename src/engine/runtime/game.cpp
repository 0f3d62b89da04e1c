/*
 * Owns the loaded content and the current room, and drives both one frame at a time. A room frame
 * runs timers, input, steps and physics, then drawing, with a sweep of the room after the phases
 * that call entity handlers. Handlers may create or destroy entities, so those loops walk a copy
 * of the entity list and test alive() before a call; this relies on a destroyed entity staying in
 * memory until the sweep. Room changes are only noted when asked for and carried out at the end of
 * the frame, when no handler of the old room is running.
 */
#include "engine/runtime/game.h"

#include <algorithm>
#include <iostream>

#include "engine/content/content_error.h"
#include "engine/render/canvas.h"
#include "engine/render/effects.h"

namespace regolith::runtime {

using Clock = std::chrono::steady_clock;

Game::Game(GameOptions options, TypeRegistry types, std::unique_ptr<GameState> state, render::Canvas& canvas)
    : options_(std::move(options)),
      types_(std::move(types)),
      manifests_(content::loadManifests(options_.contentDir)),
      paths_(content::loadPathFolder(options_.contentDir / "paths")),
      state_(std::move(state)),
      canvas_(canvas),
      assets_(std::make_unique<Assets>(manifests_)),
      effects_(std::make_unique<render::Effects>()),
      random_(options_.seed),
      messages_(options_.interactive) {
    types_.bind(manifests_, (options_.contentDir / "types").string());
    // Every room is read and checked now, so that a fault in any of them stops the game at start
    // rather than when the player first walks in.
    for (const std::string& name : manifests_.roomOrder) {
        // Maps are added in roomOrder, so a room's index is the same in both lists.
        roomMaps_.push_back(content::loadRoomMap(options_.contentDir / "rooms" / (name + ".tmj"), name));
        const content::RoomMap& map = roomMaps_.back();
        if (!map.view.follow.empty() && types_.find(map.view.follow) == nullptr)
            throw content::ContentError(map.file.string() + ": map property 'view_follow' names '" +
                                        map.view.follow + "', which is no entity type");
    }
    // The check gets the game itself, so it runs only after the types are bound and the maps are
    // loaded.
    if (options_.checkRoom)
        for (int i = 0; i < roomCount(); ++i)
            options_.checkRoom(*this, roomMaps_[static_cast<std::size_t>(i)], i);
}

// The room goes first: its entities may still reach services of the game while they go.
Game::~Game() {
    // Left to the compiler, members would go in reverse order of declaration, which need not put
    // the room first.
    room_.reset();
}

// Gives -1 for an unknown name, which gotoRoom ignores.
int Game::roomIndex(const std::string& name) const {
    auto it = std::find(manifests_.roomOrder.begin(), manifests_.roomOrder.end(), name);
    return it == manifests_.roomOrder.end() ? -1 : static_cast<int>(it - manifests_.roomOrder.begin());
}

// Builds the room at once and does not check the index, unlike gotoRoom. It has to come before the
// first runFrame, which throws without a room.
void Game::start(int index) {
    buildRoom(index);
}

// The last valid request in a frame wins; an index out of range leaves an earlier request
// standing.
void Game::gotoRoom(int index) {
    if (index >= 0 && index < roomCount()) pendingRoom_ = index;
}
// Counts from the room now running, not from a pending one: two calls in room 2 still lead to room
// 3.
void Game::gotoNext() {
    if (room_ && !isLastRoom()) pendingRoom_ = room_->index() + 1;
}
void Game::gotoPrevious() {
    if (room_ && !isFirstRoom()) pendingRoom_ = room_->index() - 1;
}
void Game::restartRoom() {
    if (room_) pendingRoom_ = room_->index();
}

void Game::tellPlayer(const std::string& text) {
    std::cerr << "regolith: " << text << '\n';
    messages_.show(text);
}

// Unlike tellPlayer, this marks the run as failed, and without a player to read the message it
// also ends the game.
void Game::reportFailure(const std::string& text) {
    std::cerr << "regolith: " << text << '\n';
    messages_.show(text, platform::MessageBox::Kind::Error);
    failed_ = true;
    if (!options_.interactive) ended_ = true;
}

void Game::buildRoom(int index) {
    // The old room is released before the new one is made; assigning straight away would build the
    // second while the first still exists. Effects are cleared so that none carry over.
    room_.reset();
    effects_->clear();
    room_ = std::make_unique<Room>(*this, roomMap(index), index);
    // Placing the entities is a step of its own because room_ must already hold the new room for
    // code that reaches it through the game.
    room_->placeMapEntities();
    room_->sweep();
    room_->followView();
}

void Game::record(const char* phase, Clock::time_point since) {
    if (options_.profile)
        profile_.add(phase, std::chrono::duration<double, std::milli>(Clock::now() - since).count());
}

void Game::runFrame(const std::vector<InputEvent>& events) {
    if (!room_) throw content::ContentError("the game was not started in a room");
    const auto frameStart = Clock::now();
    ++frame_;
    // When beginFrame returns false the room stands still for this call, but the overlay and a
    // pending room change are still handled.
    if (instruments_.beginFrame(events, roomEvents_)) runRoomFrame(roomEvents_);

    if (options_.showOverlay) {
        const auto t = Clock::now();
        drawOverlay();
        record("overlay", t);
    }

    if (pendingRoom_ && !ended_) {
        const int next = *pendingRoom_;
        // Cleared before building, so that a request made while the new room is being set up
        // survives and is carried out at the end of the next frame.
        pendingRoom_.reset();
        buildRoom(next);
        instruments_.roomChanged();
    }
    // This time includes the overlay and the building of a new room, if there was one.
    record("frame", frameStart);
}

void Game::runRoomFrame(const std::vector<InputEvent>& events) {
    room_->beginFrame();

    auto t = Clock::now();
    runTimers();
    // Swept before input, so that entities destroyed by a timer are cleared away before events are
    // handed out.
    room_->sweep();
    record("timers", t);

    t = Clock::now();
    deliverInput(events);
    room_->sweep();
    record("input", t);

    t = Clock::now();
    runSteps();
    // The step time contains the physics and fluid times, which runSteps also records separately,
    // so the phases do not add up to the frame.
    record("step", t);

    t = Clock::now();
    draw();
    instruments_.roomDrew(canvas_.drawnTexts(), room_->view().x, room_->view().y);
    record("draw", t);
}

void Game::drawOverlay() {
    instruments_.drawOverlay(canvas_);
}

void Game::runTimers() {
    // Count every timer down first, then fire: a timer armed while others fire starts counting
    // next frame, wherever it was armed.
    const std::vector<Entity*> entities = room_->entities();
    for (Entity* e : entities)
        for (int& timer : e->timers_)
            if (timer > 0) --timer;
    for (Entity* e : entities)
        for (int n = 0; n < kTimerCount && e->alive(); ++n)
            if (e->timers_[n] == 0) {
                // Switched off before the call so that onTimer can arm the same timer again; doing
                // it afterwards would wipe the new value. A timer armed for 3 during a step reads
                // 2, 1, 0 in the next three frames and fires in the third.
                e->timers_[n] = -1;
                e->onTimer(n);
            }
}

void Game::deliverInput(const std::vector<InputEvent>& events) {
    auto everyone = [this](auto&& handler) {
        // The list is copied anew for each broadcast, and alive() is tested per call because an
        // earlier handler may have destroyed a later entity.
        const std::vector<Entity*> entities = room_->entities();
        for (Entity* e : entities)
            if (e->alive()) handler(*e);
    };
    for (const InputEvent& event : events) {
        // An event without a position acts where the pointer last was.
        if (event.hasPosition) {
            // A pointer beyond the field (a drag out of the window) acts at the field's edge; a
            // script's position, in room pixels, at the room's edge.
            const content::View& view = room_->view();
            if (event.inRoomPixels) {
                pointer_.x = std::clamp(event.x, 0.0f, static_cast<float>(room_->map().width));
                pointer_.y = std::clamp(event.y, 0.0f, static_cast<float>(room_->map().height));
            } else {
                // Clamped in view coordinates first, then moved into the room: with the view at
                // 100 and 320 wide, 350 becomes 320 + 100 = 420 and -5 becomes 100.
                pointer_.x = std::clamp(event.x, 0.0f, view.width) + view.x;
                pointer_.y = std::clamp(event.y, 0.0f, view.height) + view.y;
            }
        }
        switch (event.kind) {
            case InputEvent::Kind::Move:
                break;
            case InputEvent::Kind::Press:
                // Set before the handlers run, so that they already see the button as held. The
                // entities under the pointer hear of the press before the global handlers do.
                pointer_.leftHeld = true;
                for (Entity* e : room_->entitiesAt({pointer_.x, pointer_.y}))
                    if (e->alive()) e->onPress();
                everyone([](Entity& e) { e.onGlobalPress(); });
                break;
            case InputEvent::Kind::Release:
                pointer_.leftHeld = false;
                everyone([](Entity& e) { e.onGlobalRelease(); });
                break;
            case InputEvent::Kind::Right:
                everyone([](Entity& e) { e.onGlobalRightPress(); });
                break;
            case InputEvent::Kind::Middle:
                everyone([](Entity& e) { e.onGlobalMiddlePress(); });
                break;
            case InputEvent::Kind::Key:
                everyone([&](Entity& e) { e.onKeyPress(event.key); });
                break;
        }
    }
}

void Game::runSteps() {
    {
        const std::vector<Entity*> entities = room_->entities();
        for (Entity* e : entities)
            if (e->alive()) e->onStep();
    }
    room_->sweep();

    auto t = Clock::now();
    room_->stepBodies();
    record("physics", t);
    t = Clock::now();
    room_->stepFluid();
    record("fluid", t);
    room_->followBodies();

    // No handler runs in this loop, so the list needs no copy.
    for (Entity* e : room_->entities()) {
        if (e->sprite() == nullptr || e->imageSpeed == 0.0f) continue;
        const float n = static_cast<float>(e->sprite()->frames);
        e->imageIndex += e->imageSpeed;
        // Wraps by whole turns in either direction: with 4 frames, 4.5 becomes 0.5 and -0.5
        // becomes 3.5. The fraction is kept, so speeds below 1 advance evenly.
        if (e->imageIndex >= n || e->imageIndex < 0.0f) e->imageIndex -= n * std::floor(e->imageIndex / n);
    }

    for (const physics::ContactPair& pair : room_->world().touchingPairs()) {
        // Bodies carry their entity's id rather than a pointer, and a pair is passed over when
        // either id finds no entity.
        Entity* a = room_->find(static_cast<EntityId>(pair.ownerA));
        Entity* b = room_->find(static_cast<EntityId>(pair.ownerB));
        if (a == nullptr || b == nullptr) continue;
        a->onContact(*b);
        // The first handler may destroy either entity, in which case the second is not told of the
        // contact.
        if (a->alive() && b->alive()) b->onContact(*a);
    }
    room_->sweep();
}

void Game::draw() {
    canvas_.beginFrame();
    const auto& bg = room_->map().background;
    canvas_.clear({bg[0], bg[1], bg[2]}, 1.0f);
    // The view is placed after the steps, so it follows this frame's positions, and before the
    // offset is read from it.
    room_->followView();
    canvas_.setViewOffset(room_->view().x, room_->view().y);
    drawOrder_.assign(room_->entities().begin(), room_->entities().end());
    // Larger depths are drawn first and end up underneath: 10 lies below -5. The sort is stable,
    // so entities of equal depth keep their list order from frame to frame instead of flickering.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [](Entity* a, Entity* b) { return a->depth > b->depth; });
    for (Entity* e : drawOrder_)
        if (e->alive() && e->visible) {
            // Reset for each entity, so that canvas state changed in one onDraw does not reach the
            // next.
            canvas_.resetState();
            e->onDraw();
        }
    canvas_.resetState();
    effects_->update();
    // Effects come after the entities and so lie over them, still under the room's view offset.
    // The offset is then set to zero, which leaves the overlay in screen coordinates.
    effects_->draw(canvas_);
    canvas_.setViewOffset(0, 0);
    // onDraw may destroy entities too. The pointers left in drawOrder_ may be stale after this and
    // must not be used until the next draw fills it again.
    room_->sweep();
}

}  // namespace regolith::runtime
