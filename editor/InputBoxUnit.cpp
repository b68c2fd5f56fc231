/*
 * Builds the one text dialog, a single edit line on a blue dialog, and registers it in the global
 * on construction. Each show picks caption, byte limit and tooltip by InputMode, reads the stored
 * bytes from the current style record, and keeps both those bytes and the text the edit shows for
 * them. On Enter the key handler compares the edit's text with that shown text to decide what
 * InputText returns, then sets the modal result to OK. Callers set InputMode before showing and
 * read InputText after OK.
 */
#include "InputBoxUnit.h"

#include "DataUnit.h"
#include "Edit.h"
#include "MainUnit.h"
#include "SmallDialog.h"
#include "StyleGridDialog.h"
#include "TextCodec.h"

#include <iterator>
#include <utility>

TInputBox* InputBox = nullptr;

namespace {

struct TInputPreset {
    const char* caption;
    int maxLength; // bytes of UTF-8
    const char* hint;
};

// The dialog's hint is shown as it stands, both ampersands included; its lines are parted by
// LF CR, as every hint of the program is.
const TInputPreset Presets[] = {
    {"Style name input.", 30, "Max Length is 30 bytes\n\rReturn && ESC key is support."},
    {"Comment input.", 20, "Max Length is 20 bytes\n\rReturn && ESC key is support."},
    {"Hint input.", 80, "Max Length is 80 bytes\n\rReturn && ESC key is support.\n\rNew line is started by //."},
};
// Used for any InputMode past the presets: no caption or hint, and a 255-byte limit.
const TInputPreset PlainText = {"", 255, ""};

} // namespace

TInputBox::TInputBox(QWidget* parent, TFormCreation&& creation) : TForm(creation, parent)
{
    InputBox = this;
    setObjectName(QStringLiteral("InputBox"));
    SetUpBlueDialog(this, 271, 23, true);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(1, 1, 268, 20);
    Edit1->setText(QStringLiteral("Edit1"));
    Edit1->OnKeyPress = [this](TEdit* sender, QChar& key) { Edit1KeyPress(sender, key); };

    OnShow = [this](TForm* sender) { FormShow(sender); };
}

// The global is cleared only while it still points here, so a box registered later is not unset.
TInputBox::~TInputBox()
{
    if (InputBox == this)
        InputBox = nullptr;
}

void TInputBox::FormShow(TForm*)
{
    CentreOverActiveStyleGrid(this);
    Edit1->SetText(QString());

    // InputMode indexes Presets; with three presets, mode 5 falls to PlainText.
    const TInputPreset& preset = InputMode < std::size(Presets) ? Presets[InputMode] : PlainText;
    std::string text;
    // Modes above 2 leave text empty, so the box opens blank.
    if (InputMode <= 2) {
        const TStyle& style = MainForm->CurrentStyleRecord();
        if (InputMode == 0) {
            text = style.StyleName.Text();
        } else {
            const int field = MainForm->SelectedField();
            text = InputMode == 1 ? style.RowComment[field].Text() : style.RowHint[field].Text();
        }
    }
    setWindowTitle(QString::fromUtf8(preset.caption));
    Edit1->SetMaxLength(preset.maxLength);
    Edit1->SetText(Utf8ToText(text));
    setToolTip(HintShown != 0 ? QString::fromUtf8(preset.hint) : QString());
    // Read back from the edit after SetText, so the comparison on Enter uses exactly what the edit
    // held, whatever the limit or the decoding made of it.
    m_presetShown = Edit1->text();
    m_preset = std::move(text);
    InputText = m_preset;
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TInputBox::Edit1KeyPress(TEdit*, QChar& key)
{
    EnterOrEscape(this, key, [this] {
        const QString typed = Edit1->text();
        // Any text equal to the shown preset, untouched or typed back, returns the stored bytes,
        // even ones that are not UTF-8.
        InputText = typed == m_presetShown ? m_preset : TextToUtf8(typed);
        SetModalResult(mrOk);
    });
}
