/*
 * Shows a vendor's orders and payments up to a chosen date, with grade prices above and totals
 * below. A reply enters through apply(), which stores it and runs the last chosen filter from
 * m_all into m_shown; redraw() then carries the state to the widgets, and buildRow() makes the
 * cards from m_shown. Choosing a grade or a status filters the loaded rows without a request,
 * while a new date fetches again. Cards and the paid total open further screens, which get their
 * data from the same state.
 */
#include "modules/accounts/paymentdue/payment_company_list.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QStringListModel>
#include <QVBoxLayout>
#include <memory>

#include "core/date_format.h"
#include "core/preferences.h"
#include "core/string_extension.h"
#include "modules/accounts/account_look.h"
#include "modules/accounts/account_rules.h"
#include "modules/accounts/choice_dialog.h"
#include "modules/accounts/paymentdue/invoice_list.h"
#include "modules/accounts/paymentdue/payment_company_rules.h"
#include "modules/accounts/paymentdue/po_invoice_total_paid_list.h"
#include "modules/accounts/paymentdue/po_preview_html.h"
#include "modules/accounts/paymentdue/view_challan_list.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/row_controls.h"
#include "ui/widgets/tap_card.h"

using namespace AccountLook;
using PaymentCompanyRules::Kind;

namespace {
const QColor kGreen(0x00, 0x80, 0x2b);

// capitalize() of a text that may be empty.
QString capitalized(const QString& text) {
    return text.isEmpty() ? text : capitalize(text);
}

// The invoice and challan lists are opened with no tower.
ProjectScope withoutTower(ProjectScope scope) {
    scope.towarId.clear();
    return scope;
}

// A choice dialog that closes once a choice is applied; a tap outside does not close it.
void openChoices(Screen* from, const QString& title, const QString& objectName,
                 const QList<ChoiceDialog::Choice>& choices, std::function<void(int)> apply) {
    // The handler is made before the dialog it has to close, so the two share a holder filled by
    // the assignment. The QPointer in it owns nothing and turns null when the dialog goes.
    auto dialog = std::make_shared<QPointer<ChoiceDialog>>();
    *dialog = new ChoiceDialog(
        title, QStringLiteral("OK"), choices,
        [dialog, apply = std::move(apply)](int row) {
            // The choice is applied while the dialog is still open. The pointer is tested after
            // that, in case the dialog went away in the meantime.
            apply(row);
            if (*dialog)
                (*dialog)->closeDialog();
        },
        false);
    (*dialog)->setObjectName(objectName);
    from->navigator()->pushDialog(*dialog);
}
} // namespace

