/*
 * Checks, against an in-memory file system, how a file dialog is started from a proposed file name
 * and how the dialog's answer is turned back into the bytes of a file name. DialogProposal takes
 * the proposal and a folder test and yields the folder to open, the name to show, whether the
 * proposal shows as it is, and the proposal itself. DialogAnswerToFileName then takes the dialog's
 * text together with that result and callbacks for existence and folder listing. Each case builds
 * the proposal first, because the answer mapping depends on it.
 */
#include "TextCodec.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A file system of a few paths, so that the mapping is seen without a real folder.
struct Paths {
    // Full paths; a path that is in neither set does not exist.
    std::set<std::string> folders;
    std::set<std::string> files;

    // The returned callbacks capture this, so the Paths object has to outlive them; each test
    // keeps it alive for all of its calls.
    [[nodiscard]] TPathTest IsFolder() const
    {
        return [this](const std::string& path) { return folders.contains(path); };
    }
    [[nodiscard]] TPathTest Exists() const
    {
        return [this](const std::string& path) { return folders.contains(path) || files.contains(path); };
    }
    // Lists the last component of each known path that lies directly under the folder, folders
    // before files and each set in sorted order. For folder "/d", "/d/x.bin" gives "x.bin", while
    // "/d/a/x" (a slash past the folder) and "/dx" (no slash right after the folder) are left out;
    // for "/", "/x" gives "x".
    [[nodiscard]] TFolderEntries Entries() const
    {
        return [this](const std::string& folder) {
            std::vector<std::string> names;
            for (const std::set<std::string>* paths : {&folders, &files})
                for (const std::string& path : *paths)
                    if (path.size() > folder.size() && path.starts_with(folder) &&
                        path.find('/', folder.size() + 1) == std::string::npos &&
                        (folder == "/" || path[folder.size()] == '/'))
                        names.push_back(path.substr(path.rfind('/') + 1));
            return names;
        };
    }
};

// One start case: the proposal's bytes, and the folder, shown name and AsItIs flag that
// DialogProposal is expected to yield.
struct StartCase {
    const char* name;
    std::string proposal;
    QString folder;
    QString shownName;
    bool asItIs;
};

TEST(DialogAnswer, TheDialogOpensInTheDeepestFolderItCanShow)
{
    // The literal is split after the \xBF escape because a hex escape takes every hex digit that
    // follows it, and b is one; written together, the b would join the escape.
    const Paths paths{{"/d", "/d/caf\xE9", "/d/rlo\xE2\x80\xAE",
                       "/d/\xEF\xBB\xBF"
                       "b"},
                      {}};
    // Where a component cannot be shown as it is, the dialog opens in the deepest existing folder
    // above it, and the rest, escaped, becomes the shown name with AsItIs false: "/d/gone/x.bin"
    // opens "/d" and shows "gone/x.bin".
    const StartCase cases[] = {
        {"a name it shows", "/d/x.bin", QStringLiteral("/d"), QStringLiteral("x.bin"), true},
        {"a name that is not UTF-8", "/d/x\xFF.bin", QStringLiteral("/d"), QStringLiteral("x\\xFF.bin"), false},
        {"a name holding a format character", "/d/a\xE2\x80\x8B", QStringLiteral("/d"),
         QStringLiteral("a\\xE2\\x80\\x8B"), false},
        {"a folder that is not UTF-8", "/d/caf\xE9/x.bin", QStringLiteral("/d"), QStringLiteral("caf\\xE9/x.bin"),
         false},
        {"a folder that is not there", "/d/gone/x.bin", QStringLiteral("/d"), QStringLiteral("gone/x.bin"), false},
        // Qt lists and opens a UTF-8 folder whatever its characters.
        {"a folder holding a format character", "/d/rlo\xE2\x80\xAE/x", QStringView(u"/d/rlo\u202E").toString(),
         QStringLiteral("x"), true},
        {"a folder that starts with a byte order mark",
         "/d/\xEF\xBB\xBF"
         "b/x",
         QStringView(u"/d/\uFEFFb").toString(), QStringLiteral("x"), true},
        {"nothing there but the root", "/gone\xFF/x", QStringLiteral("/"), QStringLiteral("gone\\xFF/x"), false},
        {"a name in the root", "/x", QStringLiteral("/"), QStringLiteral("x"), true},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TDialogProposal start = DialogProposal(c.proposal, paths.IsFolder());
        // The proposal comes back unchanged in every case, whatever is shown.
        EXPECT_EQ(start.Proposal, c.proposal);
        EXPECT_EQ(start.Folder, c.folder);
        EXPECT_EQ(start.Name, c.shownName);
        EXPECT_EQ(start.AsItIs, c.asItIs);
    }
    // The working folder is the caller's to put in front of a relative name.
    EXPECT_EQ(DialogProposal("x.bin", paths.IsFolder()).Proposal, "");
    // A relative name yields an empty Proposal and still counts as shown as it is.
    EXPECT_TRUE(DialogProposal("x.bin", paths.IsFolder()).AsItIs);
}

// The dialog's answer as text, and the bytes of the file name it is expected to map to.
struct AnswerCase {
    const char* name;
    std::string proposal;
    QString answer;
    std::string chosen;
};

