/*
 * Tests the Style menu, whose actions after the first seven fixed ones are one radio item per
 * style, with the current style marked. It also covers adding a style, starting a new group, and
 * reading and saving a group file through the fixture's seam, which queues dialog answers and
 * records each request. Raw group files are built from a 16-bit little-endian index of the last
 * style, then for each style a 37-byte head holding a length-prefixed name, that style's last-row
 * index, and one 110-byte record per row. StyleItems reads the menu back, and Listed builds the
 * expected items from names shown as file names, so the two can be compared directly.
 */
#include "MainFormFixture.h"

#include "TextCodec.h"

#include <QDir>
#include <QKeySequence>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

class StyleMenu : public MainFormTest {
protected:
    // Starts the window anew with an option file that names the group file, as the next run
    // after a session that used it.
    void RestartWithGroupFile(const std::string& path)
    {
        {
            // Twelve empty lines come before the group file line; the rest of the options are left
            // blank.
            std::ofstream options(OptionFileName(), std::ios::binary);
            for (int line = 1; line <= 12; ++line)
                options << "\r\n";
            options << "Style G File :" << path << "\r\n";
        }
        // The form and the text chip are destroyed and rebuilt so that start-up reads the new
        // option file.
        textChip.reset();
        form.reset();
        form = std::make_unique<TMainForm>();
        textChip = std::make_unique<TTextChip>();
    }
};

// The count of fixed actions at the head of the Style menu. Style items start after them, and each
// item's Tag is its index minus this count.
constexpr int FixedItems = 7;

struct ItemState {
    std::string caption;
    bool checked;
    bool operator==(const ItemState&) const = default;
};

// The caption as the menu draws it, in UTF-8: a style's item marks no key, so each "&&" shows
// as "&".
std::string Shown(const QAction* item)
{
    EXPECT_TRUE(QKeySequence::mnemonic(item->text()).isEmpty()) << item->text().toStdString();
    return TextToUtf8(QString(item->text()).replace(QStringLiteral("&&"), QStringLiteral("&")));
}

// A name shows as a file name shows.
std::string AsShown(const std::string& name)
{
    return TextToUtf8(FileNameToDisplay(name));
}

// Besides the captions and marks, this checks that every style item is a non-separator radio item
// in group 99 whose Tag is its style slot.
std::vector<ItemState> StyleItems(const TMainForm& form)
{
    std::vector<ItemState> items;
    const QList<QAction*> actions = form.mStyle->actions();
    for (qsizetype i = FixedItems; i < actions.size(); ++i) {
        const auto* item = qobject_cast<const TMenuItem*>(actions[i]);
        EXPECT_FALSE(item->isSeparator());
        items.push_back({Shown(item), item->Checked()});
        EXPECT_EQ(item->Tag(), i - FixedItems);
        EXPECT_EQ(item->GroupIndex(), 99);
        EXPECT_TRUE(item->RadioItem());
    }
    return items;
}

// Only the item of the slot marked, or none for -1.
std::vector<ItemState> Listed(const std::vector<std::string>& names, int marked)
{
    std::vector<ItemState> items;
    for (size_t i = 0; i < names.size(); ++i)
        items.push_back({AsShown(names[i]), static_cast<int>(i) == marked});
    return items;
}

void NameStyles(const std::vector<std::string>& names)
{
    NewStyleGroup();
    for (size_t i = 0; i < names.size(); ++i)
        StyleGroup[i].StyleName.Assign(names[i]);
}

std::vector<std::string> Numbered(const std::string& prefix, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(prefix + std::to_string(i));
    return names;
}

// The raw records of a style group file.
std::string Int16(int16_t value)
{
    // Low byte first, then high byte.
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

std::string Head(const std::string& name, int16_t lastRow)
{
    // A length byte, 31 name bytes and 5 zero bytes, with the last-row index appended after them.
    std::string head(1 + 31 + 4 + 1, '\0');
    head[0] = static_cast<char>(name.size());
    name.copy(head.data() + 1, name.size());
    return head + Int16(lastRow);
}

std::string Row(uint8_t kind, uint8_t size)
{
    std::string row(110, '\0');
    // Each row record starts with 0xFF, then its kind and size, and the rest of its 110 bytes are
    // zero.
    row[0] = static_cast<char>(0xFF);
    row[1] = static_cast<char>(kind);
    row[2] = static_cast<char>(size);
    return row;
}

std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::vector<std::string> FolderEntries(const TemporaryFolder& folder)
{
    std::vector<std::string> names;
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot))
        names.push_back(name.toStdString());
    return names;
}

