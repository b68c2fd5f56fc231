/*
 * Tests TShellTreeView, a folder tree whose SelectedFolder returns the current folder's path as a
 * std::string. The tests point it at temporary folders with SelectFolder, expand them, and wait
 * for the model to fill, since folders are read in the background. They then check the rows,
 * icons, delegate text and returned path. The last test checks that a folder selected before the
 * tree shows, or reread while it shows, ends up scrolled into view once every folder above it is
 * read.
 */
#include "ShellTreeView.h"

#include "TemporaryFolder.h"
#include "TextCodec.h"

#include <QDir>
#include <QIcon>
#include <QStyledItemDelegate>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(ShellTreeView, OpensAtTheHomeFolderAndReturnsTheSelectedPath)
{
    TShellTreeView tree;
    // A new tree starts with the home folder current; the path is compared as a QString so both
    // sides use the same text form.
    EXPECT_EQ(QString::fromStdString(tree.SelectedFolder()), QDir::homePath());
    // With no current index, SelectedFolder returns an empty string rather than the last path it
    // gave.
    tree.selectionModel()->clearCurrentIndex();
    EXPECT_EQ(tree.SelectedFolder(), "");
}

TEST(ShellTreeView, ShowsHiddenFoldersWithIconsButNoFilesAndARightClickSelects)
{
    TemporaryFolder root;
    // mkpath builds the nested pair in one call, so the hidden folder has a child folder of its
    // own.
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral(".hidden/inner")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("plain")));
    // The temporary QFile creates an empty file and closes it at the end of the statement; the
    // count of two rows below shows that files are not listed.
    QFile(root.filePath(QStringLiteral("file.txt"))).open(QIODevice::WriteOnly);

    TShellTreeView tree;
    tree.resize(300, 400);
    tree.show();
    // Geometry is only real once the window is exposed, and visualRect and the click below depend
    // on it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    tree.SelectFolder(root.path());
    const QModelIndex folder = tree.currentIndex();
    tree.expand(folder);
    // The folders are read in the background.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.model()->rowCount(folder) == 2; }, 5000));
    QStringList names;
    for (int row = 0; row < 2; ++row) {
        const QModelIndex shown = tree.model()->index(row, 0, folder);
        names << shown.data().toString();
        EXPECT_FALSE(shown.data(Qt::DecorationRole).value<QIcon>().isNull()) << "a folder icon";
    }
    // The order of the rows is not fixed here, so the names are sorted before they are compared.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral(".hidden"), QStringLiteral("plain")}));

    // The hidden folder is found by its name, since it may be in either of the two rows.
    QModelIndex hidden = tree.model()->index(0, 0, folder);
    if (hidden.data().toString() != QStringLiteral(".hidden"))
        hidden = tree.model()->index(1, 0, folder);
    tree.scrollTo(hidden);
    // A right button click on the row, not a call to setCurrentIndex, has to make it current.
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, tree.visualRect(hidden).center());
    EXPECT_EQ(QString::fromStdString(tree.SelectedFolder()), root.filePath(QStringLiteral(".hidden")));
}

