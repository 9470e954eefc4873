#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "core/project_scope.h"
#include "modules/accounts/choice_dialog.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class CardListView;
class DateRangeFilter;
class SearchField;
class PagedListBase;
class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;

// What the purchase-order and work-order lists of one approval state share: the date range, a search that
// stops the paging while applied, 20 rows a page under the blocking loading dialog, single-choice filters and
// cards that open the order and load the list again on return. A list adds its own filters, fields and cards.
class RequestedView : public Screen {
    Q_OBJECT
public:
    // The order's page: the order's scope, its id, its number and the list's status word.
    using PreviewScreen = std::function<QWidget*(const ProjectScope&, const QString&, const QString&, const QString&)>;

    // Where the rows lead; the cards are drawn again to show it.
    void setPreviewScreen(PreviewScreen screen);

protected:
    // statusWord: the dashboard box that opened the list; the title is the project's name in capitals and `suffix`.
    RequestedView(const ProjectScope& scope, const QString& statusWord, const QString& suffix, QWidget* parent);

    void addFilterButton(int size, std::function<void()> onTap);
    // The date range above the list; a chosen or reset range loads the list again.
    void addDates();
    // The search field with `hint`; its rested text goes to search().
    SearchField* searchField(const QString& hint);
    void setUpView(const QString& objectName, const QString& accessibleName,
                   std::function<QWidget*(int, QWidget*)> factory);
    // Once the list's loader is set: failures to the state stack (a failed first page, with `forget`, drops what
    // was shown), the loading dialog and the paging.
    void attachList(PagedListBase* list, bool forget);
    // The fields every load sends, `statusKey` carrying `status`; the list appends its own.
    Fields listFields(const QString& statusKey, const QString& status, const QString& offset) const;
    // Every load but the next page starts again from offset "0"; while a search is applied the list does not page.
    void reload();
    // The empty state or the rows, once a page was taken.
    void showTaken();
    virtual void search(const QString& text);
    // Before the field that was emptied gives up its focus.
    virtual void searchEmptied() {}
    // A single-choice dialog; `take` applies the tapped row (false for one it does not know), then the list loads
    // again without its search.
    ChoiceDialog* chooseOne(const QString& title, const QString& objectName, const QList<ChoiceDialog::Choice>& choices,
                            std::function<bool(int)> take);
    // Opens `page`; the handled order may have changed its state, so the list loads again on return.
    void openAndReload(QWidget* page, bool clearSearch);

    struct Card {
        QWidget* card;
        QHBoxLayout* outer;
        QVBoxLayout* column;
        bool opens;
    };
    Card startCard(QWidget* parent, std::function<void()> onTap, const QString& objectName,
                   const QString& accessibleName);
    QWidget* finishCard(const Card& card);

    ProjectScope m_scope;
    QString m_word;
    PreviewScreen m_preview;
    PageScaffold m_frame;
    CardListView* m_view;
    DateRangeFilter* m_dates;
    QLineEdit* m_searchEdit = nullptr;
    QString m_search;

private:
    PagedListBase* m_pages = nullptr;
    bool m_paging = true;
};
