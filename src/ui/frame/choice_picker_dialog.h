#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "ui/frame/plain_dialog.h"

class ChoiceList;
class ChoiceListModel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// Which entries a choice dialog's search shows, as positions in `names`: every entry for an empty search; from
// the `minChars`-th character on, those whose name contains the search in any letter case, in list order; for a
// shorter search, `shown` as it was.
QList<int> narrowChoices(const QStringList& names, const QString& search, const QList<int>& shown, int minChars = 3);
// Every position of a list of `count` entries.
QList<int> allChoices(qsizetype count);

// A choice dialog: a title, a search field, the entries its owner gives it, each with its mark, and "OK". A tap
// (or Space, Return, Enter) on an entry reports it and leaves the dialog open; "OK", Escape or a tap outside closes
// it. Down goes from the search into the list.
class ChoicePickerDialog final : public PlainDialog {
    Q_OBJECT
public:
    struct Entry {
        QString title;
        QString detail; // a second, blue line; none when empty
        bool marked = false;
    };

    ChoicePickerDialog(const QString& title, const QString& searchLabel, const QString& searchText,
                       Options options = {}, QWidget* parent = nullptr);

    // The dialog takes two thirds of the window's width and height, its list what the search leaves.
    void fillTwoThirds();
    void setEntries(const QList<Entry>& entries);
    // The closing button's text ("OK" unless set).
    void setCloseText(const QString& text);
    // Enter in the search reports searchSubmitted and leaves the dialog open, for owners that narrow on Enter.
    void setSearchOnEnter(bool onEnter);
    // Shown in place of the list while it has no entries; owned by the dialog.
    void setEmptyView(QWidget* view);

signals:
    void searchEdited(const QString& text);
    void searchSubmitted(const QString& text);
    void entryTapped(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshBody();
    void announce(int row);
    QLineEdit* m_search;
    ChoiceList* m_list;
    ChoiceListModel* m_model;
    QStackedWidget* m_body;
    QWidget* m_empty = nullptr;
    QPushButton* m_ok;
    bool m_searchOnEnter = false;
};
