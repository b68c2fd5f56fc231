/*
 * Exports the text report through the save item and compares the written file byte for byte with
 * the expected lines. Export answers the save dialog with a path in folder and reads the file back
 * as a string. Every line ends in CR LF, and every report starts with the header and the rule of
 * hyphens. The columns are Id 4 bytes wide, the address 7, the kind 9 and the comment 21, with the
 * value last.
 */
#include "MainFormFixture.h"

namespace {

class Report : public MainFormTest {
protected:
    // Exports the report into a file of the folder, as if chosen in the save dialog.
    std::string Export(const std::string& name = "report.txt")
    {
        const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
        seam.FileAnswers = {path};
        form->mSaveTextFile->trigger();
        const std::vector<uint8_t> bytes = ReadFile(path);
        // The bytes become a string unchanged, so the comparison is byte for byte.
        return {bytes.begin(), bytes.end()};
    }

    static std::string Lines(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        return text;
    }

    static std::string Blanks(size_t count) { return std::string(count, ' '); }

    // Id, Addres, Kind and Comment padded to 4, 7, 9 and 21 bytes, matching every row below.
    const std::string header = "Id  Addres Kind     Comment" + Blanks(14) + "Value";
    const std::string hyphens = std::string(54, '-');
};

TEST_F(Report, WritesEachGridRowPaddedAndEachFieldsHintAsStored)
{
    Load(0, {0x01, 0x02, 0x03, 0x41, 0x42, 0xE9, 0x00});
    // Each field starts where the one before it ends, at 0, 1, 3 and 6.
    SetFields({{vkByte, 1}, {vkWord, 2}, {vkChars, 3}, {vkLongWord, 4}});
    StyleGroup[0].RowComment[0].Assign("count");
    StyleGroup[0].RowHint[0].Assign("low//high");
    StyleGroup[0].RowComment[2].Assign("äöü");
    StyleGroup[0].RowHint[3].Assign("past the end");
    form->FillStyleGrids(true);
    // The word at 1 reads 0x02 0x03 low byte first, so 0x0302 = 770. The long word at 6 has only
    // one of the seven bytes left, so it gives OverLoad. A hint line follows only the rows that
    // have a hint.
    EXPECT_EQ(Export(), Lines({
                            header,
                            hyphens,
                            "0   000000 Byte     count" + Blanks(16) + "1",
                            "  Hint : low//high",
                            "1   000001 Word     " + Blanks(21) + "770",
                            // Widths count bytes: the three umlauts take six.
                            "2   000003 Cha 3    äöü" + Blanks(15) + "ABé",
                            "3   000006 LongWord " + Blanks(21) + "OverLoad",
                            "  Hint : past the end",
                        }));
}

TEST_F(Report, ACellAsLongAsItsColumnRunsIntoTheNext)
{
    SetFields({{vkByte, 1}});
    StyleGroup[0].RowComment[0].Assign("abcdefghijklmnopqrstu");
    // With the offset on, the address 0x1000000 has seven digits and fills its column, just as the
    // comment's 21 characters fill theirs.
    StyleGroup[0].UseOffset = 255;
    StyleGroup[0].OffsetAddress = 0x1000000;
    form->FillStyleGrids(true);
    // No data is loaded here, so the byte field gives OverLoad.
    EXPECT_EQ(Export(), Lines({header, hyphens, "0   1000000Byte     abcdefghijklmnopqrstuOverLoad"}));
}

// A report line breaks nowhere and carries no terminal sequence, wherever the control character
// comes from: the data under a character field, a comment or a hint read from a style group file.
// Other characters, a no-break space or a backslash among them, are written as they are.
TEST_F(Report, EachControlCharacterIsWrittenAsItsCode)
{
    // The first field takes the sixteen bytes up to the second !, and the second field the six
    // bytes after it, starting at 0x10.
    const std::string data = "AB\r\nCD\x1B[31mRED!!"
                             "\x9B\xA0\\x41";
    Load(0, std::vector<uint8_t>(data.begin(), data.end()));
    SetFields({{vkChars, 16}, {vkChars, 6}});
    StyleGroup[0].RowComment[0].Assign("tab\there");
    StyleGroup[0].RowHint[0].Assign("bell\a, delete\x7F, next line\xC2\x85");
    form->FillStyleGrids(true);
    // 0xA0 is written as a UTF-8 no-break space and the backslash as it is, while 0x9B and U+0085
    // are written as codes.
    EXPECT_EQ(Export(), Lines({
                            header,
                            hyphens,
                            // The comment's width counts the code as written.
                            "0   000000 Cha 16   tab\\x09here" + Blanks(10) + "AB\\x0D\\x0ACD\\x1B[31mRED!!",
                            "  Hint : bell\\x07, delete\\x7F, next line\\x85",
                            "1   000010 Cha 6    " + Blanks(21) + "\\x9B\xC2\xA0\\x41",
                        }));
}

TEST_F(Report, TheActivePanesGridIsWrittenAsItShows)
{
    Load(0, {0x11});
    Load(1, {0x22});
    SetFields({{vkHex, 1}});
    form->FillStyleGrids(true);
    // The second Load left pane b active.
    ASSERT_EQ(form->ActivePane, 1);
    EXPECT_EQ(Export(), Lines({header, hyphens, "0   000000 Hex      " + Blanks(21) + "22"}));
    // A cell typed over in pane b's style grid is exported as typed, not recomputed from the data.
    form->bStyleGrid->SetCell(4, 1, "typed");
    EXPECT_EQ(Export(), Lines({header, hyphens, "0   000000 Hex      " + Blanks(21) + "typed"}));
}

TEST_F(Report, TheDialogProposesTheLastNameAndReplacesAFileWithoutAsking)
{
    const std::string path = WriteFile("old.txt", std::vector<uint8_t>(500, 'x'));
    // A cancelled dialog writes nothing, so the 500 bytes stay.
    seam.FileAnswers = {std::nullopt};
    form->mSaveTextFile->trigger();
    EXPECT_EQ(ReadFile(path).size(), 500u) << "cancelled: nothing written";

    // The second trigger saves over path; the third is cancelled and is there only to show what
    // the dialog proposes.
    seam.FileAnswers = {path, std::nullopt};
    form->mSaveTextFile->trigger();
    form->mSaveTextFile->trigger();
    const std::vector<uint8_t> bytes = ReadFile(path);
    // No style was set, so the report holds a single None row with an empty value.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Lines({header, hyphens, "0   000000 None     " + Blanks(21)}))
        << "a cleared style gives three lines";

    ASSERT_EQ(seam.FileRequests.size(), 3u);
    const FakePlatformSeam::FileRequest& request = seam.FileRequests[2];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.proposed, path);
    EXPECT_EQ(request.spec.Title, QStringLiteral("An analysis result is outputted to a text file."));
    EXPECT_EQ(request.spec.Filter, QStringLiteral(".txt"));
    EXPECT_EQ(request.spec.DefaultExt, QStringLiteral(".txt"));
}

} // namespace
