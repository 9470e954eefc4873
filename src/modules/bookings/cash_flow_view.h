#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <optional>

#include "core/project_scope.h"
#include "modules/bookings/records/get_cashflow_details.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/api.h"
#include "ui/navigation/screen.h"

class QTableView;
class QVBoxLayout;
class ToggleSwitch;

// The cash-flow items as a table: title, collectable, collected, balance; a marked item's balance carries a tick
// and is red while above 0.
class CashFlowModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setRows(QList<get_cashflow_details::CashFlowList> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The item of a row, or null.
    const get_cashflow_details::CashFlowList* at(int row) const;

private:
    QList<get_cashflow_details::CashFlowList> m_rows;
};

// The cash flow of a project and tower as the service works it out, with and without GST. An amount cell opens
// the bookings behind it.
class CashFlowView final : public Screen {
    Q_OBJECT
public:
    CashFlowView(const ProjectScope& scope, bool gst, QWidget* parent = nullptr);

protected:
    void initState() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fetchCashFlowListing();
    void openFigure(const QModelIndex& cell);
    void apply(get_cashflow_details::ResponseGetCashFlow&& r);
    void redraw();

    ProjectScope m_scope;
    PageScaffold m_frame;
    Api::Latest m_latest;
    bool m_gst = false;
    bool m_startGst;
    std::optional<get_cashflow_details::SalesTotalBar> m_totals;
    qint64 m_markedBalance = 0; // in hundredths
    CashFlowModel* m_model;
    QTableView* m_table;
    QWidget* m_headingLead; // holds the heading 47 per cent of the width in
    ToggleSwitch* m_switch;
    QVBoxLayout* m_totalsArea;
};
