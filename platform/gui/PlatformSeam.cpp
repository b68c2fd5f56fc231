#include "PlatformSeam.h"

#include "ActiveWindowReturn.h"
#include "FontChoiceDialog.h"
#include "ListedNameDelegate.h"
#include "Messages.h"
#include "ProgramStart.h"
#include "Runtime.h"
#include "TextCodec.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QUrl>

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace {

TPlatformSeam& RealSeam()
{
    static TPlatformSeam seam;
    return seam;
}

TPlatformSeam*& CurrentSeam()
{
    static TPlatformSeam* seam = &RealSeam();
    return seam;
}

// Message texts break lines with LF CR; a label wants LF alone.
QString BoxText(const std::string& text)
{
    QString result = Utf8ToText(text);
    result.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    return result;
}

// A path's bytes put into the words as they are could turn the text around (U+202E), hide
// characters or show two names as one; the path shows the way file names show instead.
QString ErrorBoxText(const ERuntimeError& error)
{
    const auto* inOut = dynamic_cast<const EInOutError*>(&error);
    if (inOut == nullptr || inOut->Path().empty())
        return BoxText(error.what());
    return BoxText(inOut->OsText()) + QStringLiteral(": ") + FileNameToDisplay(inOut->Path());
}

QStringList NameFilters(const QString& filter)
{
    if (filter.isEmpty())
        return {};
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        // An entry without patterns that names an extension (".txt") lists the files of that
        // extension, as its text promises; any other lists every file.
        QString patterns = QStringLiteral("*");
        if (i + 1 < parts.size())
            patterns = parts[i + 1];
        else if (parts[i].startsWith(QLatin1Char('.')))
            patterns = QLatin1Char('*') + parts[i];
        result << QStringLiteral("%1 (%2)").arg(parts[i],
                                                QString(patterns).replace(QLatin1Char(';'), QLatin1Char(' ')));
    }
    return result;
}

// The proposal as a full path: a name relative to the working folder lies in it.
std::string FullPath(const std::string& name)
{
    if (name.empty() || name.starts_with('/'))
        return name;
    std::error_code error;
    const std::filesystem::path workingFolder = std::filesystem::current_path(error);
    if (error)
        return name;
    return (workingFolder / name).native();
}

bool IsFolder(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool Exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename().native());
    return names;
}

// Draws a combo box's current item the way its item delegate shows it, where the box itself
// would draw the item's text as it is.
class TShownCurrentItem : public QObject {
public:
    explicit TShownCurrentItem(QComboBox* combo) : QObject(combo), m_combo(combo) { combo->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_combo || event->type() != QEvent::Paint)
            return false;
        QStylePainter painter(m_combo);
        painter.setPen(m_combo->palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        option.initFrom(m_combo);
        option.editable = m_combo->isEditable();
        option.frame = m_combo->hasFrame();
        option.iconSize = m_combo->iconSize();
        option.subControls = QStyle::SC_All;
        option.currentIcon = m_combo->itemIcon(m_combo->currentIndex());
        const QModelIndex current = m_combo->model()->index(m_combo->currentIndex(), m_combo->modelColumn(),
                                                            m_combo->rootModelIndex());
        const auto* delegate = qobject_cast<const QStyledItemDelegate*>(m_combo->itemDelegate());
        const QString shown = delegate && current.isValid() ? delegate->displayText(current.data(), m_combo->locale())
                                                            : m_combo->currentText();
        // As the dialog's own box does: a long path loses its middle rather than its end.
        const QRect field = m_combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, m_combo);
        option.currentText = option.fontMetrics.elidedText(shown, Qt::ElideMiddle,
                                                           field.width() - option.iconSize.width() - 4);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return true;
    }

private:
    QComboBox* m_combo;
};

// Writes the last name of the path in the name box the way the views show it, unheard by the
// dialog, which would otherwise select whatever file that text names as it is: the escapes of one
// name may spell another real one.
void ShowLastNameAsListed(QLineEdit& name)
{
    const QString text = name.text();
    const qsizetype nameStart = text.lastIndexOf(u'/') + 1;
    const QString shown = text.left(nameStart) + ListedNameToDisplay(text.mid(nameStart));
    if (shown == text)
        return;
    const QSignalBlocker quiet(&name);
    name.setText(shown);
}

// The name box shows a name chosen in the views, or from the names it completes, the way the views
// show it, where Qt writes it as it is; the selection stays, so the choice still gives the entry
// itself.
void ShowChosenNameAsListed(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (list == nullptr || name == nullptr)
        return;
    // Connected after the dialog's own handler, so that it runs once Qt has filled in the name.
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, name, [list, name] {
        const QModelIndexList chosen = list->selectionModel()->selectedRows();
        if (name->hasFocus() || chosen.size() != 1 || name->text() != chosen.constFirst().data().toString())
            return;
        ShowLastNameAsListed(*name);
    });
    // Queued, so that it runs once the name box has written in the completion it goes through or
    // takes.
    if (QCompleter* completer = name->completer()) {
        for (const auto signal : {qOverload<const QString&>(&QCompleter::highlighted),
                                  qOverload<const QString&>(&QCompleter::activated)})
            QObject::connect(completer, signal, name, [name] { ShowLastNameAsListed(*name); }, Qt::QueuedConnection);
    }
}

