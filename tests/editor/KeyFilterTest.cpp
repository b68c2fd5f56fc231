// A character above U+FFFF, typed or pasted, passes each box's key filter as every other
// character does.
#include "MainFormFixture.h"

#include "TypeText.h"

#include <QClipboard>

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
            return grid->EditorMode() ? grid->InplaceEditor() : nullptr;
        };
    };
    auto emptied = [](TEdit* box) {
        return [box]() -> QLineEdit* {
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
            form->aStyleGrid->SetEditorMode(false);
        }
    }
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
        grid->SetEditorMode(false);
        TypeText(grid, emoji);
        ASSERT_EQ(grid->EditorMode(), test.opens);
        if (test.opens) {
            EXPECT_EQ(grid->InplaceEditor()->text(), emoji);
        }
        grid->SetEditorMode(false);
    }
    EXPECT_TRUE(recorder.Messages.empty());
}

} // namespace
