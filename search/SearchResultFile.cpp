#include "SearchResultFile.h"

#include "ResultPathLine.h"
#include "Runtime.h"

TSearchResultFile::TSearchResultFile(const std::string& fileName) : m_writer(fileName)
{
}

void TSearchResultFile::SearchFileIfExists(const std::string& path, const uint8_t* pattern, int patternLength)
{
    if (LimitReached())
        return;
    TFileHits file{path};
    m_scanner.ScanIfExists(path, pattern, patternLength, HitLineWriter(file));
}

THitHandler TSearchResultFile::HitLineWriter(TFileHits& file)
{
    // Two pointers fit in the handler's own storage: a search over many small files allocates
    // nothing per file for it.
    return [this, &file](int64_t offset) {
        if (file.Count == 0) {
            m_writer.WriteLine(ResultPathLine(file.Path));
        } else if (m_hits >= MaxHits) {
            m_writer.WriteLine("   Any More...");
            return false;
        }
        m_writer.WriteLine("  " + IntToHex(offset, 6));
        ++file.Count;
        ++m_hits;
        return true;
    };
}

void TSearchResultFile::Close()
{
    m_writer.Close();
}
