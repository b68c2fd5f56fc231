// A character above U+FFFF, typed or pasted, passes each box's key filter as every other
// character does.
#include "MainFormFixture.h"

#include "TypeText.h"

#include <QClipboard>
#include <QInputMethodEvent>

namespace {

using KeyFilter = MainFormTest;

TEST_F(KeyFilter, ACharacterAboveUFFFFPassesTheBoxsFilterLikeAnyOther)
{
    Load(0, Pattern(64));
    SetFields({{vkBinary, 1}, {vkChars, 8}});
    form->FillStyleGrids(true);
    ShowWindow();
    // Each opens its box, empty or with its text selected, so that what comes in replaces it.
    auto styleValue = [this](int row) {
        return [this, row]() -> QLineEdit* {
            TStringGrid* grid = form->aStyleGrid;
            grid->setFocus();
            Click(grid, TMainForm::StyleValueColumn, row);
            grid->SetEditorMode(true);
            // The in-place editor is returned only if editor mode actually took effect.
            return grid->EditorMode() ? grid->InplaceEditor() : nullptr;
        };
    };
    auto emptied = [](TEdit* box) {
        return [box]() -> QLineEdit* {
            // Clearing the box first means the entered text is all it holds when it is compared.
            box->SetText(QString());
            return box;
        };
    };
    struct Case {
        const char* name;
        std::function<QLineEdit*()> open;
        std::function<void()> before;
        QString kept;
    };
    // "1", then one character made of two UTF-16 units, then "0". The digit-only filters must drop
    // that character whole and leave "10".
    const QString offered = QStringLiteral("1\U0001F6000");
    const Case cases[] = {
        {"a Binary value cell", styleValue(1), {}, QStringLiteral("10")},
        {"a Cha value cell, which takes every character", styleValue(2), {}, offered},
        {"the size box", emptied(sizeBox->Edit1), {}, QStringLiteral("10")},
        {"the address box", emptied(addressBox->Edit1), {}, QStringLiteral("10")},
        {"the value editor of a Byte", emptied(textChip->Edit1), [this] { textChip->EditKind = vkByte; },
         QStringLiteral("10")},
        {"the comment input, which has no filter of its own", emptied(inputBox->Edit1), {}, offered},
    };
    const std::pair<const char*, std::function<void(QLineEdit*)>> ways[] = {
        {"typed", [&](QLineEdit* box) { TypeText(box, offered); }},
        {"pasted",
         [&](QLineEdit* box) {
             // Pasting puts the whole string in at once, so the filter sees both halves of the
             // pair together instead of one key at a time.
             QGuiApplication::clipboard()->setText(offered);
             QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const Case& test : cases) {
        for (const auto& [way, enter] : ways) {
            SCOPED_TRACE(testing::Message() << test.name << ", " << way);
            if (test.before)
                test.before();
            QLineEdit* box = test.open();
            ASSERT_NE(box, nullptr);
            enter(box);
            EXPECT_EQ(box->text(), test.kept);
            // Closes any open cell editor so that the next case's open starts from a closed grid.
            form->aStyleGrid->SetEditorMode(false);
        }
    }
    // No message may have been recorded over all twelve runs.
    EXPECT_TRUE(recorder.Messages.empty());
}

// Typed on a cell whose editor is closed, it opens the editor as any other typed character does,
// where the filter takes it.
TEST_F(KeyFilter, ACharacterAboveUFFFFTypedOnAClosedCellOpensItsEditorWhereTheFilterTakesIt)
{
    Load(0, Pattern(64));
    SetFields({{vkBinary, 1}, {vkChars, 8}});
    form->FillStyleGrids(true);
    ShowWindow();
    TStringGrid* grid = form->aStyleGrid;
    const QString emoji = QStringLiteral("\U0001F600");
    struct Case {
        int row;
        bool opens;
    };
    for (const Case test : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(test.row);
        grid->setFocus();
        Click(grid, TMainForm::StyleValueColumn, test.row);
        // Editor mode is forced off, so the typed character reaches the grid itself and not an
        // editor left open.
        grid->SetEditorMode(false);
        TypeText(grid, emoji);
        // Row 1 is the Binary field, whose filter refuses the character and so leaves the editor
        // closed; row 2 is the Cha field, whose editor opens holding it.
        ASSERT_EQ(grid->EditorMode(), test.opens);
        if (test.opens) {
            EXPECT_EQ(grid->InplaceEditor()->text(), emoji);
        }
        grid->SetEditorMode(false);
    }
    EXPECT_TRUE(recorder.Messages.empty());
}

// A Cha 4 cell's editor holding one such character, which is selected and replaced by another
// that shares its first half: Enter writes the new character's UTF-8 bytes into the data.
TEST_F(KeyFilter, ACharacterAboveUFFFFOvertypedInACellIsWrittenWhole)
{
    struct Case {
        const char* name;
        std::function<void(QLineEdit*)> enter;
        std::vector<uint8_t> written;
    };
    const Case cases[] = {
        {"typed", [](QLineEdit* box) { TypeText(box, QStringLiteral("\U0001F601")); }, {0xF0, 0x9F, 0x98, 0x81}},
        {"composed",
         [](QLineEdit* box) {
             QInputMethodEvent event;
             event.setCommitString(QStringLiteral("\U0001F680"));
             QApplication::sendEvent(box, &event);
         },
         {0xF0, 0x9F, 0x9A, 0x80}},
    };
    Load(0, Pattern(16));
    SetFields({{vkChars, 4}});
    form->FillStyleGrids(true);
    ShowWindow();
    TStringGrid* grid = form->aStyleGrid;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        grid->setFocus();
        Click(grid, TMainForm::StyleValueColumn, 1);
        // Typing on the closed cell opens the editor with the first character, so the box starts
        // holding it.
        TypeText(grid, QStringLiteral("\U0001F600"));
        ASSERT_TRUE(grid->EditorMode());
        QLineEdit* box = grid->InplaceEditor();
        // With everything selected, the new character replaces the old one instead of being added
        // after it.
        box->selectAll();
        test.enter(box);
        QTest::keyClick(box, Qt::Key_Return);
        // The first four bytes of pane 0's data, which the lone Cha 4 field spans, must be exactly
        // the new character's UTF-8 bytes.
        EXPECT_EQ(std::vector<uint8_t>(DataBuffer[0].begin(), DataBuffer[0].begin() + 4), test.written);
        grid->SetEditorMode(false);
    }
    EXPECT_TRUE(recorder.Messages.empty());
}

} // namespace
