#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "modules/accounts/records/get_grn_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class QVBoxLayout;

// The goods-received notes of one purchase order; a note opens its PDF.
class GrnListingView final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name (the opener's); orderId: the order's order_id.
    GrnListingView(const ProjectScope& scope, const QString& orderId, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchGRNList();
    void redraw(const QList<get_grn_list::GrnDetail>& notes);

    ProjectScope m_scope;
    QString m_orderId;
    PageScaffold m_frame;
    QVBoxLayout* m_column;
};
