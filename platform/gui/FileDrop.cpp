/*
 * Lets a window take a file dropped on it through an event filter on the window. A drag is
 * accepted as a copy only when its data holds a local file URL. On the drop, the first such path
 * goes to the handler through RunHandler. Any other drag goes on to the window unhandled.
 */
#include "FileDrop.h"

#include "Messages.h"
#include "TextCodec.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// The bytes the URL encodes, so that a name that is not UTF-8 names its own file.
std::string FirstLocalPath(const QMimeData* data)
{
    // No data, or data without URLs, gives an empty path, which means nothing to drop.
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls())
        if (std::string path = LocalFileUrlToName(url); !path.empty())
            return path;
    return {};
}

} // namespace

TFileDropTarget::TFileDropTarget(QWidget* window, THandler handler) : QObject(window), m_handler(std::move(handler))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool TFileDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (FirstLocalPath(drag->mimeData()).empty())
            return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::string path = FirstLocalPath(drop->mimeData());
        if (path.empty())
            return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The handler runs before the filter returns, so the path it gets by reference is still
        // alive.
        RunHandler([&] { m_handler(path); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
