/*
 * Exercises the platform layer reached through Platform() and SetPlatformSeam: message and error
 * boxes, the real Qt file dialogs behind ExecuteOpenDialog and ExecuteSaveDialog, starting
 * programs, and the colour and font conversions. Some tests install a recording seam such as
 * MessageBoxSeam or FakePlatformSeam. Others drive the real dialogs: a TModalAnswer acts once the
 * modal widget is up, finding the QFileDialog or QMessageBox through activeModalWidget or the
 * top-level widgets. Files whose names are not UTF-8 are made in a TemporaryFolder, to check that
 * names come back as bytes and are shown through FileNameToDisplay.
 */
#include "Arrives.h"
#include "ColorAndFont.h"
#include "CommonDialogs.h"
#include "Form.h"
#include "PlatformSeam.h"

#include "FakePlatformSeam.h"
#include "FontChoiceDialog.h"
#include "Messages.h"
#include "ModalAnswer.h"
#include "Runtime.h"
#include "ShownErrorBoxes.h"
#include "TemporaryFolder.h"
#include "TextCodec.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Records the message boxes that reach it.
class MessageBoxSeam : public TPlatformSeam {
public:
    void MessageBox(const std::string& text) override { Messages.push_back(text); }
    void ErrorBox(const QString& text) override { Errors.push_back(text); }

    // Kept in arrival order, so whole vectors can be compared.
    std::vector<std::string> Messages;
    std::vector<QString> Errors;
};

TEST(PlatformSeam, TheMessageBoxesGoThroughTheInstalledSeam)
{
    MessageBoxSeam seam;
    // The previous seam and hooks are saved and put back below, because they are process-wide and
    // later tests rely on them. With both hooks cleared, InstallMessageBoxes leaves ShowMessage
    // and ShowErrorBox to reach this seam.
    TPlatformSeam* const previousSeam = SetPlatformSeam(&seam);
    const TMessageHook previousMessage = SetShowMessageHook({});
    const TErrorBoxHook previousError = SetErrorBoxHook({});
    InstallMessageBoxes();
    ShowMessage("Input error.");
    ShowErrorBox(ERangeError());
    SetShowMessageHook(previousMessage);
    SetErrorBoxHook(previousError);
    SetPlatformSeam(previousSeam);
    EXPECT_EQ(seam.Messages, std::vector<std::string>{"Input error."});
    // The error box gets the exception's message text.
    EXPECT_EQ(seam.Errors, std::vector<QString>{QStringLiteral("Range check error")});
}

TEST(PlatformSeam, AnErrorAboutAFileShowsItsNameTheWayFileNamesShow)
{
    struct Case {
        const char* name;
        std::string path;
    };
    // Each name holds something that would mislead or break a one-line box if shown as it is: a
    // direction override, stray bytes, line breaks, or a name that is not UTF-8 under a folder
    // that is.
    const Case cases[] = {
        {"a name that turns its end around", "/tmp/rlo_\xE2\x80\xAEtxt.exe"},
        {"a stray byte", "/tmp/bad\xFE.bin"},
        {"another stray byte", "/tmp/bad\xFF.bin"},
        {"a line break", "/tmp/two\nlines\n\r.bin"},
        {"a name that is no UTF-8 in a folder that is", "/tmp/caf\xC3\xA9/caf\xE9.bin"},
    };
    std::vector<QString> shown;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ShownErrorBoxes boxes;
        // RunHandler catches the EInOutError and shows a single box: the message, then ": ", then
        // the path in its display form.
        RunHandler([&] { throw EInOutError(EACCES, "Permission denied", test.path); });
        ASSERT_EQ(boxes.Texts.size(), 1u);
        const QString text = boxes.Texts[0];
        EXPECT_EQ(text, QStringLiteral("Permission denied: ") + FileNameToDisplay(test.path));
        // None of the raw forms may reach the box: no U+202E, no replacement character for bad
        // bytes, and no line break.
        EXPECT_FALSE(text.contains(QChar(0x202E)));
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
        EXPECT_FALSE(text.contains(QLatin1Char('\n')));
        shown.push_back(text);
    }
    // The two stray-byte names differ only in that byte. A replacement character would make them
    // look alike, so their texts must differ.
    EXPECT_NE(shown[1], shown[2]) << "two names that differ show differently";
}

