/*
 * Drives the size and text-input dialogs that the main form opens from its style grid, and checks
 * what each dialog shows, where it sits and what it writes back into the style group. The
 * FieldDialogs fixture loads 64 bytes into pane 0, defines three fields and selects the Cha 20
 * field before every test. Each test arms a TModalAnswer with the steps to take inside the dialog,
 * then triggers the menu command that opens it. Asserting Answered() afterwards makes a dialog
 * that never opened fail the test instead of passing with no checks run.
 */
#include "MainFormFixture.h"

#include "Edit.h"
#include "TextCodec.h"
#include "ModalAnswer.h"
#include "SpeedButton.h"
#include "TypeText.h"
#include "UpDown.h"

#include <QToolButton>

namespace {

// Grid row r shows field r - 1, so RowComment[2] and RowHint[2] belong to the Word field on row 3,
// and RowSize[1] is the Cha field on row 2.
class FieldDialogs : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        Load(0, Pattern(64));
        SetFields({{vkByte, 1}, {vkChars, 20}, {vkWord, 2}});
        // The hint keeps its "//" here; the text dialog must show it unchanged as its preset.
        StyleGroup[0].RowComment[2].Assign("third");
        StyleGroup[0].RowHint[2].Assign("one//two");
        form->FillStyleGrids(true);
        ShowWindow();
        form->aStyleGrid->setFocus();
        // Selects row 2, the Cha 20 field, so the commands below act on it unless a test clicks
        // elsewhere.
        Click(form->aStyleGrid, 4, 2);
    }

    void ClickArrow(const char* name) const
    {
        // Finds the spin arrow by object name. A failed ASSERT_NE returns only from this helper,
        // so the test goes on but is already marked failed.
        auto* arrow = sizeBox->UpDown1->findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(arrow, nullptr);
        QTest::mouseClick(arrow, Qt::LeftButton);
    }

    // The dialog's place must be the middle of the active pane's style grid.
    static void ExpectCentredOverGrid(const QWidget* dialog, const TStringGrid* grid)
    {
        const QPoint gridTopLeft = grid->mapToGlobal(QPoint(0, 0));
        // Integer division on both axes: a 400-pixel-wide grid and a 115-pixel frame give an x
        // offset of (400 - 115) / 2 = 142.
        EXPECT_EQ(dialog->pos(), QPoint(gridTopLeft.x() + (grid->width() - dialog->frameGeometry().width()) / 2,
                                        gridTopLeft.y() + (grid->height() - dialog->frameGeometry().height()) / 2));
    }
};

TEST_F(FieldDialogs, TheSizeDialogOpensAtTheFieldsSizeAndStepsWithItsArrows)
{
    std::string shown;
    const TModalAnswer answered(sizeBox.get(), [&] {
        // Taken inside the dialog, because by the time trigger() returns the dialog has closed.
        shown = sizeBox->Edit1->text().toStdString();
        EXPECT_EQ(sizeBox->windowTitle(), QStringLiteral("Size input"));
        EXPECT_EQ(sizeBox->size(), QSize(115, 27));
        ExpectCentredOverGrid(sizeBox.get(), form->aStyleGrid);
        ClickArrow("UpButton");
        ClickArrow("UpButton");
        // The speed button accepts like Return, so two up clicks from 20 store 22.
        QTest::mouseClick(sizeBox->SpeedButton1, Qt::LeftButton);
    });
    form->pmChar1->trigger();
    ASSERT_TRUE(answered.Answered());
    EXPECT_EQ(shown, "20");
    EXPECT_EQ(StyleGroup[0].RowSize[1], 22);
    // The grid's kind cell repaints at once with the new size.
    EXPECT_EQ(form->aStyleGrid->Cell(2, 2), "Cha 22");
}