// The group has three styles, but the third is nameless and gets no item. The size panel, 6 bytes,
// is recounted from the first style's rows, 2 + 4. Both panes show the same style and file.
TEST_F(StyleMenu, StartListsTheGroupFilesStylesAndTheRecountedSizeOfTheFirst)
{
    const std::string path =
        WriteFile("start.fms", Bytes(Int16(2) + Head("Style 0", 1) + Row(vkWord, 2) + Row(vkLongWord, 4) +
                                     Head("Header", 0) + Row(vkByte, 1) + Head("", 0) + Row(vkNone, 0)));
    RestartWithGroupFile(path);

    EXPECT_TRUE(recorder.Errors.empty());
    EXPECT_EQ(form->mDummyMenu, nullptr);
    EXPECT_EQ(StyleItems(*form), Listed({"Style 0", "Header"}, 0));
    for (TStatusBar* bar : {form->aStyleBar, form->bStyleBar}) {
        EXPECT_EQ(bar->PanelText(0), "6bytes");
        EXPECT_EQ(bar->PanelText(1), "Style 0");
        EXPECT_EQ(bar->PanelText(2), "start");
    }
}

// The head's last-row index of 200 asks for 201 rows, one more than the 200 the grid shows.
// Start-up records one error and keeps the 200 rows read, one byte each. A later cursor move lays
// the group out without a second error.
TEST_F(StyleMenu, AStartOnAGroupFileThatBreaksOffShowsItsErrorOnceAndTheGroupItLeaves)
{
    std::string tooManyRows = Int16(0) + Head("Rows", 200);
    for (int r = 0; r <= 200; ++r)
        tooManyRows += Row(vkByte, 1);
    const std::string path = WriteFile("broken.fms", Bytes(tooManyRows));
    RestartWithGroupFile(path);

    EXPECT_EQ(recorder.Errors.size(), 1u);
    EXPECT_EQ(StyleItems(*form), Listed({"Rows"}, 0));
    EXPECT_EQ(form->aStyleBar->PanelText(0), "200bytes");
    Load(0, Pattern(16));
    form->aDumpGrid->SetColRow(3, 1);
    form->DumpGridCursorMoved();
    EXPECT_EQ(recorder.Errors.size(), 1u) << "the group in memory is recounted, so a cursor move lays it out";
}

// Choosing the plain style only marks it and names it in both bars, leaving both cursors where
// they were. Choosing the offset style moves only the active pane to address zero, so its first
// row reads 0 + 4, and puts the dump cursor on its first byte cell.
TEST_F(StyleMenu, ChoosingAStyleMarksItAndLaysItWhereItsOffsetSays)
{
    Load(0, Pattern(64));
    NameStyles({"Style 0", "Offset", "Plain"});
    StyleGroup[1].UseOffset = 255;
    StyleGroup[1].OffsetAddress = 4;
    form->RebuildStyleMenu();
    form->aDumpGrid->SetColRow(6, 2);
    CursorAddress[0] = 20;
    CursorAddress[1] = 7;

    form->StyleItem(2)->trigger();
    EXPECT_EQ(form->CurrentStyle, 2);
    EXPECT_EQ(StyleItems(*form), Listed({"Style 0", "Offset", "Plain"}, 2));
    EXPECT_EQ(form->aStyleBar->PanelText(1), "Plain");
    EXPECT_EQ(form->bStyleBar->PanelText(1), "Plain");
    EXPECT_EQ(CursorAddress[0], 20);
    EXPECT_EQ(CursorAddress[1], 7);

    form->StyleItem(1)->trigger();
    EXPECT_EQ(StyleItems(*form), Listed({"Style 0", "Offset", "Plain"}, 1));
    EXPECT_EQ(CursorAddress[0], 0) << "the active pane goes to address zero";
    EXPECT_EQ(CursorAddress[1], 7);
    EXPECT_EQ(form->aStyleGrid->Cell(1, 1), "000004");
    EXPECT_EQ(form->aDumpGrid->Col(), 2);
    EXPECT_EQ(form->aDumpGrid->Row(), 1);
}

