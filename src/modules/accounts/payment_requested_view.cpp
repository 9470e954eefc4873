/*
 * Shows the payment requests of one state as cards and sends the user's decisions on them to the
 * service. Fetches take the status word and the search field's text; the reply goes through
 * setRows() into m_rows and the model, from which the view has buildRow() make the cards. A card
 * of the "Requested" list opens the approval dialog, while one of the other list has a "Hold"
 * button with a confirmation. Both ways meet in submitApprovePayment(), then in showResult(), and
 * closing that alert fetches the list again.
 */
#include "modules/accounts/payment_requested_view.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>
#include <memory>

#include "core/records/message_success.h"
#include "core/rules/search_rules.h"
#include "modules/accounts/account_look.h"
#include "modules/accounts/account_rules.h"
#include "modules/accounts/choice_dialog.h"
#include "modules/accounts/document_tiles.h"
#include "modules/accounts/payment_requested_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/loading_box.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/approval_list.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/row_controls.h"
#include "ui/widgets/search_delay.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tap_card.h"

using namespace AccountLook;
namespace Rules = PaymentRequestedRules;

namespace {
const QString kPaymentSearchHint = QStringLiteral("Search by PO.No or Vendor Name");

// A coloured button of the approval dialog.
void paint(QPushButton* button, const QString& fill, const QString& ink, int width, int height) {
    // The fixed size keeps the button's box the same when the focus border appears. "border: none"
    // takes the native frame away, so the :focus rule draws one that shows where the keyboard is.
    button->setFixedSize(width, height);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; "
                                         "font-weight: bold; } QPushButton:focus { border: 2px solid #555; }")
                              .arg(fill, ink));
    Theme::declareTextColor(button, QColor(ink));
}
} // namespace

// Nothing is requested here. m_requested is settled once from the status word and decides what the
// cards offer: approval by a tap, or the "Hold" button.
PaymentRequestedView::PaymentRequestedView(const ProjectScope& scope, const QString& statusWord, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_word(statusWord)
    , m_requested(statusWord == u"Requested")
    , m_frame(this, scope.projectName.toUpper() + Rules::titleSuffix(statusWord))
    , m_model(new QStringListModel(this))
    , m_view(new CardListView) {
    setObjectName(QStringLiteral("paymentRequestedView"));
    m_frame.bar()->addIconAction(QStringLiteral("filterButton"),
                                 QIcon(QStringLiteral(":/images/projectmanagement/filter-sort-icon-white.png")), 20,
                                 QStringLiteral("Sort"), [this] { selectFilterModal(); });

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* searchField = new SearchField(kPaymentSearchHint);
    m_searchEdit = searchField;
    column->addWidget(SearchField::band(searchField, 16, 6));
    connect(new SearchDelay(m_searchEdit, SearchDelay::Mode::Rested), &SearchDelay::textReady, this,
            [this](const QString& typed) {
                // Without a value from searchFor() no request goes out. An optional that holds an
                // empty text still counts as a value, so emptying the field can reach search() and
                // bring back the unfiltered list.
                if (const std::optional<QString> text = SearchRules::searchFor(typed))
                    search(*text);
            });

    m_view->setObjectName(QStringLiteral("paymentList"));
    m_view->setAccessibleName(QStringLiteral("Payments"));
    m_view->setSpacing(4);
    // The factory gets an index and no data: the card's content is read from m_rows, which
    // therefore has to match the model row for row.
    m_view->setFactory([this](int row, QWidget* parent) { return buildRow(row, parent); });
    m_view->setModel(m_model);
    column->addWidget(m_view, 1);
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &PaymentRequestedView::fetchProjectPaymentRequest);
}

void PaymentRequestedView::initState() {
    fetchProjectPaymentRequest();
}

