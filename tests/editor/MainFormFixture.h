/*
 * Sets up each editor test with a main window, one of each dialog and a fresh data layer, and
 * tears them all down again in reverse. SetUp points the executable path into programFolder before
 * InitDataLayer and before any window exists. TearDown destroys every window before DoneDataLayer
 * and clears the path last. The helpers write and read files in folder, fill a pane the way a file
 * drop does, rebuild style 0 from a list of fields, and drive a grid with the mouse.
 */
#pragma once
// A fresh main window over a fresh data layer, with the program placed in a fresh folder of its
// own (so no option file is there yet, and the tests run side by side), with the message boxes
// recorded and the dialogs answered by a fake seam.

#include "MainUnit.h"
#include "TextChipUnit.h"

#include "AddressBoxUnit.h"
#include "BinaryBoxUnit.h"
#include "ColorAndFont.h"
#include "CopyDelBoxUnit.h"
#include "DataUnit.h"
#include "Edit.h"
#include "FakePlatformSeam.h"
#include "Files.h"
#include "InputBoxUnit.h"
#include "MessageRecorder.h"
#include "SearchBoxUnit.h"
#include "SizeBoxUnit.h"
#include "TemporaryFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

inline void RemoveOptionFile()
{
    QFile::remove(QString::fromStdString(OptionFileName()));
}

// Bytes that differ from their neighbours, each i*7+3 cut to eight bits: 3, 10, 17 and so on, and
// at i = 37 the 262 wraps to 6.
inline std::vector<uint8_t> Pattern(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programFolder.isValid());
        // Set first, ahead of InitDataLayer and every window, so that all of them start with the
        // program in programFolder.
        SetExecutablePath(programFolder.filePath(QStringLiteral("Byteloom")).toStdString());
        InitDataLayer();
        InstallFontSubstitutes();
        ASSERT_TRUE(folder.isValid());
        form = std::make_unique<TMainForm>();
        copyDelBox = std::make_unique<TCopyDelBox>();
        searchBox = std::make_unique<TSearchBox>();
        sizeBox = std::make_unique<TSizeBox>();
        textChip = std::make_unique<TTextChip>();
        inputBox = std::make_unique<TInputBox>();
        binaryBox = std::make_unique<TBinaryBox>();
        addressBox = std::make_unique<TAddressBox>();
    }

    void TearDown() override
    {
        // Windows go in the reverse order of SetUp, all of them before DoneDataLayer, and the path
        // is cleared last so the next test sets its own.
        addressBox.reset();
        binaryBox.reset();
        inputBox.reset();
        textChip.reset();
        sizeBox.reset();
        searchBox.reset();
        copyDelBox.reset();
        form.reset();
        DoneDataLayer();
        SetExecutablePath({});
    }

    std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        const QString path = folder.filePath(QString::fromStdString(name));
        QFile file(path);
        // EXPECT rather than ASSERT: a failed open marks the test failed, but the path is still
        // returned.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path.toStdString();
    }

    static std::vector<uint8_t> ReadFile(const std::string& path)
    {
        QFile file(QString::fromStdString(path));
        // If the open fails, readAll gives nothing, so the result is empty and the caller's
        // comparison fails too.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        return {bytes.begin(), bytes.end()};
    }

    // Fills the pane from a new file of these bytes, as a drop into it does.
    std::string Load(int pane, const std::vector<uint8_t>& bytes, const std::string& name = "data.bin")
    {
        const std::string path = WriteFile(name, bytes);
        // ActivePane chooses which pane WMDropFiles fills, so it is set before the drop; the int
        // is narrowed to uint8_t.
        form->ActivePane = static_cast<uint8_t>(pane);
        form->WMDropFiles(path);
        return path;
    }

    // The current style's fields as (kind, size) pairs, recounted.
    static void SetFields(const std::vector<std::pair<int, int32_t>>& fields)
    {
        // Only style 0 is rebuilt, and fields.size() must not exceed the style's row arrays, since
        // nothing here checks it.
        TStyle& style = StyleGroup[0];
        ClearStyle(style);
        style.StyleName.Assign("Record");
        for (size_t i = 0; i < fields.size(); ++i) {
            // Each listed row is marked used with 255; rows past the list stay as ClearStyle left
            // them.
            style.RowUsed[i] = 255;
            style.RowKind[i] = static_cast<uint8_t>(fields[i].first);
            style.RowSize[i] = fields[i].second;
        }
        // Runs once, after every row is in place.
        RecountStyle(0);
    }

    void ShowWindow()
    {
        form->show();
        QApplication::setActiveWindow(form.get());
        // An ASSERT in a void helper only leaves this helper; the calling test goes on unless it
        // checks HasFatalFailure.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    static void Click(TStringGrid* grid, int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        // An empty rectangle means the cell is not on screen, so a click there would miss it.
        const QRect cell = grid->CellRect(col, row);
        ASSERT_FALSE(cell.isEmpty()) << col << "," << row;
        // The click goes to the viewport, at the cell's centre in viewport coordinates.
        QTest::mouseClick(grid->viewport(), button, {}, cell.center());
    }

    TemporaryFolder programFolder;
    TemporaryFolder folder;
    MessageRecorder recorder;
    FakePlatformSeam seam;
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<TCopyDelBox> copyDelBox;
    std::unique_ptr<TSearchBox> searchBox;
    std::unique_ptr<TSizeBox> sizeBox;
    std::unique_ptr<TTextChip> textChip;
    std::unique_ptr<TInputBox> inputBox;
    std::unique_ptr<TBinaryBox> binaryBox;
    std::unique_ptr<TAddressBox> addressBox;
};
