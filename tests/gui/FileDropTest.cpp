/*
 * Drives a TFileDropTarget attached to a plain QWidget with hand-made drag-enter and drop events,
 * and records each path its handler receives. The first test mixes a web URL, two local files and
 * a text-only payload. The second feeds raw text/uri-list bytes, so percent escapes that are not
 * UTF-8 must come back as the same bytes. Each drop sends the enter event before the drop event,
 * in that order.
 */
#include "FileDrop.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FileDrop, TheFirstLocalFileOfADropReachesTheHandler)
{
    QWidget window;
    std::vector<std::string> dropped;
    // Nothing else turns on drops for this widget, so acceptDrops being true is the target's
    // doing.
    new TFileDropTarget(&window, [&](const std::string& path) { dropped.push_back(path); });
    EXPECT_TRUE(window.acceptDrops());

    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("https://example.org/x")), QUrl::fromLocalFile(QStringLiteral("/tmp/één.bin")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/second.bin"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    // Only one path arrives. The https URL is passed over because it is not local, and the second
    // local file is not delivered, so the handler gets the first local file with its accented name
    // intact.
    EXPECT_EQ(dropped, std::vector<std::string>{"/tmp/één.bin"});

    QMimeData text;
    text.setText(QStringLiteral("no file"));
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // The flag is cleared first, so only the target can mark the event accepted and the refusal is
    // meaningful.
    refused.ignore();
    QApplication::sendEvent(&window, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// A file manager sends each name as the bytes it is, percent-encoded, UTF-8 or not.
TEST(FileDrop, ADroppedNameReachesTheHandlerAsTheBytesItsUrlEncodes)
{
    QWidget window;
    std::vector<std::string> dropped;
    new TFileDropTarget(&window, [&](const std::string& path) { dropped.push_back(path); });
    // Sends one enter and drop pair for raw uri-list bytes and reports whether the enter was
    // accepted. The drop is sent even after a refusal, so a refused list must also add nothing to
    // dropped.
    const auto drop = [&](const QByteArray& uriList) {
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"), uriList);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QApplication::sendEvent(&window, &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
        return enter.isAccepted();
    };
    EXPECT_TRUE(drop("file:///tmp/caf%E9.bin\r\n"));
    EXPECT_TRUE(drop("file:///tmp/%EF%BB%BFbom%0Aline%25.bin\r\n"));
    EXPECT_TRUE(drop("file:///tmp/%C3%A9%FF%FE\r\nfile:///tmp/second.bin\r\n"));
    // A %00 escape cannot become a file name, so the enter is refused and the drop adds no path.
    EXPECT_FALSE(drop("file:///tmp/nul%00.bin\r\n")) << "no file name holds a zero byte";
    // There are three paths, not four: the two-entry list contributes only its first file. Each
    // escape, whether %0A, %25 or a byte that is not UTF-8, comes back as the single raw byte.
    EXPECT_EQ(dropped, (std::vector<std::string>{"/tmp/caf\xE9.bin",
                                                 "/tmp/\xEF\xBB\xBF"
                                                 "bom\nline%.bin",
                                                 "/tmp/\xC3\xA9\xFF\xFE"}));
}

} // namespace
