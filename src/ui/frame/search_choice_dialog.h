#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "ui/frame/plain_dialog.h"

class ChoiceList;
class QLineEdit;
class QStandardItemModel;

// A chooser: a search field (none when searchLabel is empty) over a list of names with their marks; the owner
// adds its buttons. A tap on an entry reports it and leaves the dialog open; the owner redraws the marks with
// setEntries.
class SearchChoiceDialog final : public PlainDialog {
    Q_OBJECT
public:
    SearchChoiceDialog(const QString& title, const QString& searchLabel, Options options = {},
                       QWidget* parent = nullptr);

    void setEntries(const QStringList& names, const QList<bool>& marked);
    QLineEdit* searchEdit() const { return m_search; }

signals:
    void searchEdited(const QString& text);
    void entryTapped(int row);

private:
    QLineEdit* m_search;
    ChoiceList* m_list;
    QStandardItemModel* m_model;
};
