/*
 * Loads the invoices of one work order and lists them as cards that open their document when
 * tapped. initState() and the retry both go through wsworkorderinvoicelist(), which moves the
 * frame's stack from loading to content, empty or failed. For a reply with rows, redraw() builds
 * the list, whose factory makes a card for a row on request. The factory keeps its own copy of the
 * rows, so the reply need not live on.
 */
#include "ui/views/mycontracts/woinvoicelist/wo_invoice_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringListModel>
#include <QVBoxLayout>

#include "ui/navigation/navigator.h"
#include "ui/shared/api.h"
#include "ui/shared/app_text.h"
#include "ui/shared/pictures.h"
#include "ui/views/mycontracts/contracts_widgets.h"
#include "ui/widgets/card_list_view.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/tap_card.h"
#include "utils/service_config.h"

using get_wo_invoice_list::InvoiceDatum;

WoInvoiceList::WoInvoiceList(const ProjectScope& scope, const QString& workOrderId, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_workOrderId(workOrderId)
    , m_frame(this, scope.projectName.toUpper() + QStringLiteral(" - INVOICE"))
    , m_content(new QWidget) {
    setObjectName(QStringLiteral("woInvoiceList"));
    // redraw() adds the list to this layout, so it has to exist before the first reply arrives.
    new QVBoxLayout(m_content);
    m_content->layout()->setContentsMargins(0, 0, 0, 0);
    m_frame.stack()->setContent(m_content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &WoInvoiceList::wsworkorderinvoicelist);
}

void WoInvoiceList::initState() {
    wsworkorderinvoicelist();
}

// Without a user id nothing is sent and the stack keeps its state. The request carries the fields
// of the scope plus the work order id, which narrows the reply to this order's invoices.
void WoInvoiceList::wsworkorderinvoicelist() {
    if (userId().isEmpty())
        return;
    m_frame.stack()->showLoading();
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("work_order_id"), m_workOrderId);
    Api::fetch<ResponseGetWoInvoiceList>(
        QStringLiteral("wo-invoice-list"), fields, this,
        [this](ResponseGetWoInvoiceList&& r) {
            // A reply without rows ends here, so redraw() gets at least one invoice. Neither this
            // path nor a failure adds a list, so a retry starts with a bare content widget.
            if (r.invoice_data.isEmpty())
                return m_frame.stack()->showEmpty();
            redraw(r.invoice_data);
        },
        [this](const Api::Problem&) { m_frame.stack()->showFailed(); });
}

void WoInvoiceList::redraw(const QList<InvoiceDatum>& rows) {
    auto* list = new CardListView;
    list->setObjectName(QStringLiteral("invoiceList"));
    list->setAccessibleName(QStringLiteral("Invoices"));
    // The model is a child of the list and is deleted with it. It gives the list its row count,
    // one string per invoice, with an empty string for a missing number so that row i still
    // matches rows[i].
    auto* model = new QStringListModel(list);
    QStringList numbers;
    for (const InvoiceDatum& d : rows)
        numbers << d.invoice_no.value_or(QString());
    model->setStringList(numbers);
    NetworkHandler* network = &services().network;
    // rows is captured by value because the reply is gone by the time cards are made. The network
    // handler is captured as a pointer and has to outlive the list.
    list->setFactory([rows, network](int row, QWidget* parent) -> QWidget* {
        if (row < 0 || row >= rows.size())
            return nullptr;
        const InvoiceDatum& d = rows.at(row);
        const QString image = d.invoice_image.value_or(QString());
        // Bundles the name, the address and the PDF test for the tap handler below, which keeps
        // its own copy.
        const ContractWidgets::Document document{image, ServiceConfig::mediaUrl(QStringLiteral("invoice"), image),
                                                 ContractRules::isPdfName(image)};
        auto* card = new TapCard(parent);
        card->setObjectName(QStringLiteral("invoiceEntry"));
        card->setAccessibleName(QStringLiteral("Invoice ") + d.invoice_no.value_or(QString()));
        auto* outer = new QVBoxLayout(card);
        outer->setContentsMargins(16, 8, 16, 0);
        auto* body = new QHBoxLayout;
        // Two separate tests are in use: mentionsPdf() picks the mark or the picture here, while
        // isPdfName() above goes into the document that is opened.
        if (ContractRules::mentionsPdf(image)) {
            auto* mark = new QLabel;
            mark->setObjectName(QStringLiteral("pdfMark"));
            // The mark and the picture have the same fixed size, so the text beside them starts at
            // the same place on each card.
            mark->setFixedSize(100, 100);
            mark->setPixmap(Pictures::asset(QStringLiteral(":/images/projectmanagement/pdf.png"), {100, 100}));
            body->addWidget(mark, 0, Qt::AlignTop);
        } else {
            auto* picture = new NetworkImage;
            picture->setObjectName(QStringLiteral("invoicePicture"));
            picture->setFixedSize(100, 100);
            picture->load(*network, document.url);
            body->addWidget(picture, 0, Qt::AlignTop);
        }
        auto* lines = new QVBoxLayout;
        using ContractWidgets::labelRow;
        using ContractWidgets::valueText;
        lines->addWidget(labelRow(QStringLiteral("Invoice No."),
                                  valueText(d.invoice_no.value_or(QString()), QStringLiteral("invoiceNo"))));
        lines->addWidget(labelRow(QStringLiteral("Total Amount"),
                                  valueText(ContractRules::moneyText(d.total_amount), QStringLiteral("invoiceTotal"))));
        lines->addWidget(labelRow(QStringLiteral("Total Paid"),
                                  valueText(ContractRules::moneyText(d.total_paid), QStringLiteral("invoicePaid"))));
        lines->addWidget(labelRow(QStringLiteral("Uploaded On"),
                                  valueText(d.invoice_date.value_or(QString()), QStringLiteral("uploadedOn"))));
        const ContractRules::InvoiceStatus status = ContractRules::invoiceStatus(d.status);
        // The rules name the colour as text. "green" and "red" become the contract colours, and
        // another name falls back to black.
        const QColor colour = status.colour == u"green" ? ContractWidgets::green
                              : status.colour == u"red" ? ContractWidgets::red
                                                        : QColor(Qt::black);
        AppText* statusText = valueText(status.text, QStringLiteral("invoiceStatus"), colour, QFont::Bold);
        // Changes only the pixel size on a copy of the label's font, so the bold weight set by
        // valueText() is kept.
        QFont font = statusText->font();
        font.setPixelSize(status.size);
        statusText->setFont(font);
        lines->addWidget(labelRow(QStringLiteral("Status"), statusText));
        body->addLayout(lines, 1);
        outer->addLayout(body);
        outer->addSpacing(8);
        outer->addWidget(ContractWidgets::divider());
        // The navigator is looked up at the tap and not when the card is built, because the card
        // needs its place in the window for that. With the card as context, the connection ends
        // when the card is destroyed.
        QObject::connect(card, &TapCard::tapped, card,
                         [card, document] { ContractWidgets::openDocument(Navigator::of(card), document); });
        return card;
    });
    // The model is set after the factory, so the factory is in place when the list first has rows
    // to show.
    list->setModel(model);
    m_content->layout()->addWidget(list);
    m_frame.stack()->showContent();
}
