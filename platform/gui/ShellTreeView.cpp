#include "ShellTreeView.h"

#include "ListedNameDelegate.h"
#include "TextCodec.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int Indent = 19;

} // namespace

TShellTreeView::TShellTreeView(QWidget* parent) : QTreeView(parent), m_model(NewModel())
{
    ShowModel();
    header()->hide();
    setRootIsDecorated(false);
    setIndentation(Indent);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new TListedNameDelegate(this));
    // The user moving the view ends its following the selected folder.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { m_followSelected = false; });
    SelectFolder(QDir::homePath());
}

QFileSystemModel* TShellTreeView::NewModel()
{
    auto* model = new QFileSystemModel(this);
    // The tree is read when it opens and as folders are expanded; it does not follow later
    // changes on its own.
    model->setOption(QFileSystemModel::DontWatchForChanges);
    // The desktop's folder icons, or the style's where the desktop has no icon theme.
    model->setIconProvider(&m_icons);
    model->setFilter(QDir::AllDirs | QDir::Drives | QDir::Hidden | QDir::NoDotAndDotDot);
    model->setRootPath(QDir::rootPath());
    return model;
}

// The folders' names, without the columns of size, kind and date.
void TShellTreeView::ShowModel()
{
    setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column)
        hideColumn(column);
    // The folders above the selected one are read after it is selected, each pushing it further
    // down as its entries come in and again as they are sorted, in whatever order that happens:
    // it comes back into view after each, until the user moves the view.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TShellTreeView::KeepSelectedInView);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &TShellTreeView::KeepSelectedInView);
    connect(m_model, &QFileSystemModel::directoryLoaded, this, &TShellTreeView::KeepSelectedInView);
}

void TShellTreeView::KeepSelectedInView()
{
    // Once the view has taken the change in.
    QTimer::singleShot(0, this, [this] {
        if (m_followSelected)
            scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
    });
}

// The model reads the folders on a thread of its own that asks the icon provider, so it goes
// before the provider does.
TShellTreeView::~TShellTreeView()
{
    delete m_model;
}

std::string TShellTreeView::SelectedFolder() const
{
    const QModelIndex current = selectionModel()->currentIndex();
    return current.isValid() ? ListedNameToFileName(m_model->filePath(current)) : std::string();
}

// A model reads a folder once; only a new one sees what changed since.
void TShellTreeView::Reread()
{
    const QModelIndex current = selectionModel()->currentIndex();
    const QString selected = current.isValid() ? m_model->filePath(current) : QDir::homePath();
    QFileSystemModel* const old = m_model;
    QItemSelectionModel* const oldSelection = selectionModel();
    m_model = NewModel();
    ShowModel();
    delete oldSelection;
    delete old;
    SelectFolder(selected);
    if (!currentIndex().isValid())
        SelectFolder(QDir::homePath());
}

void TShellTreeView::SelectFolder(const QString& path)
{
    const QModelIndex index = m_model->index(path);
    if (!index.isValid())
        return;
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
        expand(above);
    setCurrentIndex(index);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    m_followSelected = true;
}

// The view is laid out to its size as it shows.
void TShellTreeView::showEvent(QShowEvent* event)
{
    QTreeView::showEvent(event);
    KeepSelectedInView();
}

void TShellTreeView::mousePressEvent(QMouseEvent* event)
{
    m_followSelected = false;
    if (event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid())
            setCurrentIndex(index);
        return;
    }
    QTreeView::mousePressEvent(event);
}

void TShellTreeView::keyPressEvent(QKeyEvent* event)
{
    m_followSelected = false;
    QTreeView::keyPressEvent(event);
}
