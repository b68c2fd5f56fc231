/*
 * Checks the platform file layer: whether a path is a file, the ways TBinaryFile opens one
 * (existing, created, read-only, read-only if present, for append), exact transfers that raise
 * EInOutError when short, the text reader and writer, whole-file reads, renaming, deleting and
 * splitting paths. Each fixture test makes its files in the folder of FileFolderTest, through
 * Write, PathOf and Content. WriteOpens is one table of every write-open, used by both tests that
 * point writers at a pipe or a device. Tests that may block on a pipe or a device run the call in
 * a child that EXPECT_EXIT waits on and an alarm ends.
 */
#include "FileFolderTest.h"
#include "FileSizeLimit.h"
#include "Files.h"
#include "Runtime.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

class FilesTest : public FileFolderTest {};

TEST_F(FilesTest, FileExistsOnlyForFiles)
{
    std::filesystem::create_directory(PathOf("folder.d"));
    EXPECT_TRUE(FileExists(Write("file", "x")));
    EXPECT_TRUE(FileExists(Write("empty", "")));
    // A folder is not a file, and the empty path counts as missing rather than failing.
    EXPECT_FALSE(FileExists(PathOf("folder.d")));
    EXPECT_FALSE(FileExists(PathOf("missing")));
    EXPECT_FALSE(FileExists(""));
}

TEST_F(FilesTest, OpenExistingReadsAndWritesInPlace)
{
    const std::string path = Write("data", "0123456789");
    TBinaryFile file = TBinaryFile::OpenExisting(path);
    EXPECT_EQ(file.Size(), 10);
    char head[4] = {};
    // ReadExact leaves the position at 4, so the write lands on "45" and the size stays 10, giving
    // "0123ab6789".
    file.ReadExact(head, 4);
    EXPECT_EQ(std::string(head, 4), "0123");
    file.WriteExact("ab", 2);
    file.Close();
    EXPECT_EQ(Content(path), "0123ab6789");

    EXPECT_THROW((void)TBinaryFile::OpenExisting(PathOf("missing")), EInOutError);
    // m_folder is a folder, which OpenExisting refuses like a missing name.
    EXPECT_THROW((void)TBinaryFile::OpenExisting(m_folder), EInOutError);
}

TEST_F(FilesTest, CreateTruncatesOrMakesTheFile)
{
    // The 10-byte old file and the missing name both end at size 0 holding only the three written
    // bytes.
    for (const std::string& path : {Write("old", "0123456789"), PathOf("new")}) {
        SCOPED_TRACE(path);
        TBinaryFile file = TBinaryFile::Create(path);
        EXPECT_EQ(file.Size(), 0);
        file.WriteExact("xyz", 3);
        file.Close();
        EXPECT_EQ(Content(path), "xyz");
    }
}

TEST_F(FilesTest, ReadOnlyFileIsRefusedForWritingButReadable)
{
    const std::string path = Write("read-only", "0123456789");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_THROW((void)TBinaryFile::OpenExisting(path), EInOutError);
    EXPECT_THROW((void)TBinaryFile::Create(path), EInOutError);
    // The refused Create must not have truncated the file before failing.
    EXPECT_EQ(Content(path), "0123456789");

    TBinaryFile file = TBinaryFile::OpenReadOnly(path);
    char bytes[10] = {};
    file.ReadExact(bytes, sizeof bytes);
    EXPECT_EQ(std::string(bytes, sizeof bytes), "0123456789");
    EXPECT_THROW(file.WriteExact("x", 1), EInOutError);
    EXPECT_THROW((void)TBinaryFile::OpenReadOnly(PathOf("missing")), EInOutError);
}