// With `fromBudget` the list starts on the Preset filter, which narrows the first reply to
// `gradeId`; otherwise all rows are shown until the user chooses. The till date starts as the
// present moment.
PaymentCompanyList::PaymentCompanyList(const ProjectScope& scope, const QString& venderId, const QString& venderName,
                                       const std::optional<QString>& gradeId, bool fromBudget, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_venderId(venderId)
    , m_venderName(venderName)
    , m_gradeId(gradeId)
    , m_tillDate(QDateTime::currentDateTime())
    , m_lastFilter(fromBudget ? Filter::Preset : Filter::None)
    , m_frame(this, scope.projectName.toUpper())
    , m_vendorText(new AppText(capitalized(venderName), 16, Qt::black, Qt::AlignCenter, QFont::Bold))
    , m_asOnText(new AppText(QString(), 14, Qt::black, Qt::AlignCenter))
    , m_gradeText(new AppText(QString(), 16, Qt::black, Qt::AlignLeft | Qt::AlignVCenter, QFont::Bold))
    , m_model(new QStringListModel(this))
    , m_list(new CardListView) {
    setObjectName(QStringLiteral("paymentCompanyList"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 6, 12, 6);
    auto* sort = new IconButton(QIcon(QStringLiteral(":/images/projectmanagement/filter-sort-icon.png")), 24,
                                QStringLiteral("Sort"));
    sort->setObjectName(QStringLiteral("statusButton"));
    connect(sort, &IconButton::clicked, this, &PaymentCompanyList::openStatusDialog);
    header->addWidget(sort);
    auto* names = new QVBoxLayout;
    m_vendorText->setObjectName(QStringLiteral("vendorName"));
    nameAfter(m_vendorText->fullText(), NameFrom::Heading);
    m_asOnText->setObjectName(QStringLiteral("asOnText"));
    names->addWidget(m_vendorText);
    names->addWidget(m_asOnText);
    header->addLayout(names, 1);
    auto* calendar = new IconButton(Glyph::icon(Glyph::Kind::Calendar, Qt::black, 24), 24, QStringLiteral("Calendar"));
    calendar->setObjectName(QStringLiteral("calendarButton"));
    connect(calendar, &IconButton::clicked, this, &PaymentCompanyList::pickTillDate);
    header->addWidget(calendar);
    column->addLayout(header);
    column->addWidget(divider());

    auto* grade = new TapCard;
    grade->setObjectName(QStringLiteral("gradeChooser"));
    grade->setRadius(0);
    auto* gradeRow = new QHBoxLayout(grade);
    gradeRow->setContentsMargins(16, 8, 16, 8);
    m_gradeText->setObjectName(QStringLiteral("gradeText"));
    gradeRow->addWidget(m_gradeText, 1);
    auto* drop = new QLabel;
    drop->setPixmap(Glyph::pixmap(Glyph::Kind::DropDown, Qt::black, 20));
    gradeRow->addWidget(drop);
    connect(grade, &TapCard::tapped, this, &PaymentCompanyList::openGradeDialog);
    column->addWidget(grade);
    column->addWidget(divider());

    auto* pricesTitle = new AppText(QStringLiteral("Last Price Per"), 15, Qt::black, Qt::AlignLeft);
    pricesTitle->setContentsMargins(16, 6, 16, 2);
    column->addWidget(pricesTitle);
    auto* strip = new QScrollArea;
    strip->setObjectName(QStringLiteral("priceStrip"));
    strip->setFrameShape(QFrame::NoFrame);
    strip->setWidgetResizable(true);
    // The strip scrolls sideways only: its height is fixed to one line of prices, and a vertical
    // bar would take width from it.
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip->setFixedHeight(44);
    auto* prices = new QWidget;
    m_priceRow = new QHBoxLayout(prices);
    m_priceRow->setContentsMargins(16, 0, 16, 0);
    m_priceRow->setSpacing(24);
    // The stretch keeps the prices to the left. It stays at the end of the row when redraw()
    // replaces them.
    m_priceRow->addStretch(1);
    strip->setWidget(prices);
    column->addWidget(strip);
    column->addWidget(divider());

    m_list->setObjectName(QStringLiteral("historyList"));
    m_list->setAccessibleName(QStringLiteral("Account rows"));
    // The view asks by index, and buildRow() looks the row up in m_shown, so the model has to be
    // refilled whenever m_shown changes.
    m_list->setFactory([this](int row, QWidget* parent) { return buildRow(row, parent); });
    m_list->setModel(m_model);
    column->addWidget(m_list, 1);
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, [this] { wsPaymentHistoryDuelist(m_tillDate); });

    // The totals stand from the start, at "0" until the first reply.
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("totalsBar"));
    auto* barColumn = new QVBoxLayout(bar);
    barColumn->setContentsMargins(0, 0, 0, 0);
    barColumn->setSpacing(0);
    barColumn->addWidget(divider());
    auto* cells = new QHBoxLayout;
    cells->setContentsMargins(0, 6, 0, 6);
    cells->setSpacing(0);
    // The order of these columns is the order of m_totals, and redraw() fills them by position. A
    // column added or moved here has to be added or moved there as well.
    const struct {
        QString label;
        QColor ink;
    } columns[] = {{QStringLiteral("Total Invoice"), Qt::black},
                   {QStringLiteral("Total Paid"), kGreen},
                   {QStringLiteral("Balance"), Qt::black},
                   {QStringLiteral("Overdue"), Qt::red}};
    for (const auto& c : columns) {
        // m_totals is still empty at the first cell, so the dividing lines come between cells and
        // not before the first: four cells get three lines.
        if (!m_totals.isEmpty()) {
            auto* line = new QFrame;
            line->setFrameShape(QFrame::VLine);
            line->setStyleSheet(QStringLiteral("color: #ccc;"));
            cells->addWidget(line);
        }
        // The label itself picks the cell that can be tapped, so a change of the wording in the
        // table has to be made here too.
        const bool paid = c.label == u"Total Paid";
        QWidget* cell = paid ? new TapCard : new QWidget;
        cell->setObjectName(paid ? QStringLiteral("totalPaidCell") : QStringLiteral("totalCell"));
        auto* cellColumn = new QVBoxLayout(cell);
        cellColumn->setContentsMargins(4, 2, 4, 2);
        cellColumn->setSpacing(2);
        cellColumn->addWidget(new AppText(c.label, 13, c.ink, Qt::AlignCenter));
        auto* value =
            new AppText(AccountRules::totalText(QStringLiteral("0")), 14, c.ink, Qt::AlignCenter, QFont::Bold);
        value->setObjectName(QStringLiteral("totalValue"));
        cellColumn->addWidget(value);
        m_totals << value;
        // The cast succeeds just for the cell made as a TapCard; the plain cells skip the tap
        // handling.
        if (auto* tap = qobject_cast<TapCard*>(cell)) {
            tap->setRadius(0);
            tap->setAccessibleName(c.label);
            connect(tap, &TapCard::tapped, this, &PaymentCompanyList::openPaidEntries);
        }
        cells->addWidget(cell, 1);
    }
    barColumn->addLayout(cells);
    // The bar joins the screen's own layout and not the state stack, so the totals stay in view
    // while the stack shows loading or a failure.
    if (auto* outer = qobject_cast<QVBoxLayout*>(layout()))
        outer->addWidget(bar);
    // Puts the date and the starting texts in place before any reply.
    redraw();
}

