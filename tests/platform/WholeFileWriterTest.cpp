#include "FileFolderTest.h"
#include "FileSizeLimit.h"
#include "Files.h"
#include "Runtime.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

class WholeFileWriterTest : public FileFolderTest {
protected:
    // The names in the folder of the test, or in one below it, in name order.
    [[nodiscard]] std::vector<std::string> Names(const std::string& below = {}) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(PathOf(below)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static struct stat Status(const std::string& path)
    {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info;
    }
};

TEST_F(WholeFileWriterTest, TheFileIsReplacedOnlyOnceEveryByteIsWritten)
{
    const std::string old = Write("old", "old content that is longer");
    const std::string fresh = PathOf("new");
    for (const std::string& path : {old, fresh}) {
        SCOPED_TRACE(path);
        const std::string before = Content(path);
        TWholeFileWriter file(path);
        file.WriteExact("new ", 4);
        file.WriteExact("bytes", 5);
        EXPECT_EQ(Content(path), before) << "nothing has changed before the close";
        EXPECT_EQ(FileExists(path), path == old);
        file.Close();
        EXPECT_EQ(Content(path), "new bytes");
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"new", "old"}));
}

struct TFailureCase {
    const char* name;
    std::function<void(TWholeFileWriter& file, const std::string& path)> fail;
};

// Whatever ends the write before the close succeeds, the file is as it was and no other file is
// left beside it.
TEST_F(WholeFileWriterTest, AFailedWriteLeavesTheFileAsItWasAndNothingBesideIt)
{
    const TFailureCase cases[] = {
        {"full disk",
         [](TWholeFileWriter& file, const std::string&) {
             const FileSizeLimit limit(4);
             EXPECT_THROW(file.WriteExact("0123456789", 10), EInOutError);
         }},
        {"given up unclosed", [](TWholeFileWriter& file, const std::string&) { file.WriteExact("0123456789", 10); }},
        {"the name taken by a folder",
         [](TWholeFileWriter& file, const std::string& path) {
             file.WriteExact("0123456789", 10);
             // The old file is put back once the replacing has failed.
             const bool existed = FileExists(path);
             if (existed)
                 std::filesystem::rename(path, path + ".aside");
             std::filesystem::create_directory(path);
             std::ofstream(path + "/inside") << "x";
             EXPECT_THROW(file.Close(), EInOutError);
             std::filesystem::remove_all(path);
             if (existed)
                 std::filesystem::rename(path + ".aside", path);
         }},
    };
    for (const TFailureCase& c : cases) {
        for (const bool exists : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (exists ? ", over a file" : ", a new file"));
            const std::string path = PathOf("target");
            std::filesystem::remove(path);
            if (exists)
                Write("target", "old");
            {
                TWholeFileWriter file(path);
                c.fail(file, path);
            }
            EXPECT_EQ(FileExists(path), exists);
            EXPECT_EQ(Content(path), exists ? "old" : "");
            EXPECT_EQ(Names(), exists ? std::vector<std::string>{"target"} : std::vector<std::string>{});
        }
    }
}

