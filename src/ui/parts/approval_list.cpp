#include "ui/parts/approval_list.h"

#include <QLineEdit>

#include "core/rules/search_rules.h"
#include "core/timing.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/paged_list.h"

namespace ApprovalList {

DebouncedSearch::DebouncedSearch(QLineEdit* field)
    : QObject(field)
    , m_field(field) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(Timing::scaled(Timing::searchDelayMs));
    connect(field, &QLineEdit::textEdited, &m_timer, qOverload<>(&QTimer::start));
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_field)
            return;
        if (const std::optional<QString> text = SearchRules::searchFor(m_field->text()))
            emit searchRequested(*text);
    });
}

LoadingFollower::LoadingFollower(PagedListBase* list, QWidget* screen)
    : QObject(list)
    , m_screen(screen) {
    connect(list, &PagedListBase::loadingChanged, this, [this](bool loading) {
        if (loading && !m_dialog && m_screen)
            m_dialog = CustomLoading::open(m_screen);
        else if (!loading)
            CustomLoading::close(m_dialog);
    });
}

LoadingFollower::~LoadingFollower() {
    CustomLoading::close(m_dialog);
}

void bind(CardListView* view, PagedListBase* list, bool paging) {
    if (paging) {
        view->setPagedList(list);
        return;
    }
    view->setPagedList(nullptr);
    view->setModel(list);
}

} // namespace ApprovalList
