/*
 * Lists the challans of one purchase order as cards with a file mark, date and remarks, and opens
 * a card's file on a tap. The start of the screen and each retry send the same request, and a good
 * reply goes to redraw, which builds the list and switches the stack to its content. The list
 * model supplies the number of rows, while the factory builds each card from its own copy of the
 * records, found by row number.
 */
#include "modules/accounts/paymentdue/view_challan_list.h"

#include <QHBoxLayout>
#include <QStringListModel>
#include <QVBoxLayout>

#include "core/service_config.h"
#include "ui/look/app_text.h"
#include "ui/navigation/api.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/tap_card.h"

using get_po_viewchallan::ChallanReportList;

ViewChallanList::ViewChallanList(const ProjectScope& scope, const QString& orderId, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_orderId(orderId)
    , m_frame(this, scope.projectName.toUpper() + QStringLiteral(" - VIEW CHALLAN"))
    , m_content(new QWidget) {
    setObjectName(QStringLiteral("viewChallanList"));
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    // The stack gets an empty holder now, because the list itself is built in redraw when the
    // records are in.
    m_frame.stack()->setContent(m_content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &ViewChallanList::wspochallanlist);
}

void ViewChallanList::initState() {
    wspochallanlist();
}

void ViewChallanList::wspochallanlist() {
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), QString()},
                        {QStringLiteral("order_id"), m_orderId}};
    Api::fetch<ResponseGetPoViewChallan>(
        QStringLiteral("get-po-challan"), fields, this,
        [this](ResponseGetPoViewChallan&& r) { redraw(r.challan_report_list); }, m_frame.stack()->failure());
}

void ViewChallanList::redraw(const QList<ChallanReportList>& rows) {
    auto* list = new CardListView;
    list->setObjectName(QStringLiteral("challanList"));
    list->setAccessibleName(QStringLiteral("Challans"));
    auto* model = new QStringListModel(list);
    // One name goes in for each record, an empty one where the file name is missing, so model row
    // n stays the row of record n. With three records and no name on the second, the model still
    // has three rows.
    QStringList names;
    for (const ChallanReportList& c : rows)
        names << c.po_challan_report.value_or(QString());
    model->setStringList(names);
    NetworkHandler* network = &services().network;
    // The records are captured by value because the factory runs after redraw has returned, when
    // the reply they came from may be gone.
    list->setFactory([rows, network](int row, QWidget* parent) -> QWidget* {
        if (row < 0 || row >= rows.size())
            return nullptr;
        const ChallanReportList& c = rows.at(row);
        const QString file = c.po_challan_report.value_or(QString());
        // One test of the name picks both the mark and the opener.
        const RecordParts::Document document{file,
                                             ServiceConfig::mediaUrl(QStringLiteral("images/chalan-report"), file),
                                             ContractRules::isPdfName(file)};
        auto* card = new TapCard(parent);
        card->setObjectName(QStringLiteral("challanEntry"));
        card->setRadius(0);
        const QString day = c.po_challan_cretated_at.toString(QStringLiteral("dd MMM yyyy"));
        card->setAccessibleName(QStringLiteral("Challan of ") + day);
        auto* outer = new QVBoxLayout(card);
        outer->setContentsMargins(16, 8, 16, 0);
        auto* body = new QHBoxLayout;
        body->addWidget(RecordParts::fileMark(document, document.pdf, network, QStringLiteral("challanPicture")), 0,
                        Qt::AlignTop);
        auto* lines = new QVBoxLayout;
        auto* head = new QHBoxLayout;
        head->addWidget(new AppText(QStringLiteral("Remarks"), 15, Qt::black, Qt::AlignLeft, QFont::Bold), 1);
        auto* date = new AppText(day, 14, Qt::black, Qt::AlignRight);
        date->setObjectName(QStringLiteral("challanDate"));
        head->addWidget(date);
        lines->addLayout(head);
        auto* remarks = new AppText(c.po_challan_remarks.value_or(QString()), 14, Qt::black, Qt::AlignLeft);
        remarks->setObjectName(QStringLiteral("challanRemarks"));
        remarks->setWordWrap(true);
        lines->addWidget(remarks);
        lines->addStretch(1);
        body->addLayout(lines, 1);
        outer->addLayout(body);
        outer->addSpacing(8);
        outer->addWidget(RecordParts::divider());
        // The document is copied into the handler, and the navigator is looked up from the card at
        // the time of the tap. With the card as context, the connection ends when the card is
        // destroyed.
        QObject::connect(card, &TapCard::tapped, card,
                         [card, document] { RecordParts::openDocument(Navigator::of(card), document); });
        return card;
    });
    list->setModel(model);
    // A reply without records takes the same path and shows a list with no rows.
    m_content->layout()->addWidget(list);
    m_frame.stack()->showContent();
}
