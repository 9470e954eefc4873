#pragma once

#include <QList>
#include <QString>

#include "models/get_grn_list.h"
#include "ui/navigation/screen.h"
#include "ui/shared/page_scaffold.h"
#include "utils/project_scope.h"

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
