#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "modules/legal/records/get_all_legal_response.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class CardListView;
class QHBoxLayout;
class QLineEdit;
class QStackedWidget;

// The legal documents of a project, a category at a time: status, notify and initiated dates with a remark,
// PDF uploads, the uploaded PDFs and the sub-documents of each.
class LegalScreen final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name, tower name.
    explicit LegalScreen(const ProjectScope& scope, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    using LegalDetail = get_all_legal_response::LegalDetail;
    using MainCategoryList = get_all_legal_response::MainCategoryList;

    Fields pageFields(const QString& offset) const;
    void fetchGetAllLegal(bool pulled = false);
    void pageTaken();
    void drawTabs();
    void pickCategory(int index);
    QWidget* buildRow(int row, QWidget* parent);
    void changeStatusModal(const LegalDetail& row, int current);
    void updateLegalStatus(const QString& status, const LegalDetail& row);
    void setNotifyDateRemarkModal(const LegalDetail& row);
    void setNotifyDatelLegal(const QString& legalId, const QDate& initiated, const QDate& notify, const QString& remark,
                             std::function<void()> taken);
    void viewDocumentsModal(const QStringList& names, const QString& title);
    void setuploadLegalDoc(const LegalDetail& row);

    ProjectScope m_scope;
    PageScaffold m_frame;
    PagedList<LegalDetail> m_list;
    CardListView* m_view;
    QStackedWidget* m_listArea;
    QWidget* m_tabs;
    QHBoxLayout* m_tabRow;
    QLineEdit* m_search = nullptr;
    QList<MainCategoryList> m_categories;
    QList<MainCategoryList> m_pendingCategories;
    std::optional<MainCategoryList> m_selected;
};
