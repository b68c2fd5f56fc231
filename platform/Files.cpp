#include "Files.h"

#include "Runtime.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <ctime>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

[[noreturn]] void ThrowOsError(int error, const std::string& path)
{
    throw EInOutError(error, std::strerror(error), path);
}

// A target that exists but is no regular file (a pipe, a device, a socket) is refused for
// writing rather than waited on: a pipe without a reader holds the open, and with one each
// write once its buffer is full, for ever. A file whose write permission bits are all clear
// counts as read-only.
void RefuseAsWriteTarget(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return;
    if (!S_ISREG(info.st_mode))
        ThrowOsError(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, path);
    if ((info.st_mode & 0222) == 0)
        ThrowOsError(EACCES, path);
}

// The descriptor, or -1 with errno set; an open cut short by a signal is made again.
int OpenRetrying(const std::string& path, int flags, mode_t mode = 0666)
{
    int descriptor = -1;
    do
        descriptor = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

int OpenOrThrow(const std::string& path, int flags)
{
    const bool writing = (flags & O_ACCMODE) != O_RDONLY;
    if (writing)
        RefuseAsWriteTarget(path);
    // Opened without waiting, in case a pipe took the name since the check: the open then
    // fails or yields a descriptor that the check below refuses.
    const int waitFlag = writing ? O_NONBLOCK : 0;
    const int descriptor = OpenRetrying(path, flags | waitFlag);
    if (descriptor < 0)
        ThrowOsError(errno, path);
    if (!writing)
        return descriptor;
    struct stat info {};
    const bool regular = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
    if (!regular || ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int error = regular ? errno : EINVAL;
        ::close(descriptor);
        ThrowOsError(error, path);
    }
    return descriptor;
}

} // namespace

bool FileExists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

TBinaryFile::TBinaryFile(int descriptor, std::string path) : m_descriptor(descriptor), m_path(std::move(path))
{
}

TBinaryFile TBinaryFile::OpenExisting(const std::string& path)
{
    return TBinaryFile(OpenOrThrow(path, O_RDWR), path);
}

namespace {

// Without a writer a pipe would hold the open, and later each read, for ever.
constexpr int ReadOnlyFlags = O_RDONLY | O_NONBLOCK;

// What a file opened for reading is.
struct stat StatusOrThrow(int descriptor, const std::string& path)
{
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        ThrowOsError(errno, path);
    return info;
}

// Only a plain file is read; its size at the open goes to sizeAtOpen where one is given.
void RefuseAllButAPlainFile(const struct stat& info, const std::string& path, int64_t* sizeAtOpen)
{
    if (!S_ISREG(info.st_mode))
        ThrowOsError(EINVAL, path);
    if (sizeAtOpen != nullptr)
        *sizeAtOpen = info.st_size;
}

} // namespace

TBinaryFile TBinaryFile::OpenReadOnly(const std::string& path, int64_t* sizeAtOpen)
{
    TBinaryFile file(OpenOrThrow(path, ReadOnlyFlags), path);
    RefuseAllButAPlainFile(StatusOrThrow(file.m_descriptor, path), path, sizeAtOpen);
    return file;
}

std::optional<TBinaryFile> TBinaryFile::OpenReadOnlyIfExists(const std::string& path, int64_t* sizeAtOpen)
{
    const int descriptor = OpenRetrying(path, ReadOnlyFlags);
    if (descriptor < 0) {
        // Only a failed open asks whether a file is there at all: one that is gone is passed
        // over, one that is there but cannot be opened is an error.
        const int error = errno;
        if (!FileExists(path))
            return std::nullopt;
        ThrowOsError(error, path);
    }
    TBinaryFile file(descriptor, path);
    const struct stat info = StatusOrThrow(descriptor, path);
    if (S_ISDIR(info.st_mode))
        return std::nullopt;
    RefuseAllButAPlainFile(info, path, sizeAtOpen);
    return std::optional<TBinaryFile>(std::move(file));
}

