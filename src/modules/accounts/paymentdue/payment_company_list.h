#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "core/project_scope.h"
#include "modules/accounts/records/get_payment_details_by_vendor.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/api.h"
#include "ui/navigation/screen.h"

class AppText;
class CardListView;
class QHBoxLayout;
class QStringListModel;

// One vendor's account for a project and tower as on a date: its orders, payments and credits, the last price
// per grade and four totals. Read-only; the rows open the order, its invoices and its challans.
class PaymentCompanyList final : public Screen {
    Q_OBJECT
public:
    using Row = get_payment_details_by_vendor::PaymentHistory;

    // scope: project id, tower id ("" for all towers), project name. With `fromBudget` every reply is narrowed
    // to the preset grade `gradeId`.
    PaymentCompanyList(const ProjectScope& scope, const QString& venderId, const QString& venderName,
                       const std::optional<QString>& gradeId, bool fromBudget, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    enum class Filter { None, Preset, Grade, Status };

    // The history as on `till`, which becomes the till date when its reply is applied.
    void wsPaymentHistoryDuelist(const QDateTime& till);
    void apply(ResponseGetPaymentDetailsByVendor&& r);
    void chooseGrade(const QString& id, const QString& name);
    void chooseStatus(const QString& status);
    void applyFilter();
    void redraw();
    void openGradeDialog();
    void openStatusDialog();
    void pickTillDate();
    void openPaidEntries();
    QWidget* buildRow(int row, QWidget* parent);

    ProjectScope m_scope;
    QString m_venderId;
    QString m_venderName;
    std::optional<QString> m_gradeId; // the from-budget preset

    QDateTime m_tillDate;
    bool m_loaded = false;
    QList<Row> m_all;
    QList<Row> m_shown;
    QList<get_payment_details_by_vendor::VenderGrade> m_prices;
    QList<get_payment_details_by_vendor::SearchDatum> m_grades;
    QString m_gradeChosenId = QStringLiteral("0");
    QString m_gradeChosenName = QStringLiteral("All Grades");
    QString m_statusChosen = QStringLiteral("All");
    Filter m_lastFilter = Filter::None;
    QString m_totalInvoice = QStringLiteral("0");
    QString m_totalPayment = QStringLiteral("0");
    QString m_totalBalance = QStringLiteral("0");
    QString m_totalOverdue = QStringLiteral("0");

    Api::Latest m_latest;
    PageScaffold m_frame;
    AppText* m_vendorText;
    AppText* m_asOnText;
    AppText* m_gradeText;
    QHBoxLayout* m_priceRow;
    QStringListModel* m_model;
    CardListView* m_list;
    QList<AppText*> m_totals;
};
