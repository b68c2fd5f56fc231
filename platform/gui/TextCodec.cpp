#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringDecoder>
#include <QUrl>

#include <unicode/uchar.h>

#include <algorithm>

QString Utf8ToText(std::string_view utf8)
{
    // Without ConvertInitialBom a decoder takes a leading U+FEFF for a byte order mark and drops it.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::string TextToUtf8(const QString& text)
{
    // QString::toUtf8 writes a leading U+FEFF as it is, where a stateless QStringEncoder drops it.
    const QByteArray utf8 = text.toUtf8();
    return {utf8.constData(), static_cast<size_t>(utf8.size())};
}

QString BytesToDisplay(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string DisplayToBytes(const QString& text)
{
    std::string result;
    result.reserve(static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() <= 0xFF) {
            result.push_back(static_cast<char>(c.unicode()));
            continue;
        }
        qsizetype length = 1;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            length = 2;
        result += QStringView(text).mid(i, length).toUtf8().toStdString();
        i += length - 1;
    }
    return result;
}

int DisplayByteCount(const QString& text)
{
    int bytes = 0;
    for (const char32_t code : text.toUcs4())
        bytes += code <= 0xFF ? 1 : code <= 0x7FF ? 2 : code <= 0xFFFF ? 3 : 4;
    return bytes;
}

std::string BytesToDisplayUtf8(std::string_view bytes)
{
    std::string result;
    result.reserve(bytes.size() * 2);
    for (char byte : bytes)
        AppendByteAsUtf8(result, static_cast<unsigned char>(byte));
    return result;
}

std::string DisplayUtf8ToBytes(std::string_view utf8)
{
    return DisplayToBytes(Utf8ToText(utf8));
}

size_t Utf8SequenceLength(std::string_view bytes)
{
    if (bytes.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return 1;
    // The lowest and highest second byte that each lead byte admits keep out overlong forms,
    // surrogates and codes above U+10FFFF.
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    const auto second = static_cast<unsigned char>(bytes[1]);
    if (second < low || second > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80)
            return 0;
    return length;
}

namespace {

void AppendEscapedBytes(QString& out, std::string_view bytes)
{
    static const char Digits[] = "0123456789ABCDEF";
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        out += QLatin1String("\\x");
        out += QLatin1Char(Digits[value >> 4]);
        out += QLatin1Char(Digits[value & 0x0F]);
    }
}

// A character that would not show as itself on one line of a list, would change how the
// characters around it show, would show as nothing or would look like another: a control,
// line or paragraph separator or format character, a default-ignorable one (a variation
// selector, a Hangul filler) or a space other than U+0020.
bool ShownEscaped(char32_t code)
{
    const auto c = static_cast<UChar32>(code);
    switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_FORMAT_CHAR:
        return true;
    default:
        break;
    }
    return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || (u_isUWhiteSpace(c) && code != U' ');
}

// A character that takes the characters around it from right to left: a letter of a
// right-to-left script or an Arabic-Indic digit, which turns the signs between digits around.
bool MovesText(char32_t code)
{
    switch (u_charDirection(static_cast<UChar32>(code))) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_ARABIC_NUMBER:
        return true;
    default:
        return false;
    }
}

// The code point of a well-formed UTF-8 sequence of the given length. Decoded here rather than by
// Qt, whose conversions take a U+FEFF at the start for a byte order mark and drop it.
char32_t DecodeUtf8Sequence(std::string_view sequence)
{
    static constexpr unsigned char LeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    auto code = static_cast<char32_t>(static_cast<unsigned char>(sequence[0]) & LeadBits[sequence.size()]);
    for (const char byte : sequence.substr(1))
        code = (code << 6) | (static_cast<unsigned char>(byte) & 0x3F);
    return code;
}

} // namespace

QString FileNameToDisplay(std::string_view name)
{
    QString shown;
    shown.reserve(static_cast<qsizetype>(name.size()));
    bool moves = false;
    size_t at = 0;
    while (at < name.size()) {
        const std::string_view rest = name.substr(at);
        const size_t length = Utf8SequenceLength(rest);
        if (length == 0) {
            AppendEscapedBytes(shown, rest.substr(0, 1));
            ++at;
            continue;
        }
        const std::string_view sequence = rest.substr(0, length);
        at += length;
        if (sequence == "\\") {
            shown += QLatin1String("\\\\");
            continue;
        }
        const char32_t code = DecodeUtf8Sequence(sequence);
        if (ShownEscaped(code)) {
            AppendEscapedBytes(shown, sequence);
        } else {
            shown += QChar::fromUcs4(code);
            moves = moves || MovesText(code);
        }
    }
    if (moves) {
        // The override lays the name out in the order of its characters, in any text around it;
        // the mark before it makes a text that starts with the name a left-to-right one, for a
        // label that takes its direction from its text.
        shown.prepend(QChar(LeftToRightOverride));
        shown.prepend(QChar(LeftToRightMark));
        shown.append(QChar(PopDirectionalFormatting));
    }
    return shown;
}

std::string FileNameToDisplayUtf8(std::string_view name)
{
    return TextToUtf8(FileNameToDisplay(name));
}

QList<TShownEscape> EscapesInShownFileName(QStringView shown)
{
    QList<TShownEscape> escapes;
    for (qsizetype at = 0; at < shown.size(); ++at) {
        if (shown[at] != u'\\')
            continue;
        const qsizetype length = at + 1 < shown.size() && shown[at + 1] == u'\\' ? 2 : 4;
        escapes.append({at, std::min(length, shown.size() - at)});
        at += length - 1;
    }
    return escapes;
}

