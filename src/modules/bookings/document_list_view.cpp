/*
 * Lists documents handed over at construction, tenant or buyer ones depending on the kind, as
 * cards that open their document when tapped. The constructor gathers one name per record and
 * prepares the list with a row factory, or shows a message when there are none. initState then
 * attaches the names as the model, and the factory builds rows through tenantRow or buyerRow. The
 * model and the records share row numbers, so both must keep the same order and length.
 */
#include "modules/bookings/document_list_view.h"

#include <QHBoxLayout>
#include <QStringListModel>
#include <QVBoxLayout>

#include "core/logging.h"
#include "modules/bookings/booking_list_look.h"
#include "modules/bookings/booking_list_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/tap_card.h"

namespace {

// The caller's heading counts only for the tenant kind. For the others it is ignored: "Demand"
// gives "DEMAND NOTES" and any remaining kind "INVOICES".
QString headingFor(const QString& kind, const QString& heading) {
    if (kind == BookingListRules::kTenantMode)
        return heading;
    return kind == u"Demand" ? QStringLiteral("DEMAND NOTES") : QStringLiteral("INVOICES");
}
} // namespace

DocumentListView::DocumentListView(const ProjectScope& scope, const QString& kind,
                                   const QList<get_document_list::FlatBuyer>& buyerDocuments,
                                   const QList<tenant_documents::Consent>& tenantDocuments, const QString& heading,
                                   QWidget* parent)
    : Screen(parent)
    , m_kind(kind)
    , m_buyerDocuments(buyerDocuments)
    , m_tenantDocuments(tenantDocuments) {
    setObjectName(QStringLiteral("documentListView"));
    QVBoxLayout* column = BookingListLook::pageColumn(this, AppBar::projectTitle(scope.projectName, scope.towerName),
                                                      headingFor(kind, heading));
    nameAfter(headingFor(kind, heading), NameFrom::Heading);

    const bool tenant = kind == BookingListRules::kTenantMode;
    // A record without a name still adds an entry, because skipping it would shift the later rows
    // onto the wrong records.
    QStringList names;
    if (tenant)
        for (const auto& d : std::as_const(m_tenantDocuments))
            names << textOf(d.document_name);
    else
        for (const auto& d : std::as_const(m_buyerDocuments))
            names << textOf(d.title);
    if (names.isEmpty()) {
        auto* none = new AppText(QStringLiteral("No Record Found"), 20, Qt::black, Qt::AlignCenter);
        none->setObjectName(QStringLiteral("noRecords"));
        column->addWidget(none, 1);
        // Leaving here means no list is created, which is why initState tests m_list before using
        // it.
        return;
    }
    m_list = new CardListView;
    m_list->setObjectName(QStringLiteral("documentList"));
    m_list->setAccessibleName(headingFor(kind, heading));
    // The model belongs to the list and is deleted with it. It is not attached yet; that waits for
    // initState.
    m_names = new QStringListModel(names, m_list);
    // tenant is captured by value because the factory runs after the constructor has returned.
    m_list->setFactory(
        [this, tenant](int row, QWidget* parent) { return tenant ? tenantRow(row, parent) : buyerRow(row, parent); });
    column->addWidget(m_list, 1);
}

void DocumentListView::initState() {
    // The rows load their pictures through the window's network, which a screen has once it is shown.
    if (m_list)
        m_list->setModel(m_names);
    Startup::readyWhenPainted(this);
}

// A row outside the records yields null instead of a card; buyerRow keeps the same rule.
QWidget* DocumentListView::tenantRow(int row, QWidget* parent) {
    if (row < 0 || row >= m_tenantDocuments.size())
        return nullptr;
    const QString name = textOf(m_tenantDocuments.at(row).document_name);
    auto* card = new TapCard(parent);
    card->setObjectName(QStringLiteral("documentRow"));
    card->setAccessibleName(TextFilter::named(name, QStringLiteral("Document")));
    card->setRadius(0);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 8, 16, 0);
    auto* line = new QHBoxLayout;
    line->setSpacing(16);
    const RecordParts::Document document{name, BookingListRules::tenantDocumentUrl(name), true};
    // No network is passed for a tenant document, whereas buyerRow passes one along with a name
    // for the picture.
    line->addWidget(RecordParts::fileMark(document, true, nullptr, QString()));
    auto* label = new AppText(name, 16);
    label->setObjectName(QStringLiteral("documentName"));
    label->setWordWrap(true);
    line->addWidget(label, 1);
    column->addLayout(line);
    column->addSpacing(8);
    column->addWidget(RecordParts::divider());
    // The document is captured by value since it must outlive this function. The navigator is
    // looked up at the tap, when the card already sits inside its screen, and using the card as
    // context ends the connection with it.
    connect(card, &TapCard::tapped, card,
            [card, document] { RecordParts::openDocument(Navigator::of(card), document); });
    return card;
}

QWidget* DocumentListView::buyerRow(int row, QWidget* parent) {
    if (row < 0 || row >= m_buyerDocuments.size())
        return nullptr;
    const get_document_list::FlatBuyer& d = m_buyerDocuments.at(row);
    const QString file = textOf(d.view_pdf);
    auto* card = new TapCard(parent);
    card->setObjectName(QStringLiteral("documentRow"));
    card->setAccessibleName(TextFilter::named(textOf(d.title), QStringLiteral("Document")));
    card->setRadius(0);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 8, 16, 0);
    auto* line = new QHBoxLayout;
    line->setSpacing(16);
    // This record serves only the mark beside the text; what a tap opens is worked out separately
    // below, from the kind as well as the file.
    const RecordParts::Document picture{file, BookingListRules::invoicePictureUrl(file), false};
    line->addWidget(RecordParts::fileMark(picture, BookingListRules::showsPdfMark(file), &services().network,
                                          QStringLiteral("documentPicture")),
                    0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(4);
    // Labels have a fixed width of 150, so the values of the three lines start at the same
    // position, while long values wrap in the space left.
    auto add = [lines](const QString& label, const QString& value, const QString& name) {
        auto* row = new QHBoxLayout;
        auto* l = new AppText(label, 16);
        l->setFixedWidth(150);
        row->addWidget(l);
        auto* v = new AppText(value, 16);
        v->setObjectName(name);
        v->setWordWrap(true);
        row->addWidget(v, 1);
        lines->addLayout(row);
    };
    add(QStringLiteral("Title."), textOf(d.title), QStringLiteral("documentTitle"));
    add(QStringLiteral("Amount Due"), BookingListRules::money(d.amount_due), QStringLiteral("amountDue"));
    add(QStringLiteral("Date"), textOf(d.due_date), QStringLiteral("dueDate"));
    // The stretch takes up spare height, keeping the lines together at the top beside a taller
    // picture.
    lines->addStretch(1);
    line->addLayout(lines, 1);
    column->addLayout(line);
    column->addSpacing(8);
    column->addWidget(RecordParts::divider());
    // The same file can open differently by kind, so both the address and the PDF flag come from
    // this rule and not from the picture's record above.
    const BookingListRules::DocumentOpen open = BookingListRules::buyerDocumentOpen(m_kind, file);
    const RecordParts::Document document{file, open.url, open.pdf};
    connect(card, &TapCard::tapped, card,
            [card, document] { RecordParts::openDocument(Navigator::of(card), document); });
    return card;
}