// Each way of writing a file whole, onto a name that something other than a regular file
// holds, or a read-only file, or a path that cannot be.
TEST_F(WholeFileWriterTest, WhatCannotBeWrittenIsRefusedAtOnce)
{
    const std::string readOnly = Write("read-only", "kept");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    std::filesystem::create_directory(PathOf("folder"));
    const std::string file = Write("file", "kept");
    std::filesystem::create_symlink("loop", PathOf("loop"));
    for (const std::string& path :
         {readOnly, PathOf("folder"), file + "/below", PathOf("gone/new"), PathOf("loop"), std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(TWholeFileWriter{path}, EInOutError);
        EXPECT_THROW(TTextWriter{path}, EInOutError);
    }
    EXPECT_EQ(Content(readOnly), "kept");
    EXPECT_EQ(Names(), (std::vector<std::string>{"file", "folder", "loop", "read-only"}));
}

TEST_F(WholeFileWriterTest, TheFileKeepsItsPermissionBitsAndOwner)
{
    struct TCase {
        mode_t mode;
        uid_t owner;
        gid_t group;
    };
    const TCase cases[] = {{0640, 1234, 5678}, {0602, 0, 0}, {0775, 65534, 0}, {02770, 0, 5678}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string path = Write("target", "old");
        ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        TWholeFileWriter file(path);
        file.WriteExact("new", 3);
        file.Close();
        const struct stat info = Status(path);
        EXPECT_EQ(info.st_mode & 07777, c.mode);
        EXPECT_EQ(info.st_uid, c.owner);
        EXPECT_EQ(info.st_gid, c.group);
        EXPECT_EQ(Content(path), "new");
    }

    // A new file gets what any file made here gets.
    const int made = ::open(PathOf("made").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    ASSERT_GE(made, 0);
    ::close(made);
    TWholeFileWriter file(PathOf("new"));
    file.Close();
    EXPECT_EQ(Status(PathOf("new")).st_mode, Status(PathOf("made")).st_mode);
}

// The file a link names is replaced, in its own folder; the link stays as it was.
TEST_F(WholeFileWriterTest, ALinkIsFollowedAndStays)
{
    struct TCase {
        const char* link;
        const char* text;
        const char* file;
    };
    const TCase cases[] = {
        {"links/relative", "../data/file", "data/file"},
        {"links/absolute", "", "data/file"},
        {"links/chain", "relative", "data/file"},
        {"links/to nothing yet", "../data/made", "data/made"},
    };
    std::filesystem::create_directory(PathOf("links"));
    std::filesystem::create_directory(PathOf("data"));
    Write("data/file", "old");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.link);
        const std::string text = *c.text != '\0' ? std::string(c.text) : PathOf(c.file);
        std::filesystem::create_symlink(text, PathOf(c.link));

        TWholeFileWriter file(PathOf(c.link));
        file.WriteExact(c.link, std::string(c.link).size());
        file.Close();
        EXPECT_TRUE(std::filesystem::is_symlink(PathOf(c.link)));
        EXPECT_EQ(std::filesystem::read_symlink(PathOf(c.link)).string(), text);
        EXPECT_EQ(Content(PathOf(c.file)), c.link);
    }
    EXPECT_EQ(Names("data"), (std::vector<std::string>{"file", "made"}));
    EXPECT_EQ(Names("links"), (std::vector<std::string>{"absolute", "chain", "relative", "to nothing yet"}));
}

// Run as another user than root, for whom permissions bite: what it may not write stays as it
// is, and a file it may write in a folder where it may make no file is written in place.
TEST_F(WholeFileWriterTest, WhereTheFolderLetsNoFileBeMadeAWritableFileIsWrittenInPlace)
{
    constexpr uid_t Nobody = 65534;
    ASSERT_EQ(::chmod(m_folder.c_str(), 0755), 0);
    std::filesystem::create_directory(PathOf("closed"));
    ASSERT_EQ(::chmod(PathOf("closed").c_str(), 0755), 0);
    const std::string writable = Write("closed/writable", "old content that is longer");
    ASSERT_EQ(::chmod(writable.c_str(), 0666), 0);
    const std::string rootsOwn = Write("closed/root's own", "kept");
    const std::string missing = PathOf("closed/missing");
    // A folder where nobody may make files, holding a file that nobody may write: the new file
    // could replace it, but must not.
    std::filesystem::create_directory(PathOf("open"));
    ASSERT_EQ(::chmod(PathOf("open").c_str(), 0777), 0);
    const std::string openRootsOwn = Write("open/root's own", "kept");

    EXPECT_EXIT(
        {
            if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
                std::_Exit(10);
            // The error each write meets: 0 where it succeeds.
            const auto written = [](const std::string& path) {
                try {
                    TTextWriter file(path);
                    file.WriteLine("new");
                    file.Close();
                    return 0;
                } catch (const EInOutError& error) {
                    return error.ErrorCode();
                }
            };
            if (written(writable) != 0)
                std::_Exit(11);
            if (written(missing) != EACCES)
                std::_Exit(12);
            if (written(rootsOwn) != EACCES)
                std::_Exit(13);
            if (written(openRootsOwn) != EACCES)
                std::_Exit(14);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Content(writable), "new\r\n");
    EXPECT_EQ(Content(rootsOwn), "kept");
    EXPECT_EQ(Content(openRootsOwn), "kept");
    EXPECT_EQ(Names("closed"), (std::vector<std::string>{"root's own", "writable"}));
    EXPECT_EQ(Names("open"), (std::vector<std::string>{"root's own"}));
}

} // namespace
