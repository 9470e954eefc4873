#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <optional>

#include "modules/schedule/records/ws_get_pms_structure.h"

class Node;
class FetchApiProvider;

// The schedule's view state: the time scale, the selected item and the edit drawer's working values. One per
// window; it outlives the schedule screen.
class HomeProvider final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HomeProvider)
public:
    explicit HomeProvider(QObject* parent = nullptr);

    QString workPercentageController;
    std::optional<QString> drawerCategoryName;
    QString isSelectedFilterView = QStringLiteral("DAYS");
    PmsPtr selectedPms;
    Node* selectedNode = nullptr;
    QString drawerStartDateController;
    QString drawerEndDateController;
    double workCompletePercentage = 0;
    std::optional<QDate> drawerStartDate;
    std::optional<QDate> drawerEndDate;
    QString workOrderController;
    std::optional<ws_get_pms_structure::WorkOrderList> selectedWorkOrder;
    int checkboxValue = 1;

    void setIsSelectedFilterView(const QString& scale);
    // No item selected, the scale at "DAYS"; listeners are told.
    void clearData();
    // Selects `item` (of `node`) and fills the drawer's values from it; empties the holder's timeline rows.
    void setSelectedStartDateDrawer(Node* node, const PmsPtr& item, const QString& name, const QDate& end,
                                    const QDate& start, FetchApiProvider* holder);
    // The tree the node belonged to is gone.
    void forgetNode() { selectedNode = nullptr; }

signals:
    void changed();
};

// The percentage field's limit: a number above 100 becomes "100", anything else passes as typed.
QString Max100InputFormatter(const QString& oldText, const QString& newText, int* cursor = nullptr);