// The added name is "Style " plus one more than the number the last style's name ends in. When no
// number is read it uses the style count instead: with "Style 0" and "Header" that gives "Style
// 2", and likewise for "-1" and "4b". "$1F" reads as 31, giving 32. 2147483647 still steps to
// 2147483648. The new style becomes current, with one None row in both grids.
TEST_F(StyleMenu, AnAdditionIsNamedAfterTheNumberOfTheLastStyle)
{
    struct Case {
        const char* name;
        std::vector<std::string> styles;
        std::string added;
    };
    const Case cases[] = {
        {"generated names", {"Style 0", "Style 1", "Style 2"}, "Style 3"},
        {"a name without a number", {"Style 0", "Header"}, "Style 2"},
        {"a gap in the numbers", {"Style 0", "Style 9"}, "Style 10"},
        {"the number that marks no number", {"Style 0", "Style -1"}, "Style 2"},
        {"a number with a tail", {"Style 0", "Style 4b"}, "Style 2"},
        {"blanks and hexadecimal", {"Style 0", "Style  $1F"}, "Style 32"},
        {"the largest number", {"Style 2147483647"}, "Style 2147483648"},
        // The number is read from the name's bytes, not from the item's caption.
        {"ampersands before the number", {"Style 0", "a&b&c 41"}, "Style 42"},
        {"a byte that is not UTF-8 before the number", {"Style 0", "\xE9tyle 12"}, "Style 13"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        NameStyles(test.styles);
        StyleGroup[0].RowKind[0] = vkByte;
        StyleGroup[0].RowSize[0] = 1;
        form->CurrentStyle = 0;
        form->RebuildStyleMenu();
        form->FillStyleGrids(true);

        form->mStyleAdd->trigger();
        const int n = static_cast<int>(test.styles.size());
        EXPECT_EQ(StyleGroup[n].StyleName.Text(), test.added);
        EXPECT_EQ(form->CurrentStyle, n);
        std::vector<std::string> listed = test.styles;
        listed.push_back(test.added);
        EXPECT_EQ(StyleItems(*form), Listed(listed, n));
        for (int pane = 0; pane < 2; ++pane) {
            EXPECT_EQ(form->StyleGrid(pane)->RowCount(), 2);
            EXPECT_EQ(form->StyleGrid(pane)->Cell(2, 1), "None");
            EXPECT_EQ(form->StyleBar(pane)->PanelText(1), test.added);
        }
    }
    EXPECT_TRUE(recorder.Messages.empty());
}

// StyleItems checks that no item is a separator, so a "-" name still gives an ordinary item.
// Ampersands show as written and set no shortcut key. The status bar panel is compared with the
// stored name itself, not with its shown form.
TEST_F(StyleMenu, EveryNameShowsAsFileNamesShowAndEachItemChoosesItsStyle)
{
    const std::vector<std::string> names = {
        "Style 0",
        "-",
        "\xEF\xBB\xBF"
        "bom",
        "A&B",
        "caf\xE9",
        "&&",
    };
    Load(0, Pattern(16));
    NameStyles(names);
    form->CurrentStyle = 0;
    form->RebuildStyleMenu();
    EXPECT_EQ(StyleItems(*form), Listed(names, 0));
    for (int slot = 0; slot < static_cast<int>(names.size()); ++slot) {
        SCOPED_TRACE(slot);
        form->StyleItem(slot)->trigger();
        EXPECT_EQ(form->CurrentStyle, slot);
        EXPECT_EQ(StyleItems(*form), Listed(names, slot));
        EXPECT_EQ(Shown(form->pmNewName), AsShown(names[slot])) << "the style popup names it too";
        EXPECT_EQ(form->aStyleBar->PanelText(1), names[slot]);
    }
}

// No name can hide in the menu, turn its text around or pass for another: each shows as a file
// name shows, and choosing its item still chooses its style, whose name keeps its bytes.
TEST_F(StyleMenu, ANameThatWouldHideOrPassForAnotherShowsItsCodes)
{
    // Both the backslash and each escaped byte get a backslash in front, so an escape in a name
    // cannot pass for a real one. The last name is shown as it is stored.
    const std::vector<std::string> names = {
        "rlo_\xE2\x80\xAEtxt.exe", "bad\xFF", "bad\xFE", "\xE2\x80\x8B", "back\\slash", "\xE6\x97\xA5\xE6\x9C\xAC"};
    const std::vector<std::string> shown = {
        "rlo_\\xE2\\x80\\xAEtxt.exe", "bad\\xFF", "bad\\xFE", "\\xE2\\x80\\x8B", "back\\\\slash",
        "\xE6\x97\xA5\xE6\x9C\xAC"};
    NameStyles(names);
    form->CurrentStyle = 1;
    form->RebuildStyleMenu();
    std::vector<ItemState> expected;
    for (size_t i = 0; i < shown.size(); ++i)
        expected.push_back({shown[i], i == 1});
    EXPECT_EQ(StyleItems(*form), expected);
    form->StyleItem(2)->trigger();
    EXPECT_EQ(form->CurrentStyle, 2);
    EXPECT_EQ(Shown(form->pmNewName), "bad\\xFE");
    for (size_t slot = 0; slot < names.size(); ++slot)
        EXPECT_EQ(StyleGroup[slot].StyleName.Text(), names[slot]);
}

// Thirty styles is the limit: the addition shows its message and leaves the current style, the
// items and the last name unchanged.
TEST_F(StyleMenu, ThirtyStylesTakeNoAddition)
{
    const std::vector<std::string> names = Numbered("Style ", 30);
    NameStyles(names);
    form->CurrentStyle = 4;
    form->RebuildStyleMenu();
    form->mStyleAdd->trigger();
    EXPECT_EQ(recorder.Messages, std::vector<std::string>{"It cannot add any more."});
    EXPECT_EQ(form->CurrentStyle, 4);
    EXPECT_EQ(StyleItems(*form), Listed(names, 4));
    EXPECT_EQ(StyleGroup[29].StyleName.Text(), "Style 29");
}

// A new group keeps StyleGroupFileName, so the file panel still names the old file.
TEST_F(StyleMenu, ANewGroupHasStyle0AloneAndKeepsTheGroupFilesName)
{
    NameStyles({"Style 0", "Style 1", "Style 2"});
    StyleGroupFileName = "/styles/old.fms";
    form->CurrentStyle = 2;
    form->RebuildStyleMenu();
    form->mStyleGroupNew->trigger();
    EXPECT_EQ(form->CurrentStyle, 0);
    EXPECT_EQ(StyleItems(*form), Listed({"Style 0"}, 0));
    EXPECT_EQ(StyleGroupFileName, "/styles/old.fms");
    EXPECT_EQ(form->aStyleBar->PanelText(1), "Style 0");
    EXPECT_EQ(form->bStyleBar->PanelText(2), "old");
}

// The seam answers the first dialog with a cancel and the second with the file. Slot 5 stays
// current although the loaded group has only three styles, so no item is marked, the name panel is
// blank and the grid shows None until a style is chosen.
TEST_F(StyleMenu, ALoadedGroupKeepsTheCurrentSlotEvenWhereItHasNoStyle)
{
    const std::string path =
        WriteFile("three.fms", Bytes(Int16(2) + Head("Style 0", 0) + Row(vkByte, 1) + Head("B", 0) + Row(vkNone, 0) +
                                     Head("C", 0) + Row(vkNone, 0)));
    NameStyles(Numbered("Old ", 6));
    StyleGroupFileName = "/styles/proposed.fms";
    form->CurrentStyle = 5;
    form->RebuildStyleMenu();
    seam.FileAnswers = {std::nullopt, path};

    form->mStyleGroupRead->trigger();
    EXPECT_EQ(StyleItems(*form), Listed(Numbered("Old ", 6), 5)) << "a cancelled dialog changes nothing";
    ASSERT_EQ(seam.FileRequests.size(), 1u);
    EXPECT_FALSE(seam.FileRequests[0].save);
    EXPECT_EQ(seam.FileRequests[0].proposed, "/styles/proposed.fms");
    EXPECT_EQ(seam.FileRequests[0].spec.Title, QStringLiteral("Form style file is open."));
    EXPECT_EQ(seam.FileRequests[0].spec.Filter, QStringLiteral("form style|*.fms"));
    EXPECT_EQ(seam.FileRequests[0].spec.DefaultExt, QStringLiteral(".fms"));

    form->mStyleGroupRead->trigger();
    EXPECT_EQ(StyleGroupFileName, path);
    EXPECT_EQ(form->CurrentStyle, 5);
    EXPECT_EQ(StyleItems(*form), Listed({"Style 0", "B", "C"}, -1));
    EXPECT_EQ(form->aStyleBar->PanelText(1), "");
    EXPECT_EQ(form->aStyleBar->PanelText(2), "three");
    EXPECT_EQ(form->aStyleGrid->Cell(2, 1), "None");

    form->StyleItem(0)->trigger();
    EXPECT_EQ(form->aStyleBar->PanelText(1), "Style 0");
    EXPECT_EQ(form->aStyleBar->PanelText(0), "1bytes");
    EXPECT_EQ(form->aStyleGrid->Cell(2, 1), "Byte");
}

TEST_F(StyleMenu, AGroupWithoutNamesListsStyle0WithItsMark)
{
    // The only style has an empty name, yet it is listed and shown as Style 0.
    const std::string path = WriteFile("nameless.fms", Bytes(Int16(0) + Head("", 0) + Row(vkHex, 1)));
    seam.FileAnswers = {path};
    form->mStyleGroupRead->trigger();
    EXPECT_EQ(StyleItems(*form), Listed({"Style 0"}, 0));
    EXPECT_EQ(form->aStyleBar->PanelText(1), "Style 0");
}

// Each case starts from two styles with slot 1 current, so slot 1 stays marked only when the
// result has more than one style. A missing file changes nothing and records no error. A read-only
// file records one error and keeps the old styles. A thirty-first style or a 201st row records one
// error and keeps what came before it. An empty file gives Style 0 alone. Every case with a file
// takes its path as the group file name, and none writes to the folder or the file.
TEST_F(StyleMenu, AFileThatCannotBeReadShowsTheErrorAndTheGroupItLeaves)
{
    std::string thirtyOne = Int16(30);
    for (int i = 0; i <= 30; ++i)
        thirtyOne += Head("S" + std::to_string(i), 0) + Row(vkByte, 1);
    std::string tooManyRows = Int16(0) + Head("Rows", 200);
    for (int r = 0; r <= 200; ++r)
        tooManyRows += Row(vkByte, 1);
    const std::vector<std::string> old = {"Old 0", "Old 1"};
    struct Case {
        const char* name;
        std::optional<std::string> bytes; // none for no file at all
        bool readOnly;
        size_t errors;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"a missing file", std::nullopt, false, 0, old},
        {"a read-only file", Int16(0) + Head("Locked", 0) + Row(vkByte, 1), true, 1, old},
        {"a thirty-first style", thirtyOne, false, 1, Numbered("S", 30)},
        {"a two hundred and first row", tooManyRows, false, 1, {"Rows"}},
        {"an empty file", "", false, 0, {"Style 0"}},
    };
    int fileNumber = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        NameStyles(old);
        StyleGroupFileName = "/styles/old.fms";
        form->CurrentStyle = 1;
        form->RebuildStyleMenu();
        recorder.Errors.clear();
        const QString name = QStringLiteral("bad%1.fms").arg(++fileNumber);
        const std::string path =
            test.bytes ? WriteFile(name.toStdString(), Bytes(*test.bytes)) : folder.filePath(name).toStdString();
        if (test.readOnly)
            std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        const std::vector<std::string> filesBefore = FolderEntries(folder);
        seam.FileAnswers = {path};

        form->mStyleGroupRead->trigger();
        EXPECT_EQ(recorder.Errors.size(), test.errors);
        EXPECT_EQ(StyleItems(*form), Listed(test.listed, test.listed.size() > 1 ? 1 : -1));
        EXPECT_EQ(form->aStyleBar->PanelText(1), test.listed.size() > 1 ? test.listed[1] : "");
        EXPECT_EQ(StyleGroupFileName, test.bytes ? path : "/styles/old.fms");
        EXPECT_EQ(FolderEntries(folder), filesBefore) << "nothing is written";
        if (test.bytes) {
            EXPECT_EQ(ReadFile(path), Bytes(*test.bytes));
        }
    }
}