TEST(PlatformSeam, AMessageBoxShowsAboveTheDialogThatStaysOnTopWithACloseBoxOnly)
{
    TForm dialog;
    dialog.SetToolWindow(true);
    QWidget* owner = nullptr;
    bool onTop = false;
    Qt::WindowFlags flags;
    // The outer answer runs inside the dialog's modal loop and opens a message box there. The
    // inner answer reads that box and accepts it.
    const TModalAnswer answer(&dialog, [&] {
        const TModalAnswer boxAnswer(nullptr, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                // Only a visible QMessageBox is read, so a hidden leftover among the top-level
                // widgets cannot be taken for it.
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                    owner = box->parentWidget();
                    onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                    flags = box->windowFlags();
                    box->accept();
                }
            }
        });
        Platform().MessageBox("Overflow");
        EXPECT_TRUE(boxAnswer.Answered());
        dialog.close();
    });
    dialog.ShowModal();
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(owner, &dialog);
    EXPECT_TRUE(onTop);
    // Like the tool form itself, the box asks for a close button and for no minimise or maximise
    // button.
    EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST(PlatformSeam, TheBoxesOfTheDispatcherShowTheirTextAsPlainText)
{
    struct Case {
        const char* name;
        std::function<void()> handler;
        QString shown;
    };
    const Case cases[] = {
        {"an error naming a file that looks like markup",
         [] { throw EInOutError(13, "Permission denied", "/tmp/<h1>BIG&lt;b.bin"); },
         QStringLiteral("Permission denied: /tmp/<h1>BIG&lt;b.bin")},
        {"a message in markup", [] { ShowMessage("<b>bold</b> &amp;"); }, QStringLiteral("<b>bold</b> &amp;")},
        {"a message that starts with U+FEFF", [] { ShowMessage("\xEF\xBB\xBFnote"); },
         QStringView(u"\uFEFFnote").toString()},
        {"an error naming a file that turns its end around",
         [] { throw EInOutError(EINVAL, "Invalid argument", "/tmp/rlo_\xE2\x80\xAEtxt.exe"); },
         QStringLiteral("Invalid argument: ") + FileNameToDisplay("/tmp/rlo_\xE2\x80\xAEtxt.exe")},
    };
    // Clearing the hooks before InstallMessageBoxes makes ShowMessage and the error path open real
    // QMessageBoxes, which are read here through activeModalWidget.
    const TMessageHook previousMessage = SetShowMessageHook({});
    const TErrorBoxHook previousError = SetErrorBoxHook({});
    InstallMessageBoxes();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        const TModalAnswer answer(nullptr, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            format = box->textFormat();
            shown = box->text();
            box->accept();
        });
        RunHandler(test.handler);
        EXPECT_TRUE(answer.Answered());
        // The format must be PlainText rather than AutoText, so tags, entities and a leading
        // U+FEFF show as the literal characters in the expected strings.
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(shown, test.shown);
    }
    SetShowMessageHook(previousMessage);
    SetErrorBoxHook(previousError);
}

TEST(PlatformSeam, TheWindowActiveBeforeAMessageBoxIsActiveAgainAfterIt)
{
    QWidget owner;
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    // The box is closed without a button, from inside its own modal loop.
    const TModalAnswer answer(nullptr, [] { QApplication::activeModalWidget()->close(); });
    Platform().MessageBox("Not found.");
    ASSERT_TRUE(answer.Answered());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &owner);
}

