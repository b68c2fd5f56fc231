/*
 * Checks TFileScanner, which reports each offset where a byte pattern starts in a file to a
 * handler that returns whether to go on. Most searches run over a range of block sizes, from one
 * byte up to the default, so hits that cross block edges are covered, and one test compares the
 * results with a plain comparison at every offset. The other tests cover stopping early, a file
 * that grows or reports no size, read-only and unreadable files, missing paths, folders, pipes,
 * and a sparse file larger than 2 GiB.
 */
#include "EngineTestFolder.h"
#include "FileScan.h"
#include "Runtime.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

class FileScanTest : public EngineTestFolder {
protected:
    // Collects every offset reported; the handler always returns true, so the scan runs to the end
    // of the file.
    static std::vector<int64_t> Scan(TFileScanner& scanner, const std::string& path, const std::string& pattern)
    {
        std::vector<int64_t> offsets;
        // The pattern goes in as raw bytes with an int length, so an empty string gives length 0.
        scanner.ScanIfExists(path, reinterpret_cast<const uint8_t*>(pattern.data()), static_cast<int>(pattern.size()),
                             [&](int64_t offset) {
                                 offsets.push_back(offset);
                                 return true;
                             });
        return offsets;
    }
    // A new scanner for each block size, so no buffer is shared between sizes.
    static std::vector<int64_t> ScanInBlocks(size_t blockSize, const std::string& path, const std::string& pattern)
    {
        TFileScanner scanner(blockSize);
        return Scan(scanner, path, pattern);
    }
};

// Blocks smaller than the pattern, around the 64 positions the filter tests at once, and the default.
const size_t BlockSizes[] = {1, 2, 3, 5, 63, 64, 65, 100, TFileScanner::DefaultBlockSize};

TEST_F(FileScanTest, FindsEveryOverlappingHitInAnyBlockSize)
{
    struct TCase {
        const char* name;
        std::string content;
        std::string pattern;
        std::vector<int64_t> offsets;
    };
    // The expected offsets include overlaps: in "aaaa", "aa" starts at 0, 1 and 2, so after a hit
    // the scan moves on one byte, not past the hit. A pattern of length zero finds nothing.
    const TCase cases[] = {
        {"overlapping hits", "aaaa", "aa", {0, 1, 2}},
        {"three equal bytes at 16", std::string(16, 'x') + "AAA", "AA", {16, 17}},
        {"file as long as the pattern", "abc", "abc", {0}},
        {"file shorter than the pattern", "ab", "abc", {}},
        {"empty file", "", "a", {}},
        {"hit ending on the last byte", "xxab", "ab", {2}},
        {"first and last byte fit but not the middle", "aXb_aYb", "aYb", {4}},
        {"one-byte pattern", "abcabc", "c", {2, 5}},
        {"pattern of length zero", "abc", "", {}},
        {"hits in and after a row of 64", std::string(62, '.') + "ab" + std::string(64, '.') + "ab", "ab", {62, 128}},
    };
    for (const TCase& c : cases) {
        // The same file is used for every block size, so any difference comes from how the blocks
        // are joined.
        const std::string path = Write("data", c.content);
        for (const size_t blockSize : BlockSizes) {
            SCOPED_TRACE(std::string(c.name) + ", block " + std::to_string(blockSize));
            EXPECT_EQ(ScanInBlocks(blockSize, path, c.pattern), c.offsets);
        }
    }
}

TEST_F(FileScanTest, AgreesWithAComparisonAtEveryOffset)
{
    // Two letters in a fixed pseudo-random order: hits and near-hits everywhere.
    std::string content;
    // A fixed seed and step give the same content on every run; (state >> 16) % 3 == 0 picks 'b'
    // about one time in three.
    uint32_t state = 12345;
    for (int i = 0; i < 5000; ++i) {
        state = state * 1103515245 + 12345;
        content += (state >> 16) % 3 == 0 ? 'b' : 'a';
    }
    const std::string path = Write("data", content);
    TFileScanner scanner;
    // The first pattern is the 100 bytes at offset 1234 of the content, so it hits at least there;
    // the short ones hit often.
    for (const std::string& pattern : {content.substr(1234, 100), std::string("ab"), std::string("aab"),
                                       std::string("abba"), std::string("aaaaaaa")}) {
        std::vector<int64_t> expected;
        // The reference: compare at every offset where the whole pattern still fits.
        for (size_t i = 0; i + pattern.size() <= content.size(); ++i)
            if (content.compare(i, pattern.size(), pattern) == 0)
                expected.push_back(static_cast<int64_t>(i));
        // Each pattern must hit at least once, so a scanner that finds nothing cannot pass.
        ASSERT_FALSE(expected.empty());
        for (const size_t blockSize : {size_t{1}, size_t{7}, size_t{64}, size_t{99}, size_t{4096}}) {
            SCOPED_TRACE(pattern.substr(0, 10) + ", block " + std::to_string(blockSize));
            EXPECT_EQ(ScanInBlocks(blockSize, path, pattern), expected);
        }
        // One scanner for all patterns, its buffer kept from the longest to the shorter ones.
        EXPECT_EQ(Scan(scanner, path, pattern), expected);
    }
}

