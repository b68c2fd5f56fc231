/*
 * Tests the reading and writing of the option file: fourteen labelled lines in a fixed order, read
 * back by position, values that return exactly, names that cannot break a line, and a file that is
 * replaced whole. The data unit's options are globals shared by all tests, so SetUp gives the two
 * file names known values and TearDown clears them. Each test reads first so that every option
 * starts from the file or the built-in defaults, and the first test checks that both fonts exist
 * after such a read.
 */
#include "DataUnit.h"
#include "FileSizeLimit.h"
#include "Files.h"
#include "Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string FaceName = "ＭＳ ゴシック";

// The writer's order: Dump flag, colour, face, size and font colour, then the same five for Style,
// then the back colour, the hint flag, the style group file, and DataFileName[0] under "Init
// Folder". Each label is padded to 14 characters, colon included, so every value starts at offset
// 14.
const std::vector<std::string> DefaultLines = {
    "Dump         :1",       " +Color      :$000000", " +Font Name  :" + FaceName, " +Font Size  :9",
    " +Font Color :$FFFFFF", "Style        :1",       " +Color      :$000000",     " +Font Name  :" + FaceName,
    " +Font Size  :9",       " +Font Color :$FF0000", "Back Color   :$333333",     "Hint         :1",
    "Style G File :",        "Init Folder  :",
};

// Ends every line with CR LF, the last one included, as the writer does; for example {"a", "b"}
// gives "a\r\nb\r\n".
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The option file sits beside the program, which each test places in a fresh folder of its own,
// so that every test starts without one and the tests can run side by side.
class OptionFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string folder = (std::filesystem::temp_directory_path() / "OptionFileTest.XXXXXX").string();
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        m_folder = folder;
        SetExecutablePath(m_folder + "/Byteloom");
        // These names appear in no file, so a check can tell a read that kept them from one that
        // set them.
        StyleGroupFileName = "group before.fms";
        DataFileName[0] = "data before.bin";
    }
    void TearDown() override
    {
        // Clears the path so that no later test in the process finds its option file in the
        // removed folder.
        SetExecutablePath({});
        // m_folder is still empty when mkdtemp failed in SetUp, and then there is nothing to
        // remove.
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder);
        StyleGroupFileName.clear();
        DataFileName[0].clear();
    }

    static void StoreLines(const std::vector<std::string>& lines)
    {
        std::ofstream(OptionFileName(), std::ios::binary) << Joined(lines);
    }

    std::string m_folder;
};

TEST_F(OptionFileTest, WithoutAFileTheBuiltInDefaultsStand)
{
    ReadOptionFile();
    ASSERT_TRUE(DumpFont);
    ASSERT_TRUE(StyleFont);
    EXPECT_EQ(DumpShown, 1);
    EXPECT_EQ(DumpColor, 0);
    EXPECT_EQ(DumpFont->Name, FaceName);
    EXPECT_EQ(DumpFont->Size, 9);
    EXPECT_EQ(DumpFont->Color, 0xFFFFFF);
    EXPECT_EQ(StyleShown, 1);
    EXPECT_EQ(StyleColor, 0);
    EXPECT_EQ(StyleFont->Name, FaceName);
    EXPECT_EQ(StyleFont->Size, 9);
    EXPECT_EQ(StyleFont->Color, 0xFF0000);
    EXPECT_EQ(BackColor, 0x333333);
    EXPECT_EQ(HintShown, 1);
    EXPECT_EQ(StyleGroupFileName, "group before.fms");
    EXPECT_EQ(DataFileName[0], "data before.bin");
}

TEST_F(OptionFileTest, DefaultsAreWrittenAsFourteenLabelledLines)
{
    ReadOptionFile();
    // With both names empty the write ends with the two empty-valued lines of DefaultLines, so the
    // whole file can be compared.
    StyleGroupFileName.clear();
    DataFileName[0].clear();
    WriteOptionFile();
    EXPECT_EQ(ReadWholeFile(OptionFileName()), Joined(DefaultLines));
}

TEST_F(OptionFileTest, OptionsNeverReadLeaveTheFileAsItIs)
{
    StoreLines({"Dump         :0"});
    // With both fonts reset the options count as never read, and the write must leave the stored
    // one-line file untouched instead of writing defaults over it.
    DumpFont.reset();
    StyleFont.reset();
    WriteOptionFile();
    EXPECT_EQ(ReadWholeFile(OptionFileName()), Joined({"Dump         :0"}));
}