std::string LocalFileUrlToName(const QUrl& url)
{
    if (!url.isLocalFile())
        return {};
    QByteArray encoded = url.path(QUrl::FullyEncoded).toLatin1();
    if (!url.host().isEmpty())
        encoded.prepend(QByteArray("//") + url.host(QUrl::FullyEncoded).toLatin1() +
                        (encoded.startsWith('/') || encoded.isEmpty() ? "" : "/"));
    const QByteArray name = QByteArray::fromPercentEncoding(encoded);
    if (name.contains('\0'))
        return {};
    return {name.constData(), static_cast<size_t>(name.size())};
}

QUrl FileNameToLocalFileUrl(std::string_view name)
{
    const QByteArray bytes(name.data(), static_cast<qsizetype>(name.size()));
    // As QUrl::fromLocalFile: a relative name stays relative.
    const QByteArray scheme = bytes.startsWith('/') ? "file://" : "file:";
    return QUrl::fromEncoded(scheme + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

std::string ListedNameToFileName(const QString& listed)
{
    const QByteArray bytes = QFile::encodeName(listed);
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

QString ListedNameToDisplay(const QString& listed)
{
    return FileNameToDisplay(ListedNameToFileName(listed));
}

bool ListableByQt(std::string_view name)
{
    while (!name.empty()) {
        const size_t length = Utf8SequenceLength(name);
        if (length == 0)
            return false;
        name.remove_prefix(length);
    }
    return true;
}

namespace {

// A path below a folder, as a file dialog puts the two together.
QString JoinDialogPath(const QString& folder, const QString& below)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + below : folder + QLatin1Char('/') + below;
}

// The names of a path, each the way file names show, between the separators as they are.
QString ShownPath(std::string_view path)
{
    QString shown;
    for (size_t at = 0;;) {
        const size_t end = path.find('/', at);
        shown += FileNameToDisplay(path.substr(at, end - at));
        if (end == std::string_view::npos)
            return shown;
        shown += QLatin1Char('/');
        at = end + 1;
    }
}

QString FolderText(std::string_view folder)
{
    return folder.empty() ? QStringLiteral("/") : Utf8ToText(folder);
}

// The entry of the answer's folder that the answer's name shows, as that entry's full path: the
// dialog puts a chosen name in its name box the way the list shows it. With an extension put
// behind a shown name, that entry's name with the extension. Empty where none shows so.
std::string ShownEntry(const QString& answer, const TFolderEntries& entries)
{
    const QString given = QDir::cleanPath(answer);
    const qsizetype separator = given.lastIndexOf(QLatin1Char('/'));
    const QString name = given.mid(separator + 1);
    if (separator < 0 || name.isEmpty())
        return {};
    const std::string folder = ListedNameToFileName(separator == 0 ? QStringLiteral("/") : given.left(separator));
    const std::string below = folder.ends_with('/') ? folder : folder + '/';
    const std::vector<std::string> listed = entries(folder);
    for (const std::string& entry : listed)
        if (FileNameToDisplay(entry) == name)
            return below + entry;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return {};
    for (const std::string& entry : listed)
        if (FileNameToDisplay(entry) == name.left(dot))
            return below + entry + TextToUtf8(name.mid(dot));
    return {};
}

} // namespace

TDialogProposal DialogProposal(const std::string& proposal, const TPathTest& isFolder)
{
    TDialogProposal result;
    if (!proposal.starts_with('/'))
        return result;
    result.Proposal = proposal;
    // Each folder ends where a separator starts; the root is the empty path before the first.
    const size_t folderEnd = proposal.rfind('/');
    result.ProposedFolder = proposal.substr(0, folderEnd);
    size_t shownEnd = folderEnd;
    while (shownEnd > 0 && !(ListableByQt(proposal.substr(0, shownEnd)) && isFolder(proposal.substr(0, shownEnd))))
        shownEnd = proposal.rfind('/', shownEnd - 1);
    const std::string_view path = proposal;
    result.Folder = FolderText(path.substr(0, shownEnd));
    const std::string_view rest = path.substr(shownEnd + 1);
    const std::string_view name = path.substr(folderEnd + 1);
    result.AsItIs = shownEnd == folderEnd && ListableByQt(name) && FileNameToDisplay(name) == Utf8ToText(name);
    result.Name = result.AsItIs ? Utf8ToText(name) : ShownPath(rest);
    result.ShownProposedFolder = shownEnd == folderEnd
                                     ? result.Folder
                                     : JoinDialogPath(result.Folder, ShownPath(rest.substr(0, rest.rfind('/'))));
    return result;
}

std::string DialogAnswerToFileName(const QString& answer, const TDialogProposal& proposal, const TPathTest& exists,
                                   const TFolderEntries& entries)
{
    std::string answered = ListedNameToFileName(answer);
    if (exists(answered))
        return answered;
    if (entries) {
        std::string entry = ShownEntry(answer, entries);
        if (!entry.empty())
            return entry;
    }
    if (proposal.AsItIs)
        return answered;
    const QString given = QDir::cleanPath(answer);
    const QString shown = QDir::cleanPath(JoinDialogPath(proposal.Folder, proposal.Name));
    if (given == shown)
        return proposal.Proposal;
    // The dialog puts a default extension behind a name without one, and the user may type one.
    if (given.startsWith(shown + QLatin1Char('.')) && !given.mid(shown.size()).contains(QLatin1Char('/')))
        return proposal.Proposal + TextToUtf8(given.mid(shown.size()));
    // A name typed in the proposal's folder, which the dialog could not open.
    const QString folder = QDir::cleanPath(proposal.ShownProposedFolder);
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (given.startsWith(prefix)) {
        const QString typed = given.mid(prefix.size());
        if (!typed.isEmpty() && !typed.contains(QLatin1Char('/')) && !exists(ListedNameToFileName(folder)))
            return proposal.ProposedFolder + '/' + ListedNameToFileName(typed);
    }
    return answered;
}
