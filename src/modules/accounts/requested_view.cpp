/*
 * Builds the common frame of an order list and drives its loads. A subclass sets up the view,
 * gives its list a loader and then passes the list to attachList(). From then on searches, date
 * changes, retries, filter choices and the return from an order all end in reload(), which settles
 * the paging and refreshes the list. listFields() reads the search and the dates when it is
 * called, so a change to them must be stored before reload().
 */
#include "modules/accounts/requested_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

#include "core/date_format.h"
#include "core/preferences.h"
#include "core/rules/search_rules.h"
#include "modules/accounts/account_look.h"
#include "modules/accounts/account_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/date_range_filter.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/paged_list.h"
#include "ui/parts/approval_list.h"
#include "ui/widgets/row_controls.h"
#include "ui/widgets/search_delay.h"
#include "ui/widgets/search_field.h"

// The list view and the date range have no parent yet. setUpView() and addDates() put them into
// the frame, and listFields() reads the dates from m_dates.
RequestedView::RequestedView(const ProjectScope& scope, const QString& statusWord, const QString& suffix,
                             QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_word(statusWord)
    , m_frame(this, scope.projectName.toUpper() + suffix)
    , m_view(new CardListView)
    , m_dates(new DateRangeFilter(QStringLiteral("yyyy/M/d"))) {}

void RequestedView::setPreviewScreen(PreviewScreen screen) {
    m_preview = std::move(screen);
    m_view->rebuildAll();
}

void RequestedView::addFilterButton(int size, std::function<void()> onTap) {
    m_frame.bar()->addIconAction(QStringLiteral("filterButton"),
                                 QIcon(QStringLiteral(":/images/projectmanagement/filter-sort-icon-white.png")), size,
                                 QStringLiteral("Filter"), std::move(onTap));
}

void RequestedView::addDates() {
    m_frame.addAboveBody(m_dates);
    connect(m_dates, &DateRangeFilter::submitted, this, &RequestedView::reload);
    connect(m_dates, &DateRangeFilter::resetRequested, this, &RequestedView::reload);
}

SearchField* RequestedView::searchField(const QString& hint) {
    auto* field = new SearchField(hint);
    m_searchEdit = field;
    connect(new SearchDelay(m_searchEdit, SearchDelay::Mode::Rested), &SearchDelay::textReady, this,
            [this](const QString& typed) {
                // No value means that the typed text starts no search. An empty string is a value,
                // and search() takes it as the end of the search.
                if (const std::optional<QString> text = SearchRules::searchFor(typed))
                    search(*text);
            });
    return field;
}

void RequestedView::setUpView(const QString& objectName, const QString& accessibleName,
                              std::function<QWidget*(int, QWidget*)> factory) {
    m_view->setObjectName(objectName);
    m_view->setAccessibleName(accessibleName);
    m_view->setSpacing(4);
    m_view->setFactory(std::move(factory));
    m_frame.stack()->setContent(m_view);
    // A retry goes through m_pages, so attachList() has to run before a failure can be shown.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &RequestedView::reload);
}

void RequestedView::attachList(PagedListBase* list, bool forget) {
    m_pages = list;
    connect(list, &PagedListBase::pageFailed, this, [this, forget](const Api::Problem& problem, bool firstPage) {
        // A list that could not be had again would show rows of another search or filter.
        if (forget && firstPage)
            m_frame.stack()->forgetLoaded();
        // Failures of later pages come here too, but without forgetLoaded(), as their rows still
        // belong to the current search and filter.
        m_frame.stack()->loadFailed(problem);
    });
    new ApprovalList::LoadingFollower(list, this);
    // Paging is on here to match the initial m_paging. reload() binds again only when that value
    // changes, so the two must agree.
    ApprovalList::bind(m_view, list, true);
}

Fields RequestedView::listFields(const QString& statusKey, const QString& status, const QString& offset) const {
    Fields fields = scopeFields(m_scope);
    // The offset comes from the caller, while the search and the dates are the ones in force at
    // the moment of the call.
    fields << qMakePair(statusKey, status) << qMakePair(QStringLiteral("limit"), QStringLiteral("20"))
           << qMakePair(QStringLiteral("offset"), offset) << qMakePair(QStringLiteral("search_data"), m_search)
           << qMakePair(QStringLiteral("login_type"), services().preferences.stringOr(PrefKey::loginType))
           << qMakePair(QStringLiteral("start_date"), DateFormat::requestDate(m_dates->from()))
           << qMakePair(QStringLiteral("end_date"), DateFormat::requestDate(m_dates->to()));
    return fields;
}

void RequestedView::reload() {
    const bool paging = m_search.isEmpty();
    // Binds again only on a change: a first search for "abc" turns paging off, going on to "abcd"
    // leaves it off and skips the bind, and an emptied search turns it on again.
    if (paging != m_paging) {
        m_paging = paging;
        ApprovalList::bind(m_view, m_pages, paging);
    }
    // Comes after the bind, so the new load already runs under the right paging.
    m_pages->refresh();
}

void RequestedView::showTaken() {
    if (m_pages->rowCount() == 0)
        m_frame.stack()->showEmpty();
    else
        m_frame.stack()->showContent();
}

void RequestedView::search(const QString& text) {
    // Stored first, because reload() leads to listFields(), which sends m_search.
    m_search = text;
    if (text.isEmpty()) {
        searchEmptied();
        m_searchEdit->clearFocus();
    }
    reload();
}

ChoiceDialog* RequestedView::chooseOne(const QString& title, const QString& objectName,
                                       const QList<ChoiceDialog::Choice>& choices, std::function<bool(int)> take) {
    // The callback needs the dialog, which exists only after the constructor has returned. Both
    // share this holder, which is filled by the assignment below, and the QPointer in it turns
    // null if the dialog is destroyed.
    auto dialog = std::make_shared<QPointer<ChoiceDialog>>();
    *dialog = new ChoiceDialog(title, QStringLiteral("OKAY"), choices, [this, take = std::move(take), dialog](int row) {
        // A refused row leaves the dialog open and the list as it is.
        if (!take(row))
            return;
        // The search field keeps its text; the next loads page again.
        m_search.clear();
        if (*dialog)
            (*dialog)->closeDialog();
        reload();
    });
    (*dialog)->setObjectName(objectName);
    navigator()->pushDialog(*dialog);
    // Already pushed when it is returned; the caller can still set its size.
    return *dialog;
}

void RequestedView::openAndReload(QWidget* page, bool clearSearch) {
    if (!page)
        return;
    // The page may be closed after this view is gone, so the callback holds the view by QPointer
    // and does nothing once that is null.
    navigator()->push(page, [self = QPointer<RequestedView>(this), clearSearch](const QVariant&) {
        if (!self)
            return;
        if (clearSearch)
            self->m_search.clear();
        self->reload();
    });
}

RequestedView::Card RequestedView::startCard(QWidget* parent, std::function<void()> onTap, const QString& objectName,
                                             const QString& accessibleName) {
    // Read before onTap is moved into the card, since a moved-from function no longer tells
    // whether it held a target.
    const bool opens = bool(onTap);
    QWidget* card = AccountLook::listCard(parent, this, std::move(onTap));
    card->setObjectName(objectName);
    card->setAccessibleName(accessibleName);
    auto* outer = new QHBoxLayout(card);
    outer->setContentsMargins(16, 8, 12, 0);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    // The column is not in the outer layout yet. The caller fills it with rows, and finishCard()
    // must follow to put it in place.
    return {card, outer, column, opens};
}

QWidget* RequestedView::finishCard(const Card& card) {
    card.column->addSpacing(6);
    card.column->addWidget(AccountLook::divider());
    card.outer->addLayout(card.column, 1);
    // Only a card that can be tapped gets the arrow.
    if (card.opens)
        card.outer->addWidget(AccountLook::arrow(), 0, Qt::AlignVCenter);
    // Done last, when the card has all its controls, with the name that startCard() gave it.
    nameControlsAfterRow(card.card, card.card->accessibleName());
    return card.card;
}