TEST_F(OptionFileTest, WrittenOptionsReadBackExactly)
{
    ReadOptionFile();
    DumpShown = 0;
    DumpColor = 0x123456;
    DumpFont->Name = "Noto Sans Mono CJK JP";
    DumpFont->Size = 14;
    // -1 is stored as eight hex digits, $FFFFFFFF, as the find below checks, and still reads back
    // as -1. 0x7FFFFFFF is the largest positive back colour.
    DumpFont->Color = -1;
    StyleShown = 0;
    StyleColor = 0xABCDEF;
    StyleFont->Name = "等幅 フォント";
    StyleFont->Size = -11;
    StyleFont->Color = 0x0000FF;
    BackColor = 0x7FFFFFFF;
    HintShown = 0;
    StyleGroupFileName = "/home/user/my styles/group.fms";
    DataFileName[0] = "/home/user/data files/a b.bin";
    WriteOptionFile();
    EXPECT_NE(ReadWholeFile(OptionFileName()).find(" +Font Color :$FFFFFFFF\r\n"), std::string::npos);

    // The names are cleared, so they match below only when the read sets them from the file.
    StyleGroupFileName.clear();
    DataFileName[0].clear();
    ReadOptionFile();
    EXPECT_EQ(DumpShown, 0);
    EXPECT_EQ(DumpColor, 0x123456);
    EXPECT_EQ(DumpFont->Name, "Noto Sans Mono CJK JP");
    EXPECT_EQ(DumpFont->Size, 14);
    EXPECT_EQ(DumpFont->Color, -1);
    EXPECT_EQ(StyleShown, 0);
    EXPECT_EQ(StyleColor, 0xABCDEF);
    EXPECT_EQ(StyleFont->Name, "等幅 フォント");
    EXPECT_EQ(StyleFont->Size, -11);
    EXPECT_EQ(StyleFont->Color, 0x0000FF);
    EXPECT_EQ(BackColor, 0x7FFFFFFF);
    EXPECT_EQ(HintShown, 0);
    EXPECT_EQ(StyleGroupFileName, "/home/user/my styles/group.fms");
    EXPECT_EQ(DataFileName[0], "/home/user/data files/a b.bin");
}

// slot returns a reference to the global under test, so one table covers both file names and both
// font faces; readBack is what the read must then give for that slot.
struct BrokenLineCase {
    const char* name;
    std::string& (*slot)();
    std::string text;
    std::string readBack;
};

// A name with a line feed would break its line: it is written empty, and every other line keeps
// its place.
TEST_F(OptionFileTest, NameWithALineFeedIsNotRememberedAndTheOtherLinesKeepTheirPlace)
{
    const auto styleGroup = []() -> std::string& { return StyleGroupFileName; };
    const auto dataFile = []() -> std::string& { return DataFileName[0]; };
    const std::vector<BrokenLineCase> cases = {
        {"lineFeedInStyleGroup", styleGroup, "/tmp/t/a\nb.fms", ""},
        {"lineEndAtTheEndOfTheDataFile", dataFile, "/tmp/t/a.bin\r\n", ""},
        {"lineFeedFirstInTheDataFile", dataFile, "\n/tmp/t/a.bin", ""},
        {"lineFeedInTheDumpFace", []() -> std::string& { return DumpFont->Name; }, "Mono\nSerif", FaceName},
        {"lineFeedAfterACarriageReturnInTheStyleFace", []() -> std::string& { return StyleFont->Name; },
         "Mono\r\nSerif", FaceName},
    };
    for (const BrokenLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReadOptionFile();
        DumpColor = 0x123456;
        HintShown = 0;
        // The names hold bytes outside ASCII, which must come back unchanged beside the one name
        // that was refused.
        StyleGroupFileName = "/tmp/t/caf\xE9.fms";
        DataFileName[0] = "/tmp/t/\xEF\xBB\xBF" "data.bin";
        // Taken after the names are set above, so that putting it back later makes the checks of
        // all four names hold, whichever slot the case broke.
        const std::string kept = c.slot();
        c.slot() = c.text;
        WriteOptionFile();

        const std::string written = ReadWholeFile(OptionFileName());
        // Fourteen CR LF pairs together with exactly 14 LFs and 14 CRs show that no stray line end
        // from the bad name reached the file.
        size_t lineEnds = 0;
        for (size_t at = written.find("\r\n"); at != std::string::npos; at = written.find("\r\n", at + 2))
            ++lineEnds;
        EXPECT_EQ(lineEnds, 14U);
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 14);
        EXPECT_EQ(std::count(written.begin(), written.end(), '\r'), 14);

        // After this read, a refused file name comes back empty instead of "before", and a refused
        // face falls back to FaceName.
        StyleGroupFileName = "group before.fms";
        DataFileName[0] = "data before.bin";
        ReadOptionFile();
        EXPECT_EQ(c.slot(), c.readBack);
        c.slot() = kept;
        EXPECT_EQ(DumpColor, 0x123456);
        EXPECT_EQ(HintShown, 0);
        EXPECT_EQ(DumpFont->Name, FaceName);
        EXPECT_EQ(StyleFont->Name, FaceName);
        EXPECT_EQ(StyleGroupFileName, "/tmp/t/caf\xE9.fms");
        EXPECT_EQ(DataFileName[0], "/tmp/t/\xEF\xBB\xBF" "data.bin");
    }
}

