/*
 * Drives the option items of a shown main window through the fake dialogs, then checks the option
 * globals, the four grids and the window layout those items set. The colour and font dialogs are
 * answered from the answers queued in seam, one per dialog, and the requests each dialog got are
 * read back from seam. Later tests destroy and rebuild the form to check that options outlast a
 * closed window. Others check that they are read from a hand-written option file, and that a pipe
 * in that file's place gives an error while the window still starts.
 */
#include "MainFormFixture.h"

#include "ColorAndFont.h"
#include "GridOptions.h"
#include "UnwrittenPipe.h"

#include <fstream>

namespace {

const QString DumpUsage = QStringLiteral("Shift + Return key & Double-click is Edit\n\rRicht-click is Kind");
const QString StyleUsage = QStringLiteral("F2 & F3 key is Moves\n\rRight-click is Edit");

class Options : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        // Every test here needs a visible, active window, because focus decides the active pane.
        ShowWindow();
    }

    void ActivatePaneB()
    {
        // The double-window item comes first; focus on pane b's dump grid is then what the assert
        // expects to make ActivePane 1.
        form->mDoubleWindow->trigger();
        form->bDumpGrid->setFocus();
        ASSERT_EQ(form->ActivePane, 1);
    }

    void ExpectColours(int activePane)
    {
        const bool a = activePane == 0;
        for (TStringGrid* grid : {form->aDumpGrid, form->aStyleGrid, form->bDumpGrid, form->bStyleGrid}) {
            SCOPED_TRACE(grid->objectName().toStdString());
            // A grid is active when its pane is the one given. With activePane 1, aDumpGrid and
            // aStyleGrid expect BackColor, bDumpGrid expects DumpColor and bStyleGrid StyleColor;
            // the cells and the fixed cells must match.
            const bool active = (grid == form->aDumpGrid || grid == form->aStyleGrid) == a;
            const bool dump = grid == form->aDumpGrid || grid == form->bDumpGrid;
            const QColor expected = ColorFromValue(!active ? BackColor : dump ? DumpColor : StyleColor);
            EXPECT_EQ(grid->Color(), expected);
            EXPECT_EQ(grid->FixedColor(), expected);
        }
    }

    // The panel that shows at the middle of the pane: the other one is covered.
    static TPanel* FrontPanel(TPanel* pane, TPanel* dumpPanel, TPanel* stylePanel)
    {
        // Whatever widget covers the pane's centre decides the answer; nullptr means neither panel
        // is there.
        QWidget* shown = pane->childAt(pane->rect().center());
        if (dumpPanel->isAncestorOf(shown) || shown == dumpPanel)
            return dumpPanel;
        return stylePanel->isAncestorOf(shown) || shown == stylePanel ? stylePanel : nullptr;
    }
};

TEST_F(Options, AColourItemAsksWithItsColourAndPaintsTheGridsByActivePane)
{
    // Three distinct values, so each grid's expected colour shows which option it came from.
    DumpColor = 0x000010;
    StyleColor = 0x000020;
    BackColor = 0x000030;
    ActivatePaneB();
    struct Case {
        const char* name;
        TMenuItem* item;
        int32_t* option;
    };
    const Case cases[] = {
        {"dump colour", form->mDumpColor, &DumpColor},
        {"style colour", form->mStyleColor, &StyleColor},
        {"background colour", form->mBackColor, &BackColor},
    };
    // Shifted eight bits per case, giving 0x0000FF, then 0x00FF00, then 0xFF0000, so no case can
    // pass on a value left by the case before.
    int32_t chosen = 0x0000FF;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const int32_t before = *test.option;
        // Two answers are queued: the first dialog is cancelled and the second one chooses.
        seam.ColorAnswers = {std::nullopt, ColorFromValue(chosen)};
        test.item->trigger();
        EXPECT_EQ(*test.option, before) << "cancelled";
        test.item->trigger();
        ASSERT_EQ(seam.ColorRequests.size(), 2u);
        // The first request came before any change, so it shows the dialog opens on the option's
        // current colour.
        EXPECT_EQ(seam.ColorRequests[0], ColorFromValue(before));
        EXPECT_EQ(*test.option, chosen);
        ExpectColours(1);
        // Cleared so the next case's count starts from zero.
        seam.ColorRequests.clear();
        chosen <<= 8;
    }
    // Moving focus to pane a swaps which pane shows the option colours.
    form->aStyleGrid->setFocus();
    ExpectColours(0);
}

