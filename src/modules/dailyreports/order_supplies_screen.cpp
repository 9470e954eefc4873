/*
 * Shows the bookings of one slab in two views: BOOK, with rows that open a request form and a
 * table of quantities, and HISTORY, with order cards that can be searched. initState() sends two
 * requests; their replies fill m_bookings and m_orders, redraw the matching view and then call
 * loaded(), which reveals the page. A search changes m_search and repeats just the history
 * request. Cards are built from m_orders by index, so the list has to be changed before the card
 * count is set. Taps on a card or its buttons open dialogs or push further pages.
 */
#include "modules/dailyreports/order_supplies_screen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/preferences.h"
#include "core/rules/order_rules.h"
#include "core/rules/search_rules.h"
#include "core/timing.h"
#include "modules/dailyreports/excavation/excavation_rules.h"
#include "modules/dailyreports/order_supplies_rules.h"
#include "modules/dailyreports/upload_reports_screen.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/layouts.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/navigator.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/search_delay.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/segmented_control.h"
#include "ui/widgets/tap_card.h"

namespace {
const QString kBookings = QStringLiteral("rcc-booking-details");
const QString kHistory = QStringLiteral("get-rcc-booking-history");

// The button is made without a parent. It gets one when orderRow() adds it to a row's layout, so a
// caller that makes one must also place it.
QPushButton* outlined(const QString& label, const QString& name) {
    auto* b = new BorderButton(
        label, nullptr,
        BorderButton::Look{
            .weight = QFont::DemiBold, .radius = 4, .padY = 3, .padX = 10, .focusFill = QColor(0xee, 0xee, 0xee)});
    b->setObjectName(name);
    return b;
}

// The text colour is worked out from the background by Theme::readableOn(), and the same result
// goes both to the style sheet that paints it and to declareTextColor(). The two must stay in step
// when the colours are changed.
QLabel* badge(const OrderRules::Badge& b, const QString& extra = {}) {
    auto* label = new QLabel(b.text + extra);
    label->setObjectName(QStringLiteral("statusBadge"));
    label->setFont(Theme::font(b.pointSize, QFont::Bold));
    label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 4px; padding: 2px 8px; }")
                             .arg(b.background.name(), Theme::readableOn(b.background, b.foreground).name()));
    Theme::declareTextColor(label, Theme::readableOn(b.background, b.foreground));
    return label;
}

AppText* value(const QString& s, bool bold = false) {
    auto* t = new AppText(s, 16, Qt::black, Qt::AlignLeft, bold ? QFont::Bold : QFont::Normal);
    t->setObjectName(QStringLiteral("orderValue"));
    // Kept to one line because orderRow() fixes the row's height, and a long list of quantities or
    // grades that wrapped would not fit in it.
    t->setSingleLine(true);
    return t;
}

// A card row: the label, a dash, the value and, at the end, an optional button.
QWidget* orderRow(const QString& title, QWidget* shown, QWidget* trailing = nullptr) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(22, 2, 16, 2);
    layout->setSpacing(0);
    auto* titleText = new AppText(title, 16);
    // Each row has a layout of its own with no columns shared between rows, so the fixed label
    // width is what lines up the dashes and values down the card.
    titleText->setFixedWidth(220);
    layout->addWidget(titleText);
    layout->addWidget(new AppText(QStringLiteral("—"), 16, QColor(0, 0, 0, 138)));
    layout->addSpacing(20);
    layout->addWidget(shown);
    layout->addStretch(1);
    if (trailing)
        layout->addWidget(trailing);
    // historyView() works out the height of a card from this number, so the two must change
    // together.
    row->setFixedHeight(34);
    return row;
}
} // namespace

