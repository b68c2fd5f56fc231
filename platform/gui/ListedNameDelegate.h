#pragma once
// Draws the names of a file model's entries the way file names show, so that a folder or a file
// dialog shows a name as the lists do. Only the drawing changes: the model's names, and with them
// the path a choice gives, stay the names as they are.

#include <QStyledItemDelegate>

class TListedNameDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit TListedNameDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

    [[nodiscard]] QString displayText(const QVariant& value, const QLocale& locale) const override;
};
