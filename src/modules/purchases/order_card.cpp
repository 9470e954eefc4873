/*
 * Builds the purchase order card, its two dialogs and the searchable list that holds such cards.
 * The card's content comes from OrderRules, which supplies badges, dates and quantity texts, while
 * the Actions callbacks decide which controls the card gets. Each callback receives the card
 * itself, which a caller can pass on as the widget that showOrderDetails or showDocuments starts
 * from. The list takes a row factory and a search callback, so loading and filtering stay with its
 * owner.
 */
#include "modules/purchases/order_card.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/service_config.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/row_controls.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tap_card.h"

namespace OrderCard {
namespace {
using RecordParts::labelRow;
using RecordParts::valueText;

// Judges by the text after the last dot, in any case: "plan.v2.PDF" is a PDF, "plan.pdf.zip" is
// not, and neither is a bare "pdf" without a dot.
bool isPdf(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && name.mid(dot + 1).compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}
} // namespace

// Returns a holder without a parent, which the caller must place in a layout. The pill sits at
// index 0 and a stretch at index 1; build relies on that order to put the delivery date between
// them.
QWidget* badge(const OrderRules::Badge& b, const QString& objectName) {
    // The badge's own foreground is passed through readableOn together with its background, so the
    // colour drawn may differ from the one in the badge.
    auto* text =
        new AppText(b.text, b.pointSize, Theme::readableOn(b.background, b.foreground), Qt::AlignCenter, QFont::Bold);
    text->setObjectName(objectName);
    text->setAutoFillBackground(false);
    text->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 6px; padding: 2px 8px;").arg(b.background.name()));
    // Maximum stops the pill from growing past its text; the stretch after it takes the rest of
    // the row.
    text->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* holder = new QWidget;
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(text);
    line->addStretch(1);
    return holder;
}

// A card without a given callback lacks the matching control. The callbacks are copied into the
// connections, so the Actions object need not outlive this call.
TapCard* build(const OrderRules::Order& o, OrderRules::Palette palette, const Actions& actions) {
    auto* card = new TapCard;
    card->setObjectName(QStringLiteral("orderCard"));
    card->setAccessibleName(TextFilter::shown(QStringLiteral("P.O. No. ") + textOf(o.po_no), false));
    auto* outer = new QHBoxLayout(card);
    outer->setContentsMargins(16, 10, 8, 10);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    outer->addLayout(column, 1);

    column->addWidget(labelRow(QStringLiteral("P.O. No."),
                               valueText(textOf(o.po_no), QStringLiteral("poNo"), Qt::black, QFont::Bold)));
    // Stays null without a callback, and the row is then made without a button. The GRN and call
    // buttons below follow the same pattern.
    QWidget* docs = nullptr;
    if (actions.onDocs)
        docs = RecordParts::rowButton(QStringLiteral("VIEW DOCS"), QStringLiteral("viewDocsButton"),
                                      [card, f = actions.onDocs] { f(card); });
    column->addWidget(labelRow(QStringLiteral("P.O. Created Date"),
                               valueText(textOf(o.po_created_at), QStringLiteral("poCreatedAt")), docs));
    QWidget* grn = nullptr;
    // Two conditions must hold: the caller handles the GRN and the order's grn_active is "1".
    if (actions.onGrn && o.grn_active == QLatin1String("1"))
        grn = RecordParts::rowButton(QStringLiteral("VIEW GRN"), QStringLiteral("viewGrnButton"),
                                     [card, f = actions.onGrn] { f(card); });
    column->addWidget(labelRow(QStringLiteral("P.O. Status"),
                               badge(OrderRules::poStatusBadge(o.po_status, palette), QStringLiteral("poStatus")),
                               grn));
    column->addWidget(
        labelRow(QStringLiteral("Booking Type"), valueText(textOf(o.grade_name), QStringLiteral("bookingType"))));
    QWidget* delivery = badge(OrderRules::orderStatusBadge(o.order_status, palette), QStringLiteral("orderStatus"));
    // Only status "2" gets a date, in brackets after the pill. The cast holds because badge gives
    // its holder a QHBoxLayout; changing that layout type would break this line.
    if (o.order_status == QLatin1String("2"))
        static_cast<QHBoxLayout*>(delivery->layout())
            ->insertWidget(1, valueText(QStringLiteral("( ") + textOf(o.order_deliver_date) + QStringLiteral(" )"),
                                        QStringLiteral("deliveredOn")));
    column->addWidget(labelRow(QStringLiteral("Status Delivery"), delivery));
    QWidget* call = nullptr;
    if (actions.onContact) {
        auto* phone = new IconButton(Glyph::icon(Glyph::Kind::Phone, Qt::black, 20), 20, QStringLiteral("Call vendor"));
        phone->setObjectName(QStringLiteral("callVendorButton"));
        // With the card as context object the connection ends when the card is destroyed, so the
        // captured pointer is not used after that.
        QObject::connect(phone, &QAbstractButton::clicked, card, [card, f = actions.onContact] { f(card); });
        call = phone;
    }
    column->addWidget(labelRow(QStringLiteral("Vendor Name"),
                               valueText(textOf(o.vender_name), QStringLiteral("vendorName"), Qt::black, QFont::Bold),
                               call));
    column->addWidget(
        labelRow(QStringLiteral("Project Name"), valueText(textOf(o.project_name), QStringLiteral("projectName"))));
    column->addWidget(labelRow(QStringLiteral("Slab No"), valueText(textOf(o.slab_name), QStringLiteral("slabName"))));
    column->addWidget(
        labelRow(QStringLiteral("Requirement Date"),
                 valueText(OrderRules::requirementDate(o.casting_date), QStringLiteral("requirementDate"))));
    column->addWidget(
        labelRow(QStringLiteral("Requested By"), valueText(textOf(o.raised_by), QStringLiteral("raisedBy"))));
    // When there is no badge for po_approve_by the value is shown as plain text. Both forms carry
    // the object name "verifiedBy", so a lookup by name finds either.
    const std::optional<OrderRules::Badge> verified = OrderRules::verifiedBadge(o.po_approve_by);
    column->addWidget(labelRow(QStringLiteral("Verified By"),
                               verified ? badge(*verified, QStringLiteral("verifiedBy"))
                                        : valueText(textOf(o.po_approve_by), QStringLiteral("verifiedBy"))));
    // The row is left out altogether when there is no text for it, unlike the other rows, which
    // are added in every case.
    if (const std::optional<QString> checked = OrderRules::checkedByText(o.po_checked_by, o.po_checked_by_date))
        column->addWidget(labelRow(QStringLiteral("Checked By"), valueText(*checked, QStringLiteral("checkedBy"))));
    // Reads checked_by, a different field from the po_checked_by used for the row above.
    column->addWidget(
        labelRow(QStringLiteral("Received By"), valueText(textOf(o.checked_by), QStringLiteral("receivedBy"))));
    // The flag picks the quantity: false for the ordered one, true for the delivered one. The
    // totals in showOrderDetails use it in the same way.
    column->addWidget(labelRow(QStringLiteral("PO Quantity"),
                               valueText(OrderRules::quantitiesText(o.lines, false), QStringLiteral("poQuantity"))));
    column->addWidget(
        labelRow(QStringLiteral("Delivered Quantity"),
                 valueText(OrderRules::quantitiesText(o.lines, true), QStringLiteral("deliveredQuantity"))));
    column->addWidget(
        labelRow(QStringLiteral("Grades"), valueText(OrderRules::gradesText(o.lines), QStringLiteral("grades"))));
    auto* arrow = new QLabel;
    arrow->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 20));
    outer->addWidget(arrow, 0, Qt::AlignVCenter);
    // Without onTap nothing is connected, though the arrow is drawn all the same.
    if (actions.onTap)
        QObject::connect(card, &TapCard::tapped, card, [card, f = actions.onTap] { f(card); });
    // Runs after the last row is added, when the buttons are already under the card, and uses the
    // accessible name set at the top.
    nameControlsAfterRow(card, card->accessibleName());
    return card;
}