TEST_F(FileScanTest, StopsWhenTheHandlerSaysSo)
{
    TFileScanner scanner;
    std::vector<int64_t> offsets;
    // The handler returns false once it holds two offsets, so only 0 and 1 of the four hits are
    // reported.
    scanner.ScanIfExists(Write("data", "aaaa"), reinterpret_cast<const uint8_t*>("a"), 1, [&](int64_t offset) {
        offsets.push_back(offset);
        return offsets.size() < 2;
    });
    EXPECT_EQ(offsets, (std::vector<int64_t>{0, 1}));
}

TEST_F(FileScanTest, ReadsAFileUpToTheSizeItHadWhenOpened)
{
    for (const size_t blockSize : BlockSizes) {
        SCOPED_TRACE("block " + std::to_string(blockSize));
        // Eleven bytes with an 'a' at 0 and at 10 only.
        const std::string path = Write("growing", "a.........a");
        TFileScanner scanner(blockSize);
        std::vector<int64_t> offsets;
        // The first hit comes before the file's last block is read: the bytes that arrive then
        // are not the file that was opened.
        scanner.ScanIfExists(path, reinterpret_cast<const uint8_t*>("a"), 1, [&](int64_t offset) {
            // On the first hit four more 'a's are appended. They lie past the size the file had
            // when it was opened, so for every block size only offsets 0 and 10 count.
            if (offsets.empty())
                std::ofstream(path, std::ios::binary | std::ios::app) << "aaaa";
            offsets.push_back(offset);
            return true;
        });
        EXPECT_EQ(offsets, (std::vector<int64_t>{0, 10}));
    }
}

TEST_F(FileScanTest, AFileOfTheKernelThatReportsNoSizeIsReadToItsEnd)
{
    TFileScanner scanner;
    // Files under /proc report a size of 0 yet have content, so the scan must read to end of file;
    // "Name:" starts this file.
    EXPECT_EQ(Scan(scanner, "/proc/self/status", "Name:"), std::vector<int64_t>{0});
}

TEST_F(FileScanTest, ReadsAReadOnlyFile)
{
    const std::string path = Write("read-only", "..ab..");
    // Mode 0444 lets the scanner open the file for reading only.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    TFileScanner scanner;
    EXPECT_EQ(Scan(scanner, path, "ab"), std::vector<int64_t>{2});
}

TEST_F(FileScanTest, NothingAtThePathAndAFolderArePassedOver)
{
    TFileScanner scanner;
    // A missing file, the test folder itself and a path under a missing folder must all give no
    // hits and no exception.
    for (const std::string& path : {PathOf("missing"), m_folder, PathOf("missing/below")})
        EXPECT_EQ(Scan(scanner, path, "a"), std::vector<int64_t>{}) << path;
}

TEST_F(FileScanTest, APipeUnderAListedNameRaisesInOutErrorInsteadOfWaitingForAWriter)
{
    const std::string path = PathOf("pipe");
    // Opening a FIFO for reading waits until a writer appears, so the scanner must raise
    // EInOutError instead.
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    TFileScanner scanner;
    EXPECT_THROW(Scan(scanner, path, "a"), EInOutError);
}

TEST_F(FileScanTest, AFileThatIsThereButMayNotBeReadRaisesInOutError)
{
    // Root reads whatever the permission bits say: the scan runs as another user in a child.
    const std::string path = Write("private", "a");
    // Mode 0 leaves the file there but unreadable except by root, and the folder is opened to
    // others so that the file can be reached.
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    ASSERT_EQ(::chmod(m_folder.c_str(), 0755), 0);
    // Runs in the death-test child, so the user change does not touch the rest of the run. Exit 0
    // means EInOutError was raised, 1 that the scan returned without it, and 2 that the user could
    // not be changed.
    const auto scanAsAnotherUser = [&] {
        if (::getuid() == 0 && ::setuid(65534) != 0)
            std::_Exit(2);
        TFileScanner scanner;
        try {
            Scan(scanner, path, "a");
        } catch (const EInOutError&) {
            std::_Exit(0);
        }
        std::_Exit(1);
    };
    EXPECT_EXIT(scanAsAnotherUser(), testing::ExitedWithCode(0), "");
}

TEST_F(FileScanTest, AFileBeyondTwoGibibytesIsScannedWhole)
{
    // Holes of a file in memory read as fast as memory; on a disk each would be zeroed anew.
    if (!std::filesystem::exists("/dev/shm"))
        GTEST_SKIP() << "no /dev/shm for a sparse file that reads fast";
    // Moves the test folder to /dev/shm, where reading the holes of a sparse file costs little.
    MoveFolderTo("/dev/shm");
    constexpr uintmax_t TwoGiB = uintmax_t{1} << 31;
    // Hits near the start, one over the 2^31 boundary (2^31 - 2 to 2^31 + 1), and one ending on
    // the file's last byte (2^31 + 252 to 2^31 + 255), so offsets need more than 31 bits.
    const std::string path =
        WriteSparse("large", TwoGiB + 256, {{0x10, "Hit!"}, {TwoGiB - 2, "Hit!"}, {TwoGiB + 252, "Hit!"}});
    TFileScanner scanner;
    EXPECT_EQ(Scan(scanner, path, "Hit!"), (std::vector<int64_t>{0x10, 0x7FFFFFFE, 0x80000000 + 252}));
}

} // namespace