OrderSuppliesScreen::OrderSuppliesScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                                         SuppliesRoutes routes, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_slabNo(slabNo)
    , m_slabId(slabId)
    , m_routes(std::move(routes))
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_views(new SegmentedControl)
    , m_pages(new QStackedWidget) {
    m_frame.setHeading(tr("R.C.C STRUCTURE BOOKING"));
    m_views->setObjectName(QStringLiteral("bookingViews"));
    m_views->setSegments({tr("BOOK"), tr("HISTORY")});
    m_views->setLook(SegmentedControl::Look::Halves);
    auto* band = new QWidget;
    auto* bandRow = new QHBoxLayout(band);
    bandRow->setContentsMargins(16, 4, 16, 8);
    bandRow->addWidget(m_views, 1);
    m_frame.addAboveBody(band);
    // The pages go in the order of the segments, BOOK at 0 and HISTORY at 1, because the index of
    // the tapped segment is passed straight to the stack. Building both views here also sets
    // m_grades, m_cards, m_searchField and m_noRecordText, which the replies use whichever view is
    // in front.
    m_pages->addWidget(bookView());
    m_pages->addWidget(historyView());
    connect(m_views, &SegmentedControl::segmentTapped, m_pages, &QStackedWidget::setCurrentIndex);
    m_frame.stack()->setContent(m_pages);
    // A retry starts over with both requests, even if just one of them had failed.
    connect(m_frame.stack(), &StateStack::retryRequested, this, [this] { initState(); });
}

void OrderSuppliesScreen::initState() {
    // The count is set before the requests go out and must match the number of fetches below, each
    // of which ends in loaded() when it succeeds. A third request added here would need 3.
    m_frame.stack()->expect(2);
    fetchAllRccBookingDetails();
    fetchOrderHistory();
}

// Both reply handlers call this last, after their own data has been drawn, so the page is not
// revealed before its content is in place. The reply to a search passes through here as well.
void OrderSuppliesScreen::loaded() {
    // The page shows once both its lists have come.
    if (m_frame.stack()->arrived())
        m_frame.stack()->showContent();
}

// Builds the BOOK view once, from the constructor. Of its parts only the table at the bottom
// changes later, when drawGrades() refills m_grades.
QWidget* OrderSuppliesScreen::bookView() {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("bookView"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(8);
    struct Preset {
        QString row, picture, typeName, typeId;
    };
    // Only the row label is translated. The type name and its id go to the request form as they
    // stand, whatever the language, and must stay paired.
    const QList<Preset> presets{
        {tr("RMC"), QStringLiteral("rmc_icon.png"), QStringLiteral("Ready Mix Concrete"), QStringLiteral("186")},
        {tr("STEEL"), QStringLiteral("stell_icon.png"), QStringLiteral("Steel Bars"), QStringLiteral("187")},
        {tr("CEMENT"), QStringLiteral("cement_icon.png"), QStringLiteral("Cement"), QStringLiteral("185")}};
    for (const Preset& p : presets) {
        auto* card = new TapCard;
        card->setObjectName(QStringLiteral("bookRow"));
        card->setAccessibleName(p.row);
        card->setStyleSheet(QStringLiteral("TapCard#bookRow { border: 1px solid #cccccc; border-radius: 8px; }"));
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(12, 8, 12, 8);
        auto* picture = new QLabel;
        picture->setPixmap(QPixmap(QStringLiteral(":/images/projectmanagement/") + p.picture)
                               .scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        picture->setFixedSize(44, 44);
        row->addWidget(picture);
        row->addSpacing(12);
        row->addWidget(new AppText(p.row, 17, Qt::black, Qt::AlignLeft, QFont::DemiBold), 1);
        auto* arrow = new QLabel;
        arrow->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 20));
        row->addWidget(arrow);
        // The lambda carries its own copy of the preset, since the list is local to this method
        // and gone by the time a row is tapped.
        connect(card, &TapCard::tapped, this, [this, p] {
            // Nothing follows its return: a submitted request closes the form, and this page stays as it was.
            navigator()->push(m_routes.requestPurchaseOrder(m_scope, m_slabNo, p.typeName, p.typeId));
        });
        column->addWidget(card);
    }
    auto* upload = new QPushButton(tr("UPLOAD REPORTS"));
    upload->setObjectName(QStringLiteral("uploadReportsButton"));
    upload->setFont(Theme::font(16, QFont::DemiBold));
    upload->setMinimumHeight(44);
    // Outside a QDialog this is off by default. Turned on, it lets Return and Enter press the
    // button while it has the focus, besides Space.
    upload->setAutoDefault(true);
    upload->setCursor(Qt::PointingHandCursor);
    upload->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; "
                                         "border-radius: 6px; } QPushButton:focus { border: 2px solid #888; }"));
    connect(upload, &QPushButton::clicked, this,
            [this] { navigator()->push(new UploadReportsScreen(m_scope, m_slabId)); });
    column->addWidget(upload);
    column->addSpacing(8);
    column->addWidget(new AppText(QStringLiteral("Total Quantity Delivered for ") + m_slabNo + QStringLiteral(" :"), 17,
                                  Qt::black, Qt::AlignLeft, QFont::DemiBold));
    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("gradeTable"));
    m_grades = new QGridLayout(table);
    m_grades->setContentsMargins(0, 0, 0, 0);
    m_grades->setHorizontalSpacing(12);
    m_grades->setVerticalSpacing(6);
    column->addWidget(table);
    column->addStretch(1);
    scroll->setWidget(body);
    // With m_bookings still empty this draws just the header, so the table has its column titles
    // before the reply comes.
    drawGrades();
    return scroll;
}