std::vector<std::string> WithLine(size_t index, const std::string& line)
{
    std::vector<std::string> lines = DefaultLines;
    lines[index] = line;
    return lines;
}

// The reader ends a line at its LF and takes off the one CR before it, so a name's own CRs, at its
// end too, come back as they were.
TEST_F(OptionFileTest, NameWithACarriageReturnComesBackExactly)
{
    struct TCase {
        std::string text;
        std::string fileNameBack;
        std::string faceBack;
    };
    const TCase cases[] = {
        {"a\rb", "a\rb", "a\rb"},
        {"a\r", "a\r", "a\r"},
        {"\r", "\r", "\r"},
        {"\r\ra\r\r", "\r\ra\r\r", "\r\ra\r\r"},
        {"a\nb", "", FaceName},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        ReadOptionFile();
        DumpColor = 0x123456;
        HintShown = 0;
        DumpFont->Name = c.text;
        StyleFont->Name = c.text;
        StyleGroupFileName = c.text;
        DataFileName[0] = c.text;
        WriteOptionFile();
        const std::string written = ReadWholeFile(OptionFileName());
        // The CRs inside the names add no line, because only an LF ends one.
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 14);

        StyleGroupFileName = "group before.fms";
        DataFileName[0] = "data before.bin";
        ReadOptionFile();
        EXPECT_EQ(DumpFont->Name, c.faceBack);
        EXPECT_EQ(StyleFont->Name, c.faceBack);
        EXPECT_EQ(StyleGroupFileName, c.fileNameBack);
        EXPECT_EQ(DataFileName[0], c.fileNameBack);
        EXPECT_EQ(DumpColor, 0x123456);
        EXPECT_EQ(HintShown, 0);
        // A size of 9 shows that the face line's own CRs did not shift the size line that follows
        // it.
        EXPECT_EQ(DumpFont->Size, 9);
    }
}

