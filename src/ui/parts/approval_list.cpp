/*
 * Ties a list's loading signal to one blocking dialog, and switches a card view between paged and
 * plain use of the same model.
 */
#include "ui/parts/approval_list.h"

#include "ui/navigation/card_list_view.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/paged_list.h"

namespace ApprovalList {

LoadingFollower::LoadingFollower(PagedListBase* list, QWidget* screen)
    : QObject(list)
    , m_screen(screen) {
    // Only changes are heard: a load already running when the follower is made opens no dialog.
    connect(list, &PagedListBase::loadingChanged, this, [this](bool loading) {
        if (loading && !m_dialog && m_screen)
            m_dialog = CustomLoading::open(m_screen);
        else if (!loading)
            CustomLoading::close(m_dialog);
    });
}

LoadingFollower::~LoadingFollower() {
    // The follower is the list's child, so a list destroyed during a load takes its dialog down
    // too.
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
