/*
 * A dialog with two lists: the style group on the left and the style stack on the right, each
 * showing its array's names up to the first unnamed slot. The arrow buttons copy the selected
 * style into the first unnamed slot of the other array. The bin button deletes the selected style
 * from whichever list last took focus. The event filter catches focus on each list, records it in
 * m_enteredList and clears the other list's selection. After each change RefreshLists refills the
 * lists from StyleGroup and StyleStack, which hold all the state.
 */
#include "CopyDelBoxUnit.h"

#include "ArrowGlyphs.h"
#include "CopyDelBoxImages.h"
#include "DataUnit.h"
#include "Messages.h"
#include "SmallDialog.h"
#include "SpeedButton.h"
#include "TextCodec.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QStyledItemDelegate>

#include <array>

// Set by the constructor and cleared by the destructor only while it still points at that box, so
// destroying an older box never clears a newer one.
TCopyDelBox* CopyDelBox = nullptr;

namespace {

// Each row's height in pixels; the delegate keeps the width that the base class computes.
constexpr int ItemHeight = 12;

class TFixedHeightItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ItemHeight};
    }
};

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, QRect geometry)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

QListWidget* MakeList(QWidget* parent, const char* name, QRect geometry)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(geometry);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setItemDelegate(new TFixedHeightItems(list));
    // Uniform sizes let the view take every row's size from one item, which fits the fixed height.
    list->setUniformItemSizes(true);
    return list;
}

TSpeedButton* MakeButton(QWidget* parent, const char* name, const QPixmap& glyph, const QPixmap& greyed, QRect geometry)
{
    auto* button = new TSpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->SetGlyph(glyph, greyed);
    return button;
}

// The selected item's index, or -1.
int ItemIndex(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // The list allows single selection only, so the first selected item is the only one.
    return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

void FillList(QListWidget* list, const std::array<TStyle, StyleCount>& group)
{
    list->clear();
    // Listing stops at the first empty name, so list row i is slot i. A named style behind an
    // empty slot is not shown.
    for (int s = 0; s < StyleCount && group[s].StyleName.Length != 0; ++s)
        list->addItem(FileNameToDisplay(group[s].StyleName.Text()));
}

// The slots after the deleted one move down; the last becomes a cleared style.
void DeleteSlot(std::array<TStyle, StyleCount>& group, int slot)
{
    // Deleting slot 2, for example, copies 3 into 2 and so on up to 29 into 28, then clears 29.
    for (int i = slot; i < StyleCount - 1; ++i)
        group[i] = group[i + 1];
    ClearStyle(group[StyleCount - 1]);
}

// Copies the source list's selected style into the first unnamed slot of the target's group;
// false when the source has no selection or the target is full.
bool CopySelected(const QListWidget* source, const std::array<TStyle, StyleCount>& from, const QListWidget* target,
                  std::array<TStyle, StyleCount>& to)
{
    const int s = ItemIndex(source);
    // The target list's count is the index of its array's first unnamed slot, since FillList stops
    // there. With five names shown, the style goes into slot 5; thirty names means no room is
    // left.
    const int n = target->count();
    if (s < 0 || n >= StyleCount)
        return false;
    // The whole record is assigned, so the source slot keeps its style.
    to[n] = from[s];
    return true;
}

} // namespace

TCopyDelBox::TCopyDelBox(QWidget* parent, TFormCreation&& creation) : TForm(creation, parent)
{
    CopyDelBox = this;
    setObjectName(QStringLiteral("CopyDelBox"));
    setWindowTitle(QStringLiteral("Copy & Delete"));
    SetUpBlueDialog(this, 454, 211, true);

    Label1 = MakeLabel(this, "Label1", "Style group file", {4, 1, 201, 12});
    Label2 = MakeLabel(this, "Label2", "Stack", {247, 1, 201, 12});
    ListBox1 = MakeList(this, "ListBox1", {1, 15, 206, 193});
    ListBox2 = MakeList(this, "ListBox2", {245, 15, 206, 193});
    SpeedButton1 =
        MakeButton(this, "SpeedButton1", ArrowGlyph(TArrow::Right), GreyedArrowGlyph(TArrow::Right), {211, 30, 30, 22});
    SpeedButton2 =
        MakeButton(this, "SpeedButton2", ArrowGlyph(TArrow::Left), GreyedArrowGlyph(TArrow::Left), {211, 60, 30, 22});
    SpeedButton3 = MakeButton(this, "SpeedButton3", WasteBinGlyph(), GreyedWasteBinGlyph(), {211, 144, 30, 22});
    setTabOrder(ListBox1, ListBox2);

    // Focus on either list is caught here, so the bin button knows which list it acts on.
    for (QListWidget* list : {ListBox1, ListBox2})
        list->installEventFilter(this);
    SpeedButton1->OnClick = [this](TSpeedButton* sender) { SpeedButton1Click(sender); };
    SpeedButton2->OnClick = [this](TSpeedButton* sender) { SpeedButton2Click(sender); };
    SpeedButton3->OnClick = [this](TSpeedButton* sender) { SpeedButton3Click(sender); };
    OnShow = [this](TForm* sender) { FormShow(sender); };
}

TCopyDelBox::~TCopyDelBox()
{
    if (CopyDelBox == this)
        CopyDelBox = nullptr;
}

bool TCopyDelBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == ListBox1)
            RunHandler([this] { ListBox1Enter(ListBox1); });
        else if (watched == ListBox2)
            RunHandler([this] { ListBox2Enter(ListBox2); });
    }
    return TForm::eventFilter(watched, event);
}

void TCopyDelBox::FormShow(TForm*)
{
    CentreInOwnerRect(this, OwnerRect);
    // 3 refills both lists, the value each copy also uses.
    RefreshLists(3);
}

void TCopyDelBox::RefreshLists(uint8_t Which)
{
    if (Which == 1 || Which == 3)
        FillList(ListBox1, StyleGroup);
    if (Which == 2 || Which == 3)
        FillList(ListBox2, StyleStack);
}

void TCopyDelBox::SpeedButton1Click(TSpeedButton*)
{
    if (CopySelected(ListBox1, StyleGroup, ListBox2, StyleStack))
        RefreshLists(3);
}

void TCopyDelBox::SpeedButton2Click(TSpeedButton*)
{
    if (CopySelected(ListBox2, StyleStack, ListBox1, StyleGroup))
        RefreshLists(3);
}

void TCopyDelBox::SpeedButton3Click(TSpeedButton*)
{
    // Deletion acts only on the list entered last. Because entering a list clears the other's
    // selection, at most one list can hold a selection here.
    if (m_enteredList == ListBox1 && ItemIndex(ListBox1) >= 0) {
        DeleteSlot(StyleGroup, ItemIndex(ListBox1));
        // Only the changed array's list is refilled.
        RefreshLists(1);
    } else if (m_enteredList == ListBox2 && ItemIndex(ListBox2) >= 0) {
        DeleteSlot(StyleStack, ItemIndex(ListBox2));
        RefreshLists(2);
    }
}

void TCopyDelBox::ListBox1Enter(QListWidget*)
{
    m_enteredList = ListBox1;
    // Clearing the other list keeps a single selection across both, matching m_enteredList.
    ListBox2->clearSelection();
}

void TCopyDelBox::ListBox2Enter(QListWidget*)
{
    m_enteredList = ListBox2;
    ListBox1->clearSelection();
}