TEST_F(FilesTest, OpenReadOnlyIfExistsFindsWhatFileExistsFindsAndTakesTheSize)
{
    struct TCase {
        const char* name;
        std::string path;
        // The test presets size to -1, so -1 here also checks that nothing is written to it when
        // nothing opens.
        int64_t size; // -1: nothing to open
    };
    std::filesystem::create_directory(PathOf("folder.d"));
    const std::string file = Write("file", "0123456789");
    // A link to the file must report the target's size; the broken link and the link to itself
    // must open nothing and not throw.
    std::filesystem::create_symlink(file, PathOf("link"));
    std::filesystem::create_symlink(PathOf("gone"), PathOf("broken"));
    std::filesystem::create_symlink(PathOf("loop"), PathOf("loop"));
    const TCase cases[] = {
        {"a file", file, 10},
        {"an empty file", Write("empty", ""), 0},
        {"a link to a file", PathOf("link"), 10},
        {"a folder", PathOf("folder.d"), -1},
        {"nothing", PathOf("missing"), -1},
        {"below a folder that is gone", PathOf("gone/file"), -1},
        {"below a file", file + "/file", -1},
        {"a broken link", PathOf("broken"), -1},
        {"a link to itself", PathOf("loop"), -1},
        {"the empty path", "", -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t size = -1;
        const std::optional<TBinaryFile> opened = TBinaryFile::OpenReadOnlyIfExists(c.path, &size);
        // Ties the two checks: an open succeeds exactly where FileExists says true.
        EXPECT_EQ(opened.has_value(), FileExists(c.path));
        EXPECT_EQ(size, c.size);
    }
}

TEST_F(FilesTest, OpenReadOnlyIfExistsRefusesWhatIsThereButNoPlainFile)
{
    const std::string pipe = PathOf("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A socket is there for FileExists, yet cannot be opened at all, not even by root.
    const std::string socket = PathOf("socket");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // address is zeroed, so copying the path without its terminator still leaves a zero after it
    // as long as the path is shorter than sun_path.
    ASSERT_LT(socket.size(), sizeof address.sun_path);
    socket.copy(address.sun_path, socket.size());
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(descriptor, 0);
    // bind makes the socket's entry at the path; closing the descriptor leaves that entry in the
    // folder.
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(descriptor);

    for (const std::string& path : {pipe, socket}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(FileExists(path));
        // Unlike a missing name, which gives an empty optional, a name that holds something else
        // is an error.
        EXPECT_THROW((void)TBinaryFile::OpenReadOnlyIfExists(path), EInOutError);
    }
}

TEST_F(FilesTest, ShortTransfersAreInOutErrors)
{
    TBinaryFile file = TBinaryFile::OpenExisting(Write("data", "0123"));
    char bytes[8] = {};
    try {
        file.ReadExact(bytes, sizeof bytes);
        ADD_FAILURE() << "a short read passed";
    } catch (const EInOutError& error) {
        // The file has 4 of the 8 asked bytes, so ReadExact must report ShortReadError rather than
        // a plain failure.
        EXPECT_EQ(error.ErrorCode(), ShortReadError);
    }
    // The 4 bytes it could read are still stored, and the position is at the end, so a further
    // Read returns 0.
    EXPECT_EQ(std::string(bytes, 4), "0123");
    EXPECT_EQ(file.Read(bytes, sizeof bytes), 0U);

    const FileSizeLimit limit(4);
    TBinaryFile full = TBinaryFile::Create(PathOf("full"));
    // With the FileSizeLimit of 4 in scope, the 10-byte write is expected to raise EInOutError
    // rather than stop short without notice.
    EXPECT_THROW(full.WriteExact("0123456789", 10), EInOutError);
}

// Each way of opening a file for writing, onto a name that something other than a regular file
// holds.
const std::pair<const char*, void (*)(const std::string&)> WriteOpens[] = {
    {"create", [](const std::string& path) { (void)TBinaryFile::Create(path); }},
    {"open existing", [](const std::string& path) { (void)TBinaryFile::OpenExisting(path); }},
    {"append", [](const std::string& path) { (void)TBinaryFile::OpenForAppend(path); }},
    {"text", [](const std::string& path) { TTextWriter(path).Close(); }},
    {"whole", [](const std::string& path) { TWholeFileWriter(path).Close(); }},
};

TEST_F(FilesTest, APipeWithoutAReaderIsRefusedForWritingAtOnce)
{
    const std::string pipe = PathOf("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    for (const auto& [name, open] : WriteOpens) {
        SCOPED_TRACE(name);
        // In a child that an alarm ends, so that an open that waits fails the case, not the run.
        EXPECT_EXIT(
            {
                ::alarm(10);
                try {
                    // Opening a pipe that has no reader for writing waits by default, so without
                    // the alarm a failing case would hang the child.
                    open(pipe);
                } catch (const EInOutError& error) {
                    // Exit 0 only for an EInOutError whose message ends with the path, 2 for one
                    // that does not name it, 1 when the open returned at all.
                    std::_Exit(std::string(error.what()).ends_with(": " + pipe) ? 0 : 2);
                }
                std::_Exit(1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(FilesTest, WhatIsNoRegularFileIsRefusedForWritingAndGetsNothing)
{
    const std::string pipe = PathOf("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // A reader, so that a write would go through rather than wait.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    // The reader stays open until every write-open below has been tried on the pipe.
    ASSERT_GE(reader, 0);
    // A device of the test's own, so that a writer that wrongly replaced its target would not
    // replace the system's.
    const std::string device = PathOf("null");
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    for (const std::string& target : {pipe, device}) {
        for (const auto& [name, open] : WriteOpens) {
            SCOPED_TRACE(target + ", " + name);
            // Each entry of WriteOpens must refuse both the pipe and the device.
            EXPECT_THROW(open(target), EInOutError);
        }
    }
    ::close(reader);
    std::filesystem::create_directory(PathOf("folder.d"));
    // Create on a folder fails like any other name that holds no regular file.
    EXPECT_THROW((void)TBinaryFile::Create(PathOf("folder.d")), EInOutError);
}

TEST_F(FilesTest, TextReaderTakesBothLineEndsAndGivesEmptyLinesPastTheEnd)
{
    struct TCase {
        const char* content;
        std::vector<std::string> lines;
    };
    const TCase cases[] = {
        {"one\r\ntwo\nthree", {"one", "two", "three"}},
        {"one\r\n\r\nthree\r\n", {"one", "", "three"}},
        {"\n", {""}},
        {"", {}},
    };
    // CR LF and LF both end a line, a final terminator adds no empty line, "\n" alone is one empty
    // line and an empty file has none.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.content);
        TTextReader reader(Write("text", c.content));
        for (const std::string& line : c.lines) {
            EXPECT_FALSE(reader.Eof());
            EXPECT_EQ(reader.ReadLine(), line);
        }
        EXPECT_TRUE(reader.Eof());
        // Past the end, ReadLine keeps returning an empty string instead of failing.
        EXPECT_EQ(reader.ReadLine(), "");
        EXPECT_EQ(reader.ReadLine(), "");
    }
    // A missing file fails in the constructor, before any read.
    EXPECT_THROW(TTextReader(PathOf("missing")), EInOutError);
}

// A pipe that nobody writes would hold a waiting open for ever, and /dev/zero fill the memory.
TEST_F(FilesTest, WholeFileReadRefusesAPipeOrADeviceAtOnce)
{
    const std::string pipe = PathOf("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string zero = PathOf("zero link");
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::string null = PathOf("null link");
    std::filesystem::create_symlink("/dev/null", null);
    for (const std::string& path : {pipe, zero, null}) {
        SCOPED_TRACE(path);
        // In a child that an alarm ends, so that a read that waits or never ends fails the case,
        // not the run.
        EXPECT_EXIT(
            {
                ::alarm(1);
                try {
                    (void)ReadWholeFile(path);
                } catch (const EInOutError& error) {
                    // The message must name the path as given, the link here, not the device it
                    // leads to.
                    std::_Exit(std::string(error.what()).ends_with(": " + path) ? 0 : 2);
                }
                std::_Exit(1);
            },
            ::testing::ExitedWithCode(0), "");
    }
    const std::string longer(200000, 'x');
    // A regular file of 200000 bytes comes back whole, its CR LF not turned into LF.
    EXPECT_EQ(ReadWholeFile(Write("text", longer + "\r\nb")), longer + "\r\nb");
}

TEST_F(FilesTest, TextWriterEndsEveryLineWithCrLf)
{
    const std::string path = Write("text", "old content that is longer");
    TTextWriter writer(path);
    writer.WriteLine("first");
    writer.WriteLine("");
    writer.WriteLine("third");
    writer.Close();
    // The longer old content is cut away, and every line, the empty and the last included, ends
    // with CR LF.
    EXPECT_EQ(Content(path), "first\r\n\r\nthird\r\n");
}

TEST_F(FilesTest, AnAppendLearnsWhetherTheFileEndsMidLineAndCanCutItBack)
{
    // A file ends mid-line when its last byte is not LF: the empty file does not, and a lone CR
    // does.
    const std::pair<std::string, bool> endings[] = {
        {"", false}, {"a\n", false}, {"a\r\n", false}, {"a", true}, {"a\r", true}, {"a\nb", true},
    };
    for (const auto& [content, midLine] : endings) {
        SCOPED_TRACE(content);
        const std::string path = Write("appended", content);
        TBinaryFile file = TBinaryFile::OpenForAppend(path);
        EXPECT_EQ(file.EndsMidLine(), midLine);
        file.WriteExact("xyz", 3);
        // The appended bytes are in the file before Close, and Truncate back to the old size
        // removes them.
        EXPECT_EQ(Content(path), content + "xyz");
        file.Truncate(static_cast<int64_t>(content.size()));
        file.Close();
        EXPECT_EQ(Content(path), content);
    }
}

TEST_F(FilesTest, RenameReplacesTheTargetAndFailuresAreInOutErrors)
{
    const std::string from = Write("new", "new");
    const std::string to = Write("kept", "kept");
    // The existing target is replaced, and the source name is gone afterwards.
    RenameFile(from, to);
    EXPECT_EQ(Content(to), "new");
    EXPECT_FALSE(FileExists(from));
    // With the source gone, a second rename fails.
    EXPECT_THROW(RenameFile(from, to), EInOutError);

    std::filesystem::create_directory(PathOf("folder"));
    std::ofstream(PathOf("folder/inside")) << "x";
    // A folder that holds a file cannot be replaced, and the source keeps its content.
    EXPECT_THROW(RenameFile(to, PathOf("folder")), EInOutError);
    EXPECT_EQ(Content(to), "new");

    DeleteFile(to);
    EXPECT_FALSE(FileExists(to));
    // Deleting a missing file is no error, but deleting a folder is.
    EXPECT_NO_THROW(DeleteFile(to));
    EXPECT_THROW(DeleteFile(PathOf("folder")), EInOutError);
}

TEST(FileNames, SplitAndChangeTheExtension)
{
    struct TCase {
        const char* path;
        const char* name;
        const char* folder;
        const char* withIni;
    };
    // Only the part after the last dot of the name changes, so "data.tar.gz" becomes
    // "data.tar.ini", a dot in the folder alone gets ".ini" appended, and a path ending in a slash
    // has an empty name.
    const TCase cases[] = {
        {"/opt/tool/Byteloom", "Byteloom", "/opt/tool/", "/opt/tool/Byteloom.ini"},
        {"/opt/tool/Byteloom.exe", "Byteloom.exe", "/opt/tool/", "/opt/tool/Byteloom.ini"},
        {"/opt/tool.d/Byteloom", "Byteloom", "/opt/tool.d/", "/opt/tool.d/Byteloom.ini"},
        {"/opt/tool.d/data.tar.gz", "data.tar.gz", "/opt/tool.d/", "/opt/tool.d/data.tar.ini"},
        {"Byteloom", "Byteloom", "", "Byteloom.ini"},
        {"name.", "name.", "", "name.ini"},
        {"/opt/tool/", "", "/opt/tool/", "/opt/tool/.ini"},
        {"/", "", "/", "/.ini"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExtractFileName(c.path), c.name);
        EXPECT_EQ(ExtractFilePath(c.path), c.folder);
        EXPECT_EQ(ChangeFileExt(c.path, ".ini"), c.withIni);
    }
}

TEST(ExecutablePath, NamesThisTestProgram)
{
    const std::string path = ExecutablePath();
    EXPECT_TRUE(FileExists(path));
    // Holds only while the test program is built under the name PlatformTests.
    EXPECT_EQ(ExtractFileName(path), "PlatformTests");
}

} // namespace