TEST_F(FieldDialogs, TheSizeDialogTakesDigitsOnlyAndReturnsASizeWithin0To255)
{
    struct Case {
        const char* name;
        QString typed;
        int up;   // clicks on the up arrow after typing
        int down; // then on the down arrow
        int32_t size;
    };
    // For example, "-a1x2-" keeps only "12", and "254" plus three up clicks climbs to 255 and
    // stays there.
    const Case cases[] = {
        {"letters and minus signs are dropped", QStringLiteral("-a1x2-"), 0, 0, 12},
        {"the up arrow stops at 255", QStringLiteral("254"), 3, 0, 255},
        {"the down arrow stops at 0", QStringLiteral("1"), 0, 3, 0},
        {"a number above 255 gives 255", QStringLiteral("300"), 0, 0, 255},
        {"no digits keep the size shown", QStringLiteral(""), 0, 0, 20},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The fields are reset for each case, because the previous case changed the Cha field's
        // size.
        SetFields({{vkByte, 1}, {vkChars, 20}});
        form->FillStyleGrids(true);
        const TModalAnswer answered(sizeBox.get(), [&] {
            // Ctrl+A then Delete clears the preset text, so the typed string is all the box holds.
            QTest::keyClick(sizeBox->Edit1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(sizeBox->Edit1, Qt::Key_Delete);
            QTest::keyClicks(sizeBox->Edit1, test.typed);
            for (int i = 0; i < test.up; ++i)
                ClickArrow("UpButton");
            for (int i = 0; i < test.down; ++i)
                ClickArrow("DownButton");
            QTest::keyClick(sizeBox->Edit1, Qt::Key_Return);
        });
        form->pmChar1->trigger();
        ASSERT_TRUE(answered.Answered());
        EXPECT_EQ(StyleGroup[0].RowSize[1], test.size);
        EXPECT_EQ(sizeBox->ModalResult(), mrOk);
    }
}

TEST_F(FieldDialogs, EscOrTheCloseBoxLeaveTheSizeAsTheCommandPresetIt)
{
    struct Case {
        const char* name;
        int32_t before;
        std::function<void()> cancel;
        int result;
    };
    // Esc ends with mrNo and the close box with mrCancel. Either way the "9" typed before it must
    // not be stored.
    const Case cases[] = {
        {"Esc", 0, [this] { QTest::keyClick(sizeBox->Edit1, Qt::Key_Escape); }, mrNo},
        {"close box", 6, [this] { sizeBox->close(); }, mrCancel},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Field 1 starts as a Word of the case's size; pmSpace1 turns it into a Space before
        // asking for a size.
        SetFields({{vkByte, 1}, {vkWord, test.before}});
        form->FillStyleGrids(true);
        const TModalAnswer answered(sizeBox.get(), [&] {
            QTest::keyClicks(sizeBox->Edit1, QStringLiteral("9"));
            test.cancel();
        });
        form->pmSpace1->trigger();
        ASSERT_TRUE(answered.Answered());
        EXPECT_EQ(sizeBox->ModalResult(), test.result);
        EXPECT_EQ(StyleGroup[0].RowKind[1], vkSpace);
        // The command presets a size of 0 to 1, so the Esc case expects 1 while the close-box case
        // keeps 6.
        EXPECT_EQ(StyleGroup[0].RowSize[1], test.before == 0 ? 1 : test.before);
    }
}

TEST_F(FieldDialogs, InTheLowerPaneTheDialogsCentreOverItsStyleGrid)
{
    // Splits the window so that pane 1 and its bStyleGrid exist and can take focus.
    form->mDoubleWindowClick(form->mDoubleWindow);
    Load(1, Pattern(64));
    form->FillStyleGrids(true);
    form->bStyleGrid->setFocus();
    // Checks that focus really moved the active pane to 1 before either dialog is opened.
    ASSERT_EQ(form->ActivePane, 1);
    const TModalAnswer sizeAnswer(sizeBox.get(), [&] {
        ExpectCentredOverGrid(sizeBox.get(), form->bStyleGrid);
        QTest::keyClick(sizeBox->Edit1, Qt::Key_Escape);
    });
    form->pmSpace1->trigger();
    EXPECT_TRUE(sizeAnswer.Answered());
    const TModalAnswer textAnswer(inputBox.get(), [&] {
        ExpectCentredOverGrid(inputBox.get(), form->bStyleGrid);
        QTest::keyClick(inputBox->Edit1, Qt::Key_Escape);
    });
    form->pmComment->trigger();
    EXPECT_TRUE(textAnswer.Answered());
}

// item points to the menu command member that opens the dialog for this case.
struct InputCase {
    const char* name;
    TMenuItem* TMainForm::*item;
    QString caption;
    int maxLength;
    QString preset;
    QString hint;
};

TEST_F(FieldDialogs, TheTextDialogPresetsItselfByWhatItAsksFor)
{
    const InputCase cases[] = {
        {"name", &TMainForm::pmNewName, QStringLiteral("Style name input."), 30, QStringLiteral("Record"),
         QStringLiteral("Max Length is 30 bytes\n\rReturn && ESC key is support.")},
        {"comment", &TMainForm::pmComment, QStringLiteral("Comment input."), 20, QStringLiteral("third"),
         QStringLiteral("Max Length is 20 bytes\n\rReturn && ESC key is support.")},
        {"hint", &TMainForm::pmHint, QStringLiteral("Hint input."), 80, QStringLiteral("one//two"),
         QStringLiteral("Max Length is 80 bytes\n\rReturn && ESC key is support.\n\rNew line is started by //.")},
    };
    // Row 3 is the Word field, whose comment "third" and hint "one//two" come from SetUp; the name
    // preset "Record" is the style's own name.
    Click(form->aStyleGrid, 4, 3);
    for (const InputCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each dialog is opened twice. Only the run with HintShown set must carry the tooltip;
        // with 0 the tooltip is empty.
        for (uint8_t hintShown : {uint8_t{1}, uint8_t{0}}) {
            HintShown = hintShown;
            const TModalAnswer answered(inputBox.get(), [&] {
                EXPECT_EQ(inputBox->windowTitle(), test.caption);
                EXPECT_EQ(inputBox->Edit1->MaxLength(), test.maxLength);
                EXPECT_EQ(inputBox->Edit1->text(), test.preset);
                EXPECT_EQ(inputBox->InputText, test.preset.toStdString());
                EXPECT_EQ(inputBox->toolTip(), hintShown ? test.hint : QString());
                EXPECT_EQ(inputBox->size(), QSize(271, 23));
                ExpectCentredOverGrid(inputBox.get(), form->aStyleGrid);
                QTest::keyClick(inputBox->Edit1, Qt::Key_Escape);
            });
            (form.get()->*test.item)->trigger();
            ASSERT_TRUE(answered.Answered());
            // Esc ends every text dialog with mrNo, so the stored texts below must be untouched.
            EXPECT_EQ(inputBox->ModalResult(), mrNo);
        }
    }
    EXPECT_EQ(StyleGroup[0].StyleName.Text(), "Record") << "Esc stores nothing";
    EXPECT_EQ(StyleGroup[0].RowComment[2].Text(), "third");
    EXPECT_EQ(StyleGroup[0].RowHint[2].Text(), "one//two");

    // Any other mode asks for plain text.
    inputBox->InputMode = 9;
    const TModalAnswer answered(inputBox.get(), [&] {
        EXPECT_EQ(inputBox->windowTitle(), QString());
        EXPECT_EQ(inputBox->Edit1->MaxLength(), 255);
        EXPECT_EQ(inputBox->Edit1->text(), QString());
        QTest::keyClick(inputBox->Edit1, Qt::Key_Escape);
    });
    inputBox->ShowModal();
    EXPECT_TRUE(answered.Answered());
}

struct TypedTextCase {
    const char* name;
    TMenuItem* TMainForm::*item;
    QString typed;
    std::string stored;
};

// Byte counts show the cut: the name's text before the euro signs is 23 bytes; two euros make 29,
// a third would make 32, and "x" ends it at 30. Seven euros are 21 bytes against the comment's 20,
// six are 18, plus "ab" is 20. Forty-one two-byte "é" are 82 bytes; forty are the hint's 80.
TEST_F(FieldDialogs, EnterStoresTheTypedTextCutToTheByteLimitOnWholeCharacters)
{
    // A name cut at 30 bytes would split the third euro sign; the "x" after it still fits.
    const TypedTextCase cases[] = {
        {"name", &TMainForm::pmNewName, QStringLiteral("Ünïcödé Style ñam €€€x"), "Ünïcödé Style ñam €€x"},
        {"comment", &TMainForm::pmComment, QStringLiteral("€€€€€€€ab"), "€€€€€€ab"},
        {"hint", &TMainForm::pmHint, QString(41, QChar(u'é')), QString(40, QChar(u'é')).toStdString()},
        {"emptied comment", &TMainForm::pmComment, QString(), ""},
    };
    for (const TypedTextCase& test : cases) {
        SCOPED_TRACE(test.name);
        const TModalAnswer answered(inputBox.get(), [&] {
            QTest::keyClick(inputBox->Edit1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(inputBox->Edit1, Qt::Key_Delete);
            // TypeText is used instead of keyClicks, so that multi-byte characters arrive as typed
            // text.
            TypeText(inputBox->Edit1, test.typed);
            QTest::keyClick(inputBox->Edit1, Qt::Key_Return);
        });
        (form.get()->*test.item)->trigger();
        ASSERT_TRUE(answered.Answered());
        EXPECT_EQ(inputBox->ModalResult(), mrOk);
        // The fixture's click on row 2 made field 1 current, so comment and hint are read from
        // index 1.
        const TStyle& style = StyleGroup[form->CurrentStyle];
        const std::string stored = test.item == &TMainForm::pmNewName   ? style.StyleName.Text()
                                   : test.item == &TMainForm::pmComment ? style.RowComment[1].Text()
                                                                        : style.RowHint[1].Text();
        EXPECT_EQ(stored, test.stored);
    }
    // Runs after the last case, the emptied comment, so the grid cell must show that empty text.
    EXPECT_EQ(form->aStyleGrid->Cell(3, 2), "") << "the grids show the emptied comment";
    // The style list shows the cut name as it was stored.
    EXPECT_EQ(form->StyleItem(0)->text().toStdString(), "Ünïcödé Style ñam €€x");
}

TEST_F(FieldDialogs, EnterWithoutAnEditKeepsTheStoredBytesAndAnEditIsStoredAsTyped)
{
    // Bytes a group made on another system holds: Shift-JIS, Latin-1, a leading byte order mark,
    // and Shift-JIS of 20 bytes, whose shown form would take 38 bytes as UTF-8.
    const std::string presets[] = {
        "\x83\x65\x83\x58\x83\x67",
        "caf\xE9",
        "\xEF\xBB\xBF"
        "bom",
        "\x83\x65\x83\x58\x83\x67\x83\x65\x83\x58\x83\x67\x83\x65\x83\x58\x83\x67"
        "ab",
    };
    struct Dialog {
        const char* name;
        TMenuItem* TMainForm::*item;
        std::function<void(TStyle&, const std::string&)> store;
        std::function<std::string(const TStyle&)> stored;
    };
    const Dialog dialogs[] = {
        {"name", &TMainForm::pmNewName, [](TStyle& style, const std::string& text) { style.StyleName.Assign(text); },
         [](const TStyle& style) { return style.StyleName.Text(); }},
        {"comment", &TMainForm::pmComment,
         [](TStyle& style, const std::string& text) { style.RowComment[1].Assign(text); },
         [](const TStyle& style) { return style.RowComment[1].Text(); }},
        {"hint", &TMainForm::pmHint, [](TStyle& style, const std::string& text) { style.RowHint[1].Assign(text); },
         [](const TStyle& style) { return style.RowHint[1].Text(); }},
    };
    struct Edit {
        const char* name;
        std::function<void(TEdit*)> keys;
        bool keepsBytes;
    };
    const Edit edits[] = {
        {"no edit", [](TEdit*) {}, true},
        {"the last character deleted and typed back",
         [](TEdit* edit) {
             // right(1) takes one UTF-16 unit, which for these presets is one whole character.
             const QString last = edit->text().right(1);
             QTest::keyClick(edit, Qt::Key_End);
             QTest::keyClick(edit, Qt::Key_Backspace);
             TypeText(edit, last);
         },
         true},
        {"the first character deleted",
         [](TEdit* edit) {
             QTest::keyClick(edit, Qt::Key_Home);
             QTest::keyClick(edit, Qt::Key_Delete);
         },
         false},
    };
    for (const Dialog& dialog : dialogs) {
        for (size_t p = 0; p < std::size(presets); ++p) {
            const std::string& preset = presets[p];
            for (const Edit& edit : edits) {
                SCOPED_TRACE(std::string(dialog.name) + ", " + edit.name + ", preset " + std::to_string(p));
                TStyle& style = StyleGroup[form->CurrentStyle];
                // The raw preset is stored first, and the read-back is asserted, so a change seen
                // later can only come from the dialog.
                dialog.store(style, preset);
                ASSERT_EQ(dialog.stored(style), preset);
                QString shown;
                QString accepted;
                const TModalAnswer answered(inputBox.get(), [&] {
                    shown = inputBox->Edit1->text();
                    edit.keys(inputBox->Edit1);
                    accepted = inputBox->Edit1->text();
                    QTest::keyClick(inputBox->Edit1, Qt::Key_Return);
                });
                (form.get()->*dialog.item)->trigger();
                ASSERT_TRUE(answered.Answered());
                // The dialog shows the preset as decoded by Utf8ToText, whatever system wrote its
                // bytes.
                EXPECT_EQ(shown, Utf8ToText(preset));
                // A preset beyond the box's byte limit takes no character back, so there the
                // deletion stands.
                const bool untouched = edit.keepsBytes && accepted == shown;
                // A scratch style, run through the same store and read, gives the bytes an edited
                // text would be kept as, for comparison.
                TStyle typed;
                dialog.store(typed, TextToUtf8(accepted));
                EXPECT_EQ(dialog.stored(StyleGroup[form->CurrentStyle]), untouched ? preset : dialog.stored(typed));
            }
        }
    }
}

} // namespace
