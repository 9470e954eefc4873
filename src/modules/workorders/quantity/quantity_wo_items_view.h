#pragma once

#include <QList>

#include "core/project_scope.h"
#include "modules/workorders/records/get_default_workorder_quantity_create.h"
#include "modules/workorders/workorder_flow.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;

// The item rows of a work order by quantity: description, quantity with its unit, an optional unit price and
// the row total. A contractor's rows choose their unit (and may add one of their own); a consultant's type it.
class QuantityWoItemsView final : public Screen {
    Q_OBJECT
public:
    QuantityWoItemsView(const ProjectScope& scope, const QuantityOrder& order, QWidget* parent = nullptr);

private:
    void redrawRows();
    QWidget* rowCard(int index);
    void openUnitChooser(int row);
    void displayTextInputDialog(int row);
    void submitAddCustomUnit(int row, const QString& unitName);
    void review();
    bool consultant() const;

    ProjectScope m_scope;
    QuantityOrder m_order;
    PageScaffold m_frame;
    QList<QtyWoItems> m_rows{QtyWoItems{}};
    QList<GradeUnit> m_units;
    QVBoxLayout* m_rowsColumn;
    // Per row, the unit field and the three check messages, as drawn last.
    struct RowWidgets {
        QLineEdit* unit = nullptr;
        QLabel* descriptionError = nullptr;
        QLabel* quantityError = nullptr;
        QLabel* unitError = nullptr;
    };
    QList<RowWidgets> m_drawn;
};
