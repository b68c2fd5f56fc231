/*
 * Turns a key press into the text it types. TypedChar maps Backspace, Enter and Esc to their
 * control characters, and otherwise passes through one character that is neither a surrogate half
 * nor a control character. TypedPair passes through a two-unit text that CharacterWidth rates two
 * columns wide. Both give nothing while Ctrl, Alt or Meta is held, except Esc.
 */
#include "TypedChar.h"

#include "InsertedRun.h"

#include <QKeyEvent>

namespace {

bool HeldWithControl(const QKeyEvent* event)
{
    return (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

} // namespace

QChar TypedChar(const QKeyEvent* event)
{
    const bool control = HeldWithControl(event);
    switch (event->key()) {
    case Qt::Key_Backspace:
        return control ? QChar() : QChar(u'\b');
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return control ? QChar() : QChar(u'\r');
    // Esc gives '\x1b' even while Ctrl, Alt or Meta is held.
    case Qt::Key_Escape:
        return QChar(u'\x1b');
    default:
        break;
    }
    const QString text = event->text();
    if (control || text.size() != 1)
        return {};
    const QChar key = text.front();
    // A lone surrogate half is left to TypedPair, which takes both halves together.
    if (key.isSurrogate() || key.category() == QChar::Other_Control)
        return {};
    return key;
}

QString TypedPair(const QKeyEvent* event)
{
    const QString text = event->text();
    if (HeldWithControl(event) || text.size() != 2 || CharacterWidth(text, 0) != 2)
        return {};
    return text;
}
