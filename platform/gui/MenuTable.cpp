/*
 * Builds menus from rows: AddBarMenu hangs a named menu on the bar, and AddMenuRow adds an entry
 * or, for the caption "-", a separator, then sets its shortcut, tag and check.
 */
#include "MenuTable.h"

#include <QKeySequence>

#include <string_view>

TMenuItem* AddMenuRow(QMenu* menu, const char* name, const char* caption, int shortcut, int tag, bool checked)
{
    TMenuItem* item = std::string_view(caption) == "-" ? AddMenuSeparator(menu, name)
                                                       : AddMenuItem(menu, name, QString::fromUtf8(caption));
    // Zero means no shortcut; otherwise the key and its modifiers come combined in one int.
    if (shortcut != 0)
        item->setShortcut(QKeySequence(QKeyCombination::fromCombined(shortcut)));
    item->SetTag(tag);
    item->SetChecked(checked);
    return item;
}

QMenu* AddBarMenu(QMenuBar* bar, const char* name, const char* caption)
{
    auto* menu = new QMenu(QString::fromUtf8(caption), bar);
    menu->setObjectName(QString::fromLatin1(name));
    bar->addMenu(menu);
    return menu;
}
