// Drives the conversions between bytes and Qt text with arbitrary bytes, taken as a file name, as
// bytes of the data and, where they are UTF-8, as the user's words. Beyond the sanitizers it
// checks what the windows rely on: a file name shows on one line with no character that hides or
// turns the text around, and reads back to its exact bytes, so that two names never look alike;
// bytes shown as characters come back unchanged; the user's words keep every character, a
// leading U+FEFF included; a file dialog's answer for a proposed path, shown or typed in the folder
// shown, gives back the path it stands for.

#include "TextCodec.h"

#include "Check.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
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

bool HiddenOrBreaking(char32_t code)
{
    const QChar::Category category = QChar::category(code);
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph || category == QChar::Other_Format;
}

// Reads a shown name back into its bytes, the one way the form allows: a doubled backslash is a
// backslash, a backslash, x and two upper-case hex digits a byte, any other character its UTF-8.
// Each character taken as it is must be one that shows.
std::string ReadShownName(const QString& shown)
{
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

bool IsUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const size_t length = Utf8SequenceLength(bytes);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

// The number of UTF-16 units of the characters of well-formed UTF-8.
qsizetype Utf16Units(std::string_view utf8)
{
    qsizetype units = 0;
    while (!utf8.empty()) {
        const size_t length = Utf8SequenceLength(utf8);
        units += length == 4 ? 2 : 1;
        utf8.remove_prefix(length);
    }
    return units;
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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    Check(ReadShownName(FileNameToDisplay(bytes)) == bytes);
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
    if (!IsUtf8(bytes))
        return 0;
    const QString words = Utf8ToText(bytes);
    Check(words.size() == Utf16Units(bytes));
    Check(TextToUtf8(words) == bytes);
    const std::string typed = DisplayToBytes(words);
    Check(DisplayUtf8ToBytes(bytes) == typed);
    Check(DisplayByteCount(words) == static_cast<int>(typed.size()));
    return 0;
}