void PaymentCompanyList::initState() {
    wsPaymentHistoryDuelist(m_tillDate);
}

// Asks for the history up to `till`, which is a parameter and not yet m_tillDate. Only the day is
// sent, without the time: 5 March 2024 goes out as "2024-03-05".
void PaymentCompanyList::wsPaymentHistoryDuelist(const QDateTime& till) {
    const Preferences& prefs = services().preferences;
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), m_scope.towarId},
                        {QStringLiteral("vender_id"), m_venderId},
                        {QStringLiteral("till_date"), till.date().toString(QStringLiteral("yyyy-MM-dd"))},
                        {QStringLiteral("user_type"), prefs.stringOr(PrefKey::userType)}};
    // A later date's reply keeps the rows shown until it lands; only the newest ask counts.
    Api::fetch<ResponseGetPaymentDetailsByVendor>(
        QStringLiteral("vender-payment-history"), fields, this, m_latest,
        [this, till](ResponseGetPaymentDetailsByVendor&& r) {
            // The date is taken over together with its rows, so that the heading does not name a
            // day whose rows have not arrived. After a failed request the earlier date stands.
            m_tillDate = till;
            apply(std::move(r));
        },
        m_frame.stack()->failure());
}

// Stores the whole reply first, then filters and redraws, and shows the content last, so the page
// does not appear with old texts.
void PaymentCompanyList::apply(ResponseGetPaymentDetailsByVendor&& r) {
    m_loaded = true;
    m_all = std::move(r.payment_history);
    m_prices = std::move(r.vender_grade);
    // The service's grades follow a fixed "All Grades" entry with the id "0", which gives the user
    // a way back from a single grade. The list is built afresh, so the entry is not doubled by a
    // second reply.
    m_grades = {get_payment_details_by_vendor::SearchDatum{QStringLiteral("All Grades"), QStringLiteral("0")}};
    m_grades << r.search_data;
    m_totalInvoice = r.total_invoice;
    m_totalPayment = r.total_payment;
    m_totalBalance = r.total_balance;
    m_totalOverdue = r.total_overdue;
    // The filter in force is run over the new rows, so picking another date keeps the chosen grade
    // or status.
    applyFilter();
    redraw();
    m_frame.stack()->showContent();
}

