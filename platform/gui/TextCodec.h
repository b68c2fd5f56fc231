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
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// A file name, which is bytes, as text to show on one line, so that no character hides, fakes or
// moves another: its UTF-8 characters as they are, a backslash as \\, and as \xHH each byte that
// is not UTF-8 and each byte of a character that would not show as itself: a control character,
// a line or paragraph separator, a format character (such as U+202E, U+200B or U+FEFF, which
// turn the text around or show as nothing), a default-ignorable character (such as U+FE0F or
// U+3164) and a space other than U+0020. A name that holds a character going right to left
// is framed by LeftToRightMark and LeftToRightOverride before it and PopDirectionalFormatting
// after it, so that it shows in the order of its characters, left to right, wherever it shows;
// the name's own such characters are escaped, so the frame is the display's alone. The form
// reads back one way only, so two names never look alike.
inline constexpr char16_t LeftToRightMark = 0x200E;
inline constexpr char16_t LeftToRightOverride = 0x202D;
inline constexpr char16_t PopDirectionalFormatting = 0x202C;
[[nodiscard]] QString FileNameToDisplay(std::string_view name);
// The same form in UTF-8, for the texts of panels and cells.
[[nodiscard]] std::string FileNameToDisplayUtf8(std::string_view name);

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

// A name as Qt lists it in a folder or gives it in a path, which is a name that is UTF-8, as the
// bytes it stands for.
[[nodiscard]] std::string ListedNameToFileName(const QString& listed);
// A name as Qt lists it, shown the way file names show.
[[nodiscard]] QString ListedNameToDisplay(const QString& listed);

// Whether a path or a name of one is UTF-8, so that Qt can list it and give it back as it is.
[[nodiscard]] bool ListableByQt(std::string_view name);

// Tells whether something of the kind asked for is at a path.
using TPathTest = std::function<bool(const std::string&)>;

// Where a file dialog starts for a proposed file. The dialog opens a folder and lists its entries
// by their names as Qt decodes them, so it shows only a folder whose path is UTF-8; it opens in the
// deepest folder of the proposal's path that it can show, and fills in the rest of the path as the
// name. That rest is the proposal's own text where the dialog shows it as it is, and otherwise
// reads the way file names show: `caf\xE9/data.bin` for a proposal in a folder `caf` E9.
struct TDialogProposal {
    std::string Proposal;        // the full path proposed; empty for none
    std::string ProposedFolder;  // its folder, without a trailing separator ("" for the root)
    QString Folder;              // the folder the dialog opens in
    QString Name;                // the text filled in as the name, below Folder
    QString ShownProposedFolder; // ProposedFolder as the dialog shows it
    bool AsItIs = true;          // whether Folder and Name are the proposal's own text
};

// The start of a file dialog for a full path; none for an empty or relative one. isFolder tells
// which folders exist.
[[nodiscard]] TDialogProposal DialogProposal(const std::string& proposal, const TPathTest& isFolder);

// The names of the entries of a folder, as bytes.
using TFolderEntries = std::function<std::vector<std::string>(const std::string& folder)>;

// The file a file dialog's answer names. The file opened or written is the one the dialog showed
// and the user chose: an answer that names something that exists is that. Otherwise an answer
// that is an entry of its folder as the lists show it, which is how the dialog puts a chosen name
// in its name box, is that entry (with an extension put behind it, the entry with that
// extension). An answer where the dialog showed the proposal as it is is its UTF-8. Otherwise an
// answer that is the proposal as shown is the proposal, byte for byte (with an extension put
// behind it, the proposal with that extension), and a name given in the proposal's folder as
// shown, which does not exist as text, is that name in the proposal's folder. Any other answer
// is its UTF-8. entries lists a folder's entries; without it no entry is looked for.
[[nodiscard]] std::string DialogAnswerToFileName(const QString& answer, const TDialogProposal& proposal,
                                                 const TPathTest& exists, const TFolderEntries& entries = {});
