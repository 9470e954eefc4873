#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "ui/widgets/dialog_card.h"

class QLineEdit;
class QListView;
class QStackedWidget;
class ChoiceListModel;

// Which entries a choice dialog's search shows, as positions in `names`: every entry for an empty search; from
// the third character on, those whose name contains the search in any letter case, in list order; for one or two
// characters, `shown` as it was.
QList<int> narrowChoices(const QStringList& names, const QString& search, const QList<int>& shown);
// Every position of a list of `count` entries.
QList<int> allChoices(qsizetype count);

// A choice dialog: a title, a search field, the entries its owner gives it, each with a mark, and "OK". A tap
// (or Enter, or Space) on an entry reports it and leaves the dialog open; "OK" or a tap outside closes it.
class ChoicePickerDialog final : public DialogCard {
    Q_OBJECT
public:
    // Dot: a filled circle when marked; Tick: a ticked ring. Unmarked entries show a grey ring.
    enum class Mark { Dot, Tick };
    struct Entry {
        QString title;
        QString detail; // a second, blue line; none when empty
        bool marked = false;
    };

    ChoicePickerDialog(const QString& title, const QString& searchLabel, const QString& searchText, Mark mark,
                       QWidget* parent = nullptr);

    void setEntries(const QList<Entry>& entries);
    // Shown in place of the list while it has no entries; owned by the dialog.
    void setEmptyView(QWidget* view);
    QString searchText() const;

signals:
    void searchEdited(const QString& text);
    void entryTapped(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshBody();
    QLineEdit* m_search;
    QListView* m_list;
    ChoiceListModel* m_model;
    QStackedWidget* m_body;
    QWidget* m_empty = nullptr;
};
