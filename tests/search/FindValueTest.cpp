/*
 * Drives the main window's Find Value command end to end, through its value dialog and its Found
 * dialog. It then checks the kept result file, the temporary file, the recorded errors and
 * messages, and which documents get opened. List fills the check list. Find arms the value
 * dialog's answer before triggering the menu action, and WhenBusy queues an action for the moment
 * the search has begun. A result is a path line for each file with hits, followed by one line per
 * hit: two blanks and the hit's offset in six hex digits, every line ending in CR LF.
 */
#include "TrawlboxFixture.h"

#include "AsAnotherUser.h"
#include "FileSizeLimit.h"
#include "SearchResultFile.h"
#include "ShownErrorBoxes.h"
#include "TextCodec.h"
#include "TypeText.h"

#include <optional>

namespace {

// Adds helpers over the shared fixture, which supplies form, recorder, seam and the tree and file
// helpers used below.
class FindValueTest : public TrawlboxTest {
protected:
    // Lists the files, each ticked or not, in this order.
    void List(const std::vector<std::pair<std::string, bool>>& files)
    {
        // Each path gets its own row even if it names nothing on disk, and it is ticked by index
        // Count() - 1, which is the row just added.
        for (const auto& [path, ticked] : files) {
            form->CheckListBox1->Add(path);
            form->CheckListBox1->SetChecked(form->CheckListBox1->Count() - 1, ticked);
        }
    }

    // Runs the action inside the next long command of the window, once it has begun.
    void WhenBusy(std::function<void()> action)
    {
        // Queued, so the lambda runs from the event loop; while the list does not yet show the
        // busy attribute, it requeues itself until the command has set it.
        QMetaObject::invokeMethod(
            form.get(),
            [this, action = std::move(action)]() mutable {
                // WA_SetCursor on the list serves as the tests' sign that a search is running; the
                // tests below check that it is cleared again at the end.
                if (form->CheckListBox1->testAttribute(Qt::WA_SetCursor))
                    action();
                else
                    WhenBusy(std::move(action));
            },
            Qt::QueuedConnection);
    }

