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

bool TInputValidator::PassCharacter(const TFilter& filter, QStringView character, QString& passed)
{
    // A character above U+FFFF is a pair of halves, and the filter takes one QChar: it is asked
    // about the first half, which it lists as no key, and a half it leaves as it was lets the
    // whole pair in. A lone half is no character at all.
    const QChar typed = character.front();
    if ((character.size() == 1 && typed.isSurrogate()) || IsCommandKey(typed))
        return true;
    QChar key = typed;
    if (filter && !filter(key))
        return false;
    if (key.isNull() || IsCommandKey(key) || (key != typed && key.isSurrogate()))
        return true;
    if (key == typed)
        passed += character;
    else
        passed += key;
    return true;
}

void TInputValidator::FilterInserted(QString& input, int& pos) const
{
    const TInsertedRun run = InsertedRun(m_accepted, input, pos);
    const QString inserted = input.mid(run.Start, run.Length);
    QString passed;
    for (qsizetype i = 0, width = 1; i < inserted.size(); i += width) {
        width = CharacterWidth(inserted, i);
        if (!PassCharacter(m_filter, QStringView(inserted).mid(i, width), passed))
            break;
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
    const qsizetype start = run.Start;
    const qsizetype end = run.Start + run.Length;
    int room = m_limit - Bytes(input.left(start)) - Bytes(input.mid(end));
    qsizetype cut = start;
    while (cut < end) {
        const qsizetype width = CharacterWidth(input, cut);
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
