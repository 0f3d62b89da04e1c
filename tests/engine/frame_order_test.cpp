// The frame loop's promises: when timers fire, the order of handlers in a frame, when room
// changes happen, and what destruction and creation in the middle of a phase do.
#include <gtest/gtest.h>

#include "engine/runtime/room.h"
#include "engine/support/test_game.h"

namespace regolith::testing {
namespace {

using runtime::Entity;

TEST(FrameOrder, TimerArmedOnCreateFiresOnFrameK) {
    for (int k : {1, 2, 5}) {
        TestGame t([k](Entity& e, const std::string& what) {
            if (what == "create") e.setTimer(3, k);
        });
        t.run(8);
        ASSERT_EQ(t.logOf("timer3").size(), 1u) << "k=" << k;
        EXPECT_EQ(t.logOf("timer3")[0].substr(0, t.logOf("timer3")[0].find(' ')), std::to_string(k));
    }
}

TEST(FrameOrder, TimerArmedOnFrameFFiresOnFPlusKWhereverArmed) {
    // Armed in a step handler on frame 4 and re-armed from its own handler.
    TestGame t([](Entity& e, const std::string& what) {
        if (what == "step" && e.room().frame() == 4) e.setTimer(0, 2);
        if (what == "timer0" && e.room().frame() == 6) e.setTimer(0, 3);
    });
    t.run(12);
    const auto fired = t.logOf("timer0");
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].substr(0, 2), "6 ");
    EXPECT_EQ(fired[1].substr(0, 2), "9 ");
}

TEST(FrameOrder, DueTimersFireByEntityThenAscendingNumber) {
    std::vector<std::string> order;
    TestGame t([&](Entity& e, const std::string& what) {
        if (what == "create" && e.typeName() == "obj_recorder") {
            e.room().create("obj_parent", 0, 0);  // a second entity, made after the recorder
            e.setTimer(7, 2);
            e.setTimer(2, 2);
        }
        if (what == "create" && e.typeName() == "obj_parent") {
            e.setTimer(0, 2);
            e.setTimer(11, 2);
        }
        if (what.rfind("timer", 0) == 0) order.push_back(e.typeName() + " " + what);
    });
    t.run(3);
    EXPECT_EQ(order, (std::vector<std::string>{"obj_recorder timer2", "obj_recorder timer7",
                                               "obj_parent timer0", "obj_parent timer11"}));
}

TEST(FrameOrder, PhasesRunTimersInputStepDraw) {
    TestGame t([](Entity& e, const std::string& what) {
        if (what == "create") e.setTimer(0, 1);
    });
    runtime::InputEvent key;
    key.kind = runtime::InputEvent::Kind::Key;
    key.key = "space";
    t.run(1, {key});
    std::vector<std::string> whats;
    for (const std::string& line : t.state().log) whats.push_back(line.substr(line.rfind(' ') + 1));
    EXPECT_EQ(whats, (std::vector<std::string>{"create", "timer0", "key:space", "step", "draw"}));
}

TEST(FrameOrder, RoomChangeTakesEffectAtTheEndOfTheFrame) {
    TestGame t([](Entity& e, const std::string& what) {
        if (what == "step" && e.room().name() == "room_a" && e.room().frame() == 3) e.game().gotoNext();
    });
    t.run(3);
    // The asking frame still draws in the old room; the new room is built at its end, frame 0.
    EXPECT_EQ(t.logOf("draw").back().substr(0, 9), "3 room_a ");
    EXPECT_EQ(t.game().room().name(), "room_b");
    EXPECT_EQ(t.game().room().frame(), 0);
    t.run(1);
    EXPECT_EQ(t.game().room().frame(), 1);
    EXPECT_EQ(t.game().frame(), 4);
}

TEST(FrameOrder, RoomStepsStopAtTheEnds) {
    TestGame t;
    t.game().gotoPrevious();  // the first room has no previous one
    t.run(1);
    EXPECT_EQ(t.game().room().name(), "room_a");
    t.game().gotoRoom(1);
    t.run(1);
    t.game().gotoNext();  // nor the last a next one
    t.run(1);
    EXPECT_EQ(t.game().room().name(), "room_b");
    EXPECT_TRUE(t.game().isLastRoom());
    t.game().restartRoom();
    t.run(1);
    EXPECT_EQ(t.game().room().frame(), 0);
}

