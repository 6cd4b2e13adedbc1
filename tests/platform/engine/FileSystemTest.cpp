/*
 * Checks that a file write replaces the target completely or not at all, and that file errors come
 * back as results. A write stages its text in a temporary file beside the target and then renames
 * it, so several tests put something at that temporary path to act out a crash or a blocked write.
 * Each test works in a temporary directory of its own.
 */
#include <gtest/gtest.h>

#include "TempDirectory.h"
#include "platform/engine/FileSystem.h"

namespace corvalla::platform::engine {
namespace {

using testing::TempDirectory;

// Value() throws on a failed result, so an unreadable file fails the test instead of passing for
// empty text.
std::string Read(const std::filesystem::path& path) {
    return FileSystem::ReadAllText(path).Value();
}

TEST(FileSystemTest, AtomicWriteCreatesDirectoriesAndReplacesWholeFile) {
    TempDirectory dir;
    auto file = dir / "a" / "b" / "save.json";
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(file, "first version, rather long"));
    // The second text is shorter than the first, so writing over the old bytes in place would
    // leave a visible tail.
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(file, "second"));
    EXPECT_EQ(Read(file), "second");
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TemporaryPathFor(file)));
}

TEST(FileSystemTest, InterruptedWriteLeavesOldContentAndIsReplacedByTheNextWrite) {
    TempDirectory dir;
    auto file = dir / "save.json";
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(file, "old"));
    // A crash between staging and rename leaves a half-written temporary file behind.
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(FileSystem::TemporaryPathFor(file), "{\"half"));
    // The leftover is never taken for the file itself; readers still get the last complete
    // content.
    EXPECT_EQ(Read(file), "old");

    // A stale temporary file must not block later saves: it is overwritten and then renamed away.
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(file, "new"));
    EXPECT_EQ(Read(file), "new");
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TemporaryPathFor(file)));
}

TEST(FileSystemTest, FailedWriteIsReportedAndKeepsOldContent) {
    TempDirectory dir;
    auto file = dir / "save.json";
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(file, "old"));
    // Something the temporary file cannot be created over.
    std::filesystem::create_directory(FileSystem::TemporaryPathFor(file));

    // A directory holds the temporary path, so staging fails before the target is touched.
    FileResult<void> result = FileSystem::WriteAllTextAtomic(file, "new");
    ASSERT_FALSE(result);
    // The message names the temporary path, the one that actually failed, and not the target.
    EXPECT_NE(result.Error().message.find("save.json.tmp"), std::string::npos);
    EXPECT_EQ(Read(file), "old");
}

TEST(FileSystemTest, WriteUnderAFileFailsAsResult) {
    TempDirectory dir;
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(dir / "plain", "x"));
    // A parent that is a plain file cannot be made into a directory. The failure has to arrive as
    // a false result, not as an exception.
    EXPECT_FALSE(FileSystem::WriteAllTextAtomic(dir / "plain" / "inner.json", "y"));
}

TEST(FileSystemTest, ReadsReportMissingFiles) {
    TempDirectory dir;
    FileResult<std::string> text = FileSystem::ReadAllText(dir / "missing");
    ASSERT_FALSE(text);
    EXPECT_TRUE(text.Error().IsNotFound());
    // Reading the value without checking the result first is a misuse, and it throws.
    EXPECT_THROW((void)text.Value(), core::InvalidOperationError);
    EXPECT_FALSE(FileSystem::ReadAllLines(dir / "missing"));
}

// A line break ends a line and does not begin another, so "one\n" is one line and "\n" is one
// empty line. Empty lines in the middle are kept, "\r\n" counts as one break, and an empty file
// has no lines.
TEST(FileSystemTest, ReadAllLinesSplitsOnLineBreaks) {
    struct Case {
        std::string content;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\n\nthree", {"one", "", "three"}},
        {"\n", {""}},
    };
    TempDirectory dir;
    for (const Case& c : cases) {
        ASSERT_TRUE(FileSystem::WriteAllTextAtomic(dir / "lines", c.content));
        EXPECT_EQ(FileSystem::ReadAllLines(dir / "lines").Value(), c.lines) << c.content;
    }
}

TEST(FileSystemTest, DeleteAndMove) {
    TempDirectory dir;
    // Deleting what is not there counts as success, since the wanted state is already reached.
    // Moving a missing file, at the end of this test, is a failure.
    EXPECT_TRUE(FileSystem::Delete(dir / "never-there"));
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(dir / "from", "content"));
    ASSERT_TRUE(FileSystem::Move(dir / "from", dir / "to"));
    EXPECT_FALSE(FileSystem::Exists(dir / "from"));
    EXPECT_EQ(Read(dir / "to"), "content");
    EXPECT_TRUE(FileSystem::Delete(dir / "to"));
    EXPECT_FALSE(FileSystem::Exists(dir / "to"));
    EXPECT_FALSE(FileSystem::Move(dir / "from", dir / "again"));
}

}  // namespace
}  // namespace corvalla::platform::engine
