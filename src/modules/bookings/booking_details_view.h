#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

#include "core/project_scope.h"
#include "core/records/get_broker_details.h"
#include "modules/bookings/records/ws_get_buyer_payment_details.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class PlainDialog;
class QHBoxLayout;
class QPushButton;
class QTableView;
class QVBoxLayout;
class TapCard;

// The payment stages of a booking as a table; in "SoldInventory" mode a last column marks each stage's state.
class StageTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit StageTableModel(bool marks, QObject* parent = nullptr);
    void setStages(QList<ws_get_buyer_payment_details::BuyerPaymentDetail> stages);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool m_marks;
    QList<ws_get_buyer_payment_details::BuyerPaymentDetail> m_stages;
};

// One flat booking: the flat's facts, its payment stages and, for a sold flat, their state, the summary and the
// totals; the way to its approval preview or its cancellation, its other charges, registration documents and the
// payments received. What it offers depends on the mode, the membership flag, the reply's other-charges flag and
// the booking's status only.
class BookingDetailsView final : public Screen {
    Q_OBJECT
public:
    // title: shown above the flat facts ("" for the buyer and the flat); mode: "SoldInventory" or the opening
    // list's; membershipFlag "0": the ordinary booking form, which allows the other charges.
    BookingDetailsView(const ProjectScope& scope, const QString& title,
                       const get_broker_details::FlatBuyerRequest& booking, const QString& mode,
                       const QString& membershipFlag, QWidget* parent = nullptr);

protected:
    void initState() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitStageColumns();
    void fetchBookingPaymentDetails();
    void apply(ws_get_buyer_payment_details::ResponseGetBuyerPaymentsDetails&& r);
    void redraw();
    QWidget* buildHeader();
    QWidget* buildFacts();
    QWidget* buildSummary();
    void toggleSummary();
    void _OtherCharges();
    void showRegistrationDocuments();
    void openPreview();
    void rejectReserveInventoryModal();
    void rejectReserveInventory(QPushButton* yes);
    void openPaymentsReceived();

    ProjectScope m_scope;
    QString m_title;
    get_broker_details::FlatBuyerRequest m_booking;
    QString m_mode;
    QString m_membershipFlag;
    PageScaffold m_frame;

    bool m_summaryOpen = false;
    std::optional<ws_get_buyer_payment_details::ResponseGetBuyerPaymentsDetails> m_reply;
    QList<get_flat_list_by_project::CustomCharge> m_addedToFlatValue;
    QList<get_flat_list_by_project::CustomCharge> m_oneTimeCharges;

    StageTableModel* m_stages;
    QTableView* m_table;
    TapCard* m_badge = nullptr;
    QWidget* m_summary = nullptr;
    QVBoxLayout* m_summaryColumn = nullptr;
    QHBoxLayout* m_buttons;
    QVBoxLayout* m_totals;
    QPointer<PlainDialog> m_cancelDialog;
};