TEST_F(Options, TheTwoFontItemsKeepTwoFontsOfTheirOwn)
{
    // The pointer is kept to check that the chosen font is copied into the existing object rather
    // than a new one.
    const TDataFont* dumpFont = DumpFont.get();
    // Style 1 comes back as bold and style 2, further down, as italic, as the checks that follow
    // show.
    const QFont first = FontFromSpec("DejaVu Sans", 11, 1);
    seam.FontAnswers = {FakePlatformSeam::FontChoice{first, QColor(0, 128, 0)}};
    form->mDumpFont->trigger();
    ASSERT_EQ(seam.FontRequests.size(), 1u);
    // The dialog opens on the dump font's current face and colour.
    EXPECT_EQ(seam.FontRequests[0].font.family().toStdString(), "ＭＳ ゴシック");
    EXPECT_EQ(seam.FontRequests[0].color, QColor(Qt::white));
    EXPECT_EQ(DumpFont.get(), dumpFont) << "the option keeps its own font object";
    EXPECT_EQ(DumpFont->Name, "DejaVu Sans");
    EXPECT_EQ(DumpFont->Size, 11);
    EXPECT_EQ(DumpFont->Style, 1);
    EXPECT_EQ(DumpFont->Color, 0x008000);

    seam.FontAnswers = {FakePlatformSeam::FontChoice{FontFromSpec("DejaVu Serif", 14, 2), QColor(Qt::red)}};
    form->mStyleFont->trigger();
    EXPECT_EQ(StyleFont->Name, "DejaVu Serif");
    // Each font reaches the grids of its own kind in both panes: the dump font the two dump grids
    // and the style font the two style grids.
    for (TStringGrid* grid : {form->aDumpGrid, form->bDumpGrid}) {
        EXPECT_EQ(grid->GridFont().family(), QStringLiteral("DejaVu Sans"));
        EXPECT_TRUE(grid->GridFont().bold());
        EXPECT_EQ(grid->FontColor(), QColor(0, 128, 0));
    }
    for (TStringGrid* grid : {form->aStyleGrid, form->bStyleGrid}) {
        EXPECT_EQ(grid->GridFont().pointSize(), 14);
        EXPECT_TRUE(grid->GridFont().italic());
        EXPECT_EQ(grid->FontColor(), QColor(Qt::red));
    }

    // A cancelled dialog changes no option but applies them all again.
    form->aDumpGrid->SetGridFont(QFont(QStringLiteral("Other")), Qt::blue);
    // The grid is first set apart from the options, so the checks show that the cancelled dialog
    // put them back.
    PaintGrid(form->aDumpGrid, 0x123456);
    seam.FontAnswers = {std::nullopt};
    form->mDumpFont->trigger();
    EXPECT_EQ(DumpFont->Name, "DejaVu Sans");
    EXPECT_EQ(form->aDumpGrid->GridFont().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(form->aDumpGrid->Color(), ColorFromValue(DumpColor));
}

// A face name is the user's words: one that starts with U+FEFF reaches the dialog and the grids
// with it and comes back from the dialog with it.
TEST_F(Options, AFaceNameKeepsEveryCharacterThroughTheFontDialog)
{
    const QString face = QStringView(u"\uFEFFFace").toString();
    // These bytes are the UTF-8 form of U+FEFF followed by Face, the same text as face above.
    DumpFont->Name = "\xEF\xBB\xBF"
                     "Face";
    seam.FontAnswers = {std::nullopt};
    form->mDumpFont->trigger();
    ASSERT_EQ(seam.FontRequests.size(), 1u);
    // The character reaches both the dialog and the grid without being stripped.
    EXPECT_EQ(seam.FontRequests[0].font.family(), face);
    EXPECT_EQ(form->aDumpGrid->GridFont().family(), face);

    QFont chosen;
    chosen.setFamily(QStringView(u"\uFEFFOther").toString());
    chosen.setPointSize(10);
    seam.FontAnswers = {FakePlatformSeam::FontChoice{chosen, QColor(Qt::black)}};
    form->mStyleFont->trigger();
    // On the way back, the QString is stored as UTF-8 again, with its leading bytes kept.
    EXPECT_EQ(StyleFont->Name, "\xEF\xBB\xBF"
                               "Other");
}

TEST_F(Options, ShowDumpAndShowStyleLayTheirPanelsOutAndKeepOneOn)
{
    // Both panes are shown, so each step is checked in pane a and in pane b.
    form->mDoubleWindow->trigger();
    struct Step {
        const char* name;
        // A member pointer, so each step names which of the two items to trigger on whatever form
        // is current.
        TMenuItem* TMainForm::*item;
        bool dump;
        bool style;
        int width;
    };
    // The steps run in order and each starts from the state the one before left; width is the
    // whole window's width after the item.
    const Step steps[] = {
        {"Show Style off", &TMainForm::mShowStyle, true, false, 459},
        {"Show Style on", &TMainForm::mShowStyle, true, true, 881},
        {"Show Dump off", &TMainForm::mShowDump, false, true, 422},
        {"Show Style off switches Show Dump on", &TMainForm::mShowStyle, true, false, 459},
        {"Show Dump off while Show Style is off changes nothing", &TMainForm::mShowDump, true, false, 459},
        {"Show Style on again", &TMainForm::mShowStyle, true, true, 881},
    };
    // A splitter drag that the layout with both panels undoes.
    form->aPanel1->Controls()->SetExtent(form->aStylePanel, 300);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        (form.get()->*step.item)->trigger();
        // Lets the layout settle before the geometry is read.
        QApplication::processEvents();
        EXPECT_EQ(form->mShowDump->Checked(), step.dump);
        EXPECT_EQ(form->mShowStyle->Checked(), step.style);
        EXPECT_EQ(DumpShown, step.dump ? 1 : 0);
        EXPECT_EQ(StyleShown, step.style ? 1 : 0);
        EXPECT_EQ(form->width(), step.width);
        for (int pane = 0; pane < 2; ++pane) {
            TPanel* panePanel = pane == 0 ? form->aPanel1 : form->bPanel1;
            TPanel* dumpPanel = pane == 0 ? form->aDumpPanel : form->bDumpPanel;
            TPanel* stylePanel = pane == 0 ? form->aStylePanel : form->bStylePanel;
            TSplitter* splitter = pane == 0 ? form->aSplitter1 : form->bSplitter1;
            SCOPED_TRACE(pane == 0 ? "pane a" : "pane b");
            // Neither panel is ever hidden. When one is off, the other covers the pane's inside,
            // and FrontPanel checks which one is on top.
            EXPECT_TRUE(dumpPanel->isVisible());
            EXPECT_TRUE(stylePanel->isVisible());
            EXPECT_EQ(splitter->isVisible(), step.dump && step.style);
            const QRect inside = panePanel->contentsRect();
            if (step.dump && step.style) {
                EXPECT_EQ(stylePanel->width(), 420);
                // With both on, the dump panel, the splitter and the style panel sit side by side
                // from the pane's left edge, with no gap between them.
                EXPECT_EQ(splitter->geometry().right() + 1, stylePanel->x());
                EXPECT_EQ(dumpPanel->geometry().right() + 1, splitter->x());
                EXPECT_EQ(dumpPanel->x(), inside.x());
            } else {
                TPanel* front = step.dump ? dumpPanel : stylePanel;
                EXPECT_EQ(front->geometry(), inside);
                EXPECT_EQ(FrontPanel(panePanel, dumpPanel, stylePanel), front);
            }
        }
    }
}

