#include "engine/platform/settings_store.h"

#include <gtest/gtest.h>

#include <fstream>

namespace regolith::platform {
namespace {

class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("regolith-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path file() const { return dir_ / "game_progress_setting.ini"; }
    void writeFile(const std::string& text) const { std::ofstream(file()) << text; }
    double read() const {
        SettingsStore store(file());
        return store.readNumber("Settings", "global.progress_counter", 1);
    }
    std::filesystem::path dir_;
};

TEST_F(SettingsStoreTest, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(read(), 1);
    writeFile("[Other]\nglobal.progress_counter = 7\n");
    EXPECT_EQ(read(), 1);
    writeFile("[Settings]\nsomething.else = 7\n");
    EXPECT_EQ(read(), 1);
}

TEST_F(SettingsStoreTest, ValuesThatAreNotNumbersGiveTheDefault) {
    for (const char* value : {"seven", "", "7abc", "nan", "inf"}) {
        writeFile(std::string("[Settings]\nglobal.progress_counter = ") + value + "\n");
        EXPECT_EQ(read(), 1) << value;
    }
}

TEST_F(SettingsStoreTest, AWrittenNumberReadsBackTheSame) {
    for (double value : {0.0, 7.0, 21.0, -3.0, 2.5, 1e-7}) {
        {
            SettingsStore store(file());
            store.writeNumber("Settings", "global.progress_counter", value);
            ASSERT_TRUE(store.close());
        }
        EXPECT_EQ(read(), value);
    }
    std::ifstream in(file());
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("global.progress_counter"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".tmp"));
}

TEST_F(SettingsStoreTest, WritingKeepsTheRestOfTheFile) {
    writeFile("[Settings]\nglobal.progress_counter = 3\n[Other]\nkeep = 1\n");
    {
        SettingsStore store(file());
        store.writeNumber("Settings", "global.progress_counter", 4);
        ASSERT_TRUE(store.close());
    }
    EXPECT_EQ(read(), 4);
    SettingsStore other(file());
    EXPECT_EQ(other.readNumber("Other", "keep", 0), 1);
}

TEST_F(SettingsStoreTest, AFailedWriteLeavesTheOldFileWhole) {
    writeFile("[Settings]\nglobal.progress_counter = 3\n");
    // A folder where the temporary file would go makes the write fail, whoever runs the test.
    std::filesystem::create_directory(file().string() + ".tmp");
    SettingsStore store(file());
    store.writeNumber("Settings", "global.progress_counter", 9);
    EXPECT_FALSE(store.close());
    EXPECT_EQ(read(), 3);
}

TEST(SpellNumber, WholeNumbersHaveNoDecimals) {
    EXPECT_EQ(spellNumber(5), "5");
    EXPECT_EQ(spellNumber(-2), "-2");
    EXPECT_EQ(std::stod(spellNumber(0.1)), 0.1);
}

TEST(SpellNumber, FractionsTakeTheShortestTextThatReadsBack) {
    EXPECT_EQ(spellNumber(0.1), "0.1");
    EXPECT_EQ(spellNumber(2.5), "2.5");
    for (const double v : {1.0 / 3.0, -2.0 / 7.0, 1e-300, 1.7976931348623157e308, 123456.789})
        EXPECT_EQ(std::stod(spellNumber(v)), v) << spellNumber(v);
}

}  // namespace
}  // namespace regolith::platform
