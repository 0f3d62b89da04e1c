// Runs of the whole program as a teacher records them: the readouts as CSV, and a run's events
// recorded and replayed to the very same dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/app.h"
#include "engine/platform/input_script.h"
#include "engine/runtime/instruments/readouts.h"
#include "game/support/scene.h"
#include "game_types.h"

namespace regolith::testing {
namespace {

// Runs the program in-process through app::run and judges it by the files it leaves behind. The
// fixture gives a test a temporary folder, which also serves as the settings folder, and removes
// it afterwards. One test compares the last row of the readouts CSV with the readouts worked out
// from the dump's texts. The other plays an input script while recording it, plays the script
// again and then the recording, and wants three identical dumps. File names passed to the program
// and to the read helper must go through the same folder to meet.
class InstrumentRun : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = makeTempDir("regolith-instrument-run"); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    int run(const std::string& room, long frames, std::vector<std::string> more) {
        std::vector<std::string> args{"--headless",     "--no-pixels",
                                      "--room",         room,
                                      "--frames",       std::to_string(frames),
                                      "--content-dir",  std::string(REGOLITH_SOURCE_DIR) + "/content",
                                      "--settings-dir", dir_.string()};
        // The caller's options follow the fixed ones, so a test adds only what is special to its
        // run, such as its output files.
        args.insert(args.end(), more.begin(), more.end());
        return app::run(args, gameHooks());
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string read(const std::string& name) const {
        std::stringstream text;
        // Binary mode keeps the bytes as written, which the dump comparisons need. A file that
        // cannot be opened reads as an empty string, not as an error.
        text << std::ifstream(dir_ / name, std::ios::binary).rdbuf();
        return text.str();
    }
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before a run opens it.
    void write(const std::string& name, const std::string& text) const { std::ofstream(dir_ / name) << text; }

