// Drives the conversions between bytes and Qt text with arbitrary bytes, taken as a file name, as
// bytes of the data, as a local file URL and, where they are UTF-8, as the user's words. Beyond
// the sanitizers it checks what the windows rely on: a file name shows as an oracle built here
// from ICU alone says it must, on one line with no character that hides, fakes or moves another,
// and reads back to its exact bytes, so that two names never look alike; a name travels through
// its URL as its own bytes; bytes shown as characters come back unchanged; the user's words keep
// every character, a leading U+FEFF included; a file dialog's answer for a proposed path, shown or
// typed in the folder shown, gives back the path it stands for.

#include "TextCodec.h"

#include "Check.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The bytes as UTF-8 decodes them, by ICU: at each well-formed sequence its code point and
// length, at each byte that starts none a negative code point and length 1.
struct Decoded {
    UChar32 code;
    int32_t length;
};

std::vector<Decoded> DecodeUtf8(std::string_view bytes)
{
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto size = static_cast<int32_t>(bytes.size());
    std::vector<Decoded> decoded;
    int32_t at = 0;
    while (at < size) {
        const int32_t start = at;
        UChar32 code = 0;
        U8_NEXT(data, at, size, code);
        if (code < 0)
            at = start + 1;
        decoded.push_back({code, at - start});
    }
    return decoded;
}

bool ShowsAsBytes(UChar32 code)
{
    const uint32_t category = U_GET_GC_MASK(code);
    if ((category & (U_GC_CC_MASK | U_GC_CF_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK)) != 0)
        return true;
    if (code == U' ')
        return false;
    return (category & U_GC_ZS_MASK) != 0 || u_hasBinaryProperty(code, UCHAR_WHITE_SPACE) ||
           u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool GoesRightToLeft(UChar32 code)
{
    const int32_t bidi = u_getIntPropertyValue(code, UCHAR_BIDI_CLASS);
    return bidi == U_RIGHT_TO_LEFT || bidi == U_RIGHT_TO_LEFT_ARABIC || bidi == U_ARABIC_NUMBER;
}

void AppendHex(std::u16string& out, std::string_view bytes)
{
    static const char16_t Digits[] = u"0123456789ABCDEF";
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        out += u"\\x";
        out += Digits[value >> 4];
        out += Digits[value & 0x0F];
    }
}

// How the name must show: each character that shows as itself as it is, a backslash doubled,
// every other byte as \xHH, and the whole between a left-to-right mark and override and a pop
// where a character shown goes right to left.
std::u16string ExpectedDisplay(std::string_view name, const std::vector<Decoded>& decoded)
{
    std::u16string body;
    bool rightToLeft = false;
    size_t at = 0;
    for (const Decoded& d : decoded) {
        const std::string_view sequence = name.substr(at, static_cast<size_t>(d.length));
        at += sequence.size();
        if (d.code == U'\\') {
            body += u"\\\\";
        } else if (d.code < 0 || ShowsAsBytes(d.code)) {
            AppendHex(body, sequence);
        } else {
            char16_t units[2];
            int32_t count = 0;
            U16_APPEND_UNSAFE(units, count, d.code);
            body.append(units, static_cast<size_t>(count));
            rightToLeft = rightToLeft || GoesRightToLeft(d.code);
        }
    }
    return rightToLeft ? u"\u200E\u202D" + body + u"\u202C" : body;
}

void AppendUtf8(std::string& out, char32_t code)
{
    char units[U8_MAX_LENGTH];
    int32_t count = 0;
    U8_APPEND_UNSAFE(units, count, static_cast<UChar32>(code));
    out.append(units, static_cast<size_t>(count));
}

std::optional<unsigned> HexDigit(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= u'A' && unit <= u'F')
        return unit - u'A' + 10;
    return std::nullopt;
}

// Qt's own view, which draws the text: a character that hides or breaks the line.
bool HiddenOrBreaking(char32_t code)
{
    const QChar::Category category = QChar::category(code);
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph || category == QChar::Other_Format;
}

// Reads a shown name back into its bytes, the one way the form allows: without the frame that
// keeps it left to right, a doubled backslash is a backslash, a backslash, x and two upper-case
// hex digits a byte, any other character its UTF-8. Each character taken as it is must be one
// that shows.
std::string ReadShownName(QStringView shown)
{
    if (shown.startsWith(QStringView(u"\u200E\u202D")) && shown.endsWith(QChar(0x202C)))
        shown = shown.mid(2, shown.size() - 3);
    std::string bytes;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown[i];
        if (c == u'\\') {
            Check(i + 1 < shown.size());
            if (shown[i + 1] == u'\\') {
                bytes += '\\';
                ++i;
                continue;
            }
            Check(i + 3 < shown.size() && shown[i + 1] == u'x');
            const std::optional<unsigned> high = HexDigit(shown[i + 2]);
            const std::optional<unsigned> low = HexDigit(shown[i + 3]);
            Check(high.has_value() && low.has_value());
            bytes += static_cast<char>(*high << 4 | *low);
            i += 3;
            continue;
        }
        char32_t code = c.unicode();
        if (c.isSurrogate()) {
            Check(c.isHighSurrogate() && i + 1 < shown.size() && shown[i + 1].isLowSurrogate());
            code = QChar::surrogateToUcs4(c, shown[i + 1]);
            ++i;
        }
        Check(!HiddenOrBreaking(code));
        AppendUtf8(bytes, code);
    }
    return bytes;
}