// Shows one table row per order line and a total. Without a navigator or without lines it returns
// before creating a dialog, so nothing is left unowned.
void showOrderDetails(QWidget* from, const QList<OrderRules::Line>& lines) {
    Navigator* navigator = Navigator::of(from);
    if (!navigator || lines.isEmpty())
        return;
    // A tap outside does not close this dialog; the OK button added below does.
    auto* dialog = new PlainDialog(QStringLiteral("ORDER DETAILS"),
                                   {.closesOnOutsideTap = false, .buttonWidth = PlainDialog::fullWidth});
    dialog->setObjectName(QStringLiteral("orderDetailsDialog"));
    auto* table = new QWidget;
    auto* grid = new QGridLayout(table);
    // Counts grid rows: the header is row 0, the lines follow from 1 and the total comes last. Two
    // lines give rows 1 and 2 and a total in row 3.
    int row = 0;
    // Only the two totals pass a name, which lets them be found later; other cells stay unnamed.
    auto put = [grid](int r, int c, const QString& text, bool bold, const QString& name = {}) {
        auto* cell = new AppText(text, 14, Qt::black, Qt::AlignLeft, bold ? QFont::Bold : QFont::Normal);
        if (!name.isEmpty())
            cell->setObjectName(name);
        grid->addWidget(cell, r, c);
    };
    put(row, 0, QStringLiteral("Grade"), true);
    put(row, 1, QStringLiteral("PO Qty"), true);
    put(row, 2, QStringLiteral("Delivered Qty"), true);
    for (const OrderRules::Line& l : lines) {
        ++row;
        // The space belongs to the unit, so an ordered value of 12 with the unit "Bags" reads "12
        // Bags".
        const QString unit = u' ' + textOf(l.unit);
        put(row, 0, textOf(l.grade), false);
        put(row, 1, textOf(l.ordered) + unit, false);
        put(row, 2, textOf(l.delivered) + unit, false);
    }
    ++row;
    put(row, 0, QStringLiteral("Total"), true);
    put(row, 1, OrderRules::totalText(lines, false), true, QStringLiteral("orderedTotal"));
    put(row, 2, OrderRules::totalText(lines, true), true, QStringLiteral("deliveredTotal"));
    dialog->setContent(table);
    dialog->addButton(QStringLiteral("OK"), [dialog] { dialog->closeDialog(); });
    navigator->pushDialog(dialog);
}