TEST_F(Options, ShowHintSetsOrClearsTheGridsUsageHints)
{
    // Hints are on at start, since the program folder holds no option file yet.
    EXPECT_TRUE(form->mShowHint->Checked());
    EXPECT_EQ(form->aDumpGrid->toolTip(), DumpUsage);
    EXPECT_EQ(form->bStyleGrid->toolTip(), StyleUsage);
    form->mShowHint->trigger();
    EXPECT_FALSE(form->mShowHint->Checked());
    // HintShown mirrors the item as 0 or 1.
    EXPECT_EQ(HintShown, 0);
    for (TStringGrid* grid : {form->aDumpGrid, form->aStyleGrid, form->bDumpGrid, form->bStyleGrid})
        EXPECT_TRUE(grid->toolTip().isEmpty()) << grid->objectName().toStdString();
    form->mShowHint->trigger();
    EXPECT_EQ(HintShown, 1);
    EXPECT_EQ(form->bDumpGrid->toolTip(), DumpUsage);
    EXPECT_EQ(form->aStyleGrid->toolTip(), StyleUsage);
}

TEST_F(Options, TheOptionsLastIntoTheNextRun)
{
    // The answers are taken in order: the first colour goes to the dump colour item, the second to
    // the background item.
    seam.ColorAnswers = {QColor(0x10, 0x20, 0x30), QColor(0x40, 0x50, 0x60)};
    form->mDumpColor->trigger();
    form->mBackColor->trigger();
    seam.FontAnswers = {FakePlatformSeam::FontChoice{FontFromSpec("DejaVu Sans", 10, 0), QColor(Qt::yellow)},
                        FakePlatformSeam::FontChoice{FontFromSpec("DejaVu Serif", 13, 0), QColor(Qt::cyan)}};
    form->mDumpFont->trigger();
    form->mStyleFont->trigger();
    form->mShowDump->trigger();
    form->mShowHint->trigger();
    // The window is closed and destroyed before a new one is built, and the new one must come up
    // with every option set above.
    form->close();

    copyDelBox.reset();
    form.reset();
    form = std::make_unique<TMainForm>();
    copyDelBox = std::make_unique<TCopyDelBox>();
    // Pane a is active in the new window, so its dump grid shows the dump colour and pane b's the
    // background colour.
    EXPECT_EQ(form->aDumpGrid->Color(), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(form->bDumpGrid->Color(), QColor(0x40, 0x50, 0x60));
    EXPECT_EQ(form->aDumpGrid->GridFont().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(form->aDumpGrid->FontColor(), QColor(Qt::yellow));
    EXPECT_EQ(form->bStyleGrid->GridFont().pointSize(), 13);
    EXPECT_EQ(form->bStyleGrid->FontColor(), QColor(Qt::cyan));
    EXPECT_FALSE(form->mShowDump->Checked());
    EXPECT_TRUE(form->mShowStyle->Checked());
    // Dump off with Style on gives the same width as the matching step of the layout test.
    EXPECT_EQ(form->width(), 422);
    EXPECT_FALSE(form->mShowHint->Checked());
    EXPECT_TRUE(form->aDumpGrid->toolTip().isEmpty());
}

TEST_F(Options, AnOptionFileWithBothPanelsOffKeepsTheDesignedLayout)
{
    {
        // A hand-written option file whose Dump and Style lines are both 0, with blank lines
        // between them; the next form built reads it.
        std::ofstream options(OptionFileName(), std::ios::binary);
        options << "Dump         :0\r\n\r\n\r\n\r\n\r\nStyle        :0\r\n";
    }
    form.reset();
    form = std::make_unique<TMainForm>();
    EXPECT_FALSE(form->mShowDump->Checked());
    EXPECT_FALSE(form->mShowStyle->Checked());
    // Both items come up unchecked, yet the window keeps its designed width and its splitter,
    // because no layout has run yet.
    EXPECT_EQ(form->width(), 881);
    EXPECT_TRUE(form->aSplitter1->isVisibleTo(form.get()));
    form->mShowStyle->trigger();
    EXPECT_EQ(form->width(), 422) << "the first click lays the panels out";
}

TEST_F(Options, AnOptionFileThatIsAPipeGivesTheErrorBoxAndTheWindowStarts)
{
    // The window goes first and any option file is removed, so the pipe takes the file's place
    // before the next form reads it.
    form.reset();
    RemoveOptionFile();
    const UnwrittenPipe pipe(OptionFileName());
    form = std::make_unique<TMainForm>();
    ASSERT_EQ(recorder.Errors.size(), 1u);
    // Exactly one error box, with the option file's name at its end.
    EXPECT_TRUE(recorder.Errors[0].ends_with(OptionFileName())) << recorder.Errors[0];
    ASSERT_TRUE(DumpFont);
    EXPECT_EQ(DumpFont->Color, 0xFFFFFF) << "the built-in defaults stand";
    // The window still starts, with its grid built at its usual row count.
    EXPECT_EQ(form->aDumpGrid->RowCount(), 100);
}

} // namespace