// Rebuilds the whole table from m_bookings, emptying the grid first so that a second reply, as
// after a retry, does not lay new cells over old ones. Row 0 is the header, so booking 0 goes to
// grid row 1. The first three columns are plain cells; the fourth is made apart because its colour
// depends on its value.
void OrderSuppliesScreen::drawGrades() {
    clearLayout(m_grades);
    const QStringList header{tr("TYPE"), tr("EST.QTY"), tr("DEL. QTY"), tr("CHANGE(%)")};
    for (int c = 0; c < header.size(); ++c)
        m_grades->addWidget(new AppText(header[c], 15, Qt::black, Qt::AlignLeft, QFont::Bold), 0, c);
    for (int r = 0; r < m_bookings.size(); ++r) {
        const BookingDetail& b = m_bookings[r];
        const QStringList cells{textOf(b.name) + QStringLiteral(" (") + textOf(b.unit) + u')', textOf(b.est_qunatity),
                                textOf(b.order_quantity)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* cell = new AppText(cells[c], 15);
            cell->setObjectName(QStringLiteral("gradeCell"));
            m_grades->addWidget(cell, r + 1, c);
        }
        auto* change = new AppText(textOf(b.grade_percentage) + u'%', 15, changeColour(b.grade_percentage));
        change->setObjectName(QStringLiteral("gradeChange"));
        m_grades->addWidget(change, r + 1, 3);
    }
}

QWidget* OrderSuppliesScreen::historyView() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* search = new SearchField(tr("Search by PO.No or Vendor Name"));
    search->setObjectName(QStringLiteral("orderSearchField"));
    // Kept as a member because onSearchTimer() clears the field and takes its focus away when the
    // search becomes empty.
    m_searchField = search;
    column->addWidget(SearchField::band(search, 16, 6));
    // Every change is looked at once, a second after it was made.
    connect(new SearchDelay(m_searchField, SearchDelay::Mode::EachChange), &SearchDelay::textReady, this,
            &OrderSuppliesScreen::onSearchTimer);
    m_noRecordText = new AppText(tr("No Record Found"), 16, Qt::black, Qt::AlignHCenter);
    m_noRecordText->setObjectName(QStringLiteral("noRecordText"));
    // Hidden until drawOrders() learns of a reply without orders, so that a request still on its
    // way does not read as an empty result.
    m_noRecordText->hide();
    column->addWidget(m_noRecordText);

    m_cards = new FlowView;
    m_cards->setObjectName(QStringLiteral("orderCards"));
    FlowGeometry geometry;
    geometry.fillWidth = true;
    geometry.spacing = 0;
    // The fifteen rows of 34 that orderCard() adds make 510. The other 20 hold its margins of 8
    // above and 8 below and the dividing line of 1, with 3 to spare, so a card is 530 high. A row
    // added to the card needs the 15 raised here too. The width of 0 goes with fillWidth.
    geometry.cell = {0, 15 * 34 + 20};
    m_cards->setGeometrySpec(geometry);
    // The factory looks the order up in m_orders whenever the view asks for a card, and
    // orderCard() answers an index outside the list with null.
    m_cards->setFactory([this](int index, QWidget* parent) { return orderCard(index, parent); });
    column->addWidget(m_cards, 1);
    return page;
}

