#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "modules/accounts/records/get_po_viewchallan.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

// The delivery challans uploaded for one purchase order; a row opens the challan's file.
class ViewChallanList final : public Screen {
    Q_OBJECT
public:
    // scope: project id, tower id (not sent), project name.
    ViewChallanList(const ProjectScope& scope, const QString& orderId, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void wspochallanlist();
    void redraw(const QList<get_po_viewchallan::ChallanReportList>& rows);

    ProjectScope m_scope;
    QString m_orderId;
    PageScaffold m_frame;
    QWidget* m_content;
};