// Derives m_shown from the complete m_all, not from the rows shown before. One filter is in force
// at a time: a status chosen after a grade searches the rows of all grades again.
void PaymentCompanyList::applyFilter() {
    switch (m_lastFilter) {
    case Filter::None:
        m_shown = m_all;
        break;
    case Filter::Preset:
        // The preset becomes the chosen grade, so the grade dialog marks it. Its name is looked up
        // in the rows, with the present name handed along, because the opener passes just an id.
        // An absent id counts as empty.
        m_gradeChosenId = m_gradeId.value_or(QString());
        m_gradeChosenName = PaymentCompanyRules::presetGradeName(m_all, m_gradeChosenId, m_gradeChosenName);
        m_shown = PaymentCompanyRules::byGrade(m_all, m_gradeChosenId, false);
        break;
    case Filter::Grade:
        m_shown = PaymentCompanyRules::byGrade(m_all, m_gradeChosenId);
        break;
    case Filter::Status:
        m_shown = PaymentCompanyRules::byStatus(m_all, m_statusChosen);
        break;
    }
}

// Makes the grade the filter in force, in place of a status or the preset. The rows are filtered
// on the spot, without a request.
void PaymentCompanyList::chooseGrade(const QString& id, const QString& name) {
    m_gradeChosenId = id;
    m_gradeChosenName = name;
    m_lastFilter = Filter::Grade;
    applyFilter();
    redraw();
}

// Takes the status word as statuses() spells it and not the capitalized caption, since byStatus()
// gets it unchanged.
void PaymentCompanyList::chooseStatus(const QString& status) {
    m_statusChosen = status;
    m_lastFilter = Filter::Status;
    applyFilter();
    redraw();
}

// Brings the widgets into line with the members; it neither fetches nor filters, so applyFilter()
// has to run first when the filter or the rows have changed.
void PaymentCompanyList::redraw() {
    m_asOnText->setFullText(QStringLiteral("as on ") + m_tillDate.toString(QStringLiteral("dd MMM yyyy")));
    m_gradeText->setFullText(capitalized(m_gradeChosenName));
    // The parent of the text is the card that opens the grade dialog. Its accessible name follows
    // the chosen grade, so a screen reader hears the present choice.
    if (QWidget* chooser = m_gradeText->parentWidget())
        chooser->setAccessibleName(m_gradeText->fullText());
    // The old prices are cleared and the new ones go in from index 0 upwards, ahead of the closing
    // stretch and in the order of the reply.
    clearLayout(m_priceRow, 0, 1);
    int at = 0;
    for (const auto& p : m_prices) {
        auto* item = new QWidget;
        item->setObjectName(QStringLiteral("gradePrice"));
        auto* row = new QHBoxLayout(item);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        row->addWidget(new AppText(p.grade_type_name.value_or(QStringLiteral("--")) + QStringLiteral(" - "), 15,
                                   Qt::black, Qt::AlignLeft | Qt::AlignVCenter, QFont::Bold));
        row->addWidget(new AppText(AccountRules::totalText(p.grade_price.value_or(QString())), 15, Qt::black,
                                   Qt::AlignLeft | Qt::AlignVCenter));
        m_priceRow->insertWidget(at++, item);
    }
    // The same order as the columns of the totals bar: invoice, paid, balance, overdue. The loop
    // below stops at the shorter of the two lists.
    const QString totals[] = {m_totalInvoice, m_totalPayment, m_totalBalance, m_totalOverdue};
    for (int i = 0; i < m_totals.size() && i < 4; ++i)
        m_totals.at(i)->setFullText(AccountRules::totalText(totals[i]));
    QStringList keys;
    keys.reserve(m_shown.size());
    // Read through a const view: the rows are shared with m_all, and a detach would copy every one of them.
    for (const Row& r : std::as_const(m_shown))
        keys << r.po_no.value_or(QString());
    // Two filters can yield equal keys for different rows, as an absent number gives an empty key.
    // Emptying the model first makes the old rows go before the new ones are set.
    m_model->setStringList({});
    m_model->setStringList(keys);
}