// The first save is cancelled and writes nothing. The second writes the chosen file and takes its
// path. Reading it back into a cleared group finds the named style and an empty slot after it.
TEST_F(StyleMenu, SaveWritesTheGroupToTheChosenFile)
{
    NameStyles({"Style 0", "Kept"});
    form->RebuildStyleMenu();
    StyleGroupFileName = "/styles/proposed.fms";
    const std::string path = folder.filePath(QStringLiteral("saved.fms")).toStdString();
    seam.FileAnswers = {std::nullopt, path};

    form->mStyleGroupSave->trigger();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(StyleGroupFileName, "/styles/proposed.fms");
    ASSERT_EQ(seam.FileRequests.size(), 1u);
    EXPECT_TRUE(seam.FileRequests[0].save);
    EXPECT_EQ(seam.FileRequests[0].proposed, "/styles/proposed.fms");
    EXPECT_EQ(seam.FileRequests[0].spec.Title, QStringLiteral("Form style fils is write."));
    EXPECT_EQ(seam.FileRequests[0].spec.Filter, QStringLiteral("form style|*.fms"));
    EXPECT_EQ(seam.FileRequests[0].spec.DefaultExt, QStringLiteral(".fms"));

    form->mStyleGroupSave->trigger();
    EXPECT_EQ(StyleGroupFileName, path);
    NewStyleGroup();
    ASSERT_TRUE(ReadStyleGroupFile(path));
    EXPECT_EQ(StyleGroup[1].StyleName.Text(), "Kept");
    EXPECT_EQ(StyleGroup[2].StyleName.Text(), "");
}

} // namespace
