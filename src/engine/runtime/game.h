#pragma once
// The Game: content, the room order, the current room visit, the frame loop and the services that
// entities use (canvas, assets, random, message box, settings). One frame runs in this order:
//   1. timers count down and the due ones fire (creation order, ascending timer number);
//   2. input: press on the entities under the pointer, press / release anywhere, right, middle, keys;
//   3. every-frame handlers; the physics world steps, the fluid with it; contact handlers;
//   4. draw handlers by depth (larger first), then effects;
//   5. a room change asked for during the frame takes effect.
// Before all of it the instruments take their own keys and presses and may hold the room still
// (pause, slow motion): then only the overlay is drawn, over the room's last frame.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/manifests.h"
#include "engine/content/room_map.h"
#include "engine/platform/message_box.h"
#include "engine/platform/random.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/frame_profile.h"
#include "engine/runtime/game_state.h"
#include "engine/runtime/input.h"
#include "engine/runtime/instruments/instruments.h"
#include "engine/runtime/room.h"
#include "engine/runtime/type_registry.h"

namespace regolith::render {
class Canvas;
class Effects;
}  // namespace regolith::render

namespace regolith::runtime {

// The game's own check of a room's map, run for every room of the order when the game starts;
// it throws ContentError naming the room's file for a fault.
class Game;
using RoomCheck = std::function<void(const Game& game, const content::RoomMap& map, int index)>;

struct GameOptions {
    std::filesystem::path contentDir;
    std::filesystem::path settingsDir;
    std::uint64_t seed = 1;
    bool interactive = false;  // a window and a person: message boxes wait
    RoomCheck checkRoom;       // may be empty
    bool profile = false;      // time the phases of every frame
    // Draw the instruments' overlay every frame, for a window; headless runs leave it to the end
    // (drawOverlay), since it costs a pass over the whole field.
    bool showOverlay = false;
};

class Game {
  public:
    // `canvas` draws the frames; it may be in a no-pixels mode but must outlive the game.
    Game(GameOptions options, TypeRegistry types, std::unique_ptr<GameState> state, render::Canvas& canvas);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // ---- the room order ----
    int roomCount() const { return static_cast<int>(manifests_.roomOrder.size()); }
    int roomIndex(const std::string& name) const;  // -1 when not in the order
    const std::string& roomName(int index) const { return manifests_.roomOrder.at(index); }
    bool isFirstRoom() const { return room_ && room_->index() == 0; }
    bool isLastRoom() const { return room_ && room_->index() == roomCount() - 1; }

    // The map of a room of the order; every one was loaded and checked when the game started.
    const content::RoomMap& roomMap(int index) const { return roomMaps_.at(static_cast<std::size_t>(index)); }

    // Builds the room at once (before the first frame); throws ContentError for bad content.
    void start(int roomIndex);

    // ---- room changes: take effect at the end of the frame ----
    void gotoRoom(int index);
    void gotoNext();
    void gotoPrevious();
    void restartRoom();
    void endProgram() { ended_ = true; }
    bool ended() const { return ended_; }

    // ---- the frame ----
    void runFrame(const std::vector<InputEvent>& events);
    long frame() const { return frame_; }  // frames run since the start, across rooms, paused ones too
    Room& room() { return *room_; }
    const Room& room() const { return *room_; }
    const Pointer& pointer() const { return pointer_; }
    const Instruments& instruments() const { return instruments_; }
    // Draws the overlay over the last frame for the window and screenshots, until the next frame.
    void drawOverlay();

    // ---- services ----
    GameState& state() { return *state_; }
    const GameState& state() const { return *state_; }
    const TypeRegistry& types() const { return types_; }
    const content::Manifests& manifests() const { return manifests_; }
    const content::PathAssets& paths() const { return paths_; }
    Assets& assets() { return *assets_; }
    render::Canvas& canvas() { return canvas_; }
    const render::Canvas& canvas() const { return canvas_; }
    render::Effects& effects() { return *effects_; }
    platform::Random& random() { return random_; }
    platform::MessageBox& messages() { return messages_; }
    const platform::MessageBox& messages() const { return messages_; }
    std::filesystem::path settingsFile(const std::string& name) const { return options_.settingsDir / name; }

    // ---- telling the player ----
    // Something the player must know: shown in the platform's message box (only recorded when
    // headless) and printed on standard error. The run goes on.
    void tellPlayer(const std::string& text);
    // Something the player asked for failed (a save): told as above, and the run exits with code 1.
    // With nobody to read the message, a headless run ends after this frame.
    void reportFailure(const std::string& text);
    bool failed() const { return failed_; }
    const FrameProfile& profile() const { return profile_; }
    EntityId nextEntityId() { return ++lastEntityId_; }

  private:
    void buildRoom(int index);
    void runTimers();
    void deliverInput(const std::vector<InputEvent>& events);
    void runSteps();
    void draw();
    void runRoomFrame(const std::vector<InputEvent>& events);
    void record(const char* phase, std::chrono::steady_clock::time_point since);

    GameOptions options_;
    TypeRegistry types_;
    content::Manifests manifests_;
    content::PathAssets paths_;
    std::vector<content::RoomMap> roomMaps_;  // by position in the order
    std::unique_ptr<GameState> state_;
    render::Canvas& canvas_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<render::Effects> effects_;
    platform::Random random_;
    platform::MessageBox messages_;
    std::unique_ptr<Room> room_;
    std::optional<int> pendingRoom_;
    bool ended_ = false;
    bool failed_ = false;
    long frame_ = 0;
    EntityId lastEntityId_ = 0;
    Pointer pointer_;
    std::vector<Entity*> drawOrder_;
    FrameProfile profile_;
    Instruments instruments_;
    std::vector<InputEvent> roomEvents_;
};

}  // namespace regolith::runtime
