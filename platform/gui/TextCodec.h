#pragma once
// Bytes of the data shown as text map one byte to one character, U+0000..U+00FF, so that a value
// shown and typed back unchanged gives the bytes it came from; a typed character above U+00FF
// becomes its UTF-8 bytes. The user's own words (names, comments, paths) are UTF-8 throughout;
// file names are bytes that need not be UTF-8 and are only shown as text.
// Grid cells and panel texts are UTF-8 strings, so the display forms here are UTF-8 too.

#include <QList>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <string>
#include <string_view>

// The user's own words, which are UTF-8, as text and back. Unlike Qt's everyday conversions these
// keep a U+FEFF at the start. A byte that is not UTF-8 still becomes U+FFFD, so a file name or a
// stored text that must keep its bytes does not go through here.
[[nodiscard]] QString Utf8ToText(std::string_view utf8);
[[nodiscard]] std::string TextToUtf8(const QString& text);

// The bytes as characters, one each.
[[nodiscard]] QString BytesToDisplay(std::string_view bytes);
// Each character up to U+00FF as its byte, any other as its UTF-8 bytes.
[[nodiscard]] std::string DisplayToBytes(const QString& text);

// The number of bytes DisplayToBytes makes of the text.
[[nodiscard]] int DisplayByteCount(const QString& text);

// The same two maps with the display text in UTF-8.
[[nodiscard]] std::string BytesToDisplayUtf8(std::string_view bytes);
[[nodiscard]] std::string DisplayUtf8ToBytes(std::string_view utf8);

// The length of the well-formed UTF-8 sequence the bytes start with, or 0 where they start with
// none: a stray or cut-off byte, an overlong form, a surrogate or a code above U+10FFFF.
[[nodiscard]] size_t Utf8SequenceLength(std::string_view bytes);

// A file name, which is bytes, as text to show on one line: its UTF-8 characters as they are, a
// backslash as \\, and as \xHH each byte that is not UTF-8 and each byte of a control character, a
// line or paragraph separator or a format character (such as U+202E, U+200B or U+FEFF, which
// turn the text around or show as nothing). The form reads back one way only, so two names never
// look alike.
[[nodiscard]] QString FileNameToDisplay(std::string_view name);

// Where the escapes of a shown file name lie: every backslash in a form that FileNameToDisplay
// wrote starts one, \\ or \xHH, and each escape stands for bytes of the name rather than for the
// characters it is written with. Each escape as its start and length in the shown text, in order.
struct TShownEscape {
    qsizetype Start = 0;
    qsizetype Length = 0;
    bool operator==(const TShownEscape&) const = default;
};
[[nodiscard]] QList<TShownEscape> EscapesInShownFileName(QStringView shown);

// The most bytes the UTF-8 form of a byte's character takes.
inline constexpr int MaxByteUtf8Size = 2;

// Writes the UTF-8 form of the character that stands for the byte; returns the end of it.
inline char* PutByteAsUtf8(char* out, unsigned char byte)
{
    if (byte < 0x80) {
        *out++ = static_cast<char>(byte);
    } else {
        *out++ = static_cast<char>(0xC0 | (byte >> 6));
        *out++ = static_cast<char>(0x80 | (byte & 0x3F));
    }
    return out;
}

// Appends the UTF-8 form of the character that stands for the byte.
inline void AppendByteAsUtf8(std::string& out, unsigned char byte)
{
    char utf8[MaxByteUtf8Size];
    out.append(utf8, PutByteAsUtf8(utf8, byte));
}

class QUrl;

// The file name a local file URL stands for, byte for byte: its path percent-decoded, where
// QUrl::toLocalFile puts U+FFFD in place of each byte that is not UTF-8. A host names a share,
// //host/path, as for toLocalFile. Empty where the URL names no local file or its name holds a
// zero byte, which no file name can.
[[nodiscard]] std::string LocalFileUrlToName(const QUrl& url);
// The local file URL of the name, its bytes percent-encoded as they are, so that whoever decodes
// the URL finds the same name.
[[nodiscard]] QUrl FileNameToLocalFileUrl(std::string_view name);

// The file a file dialog's answer names. A dialog shows a proposed name that is not UTF-8 with
// U+FFFD in place of its stray bytes and, taken unchanged, gives back that text: an answer that
// is the proposal as shown is the proposed file, byte for byte. Any other answer is its UTF-8.
[[nodiscard]] std::string DialogAnswerToFileName(const QString& answer, const std::string& proposal);
