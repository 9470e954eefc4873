#pragma once

#include <QObject>
#include <QPointer>

class CardListView;
class LoadingDialog;
class PagedListBase;
class QWidget;

// The pieces the approval lists share: the blocking loading dialog over a list's loads, and a card list that
// pages only while no search is applied.
namespace ApprovalList {

// Shows the blocking loading dialog while `list` loads a page, and closes that same dialog on every outcome.
class LoadingFollower final : public QObject {
    Q_OBJECT
public:
    LoadingFollower(PagedListBase* list, QWidget* screen);
    ~LoadingFollower() override;

private:
    QPointer<QWidget> m_screen;
    QPointer<LoadingDialog> m_dialog;
};

// Binds `view` to `list`: paging (pull, F5, the end in view) while `paging`, a plain list otherwise.
void bind(CardListView* view, PagedListBase* list, bool paging);

} // namespace ApprovalList