TBinaryFile TBinaryFile::Create(const std::string& path)
{
    return TBinaryFile(OpenOrThrow(path, O_WRONLY | O_CREAT | O_TRUNC), path);
}

TBinaryFile TBinaryFile::OpenForAppend(const std::string& path)
{
    return TBinaryFile(OpenOrThrow(path, O_RDWR | O_APPEND), path);
}

TBinaryFile::TBinaryFile(TBinaryFile&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_path(std::move(other.m_path))
{
}

TBinaryFile& TBinaryFile::operator=(TBinaryFile&& other) noexcept
{
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

TBinaryFile::~TBinaryFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

int64_t TBinaryFile::Size() const
{
    struct stat info {};
    if (::fstat(m_descriptor, &info) != 0)
        ThrowOsError(errno, m_path);
    return info.st_size;
}

size_t TBinaryFile::Read(void* buffer, size_t count)
{
    auto* bytes = static_cast<char*>(buffer);
    size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(m_descriptor, bytes + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowOsError(errno, m_path);
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

void TBinaryFile::ReadExact(void* buffer, size_t count)
{
    if (Read(buffer, count) != count)
        throw EInOutError(ShortReadError, "Disk read error", m_path);
}

void TBinaryFile::WriteExact(const void* buffer, size_t count)
{
    const auto* bytes = static_cast<const char*>(buffer);
    size_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(m_descriptor, bytes + done, count - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            ThrowOsError(errno, m_path);
        if (put == 0)
            throw EInOutError(ShortWriteError, "Disk write error", m_path);
        done += static_cast<size_t>(put);
    }
}

bool TBinaryFile::EndsMidLine() const
{
    const int64_t size = Size();
    if (size == 0)
        return false;
    char last = 0;
    ssize_t got = -1;
    do
        got = ::pread(m_descriptor, &last, 1, size - 1);
    while (got < 0 && errno == EINTR);
    if (got < 0)
        ThrowOsError(errno, m_path);
    if (got == 0)
        throw EInOutError(ShortReadError, "Disk read error", m_path);
    return last != '\n';
}

void TBinaryFile::Truncate(int64_t length)
{
    int result = -1;
    do
        result = ::ftruncate(m_descriptor, length);
    while (result != 0 && errno == EINTR);
    if (result != 0)
        ThrowOsError(errno, m_path);
}

void TBinaryFile::Close()
{
    if (m_descriptor < 0)
        return;
    const int result = ::close(std::exchange(m_descriptor, -1));
    if (result != 0 && errno != EINTR)
        ThrowOsError(errno, m_path);
}

namespace {

// The text of the symbolic link at path; 0, or the error where there is no such link.
int ReadLinkText(const std::string& path, std::string& text)
{
    // readlink cuts a long text silently to the buffer: only a result shorter than the buffer is
    // known to be whole.
    text.assign(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
        if (length < 0)
            return errno;
        if (static_cast<size_t>(length) < text.size()) {
            text.resize(static_cast<size_t>(length));
            return 0;
        }
        text.resize(text.size() * 2);
    }
}

// The file that path names once every symbolic link on the way is followed; for a link that
// leads nowhere, the name the file would be made under.
std::string FileBehindLinks(const std::string& path)
{
    constexpr int MaxLinks = 40;
    std::string file = path;
    for (int link = 0; link < MaxLinks; ++link) {
        std::string text;
        // Anything but a link ends the way; what cannot be read is reported by the file's open.
        if (ReadLinkText(file, text) != 0)
            return file;
        file = text.front() == '/' ? text : ExtractFilePath(file) + text;
    }
    ThrowOsError(ELOOP, path);
}

// Six characters for a new file's name that no other writer is likely to take at the same time;
// the exclusive create, not the chance, keeps two writers apart.
std::string UniqueSuffix()
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::atomic<uint64_t> counter = 0;
    uint64_t seed = 0;
    if (::getrandom(&seed, sizeof seed, GRND_NONBLOCK) != sizeof seed)
        seed = static_cast<uint64_t>(::getpid()) << 32 ^ static_cast<uint64_t>(std::time(nullptr));
    seed += counter.fetch_add(0x9E3779B97F4A7C15ULL);
    std::string suffix(6, '\0');
    for (char& c : suffix) {
        c = Alphabet[seed % (sizeof Alphabet - 1)];
        seed /= sizeof Alphabet - 1;
    }
    return suffix;
}

// Makes a new file in the folder of target, named after it and open for writing by this call
// alone; its descriptor, or -1 with errno set. Its name goes to temporary.
int CreateBeside(const std::string& target, mode_t mode, std::string& temporary)
{
    // Room in the name for the dot before it and the suffix after it.
    constexpr size_t NameRoom = NAME_MAX - 8;
    const std::string stem = ExtractFilePath(target) + "." + ExtractFileName(target).substr(0, NameRoom) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = stem + UniqueSuffix();
        const int descriptor = OpenRetrying(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// Errors by which a folder refuses a new file while a file in it may still be written.
bool FolderRefusesNewFiles(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

} // namespace

TBinaryFile TWholeFileWriter::Begin(const std::string& path, std::string& target, std::string& temporary)
{
    RefuseAsWriteTarget(path);
    target = FileBehindLinks(path);
    if (ExtractFileName(target).empty())
        ThrowOsError(ENOENT, path);
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    // The new file replaces the old one through the folder, which would let a file be replaced
    // that may not be written.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        ThrowOsError(errno, path);
    // Until its bytes are written the new file is this user's alone; a file made anew gets the
    // permissions any new file gets.
    const int descriptor = CreateBeside(target, exists ? 0600 : 0666, temporary);
    if (descriptor < 0) {
        const int error = errno;
        temporary.clear();
        if (exists && FolderRefusesNewFiles(error))
            return TBinaryFile::Create(path);
        ThrowOsError(error, path);
    }
    TBinaryFile file(descriptor, path);
    if (exists) {
        // An owner that this process may not give is not kept: the file becomes its writer's.
        [[maybe_unused]] const bool ownerKept = (info.st_uid == ::geteuid() && info.st_gid == ::getegid()) ||
                                                ::fchown(descriptor, info.st_uid, info.st_gid) == 0;
        if (::fchmod(descriptor, info.st_mode & 07777) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            temporary.clear();
            ThrowOsError(error, path);
        }
    }
    return file;
}

TWholeFileWriter::TWholeFileWriter(const std::string& path) : m_file(Begin(path, m_target, m_temporary))
{
}

TWholeFileWriter::TWholeFileWriter(TWholeFileWriter&& other) noexcept
    : m_target(std::move(other.m_target)), m_temporary(std::exchange(other.m_temporary, {})),
      m_file(std::move(other.m_file))
{
}

TWholeFileWriter::~TWholeFileWriter()
{
    GiveUp();
}

void TWholeFileWriter::GiveUp() noexcept
{
    if (!m_temporary.empty())
        ::unlink(std::exchange(m_temporary, {}).c_str());
}

void TWholeFileWriter::WriteExact(const void* buffer, size_t count)
{
    m_file.WriteExact(buffer, count);
}

void TWholeFileWriter::Close()
{
    try {
        // A file system may take the bytes and refuse them only when they go to the disk.
        if (m_file.m_descriptor >= 0 && ::fsync(m_file.m_descriptor) != 0)
            ThrowOsError(errno, m_file.m_path);
        m_file.Close();
        if (!m_temporary.empty())
            RenameFile(m_temporary, m_target);
        m_temporary.clear();
    } catch (...) {
        GiveUp();
        throw;
    }
}

void RenameFile(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        ThrowOsError(errno, to);
}

void DeleteFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        ThrowOsError(errno, path);
}

std::string ReadWholeFile(const std::string& path)
{
    // The open that refuses a pipe or a device: one waits for a writer, another never ends.
    int64_t sizeAtOpen = 0;
    TBinaryFile file = TBinaryFile::OpenReadOnly(path, &sizeAtOpen);
    std::string text;
    text.reserve(static_cast<size_t>(sizeAtOpen));
    char chunk[65536];
    for (;;) {
        const size_t got = file.Read(chunk, sizeof chunk);
        text.append(chunk, got);
        if (got < sizeof chunk)
            return text;
    }
}

TTextReader::TTextReader(const std::string& path) : m_text(ReadWholeFile(path))
{
}

std::string TTextReader::ReadLine()
{
    if (Eof())
        return {};
    size_t end = m_text.find('\n', m_position);
    if (end == std::string::npos)
        end = m_text.size();
    std::string line = m_text.substr(m_position, end - m_position);
    m_position = end + 1;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

TTextWriter::TTextWriter(const std::string& path) : m_file(path)
{
}

void TTextWriter::WriteLine(std::string_view line)
{
    m_text.append(line);
    m_text.append("\r\n");
}

void TTextWriter::Close()
{
    m_file.WriteExact(m_text.data(), m_text.size());
    m_file.Close();
}

namespace {

std::string& StoodInExecutablePath()
{
    static std::string path;
    return path;
}

} // namespace

void SetExecutablePath(std::string path)
{
    StoodInExecutablePath() = std::move(path);
}

std::string ExecutablePath()
{
    if (!StoodInExecutablePath().empty())
        return StoodInExecutablePath();
    std::string path;
    if (const int error = ReadLinkText("/proc/self/exe", path))
        ThrowOsError(error, "/proc/self/exe");
    // A program file replaced while it runs (a rebuild) is reported with this mark; the option
    // file and the document belong beside the name it was started by.
    static constexpr std::string_view DeletedMark = " (deleted)";
    if (path.ends_with(DeletedMark) && !FileExists(path))
        path.resize(path.size() - DeletedMark.size());
    return path;
}

std::string ExtractFileName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractFilePath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + ext;
    return path.substr(0, dot) + ext;
}

std::vector<TFolderEntry> ReadFolderEntries(const std::string& folder)
{
    std::vector<TFolderEntry> entries;
    DIR* directory = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!directory)
        return entries;
    const int descriptor = ::dirfd(directory);
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info {};
        if (::fstatat(descriptor, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const bool link = S_ISLNK(info.st_mode);
        if (link && ::fstatat(descriptor, entry->d_name, &info, 0) != 0)
            continue;
        const bool isFolder = S_ISDIR(info.st_mode);
        if ((isFolder && link) || (!isFolder && !S_ISREG(info.st_mode)))
            continue;
        entries.push_back({std::string(name), isFolder, PackDosDateTime(info.st_mtim.tv_sec)});
    }
    ::closedir(directory);
    std::sort(entries.begin(), entries.end(),
              [](const TFolderEntry& a, const TFolderEntry& b) { return a.Name < b.Name; });
    return entries;
}

int32_t PackDosDateTime(int64_t unixTime)
{
    constexpr int FirstYear = 1980;
    constexpr int LastYear = FirstYear + 127;
    const auto seconds = static_cast<time_t>(unixTime);
    std::tm local{};
    if (!::localtime_r(&seconds, &local))
        return 0;
    const int year = local.tm_year + 1900;
    uint32_t date = 0;
    uint32_t time = 0;
    if (year < FirstYear) {
        date = (1 << 5) | 1;
    } else if (year > LastYear) {
        date = (127 << 9) | (12 << 5) | 31;
        time = (23 << 11) | (59 << 5) | 29;
    } else {
        date = static_cast<uint32_t>(((year - FirstYear) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
        time = static_cast<uint32_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
    }
    return static_cast<int32_t>((date << 16) | time);
}