QWidget* PaymentCompanyList::buildRow(int index, QWidget* parent) {
    if (index < 0 || index >= m_shown.size())
        return nullptr;
    // A copy, because the handlers of the card may run after m_shown has been replaced by another
    // filter or reply.
    const Row r = m_shown.at(index);
    const Kind kind = PaymentCompanyRules::kindOf(r);
    // A tap opens the order's preview on order rows alone; other kinds get an empty function and
    // so no action.
    QWidget* card = listCard(parent, this,
                             kind == Kind::Order ? std::function<void()>([this, r] {
                                 navigator()->push(new PoPreviewHtml(m_scope, r.order_id, r.po_no.value_or(QString())));
                             })
                                                 : std::function<void()>());
    card->setObjectName(QStringLiteral("historyRow"));
    // An absent number reads "--" on the card, whereas the model key and the preview get an empty
    // text for it.
    const QString number = r.po_no.value_or(QStringLiteral("--"));
    card->setAccessibleName((kind == Kind::Payment ? QStringLiteral("Transaction No. ") : QStringLiteral("P.O. No. ")) +
                            number);
    auto* outer = new QHBoxLayout(card);
    outer->setContentsMargins(16, 8, 8, 0);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    const bool orderBold = kind != Kind::Order; // an order row makes only its number, amount and status bold

    // Adds one labelled line to the column. A trailing widget goes to its right end, through a
    // cast that relies on labelLine() using a QHBoxLayout.
    auto line = [column](const QString& label, const QList<QWidget*>& value, QWidget* trailing = nullptr) {
        QWidget* w = labelLine(label, value);
        if (trailing)
            static_cast<QHBoxLayout*>(w->layout())->addWidget(trailing);
        column->addWidget(w);
    };
    auto text = [](const QString& value, bool bold, const QColor& ink = Qt::black) {
        return static_cast<QWidget*>(valueText(value, bold, ink));
    };
    const QString amountMoney = AccountRules::totalText(r.amount);
    QWidget* amount = nullptr;
    // An order's amount is black when due_type is "0" and red for other values. The other kinds
    // carry a "- " in front, in green for a payment and in red for the rest.
    if (kind == Kind::Order) {
        amount = text(amountMoney, true, r.due_type == u"0" ? QColor(Qt::black) : QColor(Qt::red));
    } else {
        amount = text(QStringLiteral("- ") + amountMoney, true, kind == Kind::Payment ? kGreen : QColor(Qt::red));
    }
    amount->setObjectName(QStringLiteral("rowAmount"));
    auto button = [this](const QString& label, const QString& name, auto open) {
        QPushButton* b = cardButton(label, name);
        connect(b, &QPushButton::clicked, this, open);
        return b;
    };

    // Payments have their own set of lines; orders and the remaining kind share the second set,
    // which differs between them in boldness and in the amount.
    if (kind == Kind::Payment) {
        line(QStringLiteral("Transaction No."), {text(number, true)});
        line(QStringLiteral("P.O. No."), {text(r.purchase_order_number, true)});
        line(QStringLiteral("Project Name"), {text(capitalized(r.project_name), true)}, amount);
        line(QStringLiteral("Invoice No."), {text(r.invoice_number, true)});
        line(QStringLiteral("Date"), {text(r.delivery_date, true)});
        line(QStringLiteral("Payment Type"), {text(r.payment_type, true)});
    } else {
        line(QStringLiteral("P.O. No."), {text(number, true)});
        line(QStringLiteral("Order Type"), {text(r.order_type_comma.value_or(QStringLiteral("--")), orderBold)});
        line(QStringLiteral("Project Name"), {text(capitalized(r.project_name), orderBold)}, amount);
        line(QStringLiteral("Requested by"), {text(r.raised_by, orderBold)});
        const QString orderId = r.order_id;
        // The lists behind the two buttons are opened by order id, with a copy of the scope whose
        // tower is cleared; m_scope itself keeps its tower for later requests.
        line(QStringLiteral("Delivery Date"), {text(r.delivery_date, orderBold)},
             button(QStringLiteral("VIEW INVOICE"), QStringLiteral("viewInvoiceButton"),
                    [this, orderId] { navigator()->push(new InvoiceList(withoutTower(m_scope), orderId)); }));
        line(QStringLiteral("Over Due Date"), {text(r.due_date, orderBold)});
        // "0" is the single value that reads "Open"; whatever else the service sends, an empty
        // text included, reads "Closed".
        const bool open = r.status == u"0";
        QWidget* status =
            text(open ? QStringLiteral("Open") : QStringLiteral("Closed"), true, open ? kGreen : QColor(Qt::red));
        status->setObjectName(QStringLiteral("rowStatus"));
        line(QStringLiteral("Status"), {status},
             button(QStringLiteral("VIEW CHALLAN"), QStringLiteral("viewChallanButton"),
                    [this, orderId] { navigator()->push(new ViewChallanList(withoutTower(m_scope), orderId)); }));
    }
    column->addSpacing(6);
    column->addWidget(divider());
    outer->addLayout(column, 1);
    outer->addWidget(arrow(), 0, Qt::AlignVCenter);
    nameControlsAfterRow(card, card->accessibleName());
    return card;
}

