#include "CheckListBox.h"

#include "Runtime.h"
#include "ColorAndFont.h"

#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Collects what Qt's model tester finds wrong, for the life of the object; other messages go on
// as before.
class ModelTesterFindings {
public:
    ModelTesterFindings()
    {
        Found().clear();
        Previous() = qInstallMessageHandler(&Record);
    }
    ~ModelTesterFindings() { qInstallMessageHandler(Previous()); }
    ModelTesterFindings(const ModelTesterFindings&) = delete;
    ModelTesterFindings& operator=(const ModelTesterFindings&) = delete;

    [[nodiscard]] static std::vector<std::string>& Found()
    {
        static std::vector<std::string> found;
        return found;
    }

private:
    static QtMessageHandler& Previous()
    {
        static QtMessageHandler previous = nullptr;
        return previous;
    }

    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (context.category && std::string(context.category) == "qt.modeltest")
            Found().push_back(text.toStdString());
        else if (Previous())
            Previous()(type, context, text);
    }
};

TEST(CheckListBox, ItsModelKeepsQtsRulesThroughAdditionsTicksAndClearing)
{
    const ModelTesterFindings findings;
    TCheckListBox list;
    const QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    const auto addSome = [&list](int count) {
        for (int i = 0; i < count; ++i)
            list.Add("/tree/" + std::to_string(i));
        QApplication::processEvents();
    };
    list.Clear();
    addSome(1);
    addSome(300);
    ASSERT_EQ(list.Count(), 301);
    list.SetChecked(0, true);
    list.SetChecked(300, true);
    EXPECT_TRUE(list.model()->setData(list.model()->index(5, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(list.Checked(5));
    list.SetAllChecked(true);
    list.SetAllChecked(false);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    list.SetAllChecked(true);
    list.Clear();
    addSome(2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(ModelTesterFindings::Found(), std::vector<std::string>{});
}

// Names that differ in letter case alone, or in a byte order mark or another invisible character,
// are different files.
TEST(CheckListBox, FindsAnItemOnlyByTheExactBytesOfItsText)
{
    TCheckListBox list;
    for (const char* text : {"/Tree/Äpfel.TXT", "/tree/b", "/TREE/B", "/tree/c", "/t/\xE2\x84\xAA.bin",
                             "\xEF\xBB\xBFnotes.txt", "\xFFx.bin"})
        list.Add(text);
    EXPECT_EQ(list.IndexOfExact("/Tree/Äpfel.TXT"), 0);
    EXPECT_EQ(list.IndexOfExact("/tree/äpfel.txt"), -1);
    EXPECT_EQ(list.IndexOfExact("/tree/b"), 1);
    EXPECT_EQ(list.IndexOfExact("/TREE/B"), 2);
    EXPECT_EQ(list.IndexOfExact("/Tree/B"), -1);
    EXPECT_EQ(list.IndexOfExact("/tree/c"), 3);
    EXPECT_EQ(list.IndexOfExact("/tree/"), -1);
    // The Kelvin sign folds to a k.
    EXPECT_EQ(list.IndexOfExact("/t/\xE2\x84\xAA.bin"), 4);
    EXPECT_EQ(list.IndexOfExact("/t/k.bin"), -1);
    EXPECT_EQ(list.IndexOfExact("/t/K.bin"), -1);
    EXPECT_EQ(list.IndexOfExact("\xEF\xBB\xBFnotes.txt"), 5);
    EXPECT_EQ(list.IndexOfExact("notes.txt"), -1);
    EXPECT_EQ(list.IndexOfExact("\xFFx.bin"), 6);
    EXPECT_EQ(list.IndexOfExact("\xFF\xEF\xBB\xBFx.bin"), -1);
    list.Clear();
    EXPECT_EQ(list.IndexOfExact("/tree/c"), -1);
    list.Add("/tree/c");
    EXPECT_EQ(list.IndexOfExact("/tree/c"), 0);
    EXPECT_EQ(list.IndexOfExact("/TREE/C"), -1);
}

TEST(CheckListBox, NamesThatAreNotUtf8AreFoundByTheirBytes)
{
    TCheckListBox list;
    for (const char* text : {"/t/bad\xFF.bin", "/t/bad\xFE.bin", "/t/caf\xE9.bin", "/t/Mixed\xFF\xC3\xA9"})
        list.Add(text);
    EXPECT_EQ(list.IndexOfExact("/t/bad\xFF.bin"), 0);
    EXPECT_EQ(list.IndexOfExact("/t/bad\xFE.bin"), 1);
    EXPECT_EQ(list.IndexOfExact("/t/caf\xE8.bin"), -1);
    EXPECT_EQ(list.IndexOfExact("/t/caf\xE9.bin"), 2);
    EXPECT_EQ(list.IndexOfExact("/t/cafe.bin"), -1);
    EXPECT_EQ(list.IndexOfExact("/t/Mixed\xFF\xC3\xA9"), 3);
    EXPECT_EQ(list.IndexOfExact("/T/mIXED\xFF\xC3\x89"), -1);
    EXPECT_EQ(list.IndexOfExact("/t/mixed\xFE\xC3\xA9"), -1);
    // A 0 byte in a text is one of its own, not the mark of a byte that is not UTF-8.
    list.Add(std::string("n\0\xC3\xA9", 4));
    EXPECT_EQ(list.IndexOfExact(std::string("n\0\xC3\xA9", 4)), 4);
    EXPECT_EQ(list.IndexOfExact(std::string("n\0\0\xC3\xA9", 5)), -1);
    EXPECT_EQ(list.IndexOfExact("n\xC3\xA9"), -1);
}

TEST(CheckListBox, CaseTwinsAreItemsOfTheirOwnAndATextAddedAgainIsFoundFirst)
{
    TCheckListBox list;
    for (const char* text : {"/t/A.bin", "/t/a.bin", "/t/B.bin", "/t/b.bin", "/t/a.bin"})
        list.Add(text);
    EXPECT_EQ(list.IndexOfExact("/t/A.bin"), 0);
    EXPECT_EQ(list.IndexOfExact("/t/a.bin"), 1);
    EXPECT_EQ(list.IndexOfExact("/t/b.bin"), 3);
    EXPECT_EQ(list.IndexOfExact("/t/a.BIN"), -1);
}

TEST(CheckListBox, AnItemShowsItsNameOnOneLineAndKeepsItsBytes)
{
    TCheckListBox list;
    list.Add("/t/bad\xFF.bin");
    list.Add("/t/new\nline.bin");
    EXPECT_EQ(list.Item(0), "/t/bad\xFF.bin");
    EXPECT_EQ(list.Item(1), "/t/new\nline.bin");
    EXPECT_EQ(list.model()->index(0, 0).data().toString(), QStringLiteral("/t/bad\\xFF.bin"));
    EXPECT_EQ(list.model()->index(1, 0).data().toString(), QStringLiteral("/t/new\\x0Aline.bin"));
}

TEST(CheckListBox, ItemsAddedInAnUpdateAreItemsAtOnceAndShownInOneInsertion)
{
    TCheckListBox list;
    list.Add("shown");
    QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
    list.BeginUpdate();
    list.BeginUpdate();
    list.Add("/t/a");
    list.Add("/t/B");
    list.SetChecked(2, true);
    list.EndUpdate();
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(2), "/t/B");
    EXPECT_EQ(list.IndexOfExact("/t/B"), 2);
    EXPECT_TRUE(list.Checked(2));
    EXPECT_EQ(list.model()->rowCount(), 1);
    EXPECT_TRUE(inserted.isEmpty());
    EXPECT_TRUE(changed.isEmpty());
    list.EndUpdate();
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    EXPECT_EQ(list.model()->index(2, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // An update that adds nothing tells nothing; one EndUpdate too many is no update.
    list.EndUpdate();
    list.BeginUpdate();
    list.EndUpdate();
    list.Add("/t/c");
    EXPECT_EQ(inserted.count(), 2);
}

TEST(CheckListBox, AnErrorInAnUpdateEndsTheUpdate)
{
    TCheckListBox list;
    try {
        const TCheckListUpdate outer(list);
        const TCheckListUpdate inner(list);
        list.Add("/t/a");
        (void)list.Item(1);
    } catch (const ERangeError&) {
    }
    EXPECT_EQ(list.model()->rowCount(), 1);
    list.Add("/t/b");
    EXPECT_EQ(list.model()->rowCount(), 2) << "an addition after the error is shown at once";
}

// Only the holder of an update ends it: a clearing that ended it too would let the holder, once
// gone, end the update of whoever began one after the clearing.
TEST(CheckListBox, AClearingLeavesEachUpdateToItsHolder)
{
    TCheckListBox list;
    std::optional<TCheckListUpdate> earlier(std::in_place, list);
    list.Add("/t/a");
    list.Clear();
    list.Add("/t/b");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.model()->rowCount(), 0);
    std::optional<TCheckListUpdate> later(std::in_place, list);
    list.Add("/t/c");
    earlier.reset();
    list.Add("/t/d");
    EXPECT_EQ(list.model()->rowCount(), 0) << "the later update holds the list still";
    QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
    later.reset();
    EXPECT_EQ(inserted.count(), 1);
    ASSERT_EQ(list.model()->rowCount(), 3);
    EXPECT_EQ(list.model()->index(2, 0).data().toString(), QStringLiteral("/t/d"));
}

TEST(CheckListBox, ItemsAreAppendedUntickedAndTickedOneByOneOrAll)
{
    TCheckListBox list;
    list.SetAllChecked(true);
    list.Add("a");
    list.Add("b");
    EXPECT_FALSE(list.Checked(0));
    list.SetChecked(1, true);
    EXPECT_TRUE(list.Checked(1));
    EXPECT_FALSE(list.Checked(0));
    list.SetAllChecked(true);
    EXPECT_TRUE(list.Checked(0));
    EXPECT_THROW((void)list.Checked(2), ERangeError);
    EXPECT_THROW((void)list.Item(-1), ERangeError);
}

TEST(CheckListBox, TheMouseOnTheCheckMarkTicksTheItem)
{
    TCheckListBox list;
    list.Add("a");
    list.Add("b");
    list.resize(200, 100);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QRect line = list.visualRect(list.model()->index(1, 0));
    // The check mark stands at the line's left end.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      QPoint(line.left() + line.height() / 2 + 2, line.center().y()));
    EXPECT_TRUE(list.Checked(1));
    EXPECT_FALSE(list.Checked(0));
}

TEST(CheckListBox, ItemsAddedBetweenPaintsShowAtTheNextPaint)
{
    TCheckListBox list;
    list.SetColor(Qt::white);
    list.SetListFont(list.font(), Qt::black);
    list.resize(200, 100);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // A long listing adds items and lets the window paint now and then, without a turn of its
    // event loop.
    list.Add("first");
    QApplication::processEvents();
    QTest::qSleep(150);
    list.Add("second");
    const QImage shown = list.viewport()->grab().toImage();
    const QRect line = list.visualRect(list.model()->index(0, 0));
    ASSERT_FALSE(line.isEmpty());
    // Past the check mark, anything but the list's white is the line's text.
    int inked = 0;
    for (int x = line.left() + line.height() + 4; x <= line.right(); ++x)
        for (int y = line.top(); y <= line.bottom(); ++y)
            inked += shown.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(inked, 10) << "the first line's text is drawn";
}

} // namespace

namespace {

enum class RowState { Plain, Selected, Focused, Ticked };

// The face the list starts with, as the programs find it: one that draws a backslash as a yen
// sign and its underscore at the foot of its line.
QFont ListFace()
{
    InstallFontSubstitutes();
    QFont face(QStringLiteral("ＭＳ ゴシック"));
    face.setPixelSize(12);
    return face;
}

// What the list draws of a one-item list whose item is in the state, past the check mark: the row
// and the lines under it, where ink that runs past the row would be lost when the row is painted
// alone, as it is when it is selected. White on black, and white on the highlight when selected.
struct DrawnRow {
    QImage image;
    int height = 0;
};

DrawnRow Draw(const std::string& name, RowState state)
{
    TCheckListBox list;
    list.SetColor(Qt::black);
    list.SetListFont(ListFace(), Qt::white);
    list.resize(300, 60);
    list.Add(name);
    list.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QModelIndex item = list.model()->index(0, 0);
    if (state == RowState::Selected || state == RowState::Focused)
        list.setCurrentIndex(item);
    if (state == RowState::Focused) {
        list.activateWindow();
        list.setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&list));
        EXPECT_TRUE(list.hasFocus());
    }
    if (state == RowState::Ticked)
        list.SetChecked(0, true);
    EXPECT_EQ(list.selectionModel()->isSelected(item), state == RowState::Selected || state == RowState::Focused);
    const QRect row = list.visualRect(item);
    const QImage shown = list.viewport()->grab().toImage();
    const int textLeft = row.left() + row.height() + 4;
    return {shown.copy(textLeft, row.top(), row.right() - textLeft, row.height() + 4), row.height()};
}

// The pixels of the area that are the text's white, or near it.
int Inked(const QImage& image, const QRect& area)
{
    int inked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            inked += image.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    return inked;
}

constexpr RowState EveryRowState[] = {RowState::Plain, RowState::Selected, RowState::Focused, RowState::Ticked};

} // namespace

// The face draws its underscore at the foot of its line: on the row's edge, where the selection's
// frame and the next row meet it, it would fade into them and the name would read as one with a
// blank. It shows in full ink inside the row, in every state of the row.
TEST(CheckListBox, AnUnderscoreShowsInsideItsRowInEveryRowState)
{
    const int advance = QFontMetrics(ListFace()).horizontalAdvance(QLatin1Char('_'));
    for (const RowState state : EveryRowState) {
        SCOPED_TRACE(static_cast<int>(state));
        const DrawnRow underscore = Draw("/t/new_elf.so", state);
        const DrawnRow blank = Draw("/t/new elf.so", state);
        const QRect inside(0, 1, underscore.image.width(), underscore.height - 2);
        EXPECT_GE(Inked(underscore.image, inside) - Inked(blank.image, inside), advance / 2);
        const QRect below(0, underscore.height, underscore.image.width(), 4);
        EXPECT_EQ(Inked(underscore.image, below), 0) << "no ink under the row";
    }
}

// The face may draw the backslash that starts an escape as another character, as the Japanese
// faces draw a yen sign: then a name that is not UTF-8 would look like a name that holds that
// character, and a name with a backslash like one with that character twice. An escape stands out
// from the name's own characters whatever the face draws for them: it is drawn in reverse.
TEST(CheckListBox, AnEscapeCannotBeTakenForTheCharactersItIsWrittenWith)
{
    const struct {
        const char* escaped;
        int escapedCharacters;
        const char* lookalike;
    } pairs[] = {
        {"/t/bad\xFF", 4, "/t/bad\xC2\xA5xFF"},
        {"/t/back\\slash", 2, "/t/back\xC2\xA5\xC2\xA5slash"},
        {"/t/rlo\xE2\x80\xAEtxt", 12, "/t/rlo\xC2\xA5xE2\xC2\xA5x80\xC2\xA5xAEtxt"},
    };
    const int advance = QFontMetrics(ListFace()).horizontalAdvance(QLatin1Char('x'));
    for (const RowState state : EveryRowState) {
        for (const auto& pair : pairs) {
            SCOPED_TRACE(std::to_string(static_cast<int>(state)) + " " + pair.escaped);
            const DrawnRow escaped = Draw(pair.escaped, state);
            const DrawnRow lookalike = Draw(pair.lookalike, state);
            const QRect row(0, 0, escaped.image.width(), escaped.height);
            // Drawn in reverse, the escape's characters stand on the text's colour.
            EXPECT_GT(Inked(escaped.image, row) - Inked(lookalike.image, row),
                      pair.escapedCharacters * advance * escaped.height / 3);
        }
    }
}