// Takes the text from the search delay and, if it calls for a search, starts one. When searchFor()
// gives no value the method returns early, and the list, the search in force and the field all
// stay as they are.
void OrderSuppliesScreen::onSearchTimer(const QString& typed) {
    const std::optional<QString> search = SearchRules::searchFor(typed);
    if (!search)
        return;
    // Cleared before drawOrders() takes the card count from it, so the cards of the previous
    // search go at once instead of standing under the new term until the reply comes. m_search
    // likewise has to be set before fetchOrderHistory() reads it.
    m_orders.clear();
    m_search = *search;
    if (search->isEmpty()) {
        m_searchField->clear();
        m_searchField->clearFocus();
    }
    drawOrders();
    fetchOrderHistory();
}

// Sent from initState() alone and with fields that no search changes, so it does without m_latest,
// which the history request needs.
void OrderSuppliesScreen::fetchAllRccBookingDetails() {
    Api::fetch<ResponseRccBookingDetails>(
        kBookings, bookingDetailsFields(userId(), m_scope, m_slabId), this,
        [this](ResponseRccBookingDetails&& r) {
            m_bookings = std::move(r.booking_details);
            drawGrades();
            loaded();
        },
        m_frame.stack()->failure());
}

void OrderSuppliesScreen::fetchOrderHistory() {
    // Read afresh for each request rather than kept in a member, so a changed preference counts
    // from the next fetch on.
    const QString loginType = services().preferences.stringOr(PrefKey::loginType);
    // Only the newest search's reply counts.
    Api::fetch<ResponseGetOrderHistory>(
        kHistory, slabHistoryFields(userId(), m_scope, m_search, loginType, m_slabId), this, m_latest,
        [this](ResponseGetOrderHistory&& r) {
            m_orders = std::move(r.rcc_booking_history);
            // Worked out from the new list, after the move and before drawOrders(), which reads
            // both the flag and the list.
            m_noRecord = m_orders.isEmpty();
            drawOrders();
            loaded();
        },
        m_frame.stack()->failure());
}

void OrderSuppliesScreen::drawOrders() {
    // An empty list alone is not enough: onSearchTimer() also empties it while a new search is on
    // its way. After a reply that had orders m_noRecord is false, so the text stays hidden during
    // that wait.
    m_noRecordText->setVisible(m_noRecord && m_orders.isEmpty());
    m_cards->setCount(static_cast<int>(m_orders.size()));
}

