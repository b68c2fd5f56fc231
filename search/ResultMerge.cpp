#include "ResultMerge.h"

#include "Files.h"
#include "Runtime.h"

#include <unordered_set>

namespace {

bool IsHitLine(const std::string& line)
{
    return !line.empty() && line.front() == ' ';
}

// One key for a hit line under its path line; no line holds a line feed, so none is ambiguous.
std::string PathAndHit(const std::string& path, const std::string& hitLine)
{
    return path + '\n' + hitLine;
}

} // namespace

void AppendResultFile(const std::string& resultFile, const std::string& tempFile)
{
    if (!FileExists(resultFile) || !FileExists(tempFile))
        return;
    std::string lines;
    TTextReader reader(tempFile);
    while (!reader.Eof()) {
        lines += reader.ReadLine();
        lines += "\r\n";
    }
    TBinaryFile kept = TBinaryFile::OpenForAppend(resultFile);
    const int64_t keptLength = kept.Size();
    // A path line glued onto an unfinished hit line would leave the hits after it under the path
    // line before.
    if (kept.EndsMidLine())
        lines.insert(0, "\r\n");
    try {
        kept.WriteExact(lines.data(), lines.size());
    } catch (...) {
        // Half a line left at the end would glue itself to the next addition's first line.
        try {
            kept.Truncate(keptLength);
        } catch (const ERuntimeError&) {
        }
        throw;
    }
    kept.Close();
}

void MatchResultFile(const std::string& resultFile, const std::string& tempFile, const std::string& workFile)
{
    if (!FileExists(resultFile) || !FileExists(tempFile))
        return;
    // A new hit line is found again when some stretch of the kept file under the same path line
    // holds the same line: one pass over the kept file gathers every such pair, where a lookup
    // per new line would read the kept file from its top each time.
    std::unordered_set<std::string> keptHits;
    {
        TTextReader kept(resultFile);
        std::string path;
        while (!kept.Eof()) {
            std::string line = kept.ReadLine();
            if (IsHitLine(line))
                keptHits.insert(PathAndHit(path, line));
            else
                path = std::move(line);
        }
    }
    TTextReader temp(tempFile);
    try {
        TTextWriter work(workFile);
        std::string currentPath;
        bool pathWritten = false;
        while (!temp.Eof()) {
            std::string line = temp.ReadLine();
            if (!IsHitLine(line)) {
                currentPath = std::move(line);
                pathWritten = false;
            } else if (keptHits.contains(PathAndHit(currentPath, line))) {
                if (!pathWritten) {
                    work.WriteLine(currentPath);
                    pathWritten = true;
                }
                work.WriteLine(line);
            }
        }
        work.Close();
        // One step, so that the kept file is the old result or the new one, never neither.
        RenameFile(workFile, resultFile);
    } catch (...) {
        // The work file, half written or never the kept one, is of no use to anyone.
        try {
            DeleteFile(workFile);
        } catch (const ERuntimeError&) {
        }
        throw;
    }
}