// The file is replaced whole: a write that the disk cuts short leaves the options stored before.
TEST_F(OptionFileTest, AWriteOntoAFullDiskKeepsTheOldFile)
{
    // The stored file turns the dump off; DumpShown is then set to 1, so a write that completed
    // would change it.
    const std::string old = Joined(WithLine(0, "Dump         :0"));
    std::ofstream(OptionFileName(), std::ios::binary) << old;
    ReadOptionFile();
    DumpShown = 1;
    {
        const FileSizeLimit limit(16);
        EXPECT_THROW(WriteOptionFile(), EInOutError);
    }
    EXPECT_EQ(ReadWholeFile(OptionFileName()), old);
    // The folder holds only the option file, so the failed write left no partial or extra file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(OptionFileTest, NamedFileIsReadAndWrittenInPlaceOfTheOneBesideTheProgram)
{
    const std::string path = m_folder + "/own options.ini";
    const std::string text = Joined(WithLine(0, "Dump         :0"));
    std::ofstream(path, std::ios::binary) << text;
    ReadOptionFile(path);
    EXPECT_EQ(DumpShown, 0);
    // The named file is removed first, so the comparison shows that the write made it anew.
    std::remove(path.c_str());
    WriteOptionFile(path);
    EXPECT_EQ(ReadWholeFile(path), text);
    EXPECT_FALSE(FileExists(OptionFileName()));
}

struct HandEditedCase {
    const char* name;
    std::vector<std::string> lines;
    std::function<void()> check;
};

TEST_F(OptionFileTest, HandEditedFilesAreReadByPosition)
{
    std::vector<std::string> misspelled = DefaultLines;
    // Each label is replaced by 14 characters of the same width, so values keep offset 14. Below,
    // "Misspelt label0" gives the dump flag 0 and "Misspelt label12" gives the dump size 12.
    for (std::string& line : misspelled)
        line.replace(0, 14, "Misspelt label");
    misspelled[0] = "Misspelt label0";
    misspelled[3] = "Misspelt label12";

    // The cases show the flags keeping only their low byte (257 is 0x101, so 1; 256 gives 0), a
    // colour without $ read as decimal, and a bad colour read as 0. A size with trailing text or
    // an empty face keeps the default, and a short "Dump :0" line keeps the flag at 1.
    const std::vector<HandEditedCase> cases = {
        {"fiveLines",
         {DefaultLines.begin(), DefaultLines.begin() + 5},
         [] {
             // With only the five Dump lines, the missing colour lines read as 0, the missing
             // flags as 1, the missing Style size and face keep their defaults, and both file
             // names become empty.
             EXPECT_EQ(StyleFont->Color, 0);
             EXPECT_EQ(BackColor, 0);
             EXPECT_EQ(StyleShown, 1);
             EXPECT_EQ(HintShown, 1);
             EXPECT_EQ(StyleFont->Size, 9);
             EXPECT_EQ(StyleFont->Name, FaceName);
             EXPECT_EQ(DumpFont->Color, 0xFFFFFF);
             EXPECT_EQ(StyleGroupFileName, "");
             EXPECT_EQ(DataFileName[0], "");
         }},
        {"dumpOff", WithLine(0, "Dump         :0"), [] { EXPECT_EQ(DumpShown, 0); }},
        {"dumpNotANumber", WithLine(0, "Dump         :x"), [] { EXPECT_EQ(DumpShown, 1); }},
        {"dumpShortLine", WithLine(0, "Dump :0"), [] { EXPECT_EQ(DumpShown, 1); }},
        {"flagKeepsLowByte", WithLine(11, "Hint         :257"), [] { EXPECT_EQ(HintShown, 1); }},
        {"flagLowByteZero", WithLine(5, "Style        :256"), [] { EXPECT_EQ(StyleShown, 0); }},
        {"decimalColour", WithLine(1, " +Color      :255"), [] { EXPECT_EQ(DumpColor, 255); }},
        {"lowerCaseHex", WithLine(10, "Back Color   :$abcdef"), [] { EXPECT_EQ(BackColor, 0xABCDEF); }},
        {"badColourIsBlack", WithLine(4, " +Font Color :$GG"), [] { EXPECT_EQ(DumpFont->Color, 0); }},
        {"trailingTextIsBad", WithLine(3, " +Font Size  :12pt"), [] { EXPECT_EQ(DumpFont->Size, 9); }},
        {"emptyFaceName", WithLine(7, " +Font Name  :"), [] { EXPECT_EQ(StyleFont->Name, FaceName); }},
        {"misspelledLabels", misspelled,
         [] {
             // Only the values at offset 14 count: the dump flag 0 and size 12 come from the
             // longer lines, and the Style font colour keeps $FF0000.
             EXPECT_EQ(DumpShown, 0);
             EXPECT_EQ(DumpFont->Size, 12);
             EXPECT_EQ(StyleFont->Color, 0xFF0000);
         }},
        {"linesAfterTheLastIgnored",
         [] {
             // A fifteenth line is ignored, and the fourteenth still sets DataFileName[0].
             std::vector<std::string> lines = WithLine(13, "Init Folder  :/data/x.bin");
             lines.emplace_back("Extra        :whatever");
             return lines;
         }(),
         [] { EXPECT_EQ(DataFileName[0], "/data/x.bin"); }},
    };
    for (const HandEditedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both names are reset before each case, so a case that expects them empty shows that the
        // read cleared them.
        StyleGroupFileName = "group before.fms";
        DataFileName[0] = "data before.bin";
        StoreLines(c.lines);
        ReadOptionFile();
        c.check();
    }
}

} // namespace