// The dialog's views of the folder, the list its name box completes from, the places and the
// folder it looks in show names the way the lists do.
void ShowNamesAsListed(QFileDialog& dialog)
{
    auto* delegate = new TListedNameDelegate(&dialog);
    if (auto* list = dialog.findChild<QListView*>(QStringLiteral("listView")))
        list->setItemDelegate(delegate);
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        details->setItemDelegateForColumn(0, delegate);
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); name && name->completer())
        name->completer()->popup()->setItemDelegate(delegate);
    if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar")))
        places->setItemDelegate(delegate);
    // Its items are full paths, which show as names do.
    if (auto* lookIn = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
        lookIn->setItemDelegate(delegate);
        new TShownCurrentItem(lookIn);
    }
    ShowChosenNameAsListed(dialog);
}

bool ExecuteFileDialog(const TFileDialogSpec& spec, std::string& fileName, QFileDialog::AcceptMode mode)
{
    const TActiveWindowReturn activeWindowReturn;
    QFileDialog dialog(nullptr, spec.Title);
    // Qt's own dialog, whose views show names as the lists do, wherever the desktop has a dialog
    // of its own.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(NameFilters(spec.Filter));
    QString suffix = spec.DefaultExt;
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (!spec.PlacesBar) {
        if (auto* sidebar = dialog.findChild<QWidget*>(QStringLiteral("sidebar")))
            sidebar->hide();
    }
    ShowNamesAsListed(dialog);
    const TDialogProposal proposal = DialogProposal(FullPath(fileName), IsFolder);
    if (!proposal.Proposal.empty()) {
        dialog.setDirectory(proposal.Folder);
        dialog.selectFile(proposal.Name);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName = DialogAnswerToFileName(dialog.selectedFiles().constFirst(), proposal, Exists, FolderEntries);
    return true;
}

// A box belongs to the window the user is in, so that it shows above a dialog that stays on top
// of the others.
void ShowBox(QMessageBox::Icon icon, const QString& text)
{
    const TActiveWindowReturn activeWindowReturn;
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr)
        owner = QApplication::activeWindow();
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, owner);
    // A file name in the text may look like markup, which the box would otherwise guess it is.
    box.setTextFormat(Qt::PlainText);
    // A close box only: the desktop's other buttons would crowd a short caption out of the title
    // bar of a small box.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (owner != nullptr && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        flags |= Qt::WindowStaysOnTopHint;
    box.setWindowFlags(flags);
    box.exec();
}

} // namespace

void TPlatformSeam::MessageBox(const std::string& text)
{
    ShowBox(QMessageBox::NoIcon, BoxText(text));
}

void TPlatformSeam::ErrorBox(const QString& text)
{
    ShowBox(QMessageBox::Critical, text);
}

bool TPlatformSeam::ExecuteOpenDialog(const TFileDialogSpec& spec, std::string& fileName)
{
    return ExecuteFileDialog(spec, fileName, QFileDialog::AcceptOpen);
}

bool TPlatformSeam::ExecuteSaveDialog(const TFileDialogSpec& spec, std::string& fileName)
{
    return ExecuteFileDialog(spec, fileName, QFileDialog::AcceptSave);
}

bool TPlatformSeam::ExecuteColorDialog(QColor& color)
{
    const TActiveWindowReturn activeWindowReturn;
    const QColor chosen = QColorDialog::getColor(color);
    if (!chosen.isValid())
        return false;
    color = chosen;
    return true;
}

bool TPlatformSeam::ExecuteFontDialog(QFont& font, QColor& textColor)
{
    const TActiveWindowReturn activeWindowReturn;
    TFontChoiceDialog dialog(font, textColor);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = dialog.ChosenFont();
    textColor = dialog.ChosenColor();
    return true;
}

bool TPlatformSeam::OpenDocument(const std::string& path)
{
    return QDesktopServices::openUrl(FileNameToLocalFileUrl(path));
}

bool TPlatformSeam::StartProgram(const std::string& path)
{
    return StartDetached(path);
}

TPlatformSeam& Platform()
{
    return *CurrentSeam();
}

TPlatformSeam* SetPlatformSeam(TPlatformSeam* seam)
{
    return std::exchange(CurrentSeam(), seam ? seam : &RealSeam());
}

void SetApplicationTitle(const QString& title)
{
    QCoreApplication::setApplicationName(title);
}

QString ApplicationTitle()
{
    return QCoreApplication::applicationName();
}

void InstallMessageBoxes()
{
    SetShowMessageHook([](const std::string& text) { Platform().MessageBox(text); });
    SetErrorBoxHook([](const ERuntimeError& error) { Platform().ErrorBox(ErrorBoxText(error)); });
}