    std::filesystem::path dir_;
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    // A newline at the very end adds no empty line: "a\nb\n" gives two entries. The count of 601
    // rows relies on this.
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Splits one CSV line, quotes and all.
std::vector<std::string> csvCells(const std::string& line) {
    // Starts with one cell, so an empty line gives a single empty cell and a trailing comma gives
    // an empty last one.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A doubled quote inside quotes stands for one quote character and must be tested before
        // the closing quote. The line "a""b",c splits into a"b and c.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            cells.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

TEST_F(InstrumentRun, ReadoutsCsvHasARowPerFrameMatchingTheDumpsReadouts) {
    // One scene whose readouts have labels, one whose readouts are bare numbers named by place.
    for (const char* room : {"room_gas_pressure", "room_connect_vessels"}) {
        ASSERT_EQ(run(room, 600, {"--readouts", path("out.csv"), "--dump", path("dump.json")}), 0) << room;
        const std::vector<std::string> rows = lines(read("out.csv"));
        // Stops here on a short file, because rows[600] is read below without a further check.
        ASSERT_EQ(rows.size(), 601u) << room << ": a header and 600 rows";
        const std::vector<std::string> header = csvCells(rows[0]);
        const std::vector<std::string> last = csvCells(rows[600]);
        ASSERT_EQ(header.size(), last.size()) << room;
        EXPECT_EQ(header[0], "frame");
        EXPECT_EQ(last[0], "600");
        EXPECT_EQ(csvCells(rows[1])[0], "1");

        const nlohmann::json dump = nlohmann::json::parse(read("dump.json"));
        std::vector<render::DrawnText> texts;
        // The readouts are rebuilt from text and position alone; the last field is left at its
        // default.
        for (const auto& t : dump["texts"]) texts.push_back({t["text"], t["x"], t["y"], {}});
        const std::vector<runtime::Readout> readouts = runtime::readoutsOf(texts);
        ASSERT_GE(readouts.size(), 3u) << room;
        // The frame column is the one header cell that is not a readout, hence the minus one.
        ASSERT_EQ(readouts.size(), header.size() - 1) << room << ": every series shows at frame 600";
        for (const runtime::Readout& r : readouts) {
            // Columns are matched by name, so their order in the CSV may differ from the order of
            // the readouts.
            const auto column = std::find(header.begin(), header.end(), r.name);
            ASSERT_NE(column, header.end()) << room << ": " << r.name;
            // The column's offset in the header is used as the index into the last row, which
            // holds because both were found equally long. Values are compared as written, without
            // rounding.
            EXPECT_EQ(last[static_cast<std::size_t>(column - header.begin())], r.value)
                << room << ": " << r.name;
        }
    }
}

// A level room with a drawn and started shape, a liquid room and a gas room, each with presses
// and keys of every kind, slow motion and pause among them.
struct Replay {
    const char* room;
    long frames;
    // One event per line, beginning with its frame number. The same text is written out for the
    // program and parsed by the test.
    const char* script;
};

// GoogleTest finds this by its name and argument type and shows the room for a failing case
// instead of the struct's raw bytes.
void PrintTo(const Replay& r, std::ostream* os) {
    *os << r.room;
}

class RecordedRun : public InstrumentRun, public ::testing::WithParamInterface<Replay> {};

TEST_P(RecordedRun, ReplaysToTheSameDumpAsTheLiveRun) {
    const Replay& c = GetParam();
    write("in.txt", c.script);
    const std::vector<std::string> out{"--dump-particles", "--seed", "7"};
    // The extra options are taken by value, since the seed and dump options are appended to them.
    // The three runs then differ only in their input and file names.
    auto live = [&](const std::string& dump, std::vector<std::string> more) {
        more.insert(more.end(), out.begin(), out.end());
        more.insert(more.end(), {"--dump", path(dump)});
        return run(c.room, c.frames, more);
    };
    ASSERT_EQ(live("live.json", {"--input", path("in.txt"), "--record", path("rec.txt")}), 0);
    // Runs the script once more without recording. A difference here points at the run itself or
    // at the act of recording, not at the replay.
    ASSERT_EQ(live("again.json", {"--input", path("in.txt")}), 0);
    ASSERT_EQ(live("replay.json", {"--input", path("rec.txt")}), 0);
    const std::string dump = read("live.json");
    EXPECT_EQ(read("again.json"), dump) << "the same room, seed and input give the same dump";
    EXPECT_EQ(read("replay.json"), dump) << "the recording replays the run exactly";
    // Every event the run was handed, at its frame, in its order.
    const platform::InputScript scripted = platform::parseInputScript(c.script, "in.txt");
    const platform::InputScript recorded = platform::loadInputScript(path("rec.txt"));
    ASSERT_EQ(recorded.error, "");
    // Equal lengths are required first, as the loop below indexes both lists together. A mismatch
    // prints the recording.
    ASSERT_EQ(recorded.events.size(), scripted.events.size()) << read("rec.txt");
    for (std::size_t i = 0; i < scripted.events.size(); ++i) {
        // Pointer coordinates are not compared in this loop; a wrong one can show only through the
        // replay's dump.
        EXPECT_EQ(recorded.events[i].frame, scripted.events[i].frame) << i;
        EXPECT_EQ(recorded.events[i].action, scripted.events[i].action) << i;
        EXPECT_EQ(recorded.events[i].key, scripted.events[i].key) << i;
    }
}

// The scripts finish well inside their runs, the longest at frame 200 of 400. The move to 500.25,
// 555.5 puts fractions through the recording. Test names drop the leading "room_", so a room name
// must be longer than five characters.
INSTANTIATE_TEST_SUITE_P(
    Rooms, RecordedRun,
    ::testing::Values(Replay{"room_space_robot_02", 400,
                             "3 click 380 578\n5 click 460 560\n7 move 500.25 555.5\n9 click 540 550\n"
                             "11 click 620 560\n13 click 700 578\n20 click 448 712\n40 key h\n120 key h\n"
                             "150 key p\n160 key n\n170 key p\n200 click 172 708\n"},
                      Replay{"room_connect_vessels", 300,
                             "30 key q\n90 key q\n100 key p\n110 key n\n120 key p\n"},
                      Replay{"room_gas_pressure", 300,
                             "10 click 300 400\n20 right 200 200\n30 middle 210 210\n40 key h\n60 key p\n"
                             "70 key n\n71 key n\n80 key p\n"}),
    [](const ::testing::TestParamInfo<Replay>& info) { return std::string(info.param.room).substr(5); });

}  // namespace
}  // namespace regolith::testing
