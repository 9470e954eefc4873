#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "core/records/get_challan_po_order_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"
#include "ui/parts/file_tiles.h"

class CardListView;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// The delivery challans uploaded for one purchase order, and the upload of another (one file with a remark).
class UploadChallanofPo final : public Screen {
    Q_OBJECT
public:
    // scope: project id (empty for all projects) and project name; the tower is not used.
    UploadChallanofPo(const ProjectScope& scope, const QString& orderId, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void wsGetPoChallanOrderList();
    void showAttachment();
    QWidget* challanItem(int row, QWidget* parent);
    void submit();
    void submitUploadChallan();

    ProjectScope m_scope;
    QString m_orderId;
    PageScaffold m_frame;
    QVBoxLayout* m_attach;
    QPlainTextEdit* m_remark;
    QPushButton* m_submit;
    CardListView* m_view;
    RowCountModel m_rows;
    QList<get_challan_po_order_list::ChallanReportList> m_challans;
    QString m_file;
};
