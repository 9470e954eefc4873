/*
 * Shows a booking's received payments as cards under a search field and over a bar of four GST
 * figures. PaymentsModel keeps the full list in m_all and the shown rows in m_shown as positions
 * in m_all, so a search moves no payments. Typed text goes to search(), which replaces m_shown
 * under a model reset; buildEntry() then fetches each card's payment through at(). The GST figures
 * are set once in the constructor and don't follow the search.
 */
#include "modules/bookings/payment_received_listing_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/logging.h"
#include "modules/bookings/booking_list_look.h"
#include "modules/bookings/booking_list_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/navigation/card_list_view.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/search_field.h"

using ws_get_buyer_payment_details::FlatPaymentHistory;

// m_shown is worked out from m_all, as the parameter has been moved from by then. This relies on
// m_all being declared before m_shown in the class.
PaymentsModel::PaymentsModel(QList<FlatPaymentHistory> all, QObject* parent)
    : QAbstractListModel(parent)
    , m_all(std::move(all))
    , m_shown(BookingListRules::searchPayments(m_all, {}, QString())) {}

void PaymentsModel::search(const QString& text) {
    // The present rows go in with the text, so the result may depend on what is shown now as well
    // as on what was typed.
    QList<int> shown = BookingListRules::searchPayments(m_all, m_shown, text);
    // An unchanged result signals no reset, so the view isn't made to start again on a keystroke
    // that changes nothing.
    if (shown == m_shown)
        return;
    beginResetModel();
    m_shown = std::move(shown);
    endResetModel();
}

// Maps a shown row to its payment: with m_shown holding 2 and 5, row 1 gives m_all[5] and row 2
// gives null. The pointer stays good across searches, since only m_shown changes, and ends with
// the model.
const FlatPaymentHistory* PaymentsModel::at(int row) const {
    if (row < 0 || row >= m_shown.size())
        return nullptr;
    const int index = m_shown.at(row);
    return index >= 0 && index < m_all.size() ? &m_all.at(index) : nullptr;
}

// A flat list has no children, so a valid parent gets 0, as Qt expects of list models.
int PaymentsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant PaymentsModel::data(const QModelIndex& index, int role) const {
    // An invalid index has row -1, which at() turns into null and so into an empty value.
    const FlatPaymentHistory* p = at(index.row());
    if (!p || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return textOf(p->title);
}

// The four GST arguments are all strings and come in another order than the bar shows them, so a
// swapped pair would still compile.
PaymentReceivedListingView::PaymentReceivedListingView(const QString& projectName, const QString& gstPaid,
                                                       const QString& gstDue, const QString& gstAsPerDemandNotes,
                                                       const QString& totalGst,
                                                       const QList<FlatPaymentHistory>& payments, QWidget* parent)
    : Screen(parent)
    , m_model(new PaymentsModel(payments, this)) {
    setObjectName(QStringLiteral("paymentReceivedListingView"));
    QVBoxLayout* column =
        BookingListLook::pageColumn(this, projectName.toUpper() + QStringLiteral(" - Payment Received"), QString());

    auto* field = new SearchField(QStringLiteral("Search"));
    connect(field, &QLineEdit::textChanged, this, [this](const QString& typed) { m_model->search(typed); });
    column->addWidget(SearchField::band(field, 16, 8));

    // Tests the whole list and not the search: a search that finds nothing leaves an empty card
    // list, without this text.
    if (payments.isEmpty()) {
        auto* none = new AppText(QStringLiteral("No Record Found"), 16, Qt::black, Qt::AlignCenter);
        none->setObjectName(QStringLiteral("noRecords"));
        column->addWidget(none, 1);
        m_view = nullptr;
    } else {
        m_view = new CardListView;
        m_view->setObjectName(QStringLiteral("paymentList"));
        m_view->setAccessibleName(QStringLiteral("Payments received"));
        // The factory is set before the model, so it is there as soon as the view has rows to
        // build.
        m_view->setFactory([this](int row, QWidget* parent) { return buildEntry(row, parent); });
        m_view->setModel(m_model);
        column->addWidget(m_view, 1);
    }
    column->addWidget(BookingListLook::blackLine());
    column->addWidget(BookingListLook::figuresBar(
        {{QStringLiteral("Total G.S.T"), BookingListRules::money(totalGst)},
         {QStringLiteral("G.S.T(as per D.N)"), BookingListRules::money(gstAsPerDemandNotes)},
         {QStringLiteral("G.S.T Paid"), BookingListRules::money(gstPaid)},
         {QStringLiteral("G.S.T Due"), BookingListRules::money(gstDue), BookingListLook::red}}));
}

void PaymentReceivedListingView::initState() {
    // Everything shown came in through the constructor, so there is no reply to wait for.
    Startup::readyWhenPainted(this);
}

QWidget* PaymentReceivedListingView::buildEntry(int row, QWidget* parent) {
    const FlatPaymentHistory* p = m_model->at(row);
    if (!p)
        return nullptr;
    auto* entry = new QWidget(parent);
    entry->setObjectName(QStringLiteral("paymentEntry"));
    auto* column = new QVBoxLayout(entry);
    column->setContentsMargins(16, 8, 16, 0);
    column->setSpacing(2);
    auto line = [column](const QString& label, const QString& value, const QString& name,
                         QFont::Weight weight = QFont::Normal) {
        column->addWidget(RecordParts::labelRow(label, RecordParts::valueText(value, name, Qt::black, weight)));
    };
    line(QStringLiteral("Title"), textOf(p->title), QStringLiteral("paymentTitle"), QFont::Bold);
    line(QStringLiteral("Demand No."), textOf(p->demand_number), QStringLiteral("demandNumber"));
    // "Payment On" and "Dated On" come from two separate fields, payment_date here and
    // flat_buyer_payment_date below.
    line(QStringLiteral("Payment On"), BookingListRules::paymentDate(p->payment_date), QStringLiteral("paymentOn"));
    line(QStringLiteral("Amount"), BookingListRules::money(p->flat_buyer_payment_amount), QStringLiteral("amount"));
    line(QStringLiteral("Payment Mode"), textOf(p->flat_buyer_payement_mode), QStringLiteral("paymentMode"));
    line(QStringLiteral("Dated On"), BookingListRules::paymentDate(p->flat_buyer_payment_date),
         QStringLiteral("datedOn"));
    line(QStringLiteral("Remarks"), textOf(p->flat_buyer_payment_remarks), QStringLiteral("remarks"));
    column->addSpacing(8);
    column->addWidget(RecordParts::divider());
    return entry;
}
