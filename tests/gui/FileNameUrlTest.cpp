/*
 * Checks that FileNameToLocalFileUrl and LocalFileUrlToName carry file names as raw byte strings
 * through QUrl. The first test round-trips each name through both functions and through the
 * encoded URL form. The second decodes URLs that must give a name, or an empty string when no
 * local file name fits.
 */
#include "TextCodec.h"

#include <QUrl>
#include <gtest/gtest.h>

#include <string>

namespace {

// What the desktop's opener is handed is the URL's encoded form: it must name the file's own bytes.
TEST(FileNameUrl, AFileNameTravelsAsItsOwnBytesPercentEncoded)
{
    struct Case {
        std::string name;
        QByteArray encoded;
    };
    const Case cases[] = {
        {"/opt/inst\xE9/SearchResult.txt", "file:///opt/inst%E9/SearchResult.txt"},
        {"/opt/\xEF\xBB\xBF"
         "bom/a b#c?d%e.txt",
         "file:///opt/%EF%BB%BFbom/a%20b%23c%3Fd%25e.txt"},
        {"/tmp/line\nfeed\r\x7F\x01.txt", "file:///tmp/line%0Afeed%0D%7F%01.txt"},
        {"/tmp/gr\xC3\xBC\xC3\x9F/\xFF\xFE", "file:///tmp/gr%C3%BC%C3%9F/%FF%FE"},
        {"/", "file:///"},
        {"relative\xE9.txt", "file:relative%E9.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded.toStdString());
        const QUrl url = FileNameToLocalFileUrl(c.name);
        EXPECT_TRUE(url.isLocalFile());
        // Every byte outside the plain path characters is percent-escaped: space becomes %20, '#'
        // %23, '?' %3F and '%' %25. The encoded text therefore names the exact bytes.
        EXPECT_EQ(url.toEncoded(), c.encoded);
        EXPECT_EQ(LocalFileUrlToName(url), c.name);
        // Decoding from the encoded bytes alone, without the QUrl the encoder built, must give the
        // same name back.
        EXPECT_EQ(LocalFileUrlToName(QUrl::fromEncoded(c.encoded)), c.name);
    }
}

TEST(FileNameUrl, AUrlNamesALocalFileOnlyWhereItsPathCanBeAName)
{
    struct Case {
        QByteArray url;
        std::string name;
    };
    const Case cases[] = {
        {"file://host/share/caf%E9", "//host/share/caf\xE9"},
        {"file:///tmp/a%2Fb", "/tmp/a/b"},
        {"file:///tmp/nul%00.bin", ""},
        {"https://example.org/caf%E9", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        EXPECT_EQ(LocalFileUrlToName(QUrl::fromEncoded(c.url)), c.name);
    }
}

} // namespace