void PaymentRequestedView::fetchProjectPaymentRequest() {
    Fields fields = scopeFields(m_scope);
    // The text as typed: the service gets its blanks too.
    fields << qMakePair(QStringLiteral("payment_status"), Rules::paymentStatusFor(m_word))
           << qMakePair(QStringLiteral("search_data"), m_searchEdit->text());
    // The loading state takes the place of the whole content, the search field included. After the
    // first reply it is left out, so that a search does not pull the field away from someone who
    // is typing.
    if (!m_loaded)
        m_frame.stack()->showLoading();
    // All fetches of this list share m_latest, because searches can overlap: with a request for
    // "ste" still under way when "steel" is sent, the newer one is the one that counts.
    Api::fetch<ResponseGetPaymentDetailsStatus>(
        QStringLiteral("payment-details-by-status"), fields, this, m_latest,
        [this](ResponseGetPaymentDetailsStatus&& r) {
            m_loaded = true;
            // A new reply stands in the service's order, whatever the sort choice.
            setRows(std::move(r.po_wo_payment));
            m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

// m_rows is replaced before the model, since the change of the model can make the view ask
// buildRow() for cards at once, and those must come from the new rows. The names merely give the
// model its row count and keys.
void PaymentRequestedView::setRows(QList<Payment> rows) {
    m_rows = std::move(rows);
    QStringList names;
    for (const Payment& p : m_rows)
        names << p.vender_name;
    m_model->setStringList(names);
}

// `text` is used just to tell whether the field was emptied, in which case the field gives up the
// focus. The request reads the field itself again.
void PaymentRequestedView::search(const QString& text) {
    if (text.isEmpty())
        m_searchEdit->clearFocus();
    fetchProjectPaymentRequest();
}

void PaymentRequestedView::selectFilterModal() {
    const QList<ChoiceDialog::Choice> choices{{QStringLiteral("Latest"), !m_byCompany},
                                              {QStringLiteral("Company A-Z"), m_byCompany}};
    // The handler is written before the dialog exists, so both share a holder that the assignment
    // fills afterwards. The QPointer in it does not own the dialog, so the handler keeps nothing
    // alive, and it turns null once the dialog is deleted.
    auto dialog = std::make_shared<QPointer<ChoiceDialog>>();
    *dialog = new ChoiceDialog(QStringLiteral("FILTER"), QStringLiteral("OKAY"), choices, [this, dialog](int row) {
        // "Latest" leaves the rows as they stand until the next reply.
        m_byCompany = row == 1;
        // Row 1 sorts the rows already loaded, without a request. The flag is kept so that the
        // dialog marks the current choice when it is opened again.
        if (m_byCompany)
            setRows(Rules::sortedByCompany(m_rows));
        if (*dialog)
            (*dialog)->closeDialog();
    });
    (*dialog)->setObjectName(QStringLiteral("sortDialog"));
    (*dialog)->setListSize({200, 144});
    navigator()->pushDialog(*dialog);
}

// Sends one decision. With a `confirmation` it stays open until the service agrees, and remains
// open after a failure; without one, the caller has already closed its dialog.
void PaymentRequestedView::submitApprovePayment(const QString& paymentVenderId, const QString& paymentStatus,
                                                PlainDialog* confirmation, QAbstractButton* yes) {
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("payment_vender_id"), paymentVenderId},
                        {QStringLiteral("payment_status"), paymentStatus}};
    // The path is chosen by the confirmation and not by the status: HOLD in the approval dialog
    // also sends "3", but without a confirmation, and so runs under the "Loading" box like the
    // other two decisions.
    const bool hold = confirmation != nullptr;
    Api::ActOptions options;
    options.button = yes;
    // The hold keeps its confirmation open with "Yes" disabled; the approval shows the "Loading" box.
    options.busySign = hold ? [](QWidget*) { return std::function<void()>(); } : LoadingBox::sign();
    // The answer comes later, when the view or the confirmation may be gone. Both are held through
    // QPointer and tested before use; a plain pointer would dangle.
    QPointer<PaymentRequestedView> self(this);
    QPointer<PlainDialog> guard(confirmation);
    options.onProblem = [self, hold](const Api::Problem& p) {
        if (!self)
            return;
        // On the hold path the list is fetched again after a failure too, so that it shows the
        // state the service holds. The other path leaves the list as it stands and shows the
        // message alone.
        if (hold)
            self->fetchProjectPaymentRequest();
        showMessageAlert(self, Api::problemText(p));
    };
    Api::act<Api::NoPayload>(
        this, QStringLiteral("payment-change-status"), fields,
        [self, guard, hold, paymentStatus](Api::NoPayload&&) {
            if (!self)
                return;
            if (hold)
                self->fetchProjectPaymentRequest();
            // The confirmation closes before the result alert is pushed, so the alert does not end
            // up on top of a question that has been answered.
            if (guard)
                guard->closeDialog();
            self->showResult(paymentStatus);
        },
        std::move(options));
}

void PaymentRequestedView::showResult(const QString& paymentStatus) {
    auto* alert = new PlainDialog(Rules::changeMessage(paymentStatus));
    alert->setObjectName(QStringLiteral("resultAlert"));
    QPointer<PlainDialog> guard(alert);
    QPushButton* close = alert->addButton(QStringLiteral("CLOSE"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    close->setFixedWidth(100);
    // Focus given to the alert passes on to CLOSE, so it can be dismissed from the keyboard.
    alert->setFocusProxy(close);
    // However the alert goes, the list is fetched again to show the change.
    navigator()->pushDialog(alert, [self = QPointer<PaymentRequestedView>(this)](const QVariant&) {
        if (self)
            self->fetchProjectPaymentRequest();
    });
}

// Offers the three decisions on a requested payment. A button closes the dialog before it submits,
// so one dialog cannot send two decisions; the cancel icon closes it without sending anything.
void PaymentRequestedView::openApproval(const Payment& payment) {
    auto* dialog =
        new PlainDialog(QString(), PlainDialog::Options{.closesOnOutsideTap = false, .buttonsEdgeToEdge = true});
    dialog->setObjectName(QStringLiteral("approvalDialog"));
    QPointer<PlainDialog> guard(dialog);
    auto* content = new QWidget;
    content->setFixedWidth(390);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 0, 16, 0);
    auto* header = new QHBoxLayout;
    header->addWidget(new AppText(QStringLiteral("Approve Payment"), 17, Qt::black, Qt::AlignLeft, QFont::Bold), 1);
    auto* cancel = new IconButton(Glyph::icon(Glyph::Kind::Close, Qt::black, 22), 22, QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel, &IconButton::clicked, dialog, [guard] {
        if (guard)
            guard->closeDialog();
    });
    header->addWidget(cancel);
    column->addLayout(header);
    column->addWidget(divider());
    auto* paying = new AppText(Rules::payingText(payment), 16, Qt::black, Qt::AlignHCenter);
    paying->setObjectName(QStringLiteral("payingText"));
    paying->setWordWrap(true);
    column->addWidget(paying);
    column->addWidget(new AppText(QStringLiteral("(This cannot be undone)"), 14, Qt::black, Qt::AlignHCenter));
    column->addStretch(1); // the buttons at the bottom of the box
    dialog->setContent(content);
    dialog->setMinimumCardSize({390, 280});
    struct Choice {
        const char* text;
        const char* status;
        const char* fill;
        const char* ink;
    };
    // The codes must agree with changeMessage(): "1" reads as approved and "3" as on hold, while
    // "2" gets the declined text because it is neither of these.
    const Choice choices[] = {
        {"DECLINE", "2", "#D32F2F", "white"}, {"HOLD", "3", "#FBC02D", "black"}, {"APPROVE", "1", "#43A047", "white"}};
    // The handlers keep the id and not `payment`, a reference to data of the card, which may be
    // gone once the list is rebuilt.
    const QString id = payment.payment_vender_id;
    for (const Choice& c : choices) {
        const QString status = QString::fromLatin1(c.status);
        QPushButton* b = dialog->addButton(QString::fromLatin1(c.text), [this, guard, id, status] {
            if (guard)
                guard->closeDialog();
            submitApprovePayment(id, status);
        });
        paint(b, QString::fromLatin1(c.fill), QString::fromLatin1(c.ink), 130, 40);
    }
    // The focus starts on the cancel icon and not on one of the decisions.
    dialog->setFocusProxy(cancel);
    navigator()->pushDialog(dialog);
}

// Asks before an approved payment is put on hold. "No" merely closes the dialog; "Yes" hands it to
// submitApprovePayment(), which closes it after a success.
void PaymentRequestedView::openHold(const Payment& payment) {
    auto* dialog = new PlainDialog(QStringLiteral("Are you sure you want to hold this payment?."),
                                   PlainDialog::Options{.buttonWidth = 150});
    dialog->setObjectName(QStringLiteral("holdDialog"));
    QPointer<PlainDialog> guard(dialog);
    QPushButton* no = dialog->addButton(QStringLiteral("No"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    const QString id = payment.payment_vender_id;
    // The handler of "Yes" needs the button that addButton() has yet to return, so it reads it
    // from a shared holder filled by the assignment. By the time of a click the holder is set.
    auto yes = std::make_shared<QPointer<QPushButton>>();
    *yes = dialog->addButton(QStringLiteral("Yes"), [this, guard, id, yes] {
        if (guard)
            submitApprovePayment(id, QStringLiteral("3"), guard, *yes);
    });
    dialog->setFocusProxy(no);
    navigator()->pushDialog(dialog);
}

// Builds the card for one model row. An index outside m_rows yields no card.
QWidget* PaymentRequestedView::buildRow(int row, QWidget* parent) {
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    // The handlers below take their own copy of the payment, since setRows() may replace m_rows
    // while a card or its dialog is still in use.
    const Payment p = m_rows.at(row);
    QWidget* card = listCard(
        parent, this, m_requested ? std::function<void()>([this, p] { openApproval(p); }) : std::function<void()>());
    card->setObjectName(QStringLiteral("paymentCard"));
    card->setAccessibleName(
        TextFilter::shown(QStringLiteral("Invoice No. ") + p.invoice_no + QStringLiteral(", ") + p.vender_name, false));
    auto* outer = new QHBoxLayout(card);
    outer->setContentsMargins(16, 8, 12, 0);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(labelLine(QStringLiteral("WO. No."), p.po_no));
    column->addWidget(labelLine(QStringLiteral("Invoice No."), p.invoice_no));
    column->addWidget(labelLine(Rules::partyLabel(p.po_wo_flag), p.vender_name));
    column->addWidget(labelLine(QStringLiteral("Project"), p.request_by));

    AppText* amount = valueText(Rules::amountText(p.amount_request), true);
    amount->setObjectName(QStringLiteral("requestedAmount"));
    QWidget* amountLine = labelLine(QStringLiteral("Payment Requested"), {amount});
    // The cast is unchecked and relies on labelLine() laying out its row with a QHBoxLayout; the
    // mark or the button is then appended at the right end of the line.
    auto* amountRow = static_cast<QHBoxLayout*>(amountLine->layout());
    // Three cases: a requested payment with hold_status "1" gets the mark, a requested one without
    // it gets nothing, and a payment of the other list gets the button.
    if (m_requested && p.hold_status == u"1") {
        // Yellow on the white row would not read: the mark takes the ink that does, as text on a fill does.
        auto* onHold =
            new AppText(QStringLiteral("On Hold"), 14, Theme::readableOn(Qt::white, QColor(0xFD, 0xD8, 0x35)),
                        Qt::AlignCenter, QFont::Bold);
        onHold->setObjectName(QStringLiteral("onHoldMark"));
        onHold->setFixedSize(90, 30);
        amountRow->addWidget(onHold);
    } else if (!m_requested) {
        auto* hold = new QPushButton(QStringLiteral("Hold"));
        hold->setObjectName(QStringLiteral("holdButton"));
        // With autoDefault set, Enter presses the focused button as Space does, outside a QDialog
        // too.
        hold->setAutoDefault(true);
        paint(hold, QStringLiteral("#FDD835"), QStringLiteral("black"), 90, 30);
        connect(hold, &QPushButton::clicked, this, [this, p] { openHold(p); });
        amountRow->addWidget(hold);
    }
    column->addWidget(amountLine);

    QWidget* requestedOn = labelLine(QStringLiteral("Requested On"), p.invoice_payment_created_at);
    // Without an invoice file there is nothing to open, so the line stands without its button.
    if (!p.po_invoice_image.isEmpty()) {
        QPushButton* invoice = cardButton(QStringLiteral("VIEW INVOICE"), QStringLiteral("viewInvoiceButton"));
        const QString file = p.po_invoice_image;
        connect(invoice, &QPushButton::clicked, this,
                [this, file] { DocumentTiles::openMedia(this, QStringLiteral("images/invoice"), file); });
        static_cast<QHBoxLayout*>(requestedOn->layout())->addWidget(invoice);
    }
    column->addWidget(requestedOn);
    // "--" is the service's text for no approver, and the line is then left out. An empty text is
    // not treated this way and keeps its line.
    if (p.approved_by != u"--") {
        QWidget* approved = labelLine(QStringLiteral("Approved By"), p.approved_by);
        approved->setObjectName(QStringLiteral("approvedByLine"));
        column->addWidget(approved);
    }
    column->addWidget(labelLine(QStringLiteral("Advance Adjusted"), p.advance_amount));
    column->addSpacing(6);
    column->addWidget(divider());
    outer->addLayout(column, 1);
    outer->addWidget(arrow(), 0, Qt::AlignVCenter);
    nameControlsAfterRow(card, card->accessibleName());
    return card;
}
