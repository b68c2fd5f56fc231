/*
 * Only string values are shown as ListedNameToDisplay forms them; others keep the default text.
 */
#include "ListedNameDelegate.h"

#include "TextCodec.h"

QString TListedNameDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    if (value.typeId() != QMetaType::QString)
        return QStyledItemDelegate::displayText(value, locale);
    return ListedNameToDisplay(value.toString());
}
