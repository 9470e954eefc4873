#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class CardListView;
class LoadingDialog;
class PagedListBase;
class QLineEdit;
class QWidget;

// The pieces the approval lists share: a search that waits for typing to pause, the blocking loading dialog
// over a list's loads, and a card list that pages only while no search is applied.
namespace ApprovalList {

// Looks at the field's text once it has rested for the search delay (each change starts the wait again) and
// reports what to search: "" for an emptied field, the tidied text from three characters on.
class DebouncedSearch final : public QObject {
    Q_OBJECT
public:
    explicit DebouncedSearch(QLineEdit* field);

signals:
    void searchRequested(const QString& text);

private:
    QPointer<QLineEdit> m_field;
    QTimer m_timer;
};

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
