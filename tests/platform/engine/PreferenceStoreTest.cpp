/*
 * Checks that typed preferences survive being saved and reopened, and that damaged files, wrong
 * kinds and failed saves lose as little as possible. Setters change only the store in memory, Save
 * writes the whole file, and a new store on the same path reads it back. Tests open a second store
 * to act out a restart, and the shared log shows which problems were reported.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TempDirectory.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/engine/PreferenceStore.h"

namespace corvalla::platform::engine {
namespace {

using testing::TempDirectory;

class PreferenceStoreTest : public ::testing::Test {
protected:
    // Each call builds a separate store that loads the file again, so what it returns shows what
    // is on disk and not what another store holds in memory.
    std::unique_ptr<PreferenceStore> Open() { return std::make_unique<PreferenceStore>(file_, log_); }

    TempDirectory dir_;
    // The initializer uses dir_, so it has to be declared after it. The config folder does not
    // exist at first, and the first save has to create it.
    std::filesystem::path file_ = dir_ / "config" / "preferences.json";
    std::shared_ptr<MemoryLogSink> log_ = std::make_shared<MemoryLogSink>();
};

TEST_F(PreferenceStoreTest, ValuesSurviveARestart) {
    {
        auto store = Open();
        store->SetInt("Audio.MusicMuted", 1);
        store->SetInt("Negative", -7);
        store->SetFloat("Volume", 0.1f);
        store->SetFloat("Whole", 2.0f);
        store->SetString("SavegameId", "3f2a");
        store->SetString("Empty", "");
        ASSERT_TRUE(store->Save());
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("Audio.MusicMuted"), 1);
    EXPECT_EQ(store->GetInt("Negative"), -7);
    // 0.1f has no exact binary form, so plain equality demands that the text in the file brings
    // back the very same float.
    EXPECT_EQ(store->GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store->GetFloat("Whole"), 2.0f);  // a whole float stays a float
    EXPECT_EQ(store->GetString("SavegameId"), "3f2a");
    // GetString could not tell an empty stored value from an absent one; HasKey and Find can.
    ASSERT_TRUE(store->HasKey("Empty"));
    EXPECT_EQ(store->Find("Empty"), PreferenceValue(std::string()));
    // Covers both openings: a file that does not exist yet is a normal start and logs nothing.
    EXPECT_TRUE(log_->Lines().empty());
}

TEST_F(PreferenceStoreTest, WrongKindOrMissingKeyGivesTheDefault) {
    auto store = Open();
    store->SetInt("int", 5);
    store->SetFloat("float", 1.5f);
    // Text that looks like a number stays text, so GetInt below gives its default and not 0.
    store->SetString("text", "0");
    // Kinds are not converted, not even from int to float, where the value would fit.
    EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("int", "d"), "d");
    EXPECT_EQ(store->GetInt("float", 9), 9);
    EXPECT_EQ(store->GetInt("text", 9), 9);
    // NaN never equals itself, hence isnan. A default is handed back as it is, although SetFloat
    // would refuse to store this value.
    EXPECT_TRUE(std::isnan(store->GetFloat("text", std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(store->GetInt("absent", 3), 3);
    EXPECT_EQ(store->Find("absent"), std::nullopt);
    // Writing another kind replaces the value and its kind.
    store->SetString("int", "now text");
    EXPECT_EQ(store->GetInt("int", 9), 9);
    EXPECT_EQ(store->GetString("int"), "now text");
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        ASSERT_TRUE(store->Save());
        store->DeleteKey("a");
        // Deleting a key that was never set does nothing and is no error.
        store->DeleteKey("never-set");
        EXPECT_FALSE(store->HasKey("a"));
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = Open();
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"b", "c"}));
        store->DeleteAll();
        ASSERT_TRUE(store->Save());
    }
    EXPECT_TRUE(Open()->Keys().empty());
}

TEST_F(PreferenceStoreTest, UnsavedChangesAreNotOnDisk) {
    auto store = Open();
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());
    store->SetInt("a", 2);
    EXPECT_TRUE(store->HasUnsavedChanges());
    // The first store is still open and holds 2, while the file keeps the 1 from the last save.
    EXPECT_EQ(Open()->GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, KillDuringSaveKeepsThePreviousFile) {
    {
        auto store = Open();
        store->SetInt("GdprConsentProvided", 1);
        ASSERT_TRUE(store->Save());
    }
    // The process died while the next save was being staged.
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(FileSystem::TemporaryPathFor(file_),
                                               "{\"GdprConsentProvided\": 0, \"Au"));

    auto store = Open();
    // The half-written temporary file says 0, so a 1 shows that it was not read. The empty log
    // shows that such a leftover is not treated as damage.
    EXPECT_EQ(store->GetInt("GdprConsentProvided"), 1);
    EXPECT_TRUE(log_->Lines().empty());
    store->SetInt("Audio.SoundMuted", 1);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(Open()->GetInt("Audio.SoundMuted"), 1);
}

TEST_F(PreferenceStoreTest, BrokenFileIsLoggedMovedAsideAndReplaced) {
    // Cut-off JSON, an empty file, and two texts that are valid JSON but not an object. All four
    // count as broken, because the top level must map keys to values.
    const std::string broken[] = {"{\"GdprConsentProvided\": 1", "", "[1, 2]", "\"text\""};
    for (const std::string& content : broken) {
        TempDirectory dir;
        auto file = dir / "preferences.json";
        ASSERT_TRUE(FileSystem::WriteAllTextAtomic(file, content));
        // The log is shared by the rounds, so without this an earlier error would satisfy the
        // check below.
        log_->Clear();

        PreferenceStore store(file, log_);
        EXPECT_TRUE(store.Keys().empty()) << content;
        EXPECT_TRUE(log_->Contains("is broken", LogLevel::Error)) << content;

        // The broken content is kept beside the new file.
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            aside.push_back(entry.path());
        }
        // A single entry means that the file was renamed, not copied, and that nothing is written
        // in its place until Save.
        ASSERT_EQ(aside.size(), 1u) << content;
        EXPECT_NE(aside[0].filename().string().find("preferences.json.broken-"), std::string::npos);
        EXPECT_EQ(FileSystem::ReadAllText(aside[0]).Value(), content);

        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());
        // The original name is free again, so the new file loads as usual beside the one kept
        // aside.
        EXPECT_EQ(PreferenceStore(file, log_).GetInt("a"), 1);
    }
}

TEST_F(PreferenceStoreTest, UnsupportedValuesAreDroppedWithAWarning) {
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(
        file_, R"({"ok": 4, "list": [1], "flag": true, "nothing": null, "huge": 5000000000, "big": 1e300})"));
    auto store = Open();
    // One bad entry costs only itself: "ok" survives, and the file is not treated as broken.
    // 5000000000 is too large for a 32-bit int and 1e300 for a float (about 3.4e38 at most), so
    // both are dropped and not cut to fit.
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"ok"}));
    for (const char* key : {"list", "flag", "nothing", "huge", "big"}) {
        // The key is matched with its quotes, so each dropped entry must be named in a warning of
        // its own.
        EXPECT_TRUE(log_->Contains(std::string("'") + key + "'", LogLevel::Warning)) << key;
    }
}

TEST_F(PreferenceStoreTest, MisuseThrows) {
    auto store = Open();
    EXPECT_THROW(store->SetFloat("f", std::numeric_limits<float>::infinity()), core::ArgumentOutOfRangeError);
    EXPECT_THROW(store->SetFloat("f", std::numeric_limits<float>::quiet_NaN()),
                 core::ArgumentOutOfRangeError);
    // These bytes are not valid UTF-8. The key in the next check ends after a lead byte with no
    // continuation, so keys are held to the same rule as values.
    EXPECT_THROW(store->SetString("s", "\xff\xfe"), core::ArgumentError);
    EXPECT_THROW(store->SetInt("\xc3", 1), core::ArgumentError);
    // The checks come before any change, so a refused call leaves nothing to save.
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_THROW(PreferenceStore(file_, nullptr), core::ArgumentNullError);
}

TEST_F(PreferenceStoreTest, FailedSaveIsLoggedAndKeptForTheNextSave) {
    // The configuration folder's place is taken by a plain file.
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(dir_ / "config", "not a folder"));
    // Opening must still work in this state; the trouble shows only when saving.
    auto store = Open();
    store->SetInt("a", 1);
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(log_->Contains("Preferences not saved", LogLevel::Error));
    // The change stays marked as unsaved, which lets a later Save try again without the value
    // being set anew.
    EXPECT_TRUE(store->HasUnsavedChanges());

    ASSERT_TRUE(FileSystem::Delete(dir_ / "config"));
    // The same store saves once the path is free, and the reopened file holds the value set before
    // the failure.
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(Open()->GetInt("a"), 1);
}

}  // namespace
}  // namespace corvalla::platform::engine
