#pragma once

#include <QString>

#include "core/project_scope.h"
#include "modules/legal/records/get_all_sub_legal.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class CardListView;
class QLineEdit;
class QStackedWidget;

// The sub-documents of one legal document: their notify and initiated dates with a remark, and their PDF.
class LegalDocsScreen final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name, tower name; then the legal document's legal_id.
    LegalDocsScreen(const ProjectScope& scope, const QString& legalId, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    using SubLegalDetail = get_all_sub_legal::SubLegalDetail;

    Fields pageFields(const QString& offset) const;
    void fetchGetAllLegalDocs(bool pulled = false);
    void pageTaken();
    QWidget* buildRow(int row, QWidget* parent);
    void setNotifyDateRemarkModal(const SubLegalDetail& row);
    void setNotifyDatelLegal(const QString& subLegalId, const QDate& initiated, const QDate& notify,
                             const QString& remark, std::function<void()> taken);
    void setuploadLegalDoc(const SubLegalDetail& row);

    ProjectScope m_scope;
    QString m_legalId;
    PageScaffold m_frame;
    PagedList<SubLegalDetail> m_list;
    CardListView* m_view;
    QStackedWidget* m_listArea;
    QLineEdit* m_search = nullptr;
};
