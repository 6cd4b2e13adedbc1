#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDirectory.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/WritableDirectory.h"

namespace corvalla::platform::engine {
namespace {

using ::testing::HasSubstr;
using testing::TempDirectory;

TEST(WritableDirectoryTest, EnsureCreatesTheFolderAndLeavesNothingBehind) {
    TempDirectory dir;
    const auto nested = dir / "a" / "b";
    ASSERT_TRUE(WritableDirectory::Ensure(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(std::filesystem::is_empty(nested));
    EXPECT_TRUE(WritableDirectory::Probe(nested));
    EXPECT_TRUE(std::filesystem::is_empty(nested));
}

// A path through a regular file cannot be written, whoever asks (root included).
TEST(WritableDirectoryTest, AFolderThatCannotBeWrittenIsReportedWithPathAndReason) {
    TempDirectory dir;
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(dir / "plain-file", "x"));
    struct Case {
        std::filesystem::path folder;
        bool create;
        const char* reason;
    };
    for (const Case& c : {Case{dir / "plain-file" / "data", true, "Not a directory"},
                          Case{dir / "plain-file" / "data", false, "Not a directory"},
                          Case{dir / "plain-file", false, "Not a directory"},
                          Case{dir / "missing", false, "No such file or directory"}}) {
        const auto result =
            c.create ? WritableDirectory::Ensure(c.folder) : WritableDirectory::Probe(c.folder);
        ASSERT_FALSE(result) << c.folder;
        EXPECT_THAT(result.Error().message, HasSubstr(c.folder.string())) << c.folder;
        EXPECT_THAT(result.Error().message, HasSubstr(c.reason)) << c.folder;
    }
    EXPECT_FALSE(FileSystem::Exists(dir / "missing")) << "a probe creates no folder";
}

}  // namespace
}  // namespace corvalla::platform::engine
