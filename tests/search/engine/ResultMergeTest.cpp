/*
 * Tests the two ways a new search result in Temporary.txt is merged into the kept
 * SearchResult.txt. AppendResultFile adds the new lines to the end. MatchResultFile rewrites the
 * kept file with only the new hits it already held, through a work file whose path it is given and
 * which must be gone afterwards. A result is text made of path lines, each followed by hit lines
 * that start with a space. Besides worked cases, the tests fill the disk with a size limit, deny
 * folder changes to another user, run the merges when a file is missing, and compare random
 * matches with MatchByRereading, a plain line-by-line model.
 */
#include "AsAnotherUser.h"
#include "EngineTestFolder.h"
#include "FileSizeLimit.h"
#include "ResultMerge.h"
#include "Runtime.h"

#include <sys/stat.h>

#include <random>
#include <string>
#include <vector>

namespace {

class ResultMergeTest : public EngineTestFolder {
protected:
    // Writes both files under their usual names, runs the match, checks that the work file was
    // removed, and returns the kept file as it now reads.
    std::string Match(const std::string& kept, const std::string& temp)
    {
        const std::string keptFile = Write("SearchResult.txt", kept);
        MatchResultFile(keptFile, Write("Temporary.txt", temp), PathOf("$$$tmp$$$.txt"));
        EXPECT_FALSE(std::filesystem::exists(PathOf("$$$tmp$$$.txt")));
        return Read(keptFile);
    }
};

TEST_F(ResultMergeTest, AdditionAppendsEveryNewLine)
{
    const std::string kept = Write("SearchResult.txt", "A\r\n  000010\r\n");
    // The last new line ends in a bare \n, yet it is appended with \r\n: every appended line is
    // written with CRLF.
    AppendResultFile(kept, Write("Temporary.txt", "A\r\n  000020\r\n\r\n   Any More...\n"));
    EXPECT_EQ(Read(kept), "A\r\n  000010\r\nA\r\n  000020\r\n\r\n   Any More...\r\n");
}

TEST_F(ResultMergeTest, AdditionStartsOnALineOfItsOwn)
{
    // A kept file that ends mid-line gets CRLF added before the new lines. One that already ends
    // in \n is left as it is, and an empty kept file gets nothing in front.
    const std::pair<std::string, std::string> keptBeforeAndAfter[] = {
        {"/d/a_first\r\n  000001", "/d/a_first\r\n  000001\r\n"},
        {"A\n  000001\n", "A\n  000001\n"},
        {"A\r\n  00000", "A\r\n  00000\r\n"},
        {"", ""},
    };
    for (const auto& [before, after] : keptBeforeAndAfter) {
        SCOPED_TRACE(before);
        const std::string kept = Write("SearchResult.txt", before);
        AppendResultFile(kept, Write("Temporary.txt", "/d/b.bin\r\n  000002\r\n"));
        EXPECT_EQ(Read(kept), after + "/d/b.bin\r\n  000002\r\n");
    }
}

// A disk that fills at any point of the addition, the line end put before it included.
TEST_F(ResultMergeTest, AFailedAdditionLeavesTheKeptFileAsItWas)
{
    const std::string before = "/d/a_first\r\n  000001";
    const std::string kept = Write("SearchResult.txt", before);
    const std::string temp = Write("Temporary.txt", "/d/b.bin\r\n  000002\r\n");
    // Room of 0, 1, 2 or 9 bytes past the kept size fails on the CR, on the LF, on the first new
    // byte, or inside the first new line; each must throw and leave the kept file byte for byte as
    // it was.
    for (const rlim_t room : std::initializer_list<rlim_t>{0, 1, 2, 9}) {
        SCOPED_TRACE(room);
        const FileSizeLimit fullDisk(before.size() + room);
        EXPECT_THROW(AppendResultFile(kept, temp), EInOutError);
        EXPECT_EQ(Read(kept), before);
    }
}

TEST_F(ResultMergeTest, AFailedMatchLeavesTheKeptFileAsItWasAndNoWorkFile)
{
    const std::string before = "A\r\n  000010\r\n  000020\r\n";
    const std::string kept = Write("SearchResult.txt", before);
    const std::string temp = Write("Temporary.txt", before);
    const std::string work = PathOf("$$$tmp$$$.txt");
    {
        // A 4-byte limit makes the match fail while writing; the inner block holds the limit to
        // this one call.
        const FileSizeLimit fullDisk(4);
        EXPECT_THROW(MatchResultFile(kept, temp, work), EInOutError);
    }
    EXPECT_EQ(Read(kept), before);
    EXPECT_FALSE(std::filesystem::exists(work));

    // A folder standing at the work file's path means the work file cannot be written, which must
    // also raise EInOutError and leave the kept file untouched.
    std::filesystem::create_directory(work);
    EXPECT_THROW(MatchResultFile(kept, temp, work), EInOutError);
    EXPECT_EQ(Read(kept), before);
}

// The folder lets the user write the files in it but neither make, delete nor rename one, as
// where the work file was left by an earlier run.
TEST_F(ResultMergeTest, AMatchThatCannotReplaceTheKeptFileIsAnErrorAndLeavesIt)
{
    if (!CanRunAsAnotherUser())
        GTEST_SKIP() << "only root can drop to another user";
    const std::string before = "A\r\n  000010\r\n  000020\r\n";
    const std::string kept = Write("SearchResult.txt", before);
    const std::string temp = Write("Temporary.txt", "A\r\n  000020\r\n");
    // An empty work file is already there before the match runs.
    const std::string work = Write("$$$tmp$$$.txt", "");
    for (const std::string& file : {kept, temp, work})
        ::chmod(file.c_str(), 0666);
    ::chmod(m_folder.c_str(), 0755);
    // The outcome comes back as text so that it can be checked here after RunAsAnotherUser
    // returns.
    const std::string outcome = RunAsAnotherUser([&]() -> std::string {
        try {
            MatchResultFile(kept, temp, work);
        } catch (const EInOutError&) {
            return "I/O error";
        }
        return "no error";
    });
    EXPECT_EQ(outcome, "I/O error");
    EXPECT_EQ(Read(kept), before);
}

TEST_F(ResultMergeTest, MatchKeepsTheNewHitsThatTheKeptFileHasUnderTheSamePath)
{
    struct TCase {
        const char* name;
        std::string kept;
        std::string temp;
        std::string expected;
    };
    // The rules, case by case: a new hit is kept only where the same hit line stands under an
    // identical path line in the kept file, with case counting. Kept hits follow the new order
    // under a path line written before the first of them, and any stretch of the kept file under
    // that path counts. The cut-off line starts with a space, so it matches like a hit, and lines
    // before any path line belong to the empty path.
    const TCase cases[] = {
        {"a hit found again", "A\r\n  000010\r\n  000020\r\n", "A\r\n  000020\r\n  000030\r\n", "A\r\n  000020\r\n"},
        {"the path line goes before the first hit kept", "A\r\n  000020\r\n", "A\r\n  000010\r\n  000020\r\n",
         "A\r\n  000020\r\n"},
        {"a file not in the kept result", "B\r\n  000010\r\n", "A\r\n  000010\r\n", ""},
        {"paths differing in case", "a\r\n  000010\r\n", "A\r\n  000010\r\n", ""},
        {"no hit in common", "A\r\n  000010\r\n", "A\r\n  000011\r\n", ""},
        {"hits kept in the new order", "A\r\n  000030\r\n  000010\r\n", "A\r\n  000010\r\n  000030\r\n",
         "A\r\n  000010\r\n  000030\r\n"},
        {"any stretch of the path after an addition", "A\r\n  000010\r\nB\r\n  000020\r\nA\r\n  000020\r\n",
         "A\r\n  000020\r\n", "A\r\n  000020\r\n"},
        {"a path twice in the new file gets its line twice", "A\r\n  000010\r\n", "A\r\n  000010\r\nA\r\n  000010\r\n",
         "A\r\n  000010\r\nA\r\n  000010\r\n"},
        {"the cut-off line where both cut off", "A\r\n  000010\r\n   Any More...\r\n",
         "A\r\n  000010\r\n   Any More...\r\n", "A\r\n  000010\r\n   Any More...\r\n"},
        {"the cut-off line where only the new search cut off", "A\r\n  000010\r\n",
         "A\r\n  000010\r\n   Any More...\r\n", "A\r\n  000010\r\n"},
        {"an empty line is a path line", "\r\n  000010\r\n", "\r\n  000010\r\n", "\r\n  000010\r\n"},
        {"hits before any path line stand under the empty path", "  000010\r\n", "\r\n  000010\r\n",
         "\r\n  000010\r\n"},
        {"an empty new result", "A\r\n  000010\r\n", "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Match(c.kept, c.temp), c.expected);
    }
}

TEST_F(ResultMergeTest, AMissingFileLeavesTheMergesDoingNothing)
{
    const std::string kept = Write("SearchResult.txt", "A\r\n  000010\r\n");
    // A missing new file leaves the kept file unchanged in both merges. A missing kept file is not
    // created by either merge, and no work file is left behind.
    AppendResultFile(kept, PathOf("missing"));
    MatchResultFile(kept, PathOf("missing"), PathOf("$$$tmp$$$.txt"));
    EXPECT_EQ(Read(kept), "A\r\n  000010\r\n");

    const std::string temp = Write("Temporary.txt", "A\r\n  000010\r\n");
    AppendResultFile(PathOf("missing"), temp);
    MatchResultFile(PathOf("missing"), temp, PathOf("$$$tmp$$$.txt"));
    EXPECT_FALSE(std::filesystem::exists(PathOf("missing")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("$$$tmp$$$.txt")));
}

// The match as it reads when it looks each new line up by reading the kept lines from the top.
std::string MatchByRereading(const std::vector<std::string>& kept, const std::vector<std::string>& temp)
{
    // A hit line is any non-empty line that starts with a space; every other line, the empty one
    // included, is a path line.
    const auto isHit = [](const std::string& line) { return !line.empty() && line[0] == ' '; };
    std::string output;
    std::string currentPath;
    std::string currentLine;
    // pathWritten sends the path line out once, before its first kept hit. It is reset at each new
    // path line, so a path that appears twice in the new file is written twice.
    bool pathWritten = false;
    for (const std::string& s : temp) {
        if (isHit(s)) {
            currentLine = s;
        } else {
            currentPath = s;
            // A path line is looked up as "*". Kept hit lines start with a space and resultLine is
            // cleared at each kept path line, so a path line on its own never matches.
            currentLine = "*";
            pathWritten = false;
        }
        // resultPath starts empty, so kept hits before any path line stand under the empty path.
        std::string resultPath;
        std::string resultLine;
        for (const std::string& r : kept) {
            if (isHit(r)) {
                resultLine = r;
            } else {
                resultPath = r;
                resultLine.clear();
            }
            if (resultPath == currentPath && resultLine == currentLine) {
                if (!pathWritten)
                    output += currentPath + "\r\n";
                pathWritten = true;
                output += currentLine + "\r\n";
                // Stopping at the first match writes each new line at most once, however often the
                // kept file holds it.
                break;
            }
        }
    }
    return output;
}

TEST_F(ResultMergeTest, MatchGivesWhatRereadingTheKeptFilePerLineGives)
{
    // A small pool of paths that differ in case, the empty line, hits and the cut-off line makes
    // repeats and near matches common.
    const std::vector<std::string> lines = {"A", "a", "", "B", "  000010", "  000020", "  000030", "   Any More..."};
    // Seed 7 makes the 300 rounds the same on every run.
    std::mt19937 random(7);
    const auto randomLines = [&] {
        // Each file gets 0 to 11 lines, so empty files come up too.
        std::vector<std::string> result(random() % 12);
        for (std::string& line : result)
            line = lines[random() % lines.size()];
        return result;
    };
    const auto text = [](const std::vector<std::string>& fileLines) {
        std::string result;
        for (const std::string& line : fileLines)
            result += line + "\r\n";
        return result;
    };
    for (int round = 0; round < 300; ++round) {
        const std::vector<std::string> kept = randomLines();
        const std::vector<std::string> temp = randomLines();
        SCOPED_TRACE("kept:\n" + text(kept) + "new:\n" + text(temp));
        // ASSERT stops at the first round that differs, and the trace shows both inputs line by
        // line.
        ASSERT_EQ(Match(text(kept), text(temp)), MatchByRereading(kept, temp));
    }
}

} // namespace
