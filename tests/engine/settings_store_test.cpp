/*
 * Checks a store that keeps numbers in an INI file, working on real files in a folder made for
 * each test. Most tests put something on disk and then go through read() or save(), each of which
 * opens a store of its own, so they see what reached the disk and not what an instance remembers.
 * Failures come from real conditions such as a size limit, missing permissions or a folder in the
 * file's place. Two parameterised suites run one check over a table of such places, and the last
 * tests cover the text form of numbers.
 */
#include "engine/platform/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/support/file_size_limit.h"

namespace regolith::platform {
namespace {

// Reads in binary, so a byte order mark or a line ending shows up unchanged. A file that cannot be
// opened gives an empty string.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep apart runs that share the temporary folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("regolith-settings-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, and leftovers of a killed run would show up in
        // othersInFolder().
        std::filesystem::remove_all(dir_);
        // A parameterised test's name holds a slash, as in
        // "IsReportedWithItsReason/FolderThatIsAFile", so the path can be two levels deep and
        // needs the plural call.
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path file() const { return dir_ / "game_progress_setting.ini"; }
    void writeFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    // The default here is 1, so a test that wants to prove a stored value was read must store some
    // other number.
    double read() const {
        SettingsStore store(file());
        return store.readNumber("Settings", "global.progress_counter", 1);
    }
    // Success or failure is known only from close(), so its outcome is what the tests look at.
    SaveOutcome save(double value) const {
        SettingsStore store(file());
        store.writeNumber("Settings", "global.progress_counter", value);
        return store.close();
    }
    // Names in the folder besides the settings file: temporary or set-aside files.
    std::vector<std::string> othersInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            if (entry.path() != file()) names.push_back(entry.path().filename().string());
        // Directory iteration has no set order; sorting lets tests compare with a literal list.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::filesystem::path dir_;
};

TEST_F(SettingsStoreTest, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(read(), 1);
    // A file that does not exist is no problem to report, unlike the unreadable places further
    // down.
    EXPECT_TRUE(SettingsStore(file()).readProblem().empty());
    writeFile("[Other]\nglobal.progress_counter = 7\n");
    EXPECT_EQ(read(), 1);
    writeFile("[Settings]\nsomething.else = 7\n");
    EXPECT_EQ(read(), 1);
}

TEST_F(SettingsStoreTest, ValuesThatAreNotNumbersGiveTheDefault) {
    // Each value tempts a lenient parser: "7abc" starts with a valid number, "nan" and "inf" are
    // spellings strtod accepts, and "1e400" is beyond the range of a double.
    for (const char* value : {"seven", "", "7abc", "nan", "inf", "1e400"}) {
        writeFile(std::string("[Settings]\nglobal.progress_counter = ") + value + "\n");
        EXPECT_EQ(read(), 1) << value;
    }
}

TEST_F(SettingsStoreTest, AWrittenNumberReadsBackTheSame) {
    // All values go through the same file, so each save after the first also replaces an existing
    // entry. The comparison is exact: 1e-7 printed with six fixed decimals would come back as 0.
    for (double value : {0.0, 7.0, 21.0, -3.0, 2.5, 1e-7}) {
        ASSERT_TRUE(save(value).saved);
        EXPECT_EQ(read(), value);
    }
    const std::string text = contentOf(file());
    EXPECT_NE(text.find("global.progress_counter"), std::string::npos);
    EXPECT_TRUE(othersInFolder().empty()) << "a temporary file was left behind";
}

TEST_F(SettingsStoreTest, TheFileStartsWithItsSectionNotAByteOrderMark) {
    ASSERT_TRUE(save(4).saved);
    // Searching backwards from position 0 can match only at the very start, so any byte before the
    // section gives npos.
    EXPECT_EQ(contentOf(file()).rfind("[Settings]", 0), 0u) << contentOf(file());
}

TEST_F(SettingsStoreTest, WritingKeepsTheRestOfTheFile) {
    writeFile("[Settings]\nglobal.progress_counter = 3\n[Other]\nkeep = 1\n");
    ASSERT_TRUE(save(4).saved);
    EXPECT_EQ(read(), 4);
    SettingsStore other(file());
    // The default is 0 here, so a 1 can only come from the kept entry.
    EXPECT_EQ(other.readNumber("Other", "keep", 0), 1);
}

TEST_F(SettingsStoreTest, AWriteCutShortKeepsTheOldFileWholeAndSaysWhy) {
    writeFile("[Settings]\nglobal.progress_counter = 3\n");
    SaveOutcome outcome;
    {
        // Ten bytes hold just "[Settings]", so the write is cut before the key. The inner scope
        // lifts the limit again before the checks run.
        testing::FileSizeLimit limit(10);
        outcome = save(9);
    }
    EXPECT_FALSE(outcome.saved);
    EXPECT_NE(outcome.problem.find("File too large"), std::string::npos) << outcome.problem;
    EXPECT_EQ(read(), 3);
    EXPECT_TRUE(othersInFolder().empty()) << "the temporary file was left behind";
}

// A place where saving must fail: make builds the obstacle inside the test's folder and returns
// the path to save to, and reason is text that the reported problem must contain.
struct FailingPlace {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path& dir)> make;  // the file to save
    const char* reason;
};