void CheckFileNameDisplay(const std::string& name, const std::vector<Decoded>& decoded)
{
    const QString shown = FileNameToDisplay(name);
    const std::u16string expected = ExpectedDisplay(name, decoded);
    Check(QStringView(shown) == QStringView(expected));
    Check(ReadShownName(shown) == name);
    Check(FileNameToDisplayUtf8(name) == TextToUtf8(shown));
}

void CheckLocalFileUrls(const std::string& bytes)
{
    const QUrl url = FileNameToLocalFileUrl(bytes);
    // No file name holds a zero byte, so no URL names one.
    const std::string name = bytes.find('\0') == std::string::npos ? bytes : std::string();
    Check(LocalFileUrlToName(url) == name);
    Check(LocalFileUrlToName(QUrl::fromEncoded(url.toEncoded())) == name);

    // Whatever name an arbitrary URL gives travels back through its own URL unchanged.
    const QByteArray encoded(bytes.data(), static_cast<qsizetype>(bytes.size()));
    for (const QUrl::ParsingMode mode : {QUrl::TolerantMode, QUrl::StrictMode}) {
        const std::string found = LocalFileUrlToName(QUrl::fromEncoded(encoded, mode));
        Check(LocalFileUrlToName(FileNameToLocalFileUrl(found)) == found);
    }
}

bool IsUtf8(std::string_view bytes)
{
    for (const Decoded& d : DecodeUtf8(bytes))
        if (d.code < 0)
            return false;
    return true;
}

// The path a file dialog answers for a name typed in a folder, as the dialog puts the two together.
QString DialogPath(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The path with each run of separators as one, which names the same file.
std::string OneSeparatorEach(const std::string& path)
{
    std::string result;
    for (const char c : path)
        if (c != '/' || !result.ends_with('/'))
            result += c;
    return result;
}

// The bytes as a full path in a file system where every folder of UTF-8 whose name is not
// longer than two bytes is there and nothing else, so that the dialog shows some of the path's
// folders and not others.
void CheckDialogAnswers(const std::string& bytes)
{
    const std::string proposal = '/' + bytes;
    const TPathTest isFolder = [](const std::string& path) { return path.size() - path.rfind('/') <= 3; };
    const TPathTest nothingThere = [](const std::string&) { return false; };
    const TDialogProposal start = DialogProposal(proposal, isFolder);
    Check(start.Proposal == proposal);
    const std::string folder = TextToUtf8(start.Folder);
    Check(IsUtf8(folder) && proposal.starts_with(folder) && proposal[folder.size() == 1 ? 0 : folder.size()] == '/');
    // Where the dialog shows the proposal as it is, the answer is its text, separators as the
    // dialog puts them.
    const std::string answered = DialogAnswerToFileName(DialogPath(start.Folder, start.Name), start, nothingThere);
    Check(answered == proposal || (start.AsItIs && OneSeparatorEach(answered) == OneSeparatorEach(proposal)));
    // A name typed in the proposal's folder as shown lands in that folder.
    const std::string typed =
        DialogAnswerToFileName(DialogPath(start.ShownProposedFolder, QStringLiteral("typed")), start, nothingThere);
    Check(OneSeparatorEach(typed) == OneSeparatorEach(start.ProposedFolder + "/typed"));

    // A name chosen from the list stands in the name box as the list shows it, and gives back the
    // entry it was chosen as.
    const bool entryName = !bytes.empty() && bytes != "." && bytes != ".." &&
                           bytes.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
    if (!entryName)
        return;
    const TFolderEntries entries = [&bytes](const std::string& in) {
        return in == "/f" || in == "/f/" ? std::vector<std::string>{bytes} : std::vector<std::string>{};
    };
    const TDialogProposal shown = DialogProposal("/f/p", [](const std::string& path) { return path == "/f"; });
    Check(DialogAnswerToFileName(DialogPath(QStringLiteral("/f"), FileNameToDisplay(bytes)), shown, nothingThere,
                                 entries) == "/f/" + bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > INT32_MAX)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<Decoded> decoded = DecodeUtf8(bytes);

    // The codec's own reading of UTF-8 agrees with ICU's at every byte.
    for (size_t at = 0; at < size; ++at) {
        const std::vector<Decoded> here = DecodeUtf8(std::string_view(bytes).substr(at, U8_MAX_LENGTH));
        Check(Utf8SequenceLength(std::string_view(bytes).substr(at)) ==
              (here.front().code < 0 ? 0 : static_cast<size_t>(here.front().length)));
    }

    CheckFileNameDisplay(bytes, decoded);
    CheckLocalFileUrls(bytes);
    CheckDialogAnswers(bytes);

    const QString shownBytes = BytesToDisplay(bytes);
    Check(shownBytes.size() == static_cast<qsizetype>(size));
    Check(DisplayToBytes(shownBytes) == bytes);
    Check(DisplayByteCount(shownBytes) == static_cast<int>(size));
    const std::string shownUtf8 = BytesToDisplayUtf8(bytes);
    Check(DisplayUtf8ToBytes(shownUtf8) == bytes);
    Check(TextToUtf8(shownBytes) == shownUtf8);

    // Any bytes may reach the display decoders, from a grid cell or a paste.
    (void)DisplayUtf8ToBytes(bytes);
    qsizetype utf16Units = 0;
    for (const Decoded& d : decoded) {
        if (d.code < 0)
            return 0;
        utf16Units += U16_LENGTH(d.code);
    }
    const QString words = Utf8ToText(bytes);
    Check(words.size() == utf16Units);
    Check(TextToUtf8(words) == bytes);
    const std::string typed = DisplayToBytes(words);
    Check(DisplayUtf8ToBytes(bytes) == typed);
    Check(DisplayByteCount(words) == static_cast<int>(typed.size()));
    return 0;
}