// Builds the card of one order as a column of rows with a thin line below. The number of rows is
// the same for each order, because the cell height in historyView() is fixed; a missing value
// leaves its row in place, and what varies is the optional buttons, the delivery date and the look
// of the "Verified By" value.
QWidget* OrderSuppliesScreen::orderCard(int index, QWidget* parent) {
    if (index < 0 || index >= m_orders.size())
        return nullptr;
    const RccBookingHistory order = m_orders[index];
    auto* card = new TapCard(parent);
    card->setObjectName(QStringLiteral("orderCard"));
    card->setRadius(0);
    card->setAccessibleName(TextFilter::shown(QStringLiteral("P.O. No. ") + textOf(order.po_no), false));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);

    column->addWidget(orderRow(tr("P.O. No."), value(textOf(order.po_no), true)));
    // Stays null for an order without documents, and orderRow() then leaves the end of the row
    // empty. The GRN button below works the same way and needs grn_active to be exactly "1".
    QPushButton* docs = nullptr;
    if (!order.po_document.isEmpty()) {
        docs = outlined(tr("VIEW DOCS"), QStringLiteral("viewDocsButton"));
        const QList<QString> names = order.po_document;
        connect(docs, &QPushButton::clicked, this, [this, names] { viewDocs(names); });
    }
    column->addWidget(orderRow(tr("P.O. Created Date"), value(textOf(order.po_created_at)), docs));
    QPushButton* grn = nullptr;
    if (order.grn_active == u"1") {
        grn = outlined(tr("VIEW GRN"), QStringLiteral("viewGrnButton"));
        const QString orderId = textOf(order.order_id);
        connect(grn, &QPushButton::clicked, this,
                [this, orderId] { navigator()->push(m_routes.grnListing(m_scope, orderId)); });
    }
    column->addWidget(orderRow(
        tr("P.O. Status"), badge(OrderRules::poStatusBadge(order.po_status, OrderRules::Palette::SlabBookings)), grn));
    column->addWidget(orderRow(tr("Booking Type"), value(textOf(order.grade_name))));
    // Only status "2" brings the delivery date, in brackets after the badge. For other statuses
    // the text is empty and no widget is added for it.
    const QString delivered = order.order_status == u"2"
                                  ? QStringLiteral("( ") + textOf(order.order_deliver_date) + QStringLiteral(" )")
                                  : QString();
    auto* delivery = new QWidget;
    auto* deliveryRow = new QHBoxLayout(delivery);
    deliveryRow->setContentsMargins(0, 0, 0, 0);
    deliveryRow->addWidget(badge(OrderRules::orderStatusBadge(order.order_status, OrderRules::Palette::SlabBookings)));
    if (!delivered.isEmpty())
        deliveryRow->addWidget(value(delivered));
    column->addWidget(orderRow(tr("Status Delivery"), delivery));
    column->addWidget(orderRow(tr("Vendor Name"), value(textOf(order.vender_name), true)));
    column->addWidget(orderRow(tr("Project Name"), value(textOf(order.project_name))));
    column->addWidget(orderRow(tr("Slab No"), value(textOf(order.slab_name))));
    column->addWidget(orderRow(tr("Requirement Date"), value(requirementDate(order.casting_date))));
    column->addWidget(orderRow(tr("Requested By"), value(textOf(order.raised_by))));
    QWidget* verified = nullptr;
    // A name gets a blue badge, while an empty text or "---" is shown plainly, so that a
    // placeholder does not look like a verification.
    if (isVerified(order.po_approve_by))
        verified = badge({textOf(order.po_approve_by), QColor(0x00, 0x7A, 0xCC), Qt::white, 14});
    else
        verified = value(textOf(order.po_approve_by));
    column->addWidget(orderRow(tr("Verified By"), verified));
    column->addWidget(orderRow(tr("Received By"), value(textOf(order.checked_by))));
    column->addWidget(orderRow(tr("PO Quantity"), value(lineQuantities(order.order_details, false))));
    column->addWidget(orderRow(tr("Delivered Quantity"), value(lineQuantities(order.order_details, true))));
    column->addWidget(orderRow(tr("Grades"), value(lineGrades(order.order_details))));
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #9e9e9e; border: none;"));
    column->addWidget(line);
    // The lambda holds a copy of the whole order, not its index. A search can clear or replace
    // m_orders while the card exists, and an index could then lead to another order or to none. An
    // order without lines opens nothing, as its table would have just a header and zero totals.
    connect(card, &TapCard::tapped, this, [this, order] {
        if (!order.order_details.isEmpty())
            orderDetails(order);
    });
    return card;
}

