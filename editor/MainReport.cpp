// The text report: the active pane's style grid as padded text lines, each field followed by
// its hint as stored. A control character, from the data under a character field or from a
// comment or hint, is written as \xHH, so that no line breaks inside a value and no terminal
// sequence reaches whoever reads the report.
#include "MainUnit.h"

#include "DataUnit.h"
#include "Files.h"
#include "Runtime.h"

#include <string>

namespace {

// The widths of the Id, address, kind and comment columns, in bytes; the value is not padded.
constexpr size_t ColumnWidths[] = {4, 7, 9, 21};
constexpr int ValueColumn = TMainForm::StyleValueColumn;
const std::string HyphenLine(54, '-');

// The text, which is UTF-8, with each control character (C0, DEL, C1) as \xHH of its code.
std::string WithoutControls(const std::string& text)
{
    std::string written;
    written.reserve(text.size());
    const auto writeCode = [&](unsigned char code) { written += "\\x" + IntToHex(int32_t{code}, 2); };
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x20 || byte == 0x7F) {
            writeCode(byte);
        } else if (const auto next = static_cast<unsigned char>(at + 1 < text.size() ? text[at + 1] : '\0');
                   byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            writeCode(next);
            ++at;
        } else {
            written += text[at];
        }
    }
    return written;
}

// The text followed by blanks up to the width; a text that long or longer stays as it is.
std::string Pad(const std::string& text, size_t width)
{
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string ReportLine(const TStringGrid* grid, int row)
{
    std::string line;
    for (int col = 0; col < ValueColumn; ++col)
        line += Pad(WithoutControls(grid->Cell(col, row)), ColumnWidths[col]);
    return line + WithoutControls(grid->Cell(ValueColumn, row));
}

} // namespace

void TMainForm::mSaveTextFileClick(TMenuItem*)
{
    if (!SaveDialog3->Execute())
        return;
    const TStyle& style = CurrentStyleRecord();
    const TStringGrid* grid = StyleGrid(ActivePane);
    TTextWriter report(SaveDialog3->FileName());
    report.WriteLine(ReportLine(grid, 0));
    report.WriteLine(HyphenLine);
    for (int row = 1; row < grid->RowCount(); ++row) {
        report.WriteLine(ReportLine(grid, row));
        const std::string hint = style.RowHint[FieldOfStyleRow(row)].Text();
        if (!hint.empty())
            report.WriteLine("  Hint : " + WithoutControls(hint));
    }
    report.Close();
}
