/*
 * Checks that saving a file either succeeds completely or leaves the old file as it was, and that
 * copies put aside are neither overwritten nor made twice. Each test works in a temporary folder
 * of its own that starts with a file holding "old". FaultyFiles lets a test make writes fail or
 * come up short.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/FaultyFiles.h"

namespace soulstride {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in the string itself, so from here on it names the new
        // folder.
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        path = fs::path(folder) / "data" / "save.bin";
        // The folder "data" doesn't exist yet, so this write has to create it.
        ASSERT_EQ(files.WriteAtomically(path, "old"), std::nullopt);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Counts everything next to the file, so a leftover temporary file is noticed.
    auto FileCount() const { return std::distance(fs::directory_iterator(path.parent_path()), {}); }

    std::string folder = fs::temp_directory_path() / "soulstride-XXXXXX";
    fs::path path;
    FaultyFiles files;
};

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesOnlyTheOldFile) {
    for (const FaultyFiles::Fault fault : FaultyFiles::WRITE_FAULTS) {
        SCOPED_TRACE(static_cast<int>(fault));
        files.fault = fault;
        EXPECT_TRUE(files.WriteAtomically(path, "the new text"));
        EXPECT_TRUE(files.KeepCopy(path).error);
        EXPECT_EQ(files.Read(path).text, "old");
        EXPECT_EQ(FileCount(), 1);
    }
}

TEST_F(FilesTest, PartialWritesAreContinued) {
    // 40,004 bytes take 41 writes of at most 999. The zero byte shows that the length counts and
    // not a terminator.
    const std::string text = std::string(40'000, 'x') + '\0' + "end";
    files.bytesPerWrite = 999;
    EXPECT_EQ(files.WriteAtomically(path, text), std::nullopt);
    EXPECT_EQ(files.Read(path).text, text);
}

TEST_F(FilesTest, ACopyNeverReplacesAnEarlierOne) {
    const std::string first = files.KeepCopy(path).text;
    ASSERT_EQ(files.WriteAtomically(path, "new"), std::nullopt);
    const std::string second = files.KeepCopy(path).text;
    EXPECT_EQ(files.Read(path.parent_path() / first).text, "old");
    EXPECT_EQ(files.Read(path.parent_path() / second).text, "new");
    EXPECT_TRUE(files.Exists(path));
}

TEST_F(FilesTest, TheSameBytesAreKeptOnce) {
    const std::string first = files.KeepCopy(path).text;
    EXPECT_EQ(files.KeepCopy(path).text, first);
    ASSERT_EQ(files.WriteAtomically(path, "ole"), std::nullopt);  // As long as the first, but other bytes.
    const std::string second = files.KeepCopy(path).text;
    EXPECT_NE(second, first);
    ASSERT_EQ(files.WriteAtomically(path, "old"), std::nullopt);
    // The earlier copy is found again although a newer one lies beside it, so two different
    // contents make two copies and no third.
    EXPECT_EQ(files.KeepCopy(path).text, first);
    EXPECT_FALSE(files.Exists(path.parent_path() / (path.filename().string() + ".kept-3")));
}

TEST_F(FilesTest, WhatCannotBeReadIsAnErrorNotAnEmptyText) {
    // A folder can be opened by name but is no file to read, so it must not pass for an empty one.
    EXPECT_TRUE(files.Read(folder).error);
    EXPECT_EQ(files.Remove(path), std::nullopt);
    EXPECT_FALSE(files.Exists(path));
    EXPECT_TRUE(files.Read(path).error);
    EXPECT_TRUE(files.KeepCopy(path).error);
}

}  // namespace
}  // namespace soulstride
