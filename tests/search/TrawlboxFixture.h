/*
 * Gives each Trawlbox test a new main form and three dialogs, built in SetUp and destroyed in
 * TearDown, plus helpers that write and read files and read the items and ticks of the main list.
 * The form is handed the program folder with a trailing slash, and Tree() and Program() return
 * paths in the same form so that names can simply be appended. AnswerValue scripts the global
 * SearchValueBox, not the fixture's valueBox.
 */
#pragma once
// Trawlbox's four forms over a program folder of their own, with the message boxes recorded and
// the shell answered by a fake seam; a second folder holds the tree to list and search.

#include "FolderBoxUnit.h"
#include "SearchResultBoxUnit.h"
#include "SearchValueBoxUnit.h"
#include "TrawlboxUnit.h"

#include "FakePlatformSeam.h"
#include "MessageRecorder.h"
#include "ModalAnswer.h"
#include "TemporaryFolder.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// Types the value into the value dialog, picks its kind and presses "OK".
[[nodiscard]] inline TModalAnswer AnswerValue(const QString& text, const QString& kind)
{
    // text and kind are captured by value because the callback runs later, once the dialog is
    // shown modally.
    return TModalAnswer(SearchValueBox, [text, kind] {
        // Clearing first keeps the typed text from being added to whatever the field already held.
        SearchValueBox->Edit1->clear();
        QTest::keyClicks(SearchValueBox->Edit1, text);
        // findText gives -1 for an unknown kind, which leaves the combo with no current item
        // instead of failing here.
        SearchValueBox->ComboBox1->setCurrentIndex(SearchValueBox->ComboBox1->findText(kind));
        QTest::mouseClick(SearchValueBox->SpeedButton2, Qt::LeftButton);
    });
}

class TrawlboxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp ends the test before any form is built over a folder that could
        // not be made.
        ASSERT_TRUE(programFolder.isValid());
        ASSERT_TRUE(treeFolder.isValid());
        form = std::make_unique<TTrawlboxForm>(programFolder.path().toStdString() + "/");
        folderBox = std::make_unique<TFolderBox>();
        valueBox = std::make_unique<TSearchValueBox>();
        resultBox = std::make_unique<TSearchResultBox>();
    }

    // The forms are destroyed in reverse order of creation, and before the members declared above
    // them (folders, recorder and seam).
    void TearDown() override
    {
        resultBox.reset();
        valueBox.reset();
        folderBox.reset();
        form.reset();
    }

    [[nodiscard]] std::string Tree() const { return treeFolder.path().toStdString() + "/"; }
    [[nodiscard]] std::string Program() const { return programFolder.path().toStdString() + "/"; }

    // Writes the file below the tree, making its folders, and gives its full path.
    std::string WriteTree(const std::string& name, const std::string& content) const
    {
        return WriteFile(Tree() + name, content);
    }
    static std::string WriteFile(const std::string& path, const std::string& content)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when its path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        // Reads every byte in binary mode, so CRLF line ends come back unchanged; a missing file
        // gives an empty string.
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    [[nodiscard]] std::vector<std::string> Items() const
    {
        std::vector<std::string> items;
        for (int i = 0; i < form->CheckListBox1->Count(); ++i)
            items.push_back(form->CheckListBox1->Item(i));
        return items;
    }
    // The ticked items are kept in list order, so Ticked() == Items() means that every item is
    // ticked.
    [[nodiscard]] std::vector<std::string> Ticked() const
    {
        std::vector<std::string> ticked;
        for (int i = 0; i < form->CheckListBox1->Count(); ++i)
            if (form->CheckListBox1->Checked(i))
                ticked.push_back(form->CheckListBox1->Item(i));
        return ticked;
    }

    TemporaryFolder programFolder;
    TemporaryFolder treeFolder;
    MessageRecorder recorder;
    FakePlatformSeam seam;
    std::unique_ptr<TTrawlboxForm> form;
    std::unique_ptr<TFolderBox> folderBox;
    std::unique_ptr<TSearchValueBox> valueBox;
    std::unique_ptr<TSearchResultBox> resultBox;
};
