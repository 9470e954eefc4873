#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include "modules/bookings/records/ws_get_buyer_payment_details.h"
#include "ui/navigation/screen.h"

class AppText;
class CardListView;
class QStackedWidget;

// The payments shown of a booking's payments received: the whole list, or what the last search found.
class PaymentsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit PaymentsModel(QList<ws_get_buyer_payment_details::FlatPaymentHistory> all, QObject* parent = nullptr);
    // Runs the search on the field's text.
    void search(const QString& text);
    const ws_get_buyer_payment_details::FlatPaymentHistory* at(int row) const;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<ws_get_buyer_payment_details::FlatPaymentHistory> m_all;
    QList<int> m_shown;
};

// The payments received against one booking, searched by title, over the booking's GST position. It is handed
// everything it shows and asks the service nothing.
class PaymentReceivedListingView final : public Screen {
    Q_OBJECT
public:
    PaymentReceivedListingView(const QString& projectName, const QString& gstPaid, const QString& gstDue,
                               const QString& gstAsPerDemandNotes, const QString& totalGst,
                               const QList<ws_get_buyer_payment_details::FlatPaymentHistory>& payments,
                               QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    QWidget* buildEntry(int row, QWidget* parent);

    PaymentsModel* m_model;
    CardListView* m_view;
};
