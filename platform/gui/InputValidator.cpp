#include "InputValidator.h"

#include "InsertedRun.h"
#include "TextCodec.h"

#include <QLineEdit>

#include <utility>

namespace {

// Backspace, Enter and Esc are commands when typed, never text.
bool IsCommandKey(QChar key)
{
    return key == u'\b' || key == u'\r' || key == u'\x1b';
}

bool IsPairAt(const QString& text, qsizetype i)
{
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
}

} // namespace

TInputValidator::TInputValidator(QLineEdit* box, TFilter filter) : QValidator(box), m_filter(std::move(filter))
{
    box->setValidator(this);
    connect(box, &QLineEdit::textChanged, this, &TInputValidator::Accept);
}

void TInputValidator::SetLimit(int bytes, TEditBytes counted)
{
    m_limit = bytes;
    m_counted = counted;
}

void TInputValidator::Accept(const QString& text)
{
    m_accepted = text;
    m_made.clear();
}

int TInputValidator::Bytes(const QString& text) const
{
    return m_counted == TEditBytes::Utf8 ? static_cast<int>(text.toUtf8().size()) : DisplayByteCount(text);
}

QValidator::State TInputValidator::validate(QString& input, int& pos) const
{
    if (!m_made.isNull() && input == m_made)
        return Acceptable;
    const QString offered = input;
    if (m_filtering)
        FilterInserted(input, pos);
    const State state = FitLimit(input, pos);
    if (state != Acceptable || input == offered)
        return state;
    // Nothing of the edit is left: the box keeps its text as it was.
    if (input == m_accepted)
        return Invalid;
    m_made = input;
    return Acceptable;
}

void TInputValidator::FilterInserted(QString& input, int& pos) const
{
    const TInsertedRun run = InsertedRun(m_accepted, input, pos);
    const QString inserted = input.mid(run.Start, run.Length);
    QString passed;
    qsizetype width = 1;
    for (qsizetype i = 0; i < inserted.size(); i += width) {
        // A character above U+FFFF is a pair of halves, and the filter takes one QChar: it is
        // asked about the first half, which it lists as no key, and a half it leaves as it was
        // lets the whole pair in. A lone half is no character at all.
        width = IsPairAt(inserted, i) ? 2 : 1;
        const QChar typed = inserted[i];
        if ((width == 1 && typed.isSurrogate()) || IsCommandKey(typed))
            continue;
        QChar key = typed;
        if (m_filter && !m_filter(key))
            break;
        if (key.isNull() || IsCommandKey(key) || (key != typed && key.isSurrogate()))
            continue;
        if (key == typed)
            passed += QStringView(inserted).mid(i, width);
        else
            passed += key;
    }
    input = input.left(run.Start) + passed + input.mid(run.Start + run.Length);
    pos = static_cast<int>(run.Start + passed.size());
}

QValidator::State TInputValidator::FitLimit(QString& input, int& pos) const
{
    if (m_limit <= 0)
        return Acceptable;
    const int bytes = Bytes(input);
    if (bytes <= m_limit || bytes <= Bytes(m_accepted))
        return Acceptable;
    // The run the edit put in ends at the cursor; the text around it was there before. Of the
    // run, the characters from its start that fit beside that text stay: counted one by one up
    // to the first that does not fit, so that a long paste costs no more than reading it once.
    const TInsertedRun run = InsertedRun(m_accepted, input, pos);
    qsizetype start = run.Start;
    qsizetype end = run.Start + run.Length;
    if (start > 0 && IsPairAt(input, start - 1))
        --start;
    if (end > start && IsPairAt(input, end - 1))
        ++end;
    int room = m_limit - Bytes(input.left(start)) - Bytes(input.mid(end));
    qsizetype cut = start;
    while (cut < end) {
        const qsizetype width = IsPairAt(input, cut) ? 2 : 1;
        room -= Bytes(input.mid(cut, width));
        if (room < 0)
            break;
        cut += width;
    }
    if (cut == start)
        return Invalid;
    input.remove(cut, end - cut);
    pos = static_cast<int>(cut);
    return Acceptable;
}
