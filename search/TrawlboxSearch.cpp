// The search of the ticked files for a value, and what becomes of its result: the first result
// is kept as it is; a later one replaces, extends or narrows the kept result, as the user
// chooses. The shell then shows the kept result file.
#include "TrawlboxUnit.h"

#include "Files.h"
#include "Messages.h"
#include "PlatformSeam.h"
#include "ResultMerge.h"
#include "Runtime.h"
#include "SearchResultBoxUnit.h"
#include "SearchResultFile.h"
#include "SearchValueBoxUnit.h"
#include "TrawlboxBusy.h"

#include <QCoreApplication>

#include <array>

namespace {

const char* const TooManyHits = "Please change and redo the value\n\r\rwhich has too many subjects of examination.";

} // namespace

void TTrawlboxForm::mFindValueClick(TMenuItem*)
{
    SearchValueBox->OwnerRect = OwnerRectOf(this);
    if (SearchValueBox->ShowModal() != mrOk)
        return;
    const TBusy busy(this);
    const std::array<uint8_t, PatternCapacity> pattern = SearchValueBox->Pattern;
    const int32_t patternLength = SearchValueBox->PatternLength;

    TSearchResultFile result(TempFileName);
    m_undeliveredHits = false;
    try {
        SearchTickedFiles(result, pattern.data(), patternLength);
    } catch (...) {
        // The hits so far stay readable in the temporary file; the error that ended the search
        // is the one to report.
        try {
            result.Close();
        } catch (const ERuntimeError&) {
        }
        throw;
    }
    // A search that the window's closing ended leaves no result: its hits are given up unwritten.
    if (m_closed)
        return;
    result.Close();
    if (result.Hits() == 0) {
        ShowMessage("It is not found.");
        return;
    }
    DeliverResult();
}

void TTrawlboxForm::SearchTickedFiles(TSearchResultFile& result, const uint8_t* pattern, int patternLength)
{
    const int count = CheckListBox1->Count();
    for (int i = 0; i < count; ++i) {
        QCoreApplication::processEvents();
        if (m_closed)
            return;
        if (!CheckListBox1->Checked(i))
            continue;
        result.SearchFileIfExists(CheckListBox1->Item(i), pattern, patternLength);
        if (result.LimitReached()) {
            ShowMessage(TooManyHits);
            return;
        }
    }
}

// Every failure ends the command in the error box before the shell is asked, so that it never
// shows an old result as the new one.
void TTrawlboxForm::DeliverResult()
{
    m_undeliveredHits = true;
    int choice = mrOk;
    if (FileExists(ResultFileName)) {
        SearchResultBox->OwnerRect = OwnerRectOf(this);
        choice = SearchResultBox->ShowModal();
    }
    switch (choice) {
    case mrRetry:
        AppendResults(ResultFileName, TempFileName);
        break;
    case mrYes:
        MatchResults(ResultFileName, TempFileName);
        break;
    default:
        // One step that replaces the kept result: where it fails, the kept result stays.
        RenameFile(TempFileName, ResultFileName);
        break;
    }
    m_undeliveredHits = false;
    if (choice == mrRetry || choice == mrYes)
        DeleteFile(TempFileName);
    Platform().OpenDocument(ResultFileName);
}

void TTrawlboxForm::AppendResults(const std::string& ResultFile, const std::string& TempFile)
{
    AppendResultFile(ResultFile, TempFile);
}

void TTrawlboxForm::MatchResults(const std::string& ResultFile, const std::string& TempFile)
{
    MatchResultFile(ResultFile, TempFile, m_programFolder + "$$$tmp$$$.txt");
}