TEST(ShellTreeView, ShowsFolderNamesAsTheListsDoAndGivesTheSelectedOnesBytes)
{
    TemporaryFolder root;
    struct Case {
        std::string name;
        QString drawn;
    };
    // Each case pairs a folder name given as raw bytes with the text the delegate is expected to
    // draw. For the first two names some bytes are expected as backslash-x hex text, and the plain
    // name is drawn unchanged.
    const Case cases[] = {
        {"rlo_\xE2\x80\xAEtxt.exe", QStringLiteral("rlo_\\xE2\\x80\\xAEtxt.exe")},
        {"zw\xE2\x80\x8Bsp", QStringLiteral("zw\\xE2\\x80\\x8Bsp")},
        {"zwsp", QStringLiteral("zwsp")},
        {"\xEF\xBB\xBF"
         "bom",
         QStringLiteral("\\xEF\\xBB\\xBFbom")},
    };
    // The names are appended as bytes to a std::string path, so no QString conversion touches them
    // before the folders are created.
    const std::string path = root.path().toStdString() + "/";
    for (const Case& c : cases)
        ASSERT_TRUE(std::filesystem::create_directory(path + c.name));

    TShellTreeView tree;
    tree.SelectFolder(root.path());
    const QModelIndex folder = tree.currentIndex();
    tree.expand(folder);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.model()->rowCount(folder) == 4; }, 5000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows are matched by their model text, which Utf8ToText gives; what the delegate draws
        // may differ from it.
        const QString listed = Utf8ToText(c.name);
        QModelIndex entry;
        for (int row = 0; row < tree.model()->rowCount(folder); ++row)
            if (tree.model()->index(row, 0, folder).data().toString() == listed)
                entry = tree.model()->index(row, 0, folder);
        ASSERT_TRUE(entry.isValid());
        auto* delegate = qobject_cast<QStyledItemDelegate*>(tree.itemDelegateForIndex(entry));
        ASSERT_NE(delegate, nullptr);
        // displayText is the text the view actually paints, which differs from the model data for
        // three of the cases.
        EXPECT_EQ(delegate->displayText(entry.data(), QLocale()), c.drawn);
        tree.setCurrentIndex(entry);
        // The path comes back with the exact bytes the folder was created with.
        EXPECT_EQ(tree.SelectedFolder(), path + c.name);
    }
}

// Folders deep enough, each level holding many folders that sort before and after the way down,
// that the selected one lies far below the top of the tree.
std::string MakeDeepTree(const QString& root, int depth)
{
    // Each level gets 30 siblings: odd indexes are named 100 plus the index, even ones by the
    // index, so "0", "101", "2" and so on, plus the folder "m" that leads down. At depth 3 the
    // result is root/m/m/m under 90 siblings.
    std::string path = root.toStdString();
    for (int level = 0; level < depth; ++level) {
        for (int sibling = 0; sibling < 30; ++sibling)
            std::filesystem::create_directory(path + "/" + std::to_string(sibling % 2 ? 100 + sibling : sibling));
        path += "/m";
        std::filesystem::create_directory(path);
    }
    return path;
}

// The folders above the selected one are read after it is selected, in whatever order the
// file system gives their entries; once they are read and sorted it is in view.
TEST(ShellTreeView, TheSelectedFolderIsInViewOnceTheFoldersAboveItAreRead)
{
    // One pass selects the folder before the tree shows; the other also calls Reread once it is
    // shown.
    for (const bool rereadAsItShows : {false, true}) {
        SCOPED_TRACE(rereadAsItShows ? "read afresh as it shows" : "selected before it shows");
        TemporaryFolder root;
        const QString deep = QString::fromStdString(MakeDeepTree(root.path(), 3));
        TShellTreeView tree;
        tree.SelectFolder(deep);
        tree.resize(250, 160);
        tree.show();
        if (rereadAsItShows)
            tree.Reread();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
        ASSERT_EQ(QString::fromStdString(tree.SelectedFolder()), deep);
        // Read: every folder on the way down lists its entries.
        for (QModelIndex above = tree.currentIndex().parent(); above.isValid(); above = above.parent())
            EXPECT_TRUE(QTest::qWaitFor([&] { return tree.model()->rowCount(above) > 0; }, 10000));
        // visualRect is empty or outside the viewport while the row is not laid out or is scrolled
        // away.
        const auto inView = [&] { return tree.viewport()->rect().intersects(tree.visualRect(tree.currentIndex())); };
        // Sorted: the model sorts a folder's entries a while after they come in.
        QTest::qWait(1000);
        EXPECT_TRUE(QTest::qWaitFor(inView, 5000));
        // Checked again after the wait, so a passing wait cannot be followed by a later scroll
        // away.
        EXPECT_TRUE(inView());
    }
}

} // namespace