TEST(PlatformSeam, AFileDialogProposesItsNameAndKeepsItOnCancel)
{
    FakePlatformSeam seam;
    TFileDialog dialog(TFileDialog::TKind::Save, nullptr);
    dialog.SetSpec({QStringLiteral("Title"), QStringLiteral("form style|*.fms"), QStringLiteral(".fms")});
    dialog.SetFileName("/old.fms");
    // The queued answers are used in order: nullopt stands for a cancel, then "/new.fms" is
    // chosen. Each request is recorded in FileRequests.
    seam.FileAnswers = {std::nullopt, std::string("/new.fms")};

    // A cancel returns false and keeps the old name. Each request proposes the current FileName
    // and carries the spec unchanged.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/old.fms");
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/new.fms");

    ASSERT_EQ(seam.FileRequests.size(), 2u);
    EXPECT_TRUE(seam.FileRequests[0].save);
    EXPECT_EQ(seam.FileRequests[0].proposed, "/old.fms");
    EXPECT_EQ(seam.FileRequests[1].spec.Filter, QStringLiteral("form style|*.fms"));
}

TEST(PlatformSeam, TheFileDialogShowsItsPlacesBarAsAskedAndListsAnExtensionsFiles)
{
    TemporaryFolder folder;
    ASSERT_TRUE(folder.isValid());
    for (bool placesBar : {true, false}) {
        SCOPED_TRACE(placesBar ? "with places bar" : "without places bar");
        QStringList filters;
        bool sidebarShown = false;
        // Answered through the dialog itself: a name without extension and Enter.
        const TModalAnswer answer(nullptr, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            filters = dialog->nameFilters();
            const auto* sidebar = dialog->findChild<QWidget*>(QStringLiteral("sidebar"));
            sidebarShown = sidebar && sidebar->isVisible();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->clear();
            QTest::keyClicks(name, QStringLiteral("report"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        std::string fileName = folder.filePath(QStringLiteral("old.txt")).toStdString();
        // The filter ".txt" is offered as ".txt (*.txt)". The name "report", typed without an
        // extension, comes back as report.txt in the folder of the proposed old.txt.
        const TFileDialogSpec spec{QStringLiteral("Report"), QStringLiteral(".txt"), QStringLiteral(".txt"), placesBar};
        ASSERT_TRUE(Platform().ExecuteSaveDialog(spec, fileName));
        EXPECT_TRUE(answer.Answered());
        EXPECT_EQ(fileName, folder.filePath(QStringLiteral("report.txt")).toStdString());
        EXPECT_EQ(filters, QStringList{QStringLiteral(".txt (*.txt)")});
        // The sidebar must be visible exactly when the spec's last field asks for a places bar.
        EXPECT_EQ(sidebarShown, placesBar);
    }
}

struct ProposalCase {
    const char* name;
    bool save;
    std::string proposed; // below the folder
    QString typed;        // empty: Enter on the proposal as it shows
    std::string chosen;   // below the folder
};

// The dialog cannot list a name that is not UTF-8; what it gives back for that name as shown is
// the proposed file itself.
TEST(PlatformSeam, AFileDialogGivesBackTheProposedFileByteForByte)
{
    TemporaryFolder folder;
    ASSERT_TRUE(folder.isValid());
    // Names below are appended to this path, so each case builds its full path as path plus the
    // case's name.
    const std::string path = folder.path().toStdString() + "/";
    // Enter on the unchanged proposal gives back the proposal's own bytes. Text typed in the box
    // comes back UTF-8 encoded, including a typed U+FFFD.
    const ProposalCase cases[] = {
        {"save a Latin-1 name", true, "caf\xE9.fms", {}, "caf\xE9.fms"},
        {"open a Latin-1 name", false, "caf\xE9.fms", {}, "caf\xE9.fms"},
        {"a stray byte before a byte order mark", true, "\xFF\xEF\xBB\xBF.txt", {}, "\xFF\xEF\xBB\xBF.txt"},
        {"a name the dialog shows as it is", true, "gr\xC3\xBC\xC3\x9F.fms", {}, "gr\xC3\xBC\xC3\x9F.fms"},
        {"another name typed", true, "caf\xE9.fms", QStringLiteral("caf\u00E9.fms"), "caf\xC3\xA9.fms"},
        {"the replacement typed", true, "caf\xE9.fms", QStringLiteral("other\uFFFD.fms"), "other\xEF\xBF\xBD.fms"},
    };
    for (const ProposalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The proposed file exists beforehand, so both open and save point at a real entry.
        std::ofstream(path + c.proposed, std::ios::binary) << "kept";
        const TModalAnswer answer(nullptr, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // QTest types ASCII only.
            if (!c.typed.isEmpty())
                name->setText(c.typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        // fileName goes both ways: it carries the proposal in and the chosen path out.
        std::string fileName = path + c.proposed;
        const TFileDialogSpec spec{QStringLiteral("Name"), {}, {}, true};
        ASSERT_TRUE(c.save ? Platform().ExecuteSaveDialog(spec, fileName)
                           : Platform().ExecuteOpenDialog(spec, fileName));
        EXPECT_TRUE(answer.Answered());
        EXPECT_EQ(fileName, path + c.chosen);
    }
}

// The entry of the dialog's list of files that the model names so, once the folder is read.
QModelIndex ListedEntry(QFileDialog* dialog, const QString& name)
{
    auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    // Polls for up to 5000 ms because the dialog's file model reads the folder in the background,
    // and rows are matched by display text. If the name never appears, an invalid index is
    // returned and the expectation fails.
    QModelIndex found;
    const bool read = QTest::qWaitFor(
        [&] {
            const QModelIndex root = list->rootIndex();
            for (int row = 0; row < list->model()->rowCount(root); ++row)
                if (list->model()->index(row, 0, root).data().toString() == name)
                    found = list->model()->index(row, 0, root);
            return found.isValid();
        },
        5000);
    EXPECT_TRUE(read) << name.toStdString();
    return found;
}

// Clicks the listed entry, once the list has laid it out.
void ClickListed(QFileDialog* dialog, const QString& name)
{
    auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    const QModelIndex entry = ListedEntry(dialog, name);
    // Scrolling, then waiting for a non-empty visual rect, makes the click land on the laid-out
    // entry and not on empty viewport.
    list->scrollTo(entry);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list->visualRect(entry).isEmpty(); }, 5000));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
}

struct ChoiceCase {
    const char* name;
    bool save;
    std::string proposed; // below the folder
    QString shownName;    // the name box as the dialog opens
    QString typed;        // empty: Enter on what the name box shows
    QString clicked;      // a listed entry clicked before Enter, as the model names it
    std::string chosen;   // below the folder
};

// A name that is not UTF-8 the dialog can neither list nor open; it shows it the way the lists
// do and gives it back for that text, while an entry it lists, even one whose name the proposal
// would read as with U+FFFD, is that entry.
TEST(PlatformSeam, AFileDialogAnswersTheFileItShowedAndTheUserChose)
{
    TemporaryFolder folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.path().toStdString() + "/";
    // The cases pair these two files: the first name is not UTF-8, and the second is the UTF-8
    // form of the same name shown with U+FFFD. The proposal and the listed entry therefore look
    // alike but are different files.
    std::ofstream(path + "bad\xFF.bin", std::ios::binary) << "thirteen byte";
    std::ofstream(path + "bad\xEF\xBF\xBD.bin", std::ios::binary) << "sixteen bytes!!!";
    std::filesystem::create_directory(path + "caf\xE9");
    std::ofstream(path + "caf\xE9/data.bin", std::ios::binary) << "kept";
    // The working folder holds a file of the proposal's name, which no answer may name.
    std::filesystem::create_directory(path + "work");
    std::ofstream(path + "work/data.bin", std::ios::binary) << "unrelated";
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    // The working folder becomes work, whose data.bin no answer may name: a proposal resolved
    // against the working folder rather than the temporary folder would land there. It is restored
    // after the loop.
    std::filesystem::current_path(path + "work");

    const ChoiceCase cases[] = {
        {"open the proposal that is not UTF-8",
         false,
         "bad\xFF.bin",
         QStringLiteral("bad\\xFF.bin"),
         {},
         {},
         "bad\xFF.bin"},
        {"open the listed file the proposal looks like",
         false,
         "bad\xFF.bin",
         QStringLiteral("bad\\xFF.bin"),
         {},
         QStringView(u"bad\uFFFD.bin").toString(),
         "bad\xEF\xBF\xBD.bin"},
        {"type the listed file's name",
         false,
         "bad\xFF.bin",
         QStringLiteral("bad\\xFF.bin"),
         QStringView(u"bad\uFFFD.bin").toString(),
         {},
         "bad\xEF\xBF\xBD.bin"},
        {"save in a folder that is not UTF-8",
         true,
         "caf\xE9/data.bin",
         QStringLiteral("caf\\xE9/data.bin"),
         {},
         {},
         "caf\xE9/data.bin"},
        {"a new name in that folder",
         true,
         "caf\xE9/data.bin",
         QStringLiteral("caf\\xE9/data.bin"),
         QStringLiteral("caf\\xE9/data2.bin"),
         {},
         "caf\xE9/data2.bin"},
        {"a new name in the folder the dialog opened",
         true,
         "caf\xE9/data.bin",
         QStringLiteral("caf\\xE9/data.bin"),
         QStringLiteral("data2.bin"),
         {},
         "data2.bin"},
        {"two folders below the one shown",
         true,
         "caf\xE9/new\xFF/x.bin",
         QStringLiteral("caf\\xE9/new\\xFF/x.bin"),
         {},
         {},
         "caf\xE9/new\xFF/x.bin"},
        {"a folder that is not there", true, "gone/x.bin", QStringLiteral("gone/x.bin"), {}, {}, "gone/x.bin"},
        {"a name the dialog shows as it is", true, "plain.bin", QStringLiteral("plain.bin"), {}, {}, "plain.bin"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        QString shownFolder;
        QString shownName;
        const TModalAnswer answer(nullptr, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shownFolder = dialog->directory().absolutePath();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            shownName = name->text();
            if (!c.typed.isEmpty())
                name->setText(c.typed);
            if (!c.clicked.isEmpty())
                ClickListed(dialog, c.clicked);
            QTest::keyClick(name, Qt::Key_Return);
        });
        std::string fileName = path + c.proposed;
        const TFileDialogSpec spec{QStringLiteral("Name"), {}, {}, true};
        ASSERT_TRUE(c.save ? Platform().ExecuteSaveDialog(spec, fileName)
                           : Platform().ExecuteOpenDialog(spec, fileName));
        EXPECT_TRUE(answer.Answered());
        // The dialog opens in the temporary folder itself, which is why the name box holds the
        // rest of the path, folders included, relative to it.
        EXPECT_EQ(shownFolder, folder.path());
        EXPECT_EQ(shownName, c.shownName);
        EXPECT_EQ(fileName, path + c.chosen);
    }
    std::filesystem::current_path(workingFolder);
}

// The dialog's views draw each name the way the lists do; a name clicked is still given back as
// its bytes.
TEST(PlatformSeam, AFileDialogShowsNamesAsTheListsDoAndGivesTheClickedOnesBytes)
{
    TemporaryFolder folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.path().toStdString() + "/";
    const std::string rlo = "rlo_\xE2\x80\xAEtxt.exe";
    for (const std::string& name : {rlo, std::string("zw\xE2\x80\x8Bsp"), std::string("zwsp")})
        std::ofstream(path + name, std::ios::binary) << "x";
    std::filesystem::create_directory(path + "\xEF\xBB\xBF"
                                             "dir");

    struct Shown {
        QString listed;
        QString drawn;
    };
    // Each pair gives the model's text and what the views draw. Names with invisible or direction
    // characters are drawn with byte escapes; a plain name is drawn as it is.
    const Shown names[] = {
        {QString::fromUtf8(rlo), FileNameToDisplay(rlo)},
        {QStringView(u"zw\u200Bsp").toString(), QStringLiteral("zw\\xE2\\x80\\x8Bsp")},
        {QStringLiteral("zwsp"), QStringLiteral("zwsp")},
        {QStringView(u"\uFEFFdir").toString(), QStringLiteral("\\xEF\\xBB\\xBFdir")},
    };
    const TModalAnswer answer(nullptr, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        for (const Shown& shown : names) {
            SCOPED_TRACE(shown.listed.toStdString());
            const QModelIndex entry = ListedEntry(dialog, shown.listed);
            // Both the icon list and the detail tree must use a delegate that draws the escaped
            // form.
            for (QAbstractItemView* view :
                 {static_cast<QAbstractItemView*>(list), static_cast<QAbstractItemView*>(details)}) {
                auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegateForIndex(entry));
                ASSERT_NE(delegate, nullptr);
                EXPECT_EQ(delegate->displayText(entry.data(), QLocale()), shown.drawn);
            }
        }
        // Clicking rlo's listed name and pressing Enter must give back rlo's bytes, not the
        // proposed zwsp.
        ClickListed(dialog, QString::fromUtf8(rlo));
        QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    std::string fileName = path + "zwsp";
    ASSERT_TRUE(Platform().ExecuteOpenDialog({QStringLiteral("Name"), {}, {}, false}, fileName));
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(fileName, path + rlo);
}

struct ClickCase {
    const char* name;
    bool save;
    std::string clicked; // the entry clicked; empty for none
    QString typed;       // empty: Enter on what the click put in the name box
    std::string chosen;
};

// A name clicked shows in the name box the way the list shows it, and that text, clicked or
// typed, gives the entry's bytes; a name that exists as typed is still that file.
TEST(PlatformSeam, AFileDialogsNameBoxShowsTheClickedNameAsListedAndGivesItsBytes)
{
    TemporaryFolder folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.path().toStdString() + "/";
    const std::string rlo = "rlo_\xE2\x80\xAEnib.exe";
    const std::string zwsp = "zw\xE2\x80\x8Bsp";
    const std::string bom = "\xEF\xBB\xBF"
                            "bom.bin";
    // A file literally named with the escape text also exists. That text then matches both that
    // file and the escaped display of zwsp, and the last case shows the literal file wins.
    for (const std::string& name : {rlo, zwsp, bom, std::string("zw\\xE2\\x80\\x8Bsp")})
        std::ofstream(path + name, std::ios::binary) << "x";

    const ClickCase cases[] = {
        {"open a name that turns the text around", false, rlo, {}, rlo},
        {"save over a name holding a hidden character", true, zwsp, {}, zwsp},
        {"open a name starting with a byte order mark", false, bom, {}, bom},
        {"type the name as the list shows it", false, {}, QStringLiteral("rlo_\\xE2\\x80\\xAEnib.exe"), rlo},
        {"type it to save over it", true, {}, QStringLiteral("\\xEF\\xBB\\xBFbom.bin"), bom},
        {"a name that exists as typed", false, {}, QStringLiteral("zw\\xE2\\x80\\x8Bsp"),
         "zw\\xE2\\x80\\x8Bsp"},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        QString shownName;
        const TModalAnswer answer(nullptr, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!c.clicked.empty()) {
                // A click on the list or the details takes the focus from the name box, as a
                // real one does.
                const QModelIndex entry = ListedEntry(dialog, Utf8ToText(c.clicked));
                QAbstractItemView* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
                if (!view->isVisible())
                    view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
                view->setFocus(Qt::MouseFocusReason);
                view->scrollTo(entry);
                ASSERT_TRUE(QTest::qWaitFor([&] { return !view->visualRect(entry).isEmpty(); }, 5000));
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
                // Read right after the click and before any typing: the box must show
                // FileNameToDisplay of the clicked name.
                shownName = name->text();
            }
            if (!c.typed.isEmpty())
                name->setText(c.typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        std::string fileName = path + "proposed.bin";
        const TFileDialogSpec spec{QStringLiteral("Name"), {}, {}, true};
        ASSERT_TRUE(c.save ? Platform().ExecuteSaveDialog(spec, fileName)
                           : Platform().ExecuteOpenDialog(spec, fileName));
        EXPECT_TRUE(answer.Answered());
        if (!c.clicked.empty()) {
            EXPECT_EQ(shownName, FileNameToDisplay(c.clicked));
        }
        EXPECT_EQ(fileName, path + c.chosen);
    }
}

// A name taken from the names the name box completes shows the way the list shows it too, and
// gives the entry's bytes.
TEST(PlatformSeam, AFileDialogsNameBoxShowsACompletedNameAsListedAndGivesItsBytes)
{
    TemporaryFolder folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.path().toStdString() + "/";
    const std::string rlo = "rlo_\xE2\x80\xAEnib.exe";
    std::ofstream(path + rlo, std::ios::binary) << "x";
    QString shownName;
    const TModalAnswer answer(nullptr, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name != nullptr && name->completer() != nullptr);
        QWidget* popup = name->completer()->popup();
        name->setFocus();
        name->clear();
        // Typing is repeated until the completer's popup shows, because it lists the folder only
        // once the folder has been read.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            name->clear();
            QTest::keyClicks(name, QStringLiteral("rlo"));
            return popup->isVisible();
        }, 5000));
        // Down then Return puts the first completion in the name box. processEvents lets the box
        // update before it is read.
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QCoreApplication::processEvents();
        shownName = name->text();
        QTest::keyClick(name, Qt::Key_Return);
    });
    std::string fileName = path + "proposed.bin";
    ASSERT_TRUE(Platform().ExecuteOpenDialog({QStringLiteral("Name"), {}, {}, false}, fileName));
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(shownName, FileNameToDisplay(rlo));
    EXPECT_EQ(fileName, path + rlo);
}

