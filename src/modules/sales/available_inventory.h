#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "core/records/flat_status.h"
#include "core/rules/sales_rules.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class CardListView;
class QPushButton;
class QStringListModel;

// Every floor of a tower as a card of unit tiles coloured by kind and status. Available flats are chosen here
// for the booking form; the screen fetches once and keeps its choices while it is open.
class AvailableInventory final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name, tower name; the dashboard's membership and sales-account flags.
    AvailableInventory(const ProjectScope& scope, const QString& membershipFlag, const QString& salesAccountFlag,
                       QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void getFlatStatus();
    QWidget* floorCard(int row, QWidget* parent);
    void tapUnit(int floor, int unit, QWidget* tile);
    void showLegend();
    void proceedForBooking();
    void continueReservation(int floor, int unit);

    ProjectScope m_scope;
    QString m_membershipFlag;
    QString m_salesAccountFlag;
    PageScaffold m_frame;
    QString m_userId;
    SalesRules::ChosenArea m_chosen;
    QList<flat_status::FloorDetails> m_floors;
    CardListView* m_list;
    QStringListModel* m_floorNames;
    QPushButton* m_proceed;
};