    // Searches through the window for the value, answering the value dialog.
    void Find(const QString& text, const QString& kind)
    {
        // Armed before the trigger, because the dialog is opened from inside the trigger;
        // Answered() then shows that the dialog really appeared and was answered.
        const TModalAnswer answer = AnswerValue(text, kind);
        form->mFindValue->trigger();
        EXPECT_TRUE(answer.Answered());
    }
};

TEST_F(FindValueTest, TheFirstResultIsKeptAndOpenedWithEveryOverlappingHit)
{
    // Sixteen zero bytes and then AAA: AA matches at 16 and at 17, written 000010 and 000011, so
    // overlapping hits are each reported.
    const std::string a = WriteTree("a.bin", std::string(16, '\0') + "AAA");
    // Holds a match but is unticked, so it is never searched.
    const std::string skipped = WriteTree("skipped.bin", "AA");
    // A-A holds no AA, so this file gets no path line at all.
    const std::string none = WriteTree("none.bin", "A-A");
    // The hit is at offset 1; a file in a subfolder is reported by its full path.
    const std::string c = WriteTree("sub/c.bin", "xAAx");
    // vanished.bin is ticked but never written, and it is passed over with no message.
    List({{a, true}, {skipped, false}, {Tree() + "vanished.bin", true}, {none, true}, {c, true}});
    Find(QStringLiteral("AA"), QStringLiteral("Chat"));

    // Only files with hits appear, in list order.
    EXPECT_EQ(ReadFile(form->ResultFileName), a + "\r\n  000010\r\n  000011\r\n" + c + "\r\n  000001\r\n");
    // After a good search the temporary file is gone and only the result file is opened.
    EXPECT_FALSE(std::filesystem::exists(form->TempFileName));
    EXPECT_EQ(seam.OpenedDocuments, std::vector<std::string>{form->ResultFileName});
    EXPECT_TRUE(recorder.Messages.empty());
    // The busy attribute is cleared once the search ends.
    EXPECT_FALSE(form->CheckListBox1->testAttribute(Qt::WA_SetCursor));
}

TEST_F(FindValueTest, TickedNamesThatNoLongerNameAFileArePassedOverSilently)
{
    // The hit is at offset 1.
    const std::string a = WriteTree("a.bin", "xAA");
    // A folder's name is ticked in place of a file.
    WriteTree("folder/inner.bin", "AA");
    // The path of a file whose folder is removed before the search.
    const std::string gone = WriteTree("gone/file.bin", "AA");
    std::filesystem::remove_all(Tree() + "gone");
    // A symbolic link pointing at nothing.
    std::filesystem::create_symlink(Tree() + "missing.bin", Tree() + "broken.bin");
    const std::string b = WriteTree("b.bin", "AAx");
    // The names passed over are a folder, a vanished file, a path under a file and a dangling
    // link; none of them adds a line, a message or an error.
    List({{a, true},
          {Tree() + "folder", true},
          {gone, true},
          {a + "/below", true},
          {Tree() + "broken.bin", true},
          {b, true}});
    Find(QStringLiteral("AA"), QStringLiteral("Chat"));

    EXPECT_EQ(ReadFile(form->ResultFileName), a + "\r\n  000001\r\n" + b + "\r\n  000000\r\n");
    EXPECT_TRUE(recorder.Messages.empty());
    EXPECT_TRUE(recorder.Errors.empty());
}

// One answer to the Found dialog. kept is written as the result file before the search, and
// expected is what the result file must hold afterwards.
struct FoundCase {
    const char* name;
    const char* kept; // the kept result before the search, "A" standing for the file's path
    std::function<void()> answer;
    const char* expected;
};

// Replaces each A with path.
std::string WithPath(std::string text, const std::string& path)
{
    // The search resumes just past the inserted path, so an A inside the path is not replaced
    // again. For example, "A\r\n" with path /t/A gives "/t/A\r\n", and the next search starts at
    // index 4.
    for (size_t at = text.find('A'); at != std::string::npos; at = text.find('A', at + path.size()))
        text.replace(at, 1, path);
    return text;
}

TEST_F(FindValueTest, TheFoundDialogReplacesExtendsOrNarrowsTheKeptResult)
{
    // The new search finds the byte 7 at 0x20 and 0x30.
    std::string bytes(0x31, '\0');
    // The hit at 0x30 sits on the file's last byte, so a match that ends the file counts.
    bytes[0x20] = bytes[0x30] = 7;
    // The file is named A, so WithPath can stand its path for every A.
    const std::string file = WriteTree("A", bytes);
    List({{file, true}});
    // Turns a pointer to one of the Found dialog's buttons into an answer that clicks it.
    auto click = [](TBitBtn* TSearchResultBox::*button) {
        return [button] { QTest::mouseClick(SearchResultBox->*button, Qt::LeftButton); };
    };
    // BitBtn1 replaces the kept result, and closing the box does the same. BitBtn2 appends the new
    // hits after the kept ones. BitBtn3 keeps only the kept hits that the search finds again:
    // 000020 stays and 000010 goes. Hits under another path match nothing, which leaves the result
    // empty.
    const FoundCase cases[] = {
        {"new", "A\r\n  000010\r\n", click(&TSearchResultBox::BitBtn1), "A\r\n  000020\r\n  000030\r\n"},
        {"close box acts as new", "A\r\n  000010\r\n", [] { SearchResultBox->close(); },
         "A\r\n  000020\r\n  000030\r\n"},
        {"addition", "A\r\n  000010\r\n", click(&TSearchResultBox::BitBtn2),
         "A\r\n  000010\r\nA\r\n  000020\r\n  000030\r\n"},
        {"match keeps the hits found again", "A\r\n  000010\r\n  000020\r\n", click(&TSearchResultBox::BitBtn3),
         "A\r\n  000020\r\n"},
        {"match goes by path", "other\r\n  000020\r\n", click(&TSearchResultBox::BitBtn3), ""},
    };
    for (const FoundCase& c : cases) {
        // Each case starts from its own kept result, and the opened list is cleared so that only
        // this search shows.
        WriteFile(form->ResultFileName, WithPath(c.kept, file));
        seam.OpenedDocuments.clear();
        const TModalAnswer value = AnswerValue(QStringLiteral("7"), QStringLiteral("Byte"));
        // Both dialogs are armed before the single trigger, in the order they appear.
        const TModalAnswer result(SearchResultBox, c.answer);
        form->mFindValue->trigger();
        EXPECT_TRUE(result.Answered()) << c.name;
        EXPECT_EQ(ReadFile(form->ResultFileName), WithPath(c.expected, file)) << c.name;
        EXPECT_FALSE(std::filesystem::exists(form->TempFileName)) << c.name;
        // No answer may leave the temporary file or the work file in the program folder behind.
        EXPECT_FALSE(std::filesystem::exists(Program() + "$$$tmp$$$.txt")) << c.name;
        EXPECT_EQ(seam.OpenedDocuments, std::vector<std::string>{form->ResultFileName}) << c.name;
    }
}

// The path line of a name holding a line feed stays one line through New, Addition and Match.
TEST_F(FindValueTest, ANameWithALineFeedKeepsOnePathLineInTheKeptResult)
{
    // The name holds a real line feed; the bytes 07 00 07 give hits at 0 and 2.
    const std::string file = WriteTree("new\nline.bin", std::string("\x07\x00\x07", 3));
    List({{file, true}});
    // The path is written in quotes with the line feed as backslash n, so the path line stays one
    // line.
    const std::string pathLine = "\"" + Tree() + "new\\nline.bin\"\r\n";
    const std::string hits = pathLine + "  000000\r\n  000002\r\n";
    const std::pair<TBitBtn * TSearchResultBox::*, std::string> answers[] = {
        {&TSearchResultBox::BitBtn1, hits},
        {&TSearchResultBox::BitBtn2, hits + hits},
        {&TSearchResultBox::BitBtn3, hits},
    };
    // The cases share one result file in order. New writes the hits once, Addition doubles them,
    // and Match on the doubled result keeps a single copy.
    WriteFile(form->ResultFileName, "");
    for (const auto& [button, expected] : answers) {
        const TModalAnswer value = AnswerValue(QStringLiteral("7"), QStringLiteral("Byte"));
        const TModalAnswer result(SearchResultBox,
                                  [button] { QTest::mouseClick(SearchResultBox->*button, Qt::LeftButton); });
        form->mFindValue->trigger();
        EXPECT_EQ(ReadFile(form->ResultFileName), expected);
    }
}

struct UndeliveredCase {
    const char* name;
    // Makes the delivery fail.
    std::function<void()> arrange;
    // The answer in the Found dialog; none where no kept result is there to offer it.
    TBitBtn* TSearchResultBox::*button;
    // Room left on the disk past the kept result, where it is full.
    std::optional<rlim_t> diskRoom;
};

// Each case makes delivering the result fail. The error is then reported once, nothing is opened,
// the kept result stays as it was, and the hits remain in the temporary file after the window
// closes.
TEST_F(FindValueTest, HitsThatCannotBeKeptAreReportedAndOutliveTheWindow)
{
    // The search finds the byte 7 at 0x20 and 0x30.
    std::string bytes(0x31, '\0');
    bytes[0x20] = bytes[0x30] = 7;
    const std::string file = WriteTree("A", bytes);
    // What the temporary file must hold at the end.
    const std::string hits = file + "\r\n  000020\r\n  000030\r\n";
    // A path line and twenty hit lines, 000010 to 000019 twice, which makes it longer than the
    // hits.
    std::string kept = file + "\r\n";
    for (int i = 0; i < 20; ++i)
        kept += "  00001" + std::to_string(i % 10) + "\r\n";
    const std::string workFile = Program() + "$$$tmp$$$.txt";
    // The first case has no button, since no kept result is there to bring up the Found dialog.
    const UndeliveredCase cases[] = {
        {"the kept result's name is a folder's", [&] { std::filesystem::create_directory(form->ResultFileName); },
         nullptr, std::nullopt},
        {"addition onto a full disk", [&] { WriteFile(form->ResultFileName, kept); }, &TSearchResultBox::BitBtn2, 2},
        {"match without a work file",
         [&] {
             WriteFile(form->ResultFileName, kept);
             std::filesystem::create_directory(workFile);
         },
         &TSearchResultBox::BitBtn3, std::nullopt},
    };
    for (const UndeliveredCase& c : cases) {
        SCOPED_TRACE(c.name);
        form->show();
        List({{file, true}});
        c.arrange();
        // Read before the search, to choose which check the kept result gets.
        const bool keptIsAFolder = std::filesystem::is_directory(form->ResultFileName);
        recorder.Errors.clear();
        seam.OpenedDocuments.clear();
        {
            // The size limit and both answers live in this block, so they end before the checks
            // and the close.
            std::optional<FileSizeLimit> fullDisk;
            if (c.diskRoom) {
                // kept must outsize the hits so that the temporary file, holding only the hits,
                // fits under a limit only two bytes past kept.
                ASSERT_GT(kept.size(), hits.size());
                fullDisk.emplace(kept.size() + *c.diskRoom);
            }
            const TModalAnswer value = AnswerValue(QStringLiteral("7"), QStringLiteral("Byte"));
            std::optional<TModalAnswer> found;
            if (c.button)
                found.emplace(SearchResultBox,
                              [button = c.button] { QTest::mouseClick(SearchResultBox->*button, Qt::LeftButton); });
            form->mFindValue->trigger();
        }
        // Exactly one error for each failure, with no document opened.
        EXPECT_EQ(recorder.Errors.size(), 1U);
        EXPECT_TRUE(seam.OpenedDocuments.empty());
        if (keptIsAFolder)
            EXPECT_TRUE(std::filesystem::is_directory(form->ResultFileName));
        else
            EXPECT_EQ(ReadFile(form->ResultFileName), kept);
        // The hits must survive the close in the temporary file.
        form->close();
        EXPECT_EQ(ReadFile(form->TempFileName), hits);
        // Removes all three paths so the next case starts clean.
        for (const std::string& path : {form->ResultFileName, form->TempFileName, workFile})
            std::filesystem::remove_all(path);
    }
}

// The folder lets the user write the files in it but neither make, delete nor rename one; an
// earlier search without hits left the temporary file.
TEST_F(FindValueTest, NewInAFolderThatLetsNoFileBeReplacedIsReportedAndOpensNothing)
{
    // RunAsAnotherUser needs root to change user; elsewhere the test is skipped.
    if (!CanRunAsAnotherUser())
        GTEST_SKIP() << "only root can drop to another user";
    const std::string file = WriteTree("A", "\x07");
    const std::string old = file + "\r\n  000010\r\n";
    WriteFile(form->ResultFileName, old);
    // An empty temporary file, writable by anyone, standing for the earlier search.
    WriteFile(form->TempFileName, "");
    ::chmod(form->TempFileName.c_str(), 0666);
    // With mode 0755 the other user can write the existing files but cannot create, delete or
    // rename any file in these folders.
    for (const std::string& folder : {Program(), Tree()})
        ::chmod(folder.c_str(), 0755);
    form->show();
    List({{file, true}});
    // The checks run as the other user, and their counts come back as a string.
    const std::string outcome = RunAsAnotherUser([this] {
        const TModalAnswer value = AnswerValue(QStringLiteral("7"), QStringLiteral("Byte"));
        const TModalAnswer found(SearchResultBox, [] { QTest::mouseClick(SearchResultBox->BitBtn1, Qt::LeftButton); });
        form->mFindValue->trigger();
        return "errors " + std::to_string(recorder.Errors.size()) + ", documents opened " +
               std::to_string(seam.OpenedDocuments.size());
    });
    EXPECT_EQ(outcome, "errors 1, documents opened 0");
    // New could not replace the kept result, so it is unchanged, while the temporary file was
    // rewritten in place with the hit at 0.
    EXPECT_EQ(ReadFile(form->ResultFileName), old);
    EXPECT_EQ(ReadFile(form->TempFileName), file + "\r\n  000000\r\n");
}

struct LimitCase {
    const char* name;
    int firstFileHits;
    const char* cutOff;
};

TEST_F(FindValueTest, TheHitLimitCutsTheSearchWithTheWarning)
{
    const LimitCase cases[] = {
        {"more hits than the limit", MaxHits + 5, "   Any More...\r\n"},
        {"the limit is the file's last hit", MaxHits, ""},
    };
    for (const LimitCase& c : cases) {
        form->CheckListBox1->Clear();
        std::filesystem::remove(form->ResultFileName);
        recorder.Messages.clear();
        // Each Z is one hit, at offsets 0 up to n - 1.
        const std::string first = WriteTree("first", std::string(static_cast<size_t>(c.firstFileHits), 'Z'));
        const std::string later = WriteTree("later", "Z");
        List({{first, true}, {later, true}});
        Find(QStringLiteral("Z"), QStringLiteral("Chat"));

        std::string expected = first + "\r\n";
        // Offsets are six upper-case hex digits, zero-padded; for example 255 becomes 0000FF.
        for (int i = 0; i < MaxHits; ++i)
            expected += "  " + QStringLiteral("%1").arg(i, 6, 16, QLatin1Char('0')).toUpper().toStdString() + "\r\n";
        EXPECT_EQ(ReadFile(form->ResultFileName), expected + c.cutOff) << c.name;
        // The same warning appears in both cases.
        EXPECT_EQ(recorder.Messages, std::vector<std::string>{"Please change and redo the value\n\r\r"
                                                              "which has too many subjects of examination."})
            << c.name;
    }
}

TEST_F(FindValueTest, NoHitOrAnEmptyPatternEndsInNotFoundAndKeepsTheResult)
{
    WriteFile(form->ResultFileName, "kept\r\n  000001\r\n");
    List({{WriteTree("a.bin", "abc"), true}});
    // A value with no match and an empty Chat pattern.
    const std::pair<QString, QString> values[] = {{QStringLiteral("x"), QStringLiteral("Chat")},
                                                  {QString(), QStringLiteral("Chat")}};
    for (const auto& [text, kind] : values) {
        recorder.Messages.clear();
        Find(text, kind);
        EXPECT_EQ(recorder.Messages, std::vector<std::string>{"It is not found."}) << text.toStdString();
        EXPECT_EQ(ReadFile(form->ResultFileName), "kept\r\n  000001\r\n");
        // The temporary file is left behind, empty, and the kept result is not touched.
        EXPECT_TRUE(std::filesystem::exists(form->TempFileName));
        EXPECT_EQ(ReadFile(form->TempFileName), "");
    }
    EXPECT_TRUE(seam.OpenedDocuments.empty());
}

TEST_F(FindValueTest, CommandsThatWouldDisturbTheSearchWaitForItsEnd)
{
    List({{WriteTree("a", "q"), true}, {WriteTree("b", "q"), true}});
    std::vector<bool> enabledDuringSearch;
    // Records the enabled state of the five commands while the search runs.
    WhenBusy([&] {
        for (TMenuItem* item :
             {form->mSetFolder, form->mComparison, form->mFindValue, form->mAllClear, form->mAllCheck})
            enabledDuringSearch.push_back(item->isEnabled());
    });
    Find(QStringLiteral("q"), QStringLiteral("Chat"));
    // All five are disabled during the search and enabled again after it.
    EXPECT_EQ(enabledDuringSearch, std::vector<bool>(5, false));
    EXPECT_TRUE(form->mFindValue->isEnabled());
    EXPECT_TRUE(form->mSetFolder->isEnabled());
}

TEST_F(FindValueTest, ClosingTheWindowEndsARunningSearchWithoutResult)
{
    form->show();
    List({{WriteTree("a", "q"), true}, {WriteTree("b", "q"), true}});
    // Closes the window once the search is running.
    WhenBusy([this] { form->close(); });
    Find(QStringLiteral("q"), QStringLiteral("Chat"));
    // No message, no document and neither file: the search ends with nothing kept.
    EXPECT_EQ(recorder.Messages, std::vector<std::string>{});
    EXPECT_TRUE(seam.OpenedDocuments.empty());
    EXPECT_FALSE(std::filesystem::exists(form->TempFileName));
    EXPECT_FALSE(std::filesystem::exists(form->ResultFileName));
}

TEST_F(FindValueTest, AReadErrorEndsTheSearchInTheErrorBoxAfterClosingTheTemporaryFile)
{
    const std::string good = WriteTree("good", "qq");
    // Exists and has a size of 0, yet reading it from its start fails.
    const std::string unreadable = "/proc/self/mem";
    // The good file is searched first, so its hits are written before the read fails.
    List({{good, true}, {unreadable, true}});
    Find(QStringLiteral("q"), QStringLiteral("Chat"));

    EXPECT_EQ(recorder.Errors.size(), 1U);
    // The temporary file is closed with the good file's hits in it, and no result file is made.
    EXPECT_EQ(ReadFile(form->TempFileName), good + "\r\n  000000\r\n  000001\r\n");
    EXPECT_FALSE(std::filesystem::exists(form->ResultFileName));
    EXPECT_TRUE(seam.OpenedDocuments.empty());
    EXPECT_FALSE(form->CheckListBox1->testAttribute(Qt::WA_SetCursor));
    EXPECT_TRUE(form->mFindValue->isEnabled());
}

TEST_F(FindValueTest, TheErrorBoxNamesAFileThatCannotBeSearchedTheWayTheListShowsIt)
{
    // Two names whose bytes need care when shown.
    for (const std::string name : {"rlo_\xE2\x80\xAEtxt.exe", "bad\xFE.bin"}) {
        SCOPED_TRACE(name);
        const std::string good = WriteTree("good.bin", "q");
        // Listed as a file, then a pipe in its place: the search refuses it at once.
        const std::string path = WriteTree(name, "q");
        List({{good, true}, {path, true}});
        // After listing, a pipe takes the file's place.
        std::filesystem::remove(path);
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        const ShownErrorBoxes boxes;
        Find(QStringLiteral("q"), QStringLiteral("Chat"));
        // The error box names the file as the list's second row shows it.
        const QString shown = FileNameToDisplay(path);
        EXPECT_EQ(boxes.Texts, std::vector<QString>{QStringLiteral("Invalid argument: ") + shown});
        EXPECT_EQ(form->CheckListBox1->model()->index(1, 0).data().toString(), shown);
        form->CheckListBox1->Clear();
        std::filesystem::remove(path);
    }
}

// Text is UTF-8 in the files people search, as it is on this platform.
TEST_F(FindValueTest, AChatSearchFindsAccentedTextByItsUtf8Bytes)
{
    const std::string utf8 = WriteTree("utf8.txt", "caf\xC3\xA9");
    const std::string latin1 = WriteTree("latin1.txt", "caf\xE9");
    // Both files spell the same word, in UTF-8 and in one byte per letter.
    List({{utf8, true}, {latin1, true}});
    const TModalAnswer answer(SearchValueBox, [] {
        SearchValueBox->Edit1->clear();
        // Typed key by key, after clearing the field.
        TypeText(SearchValueBox->Edit1, QStringLiteral("caf\u00E9"));
        SearchValueBox->ComboBox1->setCurrentIndex(SearchValueBox->ComboBox1->findText(QStringLiteral("Chat")));
        QTest::mouseClick(SearchValueBox->SpeedButton2, Qt::LeftButton);
    });
    form->mFindValue->trigger();
    EXPECT_TRUE(answer.Answered());
    // Only the UTF-8 file matches, at offset 0.
    EXPECT_EQ(ReadFile(form->ResultFileName), utf8 + "\r\n  000000\r\n");
    EXPECT_TRUE(recorder.Messages.empty());
}

TEST_F(FindValueTest, NoInTheValueDialogSearchesNothing)
{
    List({{WriteTree("a", "q"), true}});
    // SpeedButton1 answers No, so no search starts and no temporary file is made.
    const TModalAnswer answer(SearchValueBox, [] { QTest::mouseClick(SearchValueBox->SpeedButton1, Qt::LeftButton); });
    form->mFindValue->trigger();
    EXPECT_TRUE(answer.Answered());
    EXPECT_FALSE(std::filesystem::exists(form->TempFileName));
    EXPECT_TRUE(recorder.Messages.empty());
}

} // namespace