class SettingsSaveFailure : public SettingsStoreTest, public ::testing::WithParamInterface<FailingPlace> {};

TEST_P(SettingsSaveFailure, IsReportedWithItsReason) {
    // Opens the store directly, because save() would use file() and not the parameter's path.
    SettingsStore store(GetParam().make(dir_));
    store.writeNumber("Settings", "global.progress_counter", 5);
    const SaveOutcome outcome = store.close();
    EXPECT_FALSE(outcome.saved);
    EXPECT_NE(outcome.problem.find(GetParam().reason), std::string::npos) << outcome.problem;
}

INSTANTIATE_TEST_SUITE_P(
    Places, SettingsSaveFailure,
    ::testing::Values(FailingPlace{"FolderWhoseParentIsAFile",
                                   [](const std::filesystem::path& dir) {
                                       // A regular file stands where a parent folder is needed, so
                                       // the "settings" folder cannot be created beneath it.
                                       std::ofstream(dir / "plain") << "x";
                                       return dir / "plain" / "settings" / "game_progress_setting.ini";
                                   },
                                   "cannot make the folder"},
                      FailingPlace{"FolderThatIsAFile",
                                   [](const std::filesystem::path& dir) {
                                       // Here the direct parent exists but is a regular file, so
                                       // the expected reason is the system's own text for that
                                       // error.
                                       std::ofstream(dir / "plain") << "x";
                                       return dir / "plain" / "game_progress_setting.ini";
                                   },
                                   "Not a directory"}),
    [](const ::testing::TestParamInfo<FailingPlace>& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, AReadOnlyFolderIsReported) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    writeFile("[Settings]\nglobal.progress_counter = 3\n");
    // Without the write permission the folder can still be listed and entered, but no file in it
    // can be created or renamed.
    std::filesystem::permissions(dir_,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const SaveOutcome outcome = save(9);
    // Given back before the checks, so that TearDown can empty the folder whatever they find.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    EXPECT_FALSE(outcome.saved);
    EXPECT_NE(outcome.problem.find("Permission denied"), std::string::npos) << outcome.problem;
    EXPECT_EQ(read(), 3);
}

// Things in the settings file's place that must never be read as settings, nor wiped by a save.
struct UnreadablePlace {
    const char* name;
    // Puts the obstacle at the settings file's own path.
    std::function<void(const std::filesystem::path& file)> make;
    const char* reason;
};

class SettingsUnreadable : public SettingsStoreTest, public ::testing::WithParamInterface<UnreadablePlace> {};

TEST_P(SettingsUnreadable, IsReportedAndSetAsideWhenSaving) {
    GetParam().make(file());
    // symlink_status looks at a link itself and not at its target, so the later comparison shows
    // that the link was moved, not what it points to.
    const auto typeBefore = std::filesystem::symlink_status(file()).type();
    // Only a regular file's content is read: a pipe without a writer would block, and /dev/zero
    // never ends.
    const std::string contentBefore =
        typeBefore == std::filesystem::file_type::regular ? contentOf(file()) : std::string();
    {
        SettingsStore store(file());  // a pipe opened for reading would block here
        EXPECT_NE(store.readProblem().find(GetParam().reason), std::string::npos) << store.readProblem();
        EXPECT_EQ(store.readNumber("Settings", "global.progress_counter", 1), 1);
    }
    const SaveOutcome outcome = save(6);
    ASSERT_TRUE(outcome.saved) << outcome.problem;
    // Saving succeeds by moving the obstacle to a neighbouring name, which the outcome passes on,
    // and writing a new file in its place.
    EXPECT_EQ(outcome.keptAs, dir_ / "game_progress_setting.ini.unreadable");
    EXPECT_EQ(std::filesystem::symlink_status(outcome.keptAs).type(), typeBefore);
    if (typeBefore == std::filesystem::file_type::regular) {
        EXPECT_EQ(contentOf(outcome.keptAs), contentBefore);
    }
    EXPECT_EQ(read(), 6);
    EXPECT_EQ(othersInFolder(), std::vector<std::string>{"game_progress_setting.ini.unreadable"});
}

INSTANTIATE_TEST_SUITE_P(
    Places, SettingsUnreadable,
    ::testing::Values(
        UnreadablePlace{"Folder",
                        [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
                        "is a folder"},
        UnreadablePlace{"NamedPipe", [](const std::filesystem::path& f) { ::mkfifo(f.c_str(), 0644); },
                        "is a named pipe"},
        UnreadablePlace{
            "LinkToADevice",
            [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); },
            "is a device"},
        UnreadablePlace{"BinaryFile",
                        [](const std::filesystem::path& f) {
                            // The explicit length is needed because a plain C string would end at
                            // the zero byte: 10 characters of section, a newline and 3 control
                            // bytes make 14.
                            std::ofstream(f, std::ios::binary) << std::string("[Settings]\n\0\x01\x02", 14);
                        },
                        "is not a text file"},
        UnreadablePlace{"HugeFile",
                        [](const std::filesystem::path& f) {
                            // 102400 bytes of ordinary text, so only the size speaks against it.
                            std::ofstream(f, std::ios::binary) << std::string(100 * 1024, '#');
                        },
                        "too large"}),
    [](const ::testing::TestParamInfo<UnreadablePlace>& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, AnUnreadableFileWithoutPermissionIsReported) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    writeFile("[Settings]\nglobal.progress_counter = 12\n");
    // The file can no longer be opened, but moving it aside needs permission on the folder only,
    // so the save below still works.
    std::filesystem::permissions(file(), std::filesystem::perms::none);
    EXPECT_NE(SettingsStore(file()).readProblem().find("Permission denied"), std::string::npos);
    ASSERT_TRUE(save(2).saved);
    // The moved file kept its empty permissions and must be opened up before its content can be
    // compared.
    std::filesystem::permissions(dir_ / "game_progress_setting.ini.unreadable",
                                 std::filesystem::perms::owner_all);
    EXPECT_NE(contentOf(dir_ / "game_progress_setting.ini.unreadable").find("12"), std::string::npos);
}

TEST_F(SettingsStoreTest, EachUnreadableFileIsKeptUnderANameOfItsOwn) {
    for (int n = 0; n < 3; ++n) {
        // Each round puts a folder in the file's place and the save moves it aside. The saved file
        // is then removed, since create_directory would fail on it in the next round.
        std::filesystem::create_directory(file());
        ASSERT_TRUE(save(n).saved);
        std::filesystem::remove(file());
    }
    // The first takes the plain suffix and numbering starts at 2. The extra parentheses keep the
    // commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(othersInFolder(), (std::vector<std::string>{"game_progress_setting.ini.unreadable",
                                                          "game_progress_setting.ini.unreadable-2",
                                                          "game_progress_setting.ini.unreadable-3"}));
}

TEST(SpellNumber, WholeNumbersHaveNoDecimals) {
    EXPECT_EQ(spellNumber(5), "5");
    EXPECT_EQ(spellNumber(-2), "-2");
    EXPECT_EQ(std::stod(spellNumber(0.1)), 0.1);
}

TEST(SpellNumber, FractionsTakeTheShortestTextThatReadsBack) {
    EXPECT_EQ(spellNumber(0.1), "0.1");
    EXPECT_EQ(spellNumber(2.5), "2.5");
    // A third and two sevenths have no finite decimal form, so they need enough digits to read
    // back exactly. The largest finite double must not be rounded up, or std::stod would throw.
    for (const double v : {1.0 / 3.0, -2.0 / 7.0, 1e-300, 1.7976931348623157e308, 123456.789})
        EXPECT_EQ(std::stod(spellNumber(v)), v) << spellNumber(v);
}

}  // namespace
}  // namespace regolith::platform
