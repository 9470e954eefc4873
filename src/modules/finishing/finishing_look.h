#pragma once

#include <QPointer>
#include <QWidget>

#include "modules/finishing/finishing_rules.h"

class IconButton;
class LoadingDialog;
class QLineEdit;
class QPushButton;
class QTableView;

// The look the finishing screens share.
namespace FinishingLook {
// The 3-high certification bar in its status colour (transparent for none).
QWidget* statusBar(FinishingRules::Status status, int width, int radius = 0);
QPushButton* blackButton(const QString& text, const QString& objectName);
QWidget* divider();
// Each column of `table` its share of the table's width, rounded at the column edges so that they fill it
// exactly, and again at every resize. Call it again once a model reset has put the sections back.
void shareColumns(QTableView* table, const QList<double>& shares);
// Closes `dialog` should `owner` go before its load ends.
void closeWith(QObject* owner, const QPointer<LoadingDialog>& dialog);

// "Search by Name" with its search sign and clear mark, and an action button beside it.
struct SearchRow {
    QWidget* row;
    QLineEdit* field;
    IconButton* clear;
    QPushButton* action;
};
SearchRow searchRow(const QString& actionText);
} // namespace FinishingLook