// Records the text a combo box draws as its current item.
class ComboLabelStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // Only the label of a combo box is recorded; every call still goes on to the base style to
        // draw.
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
            combo && element == CE_ComboBoxLabel)
            Drawn = combo->currentText;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Mutable because drawControl is const.
    mutable QString Drawn;
};

// The folder the dialog looks in shows the way file names show, in the box and in its list.
TEST(PlatformSeam, AFileDialogShowsTheFolderItLooksInAsFileNamesShow)
{
    TemporaryFolder root;
    ASSERT_TRUE(root.isValid());
    const std::string folder = root.path().toStdString() + "/rlo_\xE2\x80\xAE" + "rid";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    QString drawn;
    QString listed;
    const TModalAnswer answer(nullptr, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* lookIn = dialog->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
        ASSERT_NE(lookIn, nullptr);
        // Widened so the label has room for the whole path, which is then compared in full.
        dialog->resize(1200, 500);
        ComboLabelStyle style;
        lookIn->setStyle(&style);
        // grab() renders the combo, which runs drawControl and fills style.Drawn.
        lookIn->grab();
        drawn = style.Drawn;
        // The style is a local, so it is taken off the combo before it goes out of scope.
        lookIn->setStyle(nullptr);
        const QModelIndex current = lookIn->model()->index(lookIn->currentIndex(), 0);
        auto* delegate = qobject_cast<QStyledItemDelegate*>(lookIn->view()->itemDelegateForIndex(current));
        ASSERT_NE(delegate, nullptr);
        listed = delegate->displayText(current.data(), QLocale());
        // Rejecting makes ExecuteOpenDialog return false, while the answer still counts as given.
        dialog->reject();
    });
    std::string fileName = folder + "/x.bin";
    EXPECT_FALSE(Platform().ExecuteOpenDialog({QStringLiteral("Name"), {}, {}, true}, fileName));
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(drawn, FileNameToDisplay(folder));
    EXPECT_EQ(listed, FileNameToDisplay(folder));
}