TEST(FrameOrder, DestroyedDuringIterationSkipsItsLaterHandlersAndLeavesSafely) {
    TestGame t([](Entity& e, const std::string& what) {
        if (what == "create" && e.typeName() == "obj_recorder") {
            e.room().create("obj_parent", 0, 0);
            e.room().create("obj_child", 0, 0);
        }
        // On frame 2 the recorder destroys every parent (the child too) before their step runs,
        // and makes a new one whose step waits for the next frame.
        if (what == "step" && e.typeName() == "obj_recorder" && e.room().frame() == 2) {
            for (Entity* p : e.room().every("obj_parent")) p->destroy();
            e.room().create("obj_parent", 0, 0);
        }
    });
    t.run(3);
    int frame2Steps = 0;
    for (const auto& line : t.logOf("step"))
        if (line.rfind("2 ", 0) == 0) ++frame2Steps;
    EXPECT_EQ(frame2Steps, 1);  // only the recorder's
    EXPECT_EQ(t.logOf("destroy").size(), 2u);
    EXPECT_EQ(t.game().room().count("obj_parent"), 1);
}

TEST(TypeHierarchy, EveryAndFirstIncludeDerivedTypes) {
    TestGame t([](Entity& e, const std::string& what) {
        if (what == "create" && e.typeName() == "obj_recorder") {
            e.room().create("obj_grandchild", 1, 0);
            e.room().create("obj_parent", 2, 0);
            e.room().create("obj_child", 3, 0);
        }
    });
    runtime::Room& room = t.game().room();
    EXPECT_EQ(room.count("obj_parent"), 3);
    EXPECT_EQ(room.count("obj_child"), 2);
    EXPECT_EQ(room.count("obj_grandchild"), 1);
    EXPECT_EQ(room.first("obj_parent")->typeName(), "obj_grandchild");  // the oldest
    EXPECT_EQ(room.first("obj_child")->x, 1.0f);
    EXPECT_EQ(room.count("obj_unknown"), 0);
    EXPECT_EQ(room.first("obj_unknown"), nullptr);
    std::vector<float> xs;
    for (Entity* e : room.every("obj_parent")) xs.push_back(e->x);
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3}));
    room.first("obj_parent")->destroy();
    EXPECT_EQ(room.first("obj_parent")->x, 2.0f);
}

TEST(PointerInput, PressReachesEntitiesWhoseMaskIsUnderThePointer) {
    // A 40 x 20 square with origin (20, 10) at (500, 300), turned 90 degrees and doubled in x:
    // on screen it spans x 490..510, y 260..340.
    TestGame t([](Entity& e, const std::string& what) {
        if (what == "create" && e.typeName() == "obj_recorder") {
            Entity* s = e.room().create("obj_square", 500, 300);
            s->imageAngle = 90;
            s->xscale = 2;
            s->visible = false;  // invisible entities still take presses
        }
    });
    struct Case {
        float x, y;
        bool hits;
    };
    for (const Case c : {Case{500, 300, true}, Case{491, 262, true}, Case{509, 338, true},
                         Case{488, 300, false}, Case{500, 342, false}, Case{530, 300, false}}) {
        const auto before = t.logOf("press").size();
        runtime::InputEvent press;
        press.kind = runtime::InputEvent::Kind::Press;
        press.x = c.x;
        press.y = c.y;
        press.hasPosition = true;
        runtime::InputEvent release = press;
        release.kind = runtime::InputEvent::Kind::Release;
        t.run(1, {press, release});
        EXPECT_EQ(t.logOf("press").size() - before, c.hits ? 1u : 0u) << c.x << "," << c.y;
    }
    // Presses and releases anywhere reach everyone, hit or not.
    EXPECT_EQ(t.logOf("gpress").size(), 12u);
    EXPECT_EQ(t.logOf("grelease").size(), 12u);
}

// From the window the field's edge, from a script (room pixels) the room's; here both are 1024 x 768.
TEST(PointerInput, APointerBeyondTheFieldActsAtItsEdge) {
    TestGame t;
    struct Case {
        float x, y, expectedX, expectedY;
    };
    for (const bool inRoomPixels : {false, true})
        for (const Case c : {Case{1e5f, 300, 1024, 300}, Case{-50, -1e6f, 0, 0}, Case{400, 900, 400, 768},
                             Case{512, 384, 512, 384}}) {
            runtime::InputEvent move;
            move.kind = runtime::InputEvent::Kind::Move;
            move.x = c.x;
            move.y = c.y;
            move.hasPosition = true;
            move.inRoomPixels = inRoomPixels;
            t.run(1, {move});
            EXPECT_EQ(t.game().pointer().x, c.expectedX) << c.x << (inRoomPixels ? " from a script" : "");
            EXPECT_EQ(t.game().pointer().y, c.expectedY) << c.y << (inRoomPixels ? " from a script" : "");
        }
}

}  // namespace
}  // namespace regolith::testing
