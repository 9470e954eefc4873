#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "modules/accounts/records/get_payment_details_status.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/api.h"
#include "ui/navigation/screen.h"

class CardListView;
class PlainDialog;
class QAbstractButton;
class QLineEdit;
class QStringListModel;

// The payment requests of one state ("Requested", "Approved"), the whole list at once: searched on the
// service, sorted by company on request, approved, declined or put on hold.
class PaymentRequestedView final : public Screen {
    Q_OBJECT
public:
    using Payment = get_payment_details_status::PoWoPayment;

    // scope: project id, towarId, project name; statusWord: the dashboard box that opened the list.
    PaymentRequestedView(const ProjectScope& scope, const QString& statusWord, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchProjectPaymentRequest();
    void setRows(QList<Payment> rows);
    void search(const QString& text);
    void selectFilterModal();
    void openApproval(const Payment& payment);
    void openHold(const Payment& payment);
    // Sends the change under the "Loading" box, or, for a hold, with `yes` of its `confirmation` disabled.
    void submitApprovePayment(const QString& paymentVenderId, const QString& paymentStatus,
                              PlainDialog* confirmation = nullptr, QAbstractButton* yes = nullptr);
    void showResult(const QString& paymentStatus);
    QWidget* buildRow(int row, QWidget* parent);

    ProjectScope m_scope;
    QString m_word;
    bool m_requested;
    PageScaffold m_frame;
    Api::Latest m_latest;
    bool m_loaded = false;
    bool m_byCompany = false;
    QList<Payment> m_rows;
    QStringListModel* m_model;
    CardListView* m_view;
    QLineEdit* m_searchEdit = nullptr;
};