// Pairs each name with its address under the order document folder and a PDF mark taken from the
// name alone; the file itself is not opened to find its type.
void showDocuments(QWidget* from, const QList<QString>& names) {
    QList<RecordParts::Document> documents;
    for (const QString& name : names)
        documents << RecordParts::Document{name, ServiceConfig::mediaUrl(QStringLiteral("images/po-document"), name),
                                           isPdf(name)};
    RecordParts::showDocuments(from,
                               {.title = QStringLiteral("View Documents"),
                                .closeText = QStringLiteral("OKAY"),
                                .area = {400, 320},
                                .namesAsSent = true},
                               documents);
}

// Stacks the search band, a divider and the list in the given column. Both callbacks are moved
// into the widgets, so they must own or guard whatever they capture for as long as those widgets
// live.
OrderList addSearchedOrders(QVBoxLayout* column, QObject* owner, std::function<void(const QString& word)> onWord,
                            std::function<QWidget*(int row, QWidget* parent)> buildRow) {
    column->addWidget(SearchField::band(
        RecordParts::searchField(owner, std::move(onWord), QStringLiteral("Search by PO.No or Vendor Name")), 16, 8));
    column->addWidget(RecordParts::divider());
    auto* view = new CardListView;
    view->setObjectName(QStringLiteral("orderList"));
    view->setAccessibleName(QStringLiteral("Orders"));
    view->setFactory(std::move(buildRow));
    QStackedWidget* area = RecordParts::listOrNone(view);
    // The stacked area goes into the column, not the bare view, and its stretch of 1 gives it the
    // spare height.
    column->addWidget(area, 1);
    // Returns both, so the caller can reach the list itself and the stack built around it.
    return {view, area};
}

} // namespace OrderCard