// Offers the grades of the last reply and marks the chosen one by id, not by name. An absent id is
// compared as an empty text.
void PaymentCompanyList::openGradeDialog() {
    QList<ChoiceDialog::Choice> choices;
    for (const auto& g : m_grades)
        choices << ChoiceDialog::Choice{capitalized(g.grade_name.value_or(QString())),
                                        g.grade_id.value_or(QString()) == m_gradeChosenId};
    // The handler gets its own copy of the grades: a reply that lands while the dialog is open
    // replaces m_grades, and the row number would then point at another grade.
    const auto grades = m_grades;
    openChoices(
        this, QStringLiteral("SORT BY GRADE TYPE"), QStringLiteral("gradeDialog"), choices, [this, grades](int row) {
            if (row < 0 || row >= grades.size())
                return;
            chooseGrade(grades.at(row).grade_id.value_or(QString()), grades.at(row).grade_name.value_or(QString()));
        });
}

void PaymentCompanyList::openStatusDialog() {
    QList<ChoiceDialog::Choice> choices;
    // The captions are capitalized, but the comparison and the later choice use the plain word, so
    // both depend on the order of statuses() and not on the caption.
    for (const QString& s : PaymentCompanyRules::statuses())
        choices << ChoiceDialog::Choice{capitalized(s), s == m_statusChosen};
    openChoices(this, QStringLiteral("SORT BY STATUS"), QStringLiteral("statusDialog"), choices, [this](int row) {
        const QStringList& words = PaymentCompanyRules::statuses();
        if (row >= 0 && row < words.size())
            chooseStatus(words.at(row));
    });
}

// The picker starts on today and not on the date in force. In 2024 it would be given 1 January
// 2004 and 1 January 2044 as its limits. The picked day is joined with the present time of
// m_tillDate and goes straight into a new request.
void PaymentCompanyList::pickTillDate() {
    const QDate today = QDate::currentDate();
    DatePickerDialog::open(this, today, QDate(today.year() - 20, 1, 1), QDate(today.year() + 20, 1, 1),
                           [this](const QDate& day) { wsPaymentHistoryDuelist(QDateTime(day, m_tillDate.time())); });
}

// A tap before the first reply does nothing, as there are no entries or total to hand over. The
// entries are taken from the rows shown, so the filter in force narrows them, while the total is
// the service's figure as received.
void PaymentCompanyList::openPaidEntries() {
    if (!m_loaded)
        return;
    navigator()->push(new PoInvoiceTotalPaidList(m_venderName, m_scope.towarId, m_scope.projectName,
                                                 PaymentCompanyRules::paidEntries(m_shown), m_totalPayment));
}