TEST(DialogAnswer, AnAnswerIsTheFileTheDialogShowedAndTheUserChose)
{
    // Each byte name sits beside a file or folder whose name is literally the escaped text, so the
    // mapping has to choose between reading the escape as a byte and reading it as typed.
    const Paths paths{{"/d", "/d/caf\xE9", "/d/caf\\xE9"}, {"/d/x\xFF.bin", "/d/x\xEF\xBF\xBD.bin", "/d/x\\xFF.bin"}};
    // An answer equal to the shown proposal maps to the literal file where one exists
    // ("/d/x\\xFF.bin") and to the proposal's bytes where none does. Text added behind the shown
    // proposal keeps the proposal's bytes for an extension but not past an added separator. With
    // no proposal, the answer is plain UTF-8.
    const AnswerCase cases[] = {
        {"the proposal as shown", "/d/x\xFF.bin", QStringLiteral("/d/x\\xFF.bin"), "/d/x\\xFF.bin"},
        {"the proposal as shown where no file has that name", "/d/y\xFF.bin", QStringLiteral("/d/y\\xFF.bin"),
         "/d/y\xFF.bin"},
        {"a listed file the proposal would read as", "/d/x\xFF.bin", QStringView(u"/d/x\uFFFD.bin").toString(),
         "/d/x\xEF\xBF\xBD.bin"},
        {"an extension put behind it", "/d/y\xFF", QStringLiteral("/d/y\\xFF.fms"), "/d/y\xFF.fms"},
        {"a separator put behind it", "/d/y\xFF", QStringLiteral("/d/y\\xFF.f/g"), "/d/y\\xFF.f/g"},
        {"the proposal in a folder that is not UTF-8", "/d/caf\xE9/data.bin", QStringLiteral("/d/caf\\xE9/data.bin"),
         "/d/caf\xE9/data.bin"},
        {"a new name there", "/d/new\xE9/data.bin", QStringLiteral("/d/new\\xE9/data2.bin"), "/d/new\xE9/data2.bin"},
        {"a new name in a folder of that text", "/d/caf\xE9/data.bin", QStringLiteral("/d/caf\\xE9/data2.bin"),
         "/d/caf\\xE9/data2.bin"},
        {"a name in the folder the dialog opened", "/d/caf\xE9/data.bin", QStringLiteral("/d/other.bin"),
         "/d/other.bin"},
        {"a shown proposal answers as it is", "/d/plain.bin", QStringLiteral("/d/plain.bin"), "/d/plain.bin"},
        {"no proposal", "", QStringView(u"/d/caf\u00E9").toString(), "/d/caf\xC3\xA9"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TDialogProposal start = DialogProposal(c.proposal, paths.IsFolder());
        // The mapping gets the existence test and the folder listing of the same Paths that
        // DialogProposal saw.
        EXPECT_EQ(DialogAnswerToFileName(c.answer, start, paths.Exists(), paths.Entries()), c.chosen);
    }
}

// A listed name the dialog puts in its name box the way the list shows it; that text is the
// entry it shows, wherever the dialog looks.
TEST(DialogAnswer, AnAnswerShownAsTheListShowsAnEntryIsThatEntry)
{
    // Listed entries hold bytes that the list shows as escapes. They sit beside literal names of
    // the same escaped text, among them a folder whose name is the escape text itself.
    const Paths paths{{"/d", "/d/rlo\\xE2\\x80\\xAE"},
                      {"/d/rlo\xE2\x80\xAEtxt.exe", "/d/zw\xE2\x80\x8Bsp", "/d/lit\xE2\x80\x8B", "/d/lit\\xE2\\x80\\x8B",
                       "/d/a\\b", "/top\xEF\xBB\xBF", "/d/rlo\\xE2\\x80\\xAE/y\xE2\x80\x8B"}};
    // An answer that matches how a listed entry is shown maps to that entry's bytes, and a doubled
    // backslash maps to one. A name or folder that exists as typed is taken literally first. Where
    // the folder is not listed, or no entry is shown with the same text, the answer stays the
    // typed text.
    const AnswerCase cases[] = {
        {"an entry shown with escapes", "/d/p.bin", QStringLiteral("/d/rlo\\xE2\\x80\\xAEtxt.exe"),
         "/d/rlo\xE2\x80\xAEtxt.exe"},
        {"an entry in the root", "/p.bin", QStringLiteral("/top\\xEF\\xBB\\xBF"), "/top\xEF\xBB\xBF"},
        {"with the proposal not as it is", "/d/p\xFF", QStringLiteral("/d/zw\\xE2\\x80\\x8Bsp"), "/d/zw\xE2\x80\x8Bsp"},
        {"with an extension put behind", "/d/p.bin", QStringLiteral("/d/zw\\xE2\\x80\\x8Bsp.bin"),
         "/d/zw\xE2\x80\x8Bsp.bin"},
        {"a shown backslash", "/d/p.bin", QStringLiteral("/d/a\\\\b"), "/d/a\\b"},
        {"a name that exists as typed", "/d/p.bin", QStringLiteral("/d/lit\\xE2\\x80\\x8B"), "/d/lit\\xE2\\x80\\x8B"},
        {"in a folder that exists as typed", "/d/p.bin", QStringLiteral("/d/rlo\\xE2\\x80\\xAE/y\\xE2\\x80\\x8B"),
         "/d/rlo\\xE2\\x80\\xAE/y\xE2\x80\x8B"},
        {"a shown name where nothing is listed", "/d/p.bin", QStringLiteral("/e/zw\\xE2\\x80\\x8Bsp"),
         "/e/zw\\xE2\\x80\\x8Bsp"},
        {"no entry shows so", "/d/p.bin", QStringLiteral("/d/zw\\xE2\\x80\\x8Bsq"), "/d/zw\\xE2\\x80\\x8Bsq"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TDialogProposal start = DialogProposal(c.proposal, paths.IsFolder());
        EXPECT_EQ(DialogAnswerToFileName(c.answer, start, paths.Exists(), paths.Entries()), c.chosen);
    }
}

} // namespace
