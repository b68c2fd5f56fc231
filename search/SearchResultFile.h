#pragma once
// The result file of one search: for each file with hits, its path line (see ResultPathLine)
// followed by one line per hit, two blanks and the offset in at least 6 upper-case hexadecimal
// digits; at most MaxHits hit lines in all, and the line "   Any More..." where a file's hits
// were cut off.

#include "FileScan.h"
#include "Files.h"

#include <cstdint>
#include <string>

constexpr int32_t MaxHits = 10000;

class TSearchResultFile {
public:
    // The file is written whole by Close(); until then it is as it was.
    explicit TSearchResultFile(const std::string& fileName);

    // Scans the file at path and writes its hits; does nothing once the limit is reached. A path
    // where FileExists finds no file is passed over. Raises EInOutError when a file that is there
    // cannot be opened or read.
    void SearchFileIfExists(const std::string& path, const uint8_t* pattern, int patternLength);
    [[nodiscard]] int32_t Hits() const { return m_hits; }
    // True once MaxHits hit lines are written: no further file is to be searched.
    [[nodiscard]] bool LimitReached() const { return m_hits >= MaxHits; }
    void Close();

private:
    // The file being searched and the hit lines written for it so far.
    struct TFileHits {
        const std::string& Path;
        int32_t Count = 0;
    };
    // Writes the hit lines of the file, its path line before the first.
    THitHandler HitLineWriter(TFileHits& file);

    TTextWriter m_writer;
    TFileScanner m_scanner;
    int32_t m_hits = 0;
};