// Shows the lines of one order in a grid, with their totals below. The cells carry the quantities
// as the service sent them, unlike the card, where lineQuantities() gives them two decimals.
void OrderSuppliesScreen::orderDetails(const RccBookingHistory& order) {
    auto* dialog =
        new PlainDialog(tr("ORDER DETAILS"), {.closesOnOutsideTap = false, .buttonWidth = PlainDialog::fullWidth});
    dialog->setObjectName(QStringLiteral("orderDetailsDialog"));
    auto* table = new QWidget;
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(20, 0, 20, 0);
    grid->setHorizontalSpacing(24);
    const QStringList header{tr("Grade"), tr("PO Qty"), tr("Delivered Qty")};
    for (int c = 0; c < header.size(); ++c)
        grid->addWidget(new AppText(header[c], 15, Qt::black, Qt::AlignLeft, QFont::Bold), 0, c);
    // Runs on past the loop to place the totals: two lines take rows 1 and 2, which leaves r at 3
    // for the total row. An order without lines would have it at 1, right under the header.
    int r = 1;
    for (const get_order_history::OrderDetail& line : order.order_details) {
        const QString unit = u' ' + textOf(line.casting_unit_name);
        const QStringList cells{textOf(line.grade_type_name), textOf(line.order_quantity) + unit,
                                textOf(line.delivery_quantity) + unit};
        for (int c = 0; c < cells.size(); ++c)
            grid->addWidget(new AppText(cells[c], 15), r, c);
        ++r;
    }
    grid->addWidget(new AppText(tr("Total"), 15, Qt::black, Qt::AlignLeft, QFont::Bold), r, 0);
    auto* orderedTotal = new AppText(linesTotal(order.order_details, false), 15, Qt::black, Qt::AlignLeft, QFont::Bold);
    orderedTotal->setObjectName(QStringLiteral("orderedTotal"));
    grid->addWidget(orderedTotal, r, 1);
    auto* deliveredTotal =
        new AppText(linesTotal(order.order_details, true), 15, Qt::black, Qt::AlignLeft, QFont::Bold);
    deliveredTotal->setObjectName(QStringLiteral("deliveredTotal"));
    grid->addWidget(deliveredTotal, r, 2);
    dialog->setContent(table);
    // A QPointer becomes null when its object is destroyed, so the button's handler does nothing
    // rather than call into a dialog that is gone. viewDocs() guards its button in the same way.
    QPointer<PlainDialog> guard(dialog);
    dialog->addButton(tr("OK"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    navigator()->pushDialog(dialog);
}

// Shows the documents of one order as tiles in a dialog. A tap on a tile pushes the viewer for its
// kind of file and does not itself close the dialog.
void OrderSuppliesScreen::viewDocs(const QList<QString>& names) {
    auto* dialog = new PlainDialog(tr("View Documents"), {.closesOnOutsideTap = true, .titleBar = true});
    dialog->setObjectName(QStringLiteral("viewDocumentsDialog"));
    auto* tiles = new FlowView;
    tiles->setObjectName(QStringLiteral("documentTiles"));
    // Three tiles of 140 with two gaps of 20 take 460 of the 500, and a fourth would need 620, so
    // there are three to a row. The scroll bar's width is added on top, so that it does not eat
    // into the space of the tiles.
    tiles->setFixedSize(500 + tiles->verticalScrollBar()->sizeHint().width(), 300);
    FlowGeometry geometry;
    geometry.cell = {140, 160};
    geometry.spacing = 20;
    tiles->setGeometrySpec(geometry);
    // The names are captured by value because the factory lives on in the dialog after viewDocs()
    // has returned.
    tiles->setFactory([this, names](int index, QWidget* parent) -> QWidget* {
        if (index < 0 || index >= names.size())
            return nullptr;
        const QString name = names[index];
        const QUrl url = poDocumentUrl(name);
        // Decided once from the name and used twice, for what the tile shows and for the viewer
        // its tap opens, so the two can't disagree.
        const bool pdf = isPdfName(name);
        auto* tile = new TapCard(parent);
        tile->setObjectName(QStringLiteral("documentTile"));
        tile->setAccessibleName(name);
        auto* column = new QVBoxLayout(tile);
        column->setContentsMargins(6, 6, 6, 6);
        if (pdf) {
            auto* mark = new QLabel;
            mark->setPixmap(QPixmap(QStringLiteral(":/images/projectmanagement/pdf.png"))
                                .scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            mark->setAlignment(Qt::AlignCenter);
            // Matches the 120 of the picture in the other branch, so the captions of both kinds of
            // tile sit at about the same height.
            mark->setMinimumHeight(120);
            column->addWidget(mark);
        } else {
            auto* picture = new NetworkImage;
            picture->setFit(NetworkImage::Fit::Cover);
            picture->setFixedSize(120, 120);
            // Mouse events pass through to the tile beneath, whose tapped signal opens the viewer.
            // A picture that took the clicks itself would leave most of the tile dead.
            picture->setAttribute(Qt::WA_TransparentForMouseEvents);
            picture->load(services().network, url);
            column->addWidget(picture, 0, Qt::AlignHCenter);
        }
        auto* caption = new AppText(name, 13, Qt::black, Qt::AlignHCenter);
        caption->setSingleLine(true);
        column->addWidget(caption);
        connect(tile, &TapCard::tapped, this, [this, name, url, pdf] {
            if (pdf)
                navigator()->push(new PdfViewer(name, url.toString(), false));
            else
                navigator()->push(new ImagePreviewViewer(name, url.toString()));
        });
        return tile;
    });
    // Set last, once the geometry and the factory are in place, since a count above zero is what
    // gives the view tiles to build.
    tiles->setCount(static_cast<int>(names.size()));
    auto* holder = new QWidget;
    auto* holderColumn = new QVBoxLayout(holder);
    holderColumn->setContentsMargins(16, 0, 16, 0);
    holderColumn->addWidget(tiles);
    dialog->setContent(holder);
    // Focus given to the dialog goes on to the tiles, so the keyboard starts at the documents
    // rather than at the button.
    dialog->setFocusProxy(tiles);
    QPointer<PlainDialog> guard(dialog);
    dialog->addButton(tr("OKAY"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    navigator()->pushDialog(dialog);
}