// Names a program file that, run, leaves a file beside it.
std::string WriteMarkingProgram(const std::string& folder)
{
    const std::string program = folder + "/Trawlbox";
    // A shell script that creates a file named after its own path plus ".ran", so that file's
    // arrival shows it ran. owner_all makes it executable.
    std::ofstream(program, std::ios::binary) << "#!/bin/sh\n: > \"$0.ran\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program;
}

TEST(PlatformSeam, AProgramStartsFromAFolderWhosePathIsNotUtf8)
{
    TemporaryFolder root;
    ASSERT_TRUE(root.isValid());
    const std::string folder = root.path().toStdString() + "/inst\xE9";
    std::filesystem::create_directory(folder);
    const std::string program = WriteMarkingProgram(folder);
    ASSERT_TRUE(Platform().StartProgram(program));
    // Awaited with Arrives, since the program runs apart from the test.
    EXPECT_TRUE(Arrives(program + ".ran"));
    // Detached: once it has ended, nothing of it is left to wait for.
    siginfo_t info{};
    int left = 0;
    for (int wait = 0; wait < 1000; ++wait) {
        // WNOHANG returns at once and WNOWAIT leaves any ended child unreaped. The loop ends once
        // waitid fails; with ECHILD that means the process has no children left, so the program
        // was not left as one. It gives up after 1000 tries of 10 ms.
        left = ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT);
        if (left < 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(left, -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(PlatformSeam, AProgramThatCannotStartSaysSo)
{
    TemporaryFolder root;
    ASSERT_TRUE(root.isValid());
    const std::string folder = root.path().toStdString();
    const std::string notRunnable = folder + "/plain";
    std::ofstream(notRunnable) << "#!/bin/sh\n";
    const std::string noProgram = folder + "/noProgram";
    std::ofstream(noProgram) << "just text";
    std::filesystem::permissions(noProgram, std::filesystem::perms::owner_all);
    // Four failures: a missing file, a script never made executable, an executable file with no
    // interpreter line, and a folder.
    for (const std::string& path : {folder + "/missing", notRunnable, noProgram, folder}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Platform().StartProgram(path));
    }
}

TEST(FontChoiceDialog, OpensOnTheFaceThatStandsInForAMissingOne)
{
    // The substitution maps an unknown family onto an installed one. The dialog must open on the
    // substitute, with the size and colour kept.
    QFont::insertSubstitution(QStringLiteral("Face Of Another Desktop"), QStringLiteral("DejaVu Sans Mono"));
    const TFontChoiceDialog dialog(FontFromSpec("Face Of Another Desktop", 9, 0), Qt::white);
    EXPECT_EQ(dialog.ChosenFont().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(dialog.ChosenFont().pointSize(), 9);
    EXPECT_EQ(dialog.ChosenColor(), QColor(Qt::white));
}

TEST(ColorAndFont, OptionColoursHoldRedInTheLowByte)
{
    struct Case {
        int32_t value;
        QColor color;
    };
    // Red sits in the low byte, green in the next and blue above: 0x123456 gives red 0x56, green
    // 0x34 and blue 0x12. Each value must also convert back.
    const Case cases[] = {
        {0x0000FF, QColor(255, 0, 0)},
        {0xFF0000, QColor(0, 0, 255)},
        {0x333333, QColor(0x33, 0x33, 0x33)},
        {0x123456, QColor(0x56, 0x34, 0x12)},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ColorFromValue(test.value), test.color) << test.value;
        EXPECT_EQ(ValueFromColor(test.color), test.value);
    }
}

TEST(ColorAndFont, AFontKeepsItsFaceSizeAndStyleBits)
{
    // All 16 combinations of the four low style bits must survive FontFromSpec and come back from
    // FontStyleBits.
    for (uint8_t style = 0; style < 16; ++style) {
        const QFont font = FontFromSpec("DejaVu Sans", 11, style);
        EXPECT_EQ(font.family().toStdString(), "DejaVu Sans");
        EXPECT_EQ(font.pointSize(), 11);
        EXPECT_EQ(FontStyleBits(font), style);
    }
}

} // namespace
