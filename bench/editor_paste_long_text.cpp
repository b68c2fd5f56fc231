// A long text pasted with Ctrl+V, from the clipboard, into a box that keeps only a few bytes of
// it: the style grid's in-place editor of a Cha 8 value and the comment input's edit box. The
// argument is the number of letters on the clipboard.
// Runs on Qt's offscreen platform: QT_QPA_PLATFORM=offscreen bench_editor_paste_long_text
#include "MainUnit.h"

#include "DataUnit.h"
#include "Edit.h"
#include "InputBoxUnit.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int CommentMode = 1;

QString Letters(qsizetype count)
{
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(u'a' + static_cast<char16_t>(i % 26));
    return text;
}

void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Selects the box's text and pastes over it, as the user does.
void PasteOverAll(QLineEdit* box)
{
    box->selectAll();
    SendKey(box, Qt::Key_V, Qt::ControlModifier);
}

// The main window over a file of 64 bytes, with one Cha 8 field in the current style.
struct Window {
    Window()
    {
        InitDataLayer();
        form = std::make_unique<TMainForm>();
        inputBox = std::make_unique<TInputBox>();
        const QString path = folder.filePath(QStringLiteral("data.bin"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(64, 'x'));
        file.close();
        form->WMDropFiles(path.toStdString());
        TStyle& style = StyleGroup[0];
        ClearStyle(style);
        style.StyleName.Assign("Record");
        style.RowUsed[0] = 255;
        style.RowKind[0] = vkChars;
        style.RowSize[0] = 8;
        RecountStyle(0);
        form->FillStyleGrids(true);
        form->show();
        QApplication::processEvents();
    }
    ~Window()
    {
        inputBox.reset();
        form.reset();
        DoneDataLayer();
    }
    QTemporaryDir folder;
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<TInputBox> inputBox;
};

void PasteIntoStyleGridEditor(benchmark::State& state)
{
    Window window;
    TStringGrid* grid = window.form->aStyleGrid;
    grid->setFocus();
    grid->SetColRow(TMainForm::StyleValueColumn, 1);
    // A typed letter opens the editor, as the user opens it.
    SendKey(grid, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    QLineEdit* editor = grid->InplaceEditor();
    if (editor == nullptr || !grid->EditorMode()) {
        state.SkipWithError("the in-place editor did not open");
        return;
    }
    QApplication::clipboard()->setText(Letters(state.range(0)));
    for (auto _ : state)
        PasteOverAll(editor);
    if (editor->text() != QStringLiteral("abcdefgh"))
        state.SkipWithError("the editor did not keep the eight letters that fit");
    state.SetLabel("Cha 8 value");
}
BENCHMARK(PasteIntoStyleGridEditor)->Arg(100'000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void PasteIntoCommentInput(benchmark::State& state)
{
    Window window;
    TInputBox* box = window.inputBox.get();
    box->InputMode = CommentMode;
    box->show();
    QApplication::processEvents();
    QApplication::clipboard()->setText(Letters(state.range(0)));
    for (auto _ : state)
        PasteOverAll(box->Edit1);
    if (box->Edit1->text() != Letters(20))
        state.SkipWithError("the comment input did not keep the twenty letters that fit");
    box->hide();
    state.SetLabel("comment, 20 bytes");
}
BENCHMARK(PasteIntoCommentInput)->Arg(100'000)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace
