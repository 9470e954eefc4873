/*
 * Shows one booking as a screen: the heading and flat facts come from the booking handed in, and
 * the rest waits for the reply to get-buyer-payments-details. initState() starts the fetch,
 * apply() splits the charges, fills the stage model and keeps the reply in m_reply, and redraw()
 * then draws the parts that depend on it. Later actions, such as opening the summary, the other
 * charges or the payments received, work from that kept reply without a new request. m_badge and
 * m_summaryColumn are made in "SoldInventory" mode only, so a null test on them stands for a test
 * of the mode. Cancelling the booking, or a decision made in the preview, removes the screen from
 * the navigator.
 */
#include "modules/bookings/booking_details_view.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTransform>
#include <QVBoxLayout>
#include <algorithm>

#include "core/string_extension.h"
#include "core/timing.h"
#include "modules/bookingforms/bookingforms_openers.h"
#include "modules/bookings/booking_list_look.h"
#include "modules/bookings/payment_received_listing_view.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/theme.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

using namespace ws_get_buyer_payment_details;
using BookingListRules::DetailButtons;
using BookingListRules::money;

namespace {

// A filled circle without a tick: a stage past its date and not paid.
QIcon stageDisc(const QColor& colour, int size) {
    // The pixmap has twice the pixels each way and a ratio of 2, so the painter still works in
    // units of size. For size 20 it is 40 by 40 pixels, and the circle runs from 1 to 19, which
    // leaves a margin for the smoothed edge.
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2.0);
    // A new pixmap holds undefined pixels, so it is cleared before anything is painted on it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    return QIcon(pixmap);
}

// A label at the left and an amount at the right.
QWidget* amountLine(const QString& label, const Text& amount, const QString& objectName) {
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(16, 4, 16, 4);
    auto* left = new AppText(label, 15);
    // The label takes the free width and wraps, while the amount keeps the width it needs. The
    // summary's total relies on this for its two-line label.
    left->setWordWrap(true);
    row->addWidget(left, 1);
    auto* right = new AppText(money(amount), 15, Qt::black, Qt::AlignRight | Qt::AlignVCenter, QFont::DemiBold);
    right->setObjectName(objectName);
    row->addWidget(right);
    return line;
}

QWidget* greyStrip(const QString& text) {
    auto* strip = new AppText(text, 14, Qt::black, Qt::AlignLeft | Qt::AlignVCenter, QFont::DemiBold);
    strip->setObjectName(QStringLiteral("chargesHeading"));
    // A label does not fill its background by itself. Without this the grey set as the palette's
    // Window colour would not show.
    strip->setAutoFillBackground(true);
    QPalette p = strip->palette();
    p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    strip->setPalette(p);
    strip->setContentsMargins(8, 6, 8, 6);
    return strip;
}

QWidget* chargeRow(const get_flat_list_by_project::CustomCharge& charge) {
    // Two levels: the name on its own line, then the value at the left and the total at the right.
    // The object names repeat in each row, so they tell the kind of label and not the charge it
    // belongs to.
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("chargeRow"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(8, 6, 8, 0);
    column->setSpacing(2);
    auto* name = new AppText(textOf(charge.name), 15, Qt::black, Qt::AlignLeft, QFont::Medium);
    name->setObjectName(QStringLiteral("chargeName"));
    name->setWordWrap(true);
    column->addWidget(name);
    auto* line = new QHBoxLayout;
    auto* value = new AppText(BookingListRules::chargeValueText(charge), 14);
    value->setObjectName(QStringLiteral("chargeValue"));
    line->addWidget(value, 1);
    auto* total = new AppText(BookingListRules::chargeTotalText(charge), 14, Qt::black, Qt::AlignRight);
    total->setObjectName(QStringLiteral("chargeTotal"));
    line->addWidget(total);
    column->addLayout(line);
    // The block has no bottom margin, so this gap separates the figures from the divider, which
    // then lies on the block's lower edge.
    column->addSpacing(4);
    column->addWidget(RecordParts::divider());
    return block;
}
} // namespace

// ---- the stage table

StageTableModel::StageTableModel(bool marks, QObject* parent)
    : QAbstractTableModel(parent)
    , m_marks(marks) {}

// The list is swapped between the begin and end of a reset, so an attached view never sees the old
// row count with the new rows. The argument is taken by value: the caller's list stays usable
// unless it is moved in.
void StageTableModel::setStages(QList<BuyerPaymentDetail> stages) {
    beginResetModel();
    m_stages = std::move(stages);
    endResetModel();
}

// A table has no rows below a cell, so a valid parent gives 0, as the Qt model rules ask.
// columnCount() does the same.
int StageTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_stages.size());
}

// The fifth column, index 4, exists only with marks. data() treats that index apart, and redraw()
// recognises the marked table by the count of 5, so the three must change together.
int StageTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : (m_marks ? 5 : 4);
}

// Answers the mark column first, then the alignment shared by the text columns, then their text. A
// row past the end gives an empty value instead of reading outside the list.
QVariant StageTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_stages.size())
        return {};
    const BuyerPaymentDetail& s = m_stages.at(index.row());
    // The mark is drawn as an icon and has no display text, so the same state is also given in
    // words, as the tooltip and for screen readers. Other roles get an empty value here and don't
    // reach the text columns' code.
    if (index.column() == 4) {
        const BookingListRules::StageMark mark = BookingListRules::stageMark(s.flat_payment_done_status);
        if (role == Qt::DecorationRole) {
            switch (mark) {
            case BookingListRules::StageMark::Paid:
                return Glyph::icon(Glyph::Kind::CircleTicked, BookingListLook::green, 20);
            case BookingListRules::StageMark::Overdue:
                return stageDisc(BookingListLook::red, 20);
            case BookingListRules::StageMark::Open:
                return Glyph::icon(Glyph::Kind::Circle, Qt::black, 20);
            }
        }
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return mark == BookingListRules::StageMark::Paid      ? QStringLiteral("Paid")
                   : mark == BookingListRules::StageMark::Overdue ? QStringLiteral("Overdue")
                                                                  : QStringLiteral("Not due");
        return {};
    }
    // The cast stores a plain int, the form in which item views read an alignment from a variant.
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    // The accessible text of these columns is the text on display, so both roles share the switch
    // below.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case 0:
        return textOf(s.flat_payment_test);
    case 1:
        // The sign is added here, so the field must come without one: "10" reads "10%". An empty
        // field would show the sign alone. The QString around the sum makes sure the variant
        // receives a string.
        return QString(textOf(s.flat_payment_percentage) + u'%');
    case 2:
        return textOf(s.flat_payment_template_remark);
    case 3:
        return money(s.flat_payment_amount);
    }
    return {};
}

QVariant StageTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // One list serves both layouts. The last, empty title belongs to the mark column, which is not
    // asked for when the model has four columns.
    static const QStringList titles{QStringLiteral("Title"), QStringLiteral("Percentage"),
                                    QStringLiteral("Remarks/Date"), QStringLiteral("Amount"), QString()};
    return section >= 0 && section < titles.size() ? titles.at(section) : QVariant();
}

// ---- the screen

BookingDetailsView::BookingDetailsView(const ProjectScope& scope, const QString& title,
                                       const get_broker_details::FlatBuyerRequest& booking, const QString& mode,
                                       const QString& membershipFlag, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_title(title)
    , m_booking(booking)
    , m_mode(mode)
    , m_membershipFlag(membershipFlag)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_stages(new StageTableModel(mode == BookingListRules::kSoldInventory, this)) {
    // The initialiser list has already stored the booking, title and mode that the build methods
    // read. Nothing is fetched here: the table starts with no rows, and the badge, summary,
    // buttons and totals stay empty until redraw().
    setObjectName(QStringLiteral("bookingDetailsView"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    column->addWidget(RecordParts::divider());
    column->addWidget(buildFacts());
    column->addWidget(RecordParts::divider());

    // m_table has no default value, so it must be set before the first resize event, which reaches
    // it through fitStageColumns().
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("stageTable"));
    m_table->setAccessibleName(QStringLiteral("Payment stages"));
    // The model must be attached before section 3 is given its own resize mode below, because the
    // header has no sections without a model. The columns exist at once, as their count depends on
    // the mode and not on the rows.
    m_table->setModel(m_stages);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the table; the arrows walk its cells.
    m_table->setTabKeyNavigation(false);
    m_table->setShowGrid(false);
    m_table->setWordWrap(true);
    m_table->setFrameShape(QFrame::NoFrame);
    // Title, Percentage and Remarks/Date a quarter of the window each; Amount takes the rest.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Were the last section stretched, the narrow mark column would also take free width in
    // "SoldInventory" mode. Column 3 is therefore named as the stretching one, whether or not it
    // is the last.
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_table->horizontalHeader()->setHighlightSections(false);
    // Rows follow their contents, so a remark that wraps in its quarter-width column is shown in
    // full.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    column->addWidget(m_table, 1);

    if (mode == BookingListRules::kSoldInventory) {
        column->addWidget(buildSummary());
        column->addWidget(RecordParts::divider());
    }
    // These two layouts are only placeholders that fix the order on the screen. redraw() empties
    // and refills them each time it runs.
    m_buttons = new QHBoxLayout;
    m_buttons->setContentsMargins(0, 0, 0, 0);
    m_buttons->setSpacing(2);
    column->addLayout(m_buttons);
    m_totals = new QVBoxLayout;
    m_totals->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_totals);
    m_frame.stack()->setContent(content);
    // A retry runs the same request as the first load, and its reply goes through apply() in the
    // same way.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &BookingDetailsView::fetchBookingPaymentDetails);
}

void BookingDetailsView::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    fitStageColumns();
}

// Sets the three fixed columns from the screen's width. With a table 1000 wide they get 250 each,
// and Amount is left with 250, or with 206 beside the 44 wide mark column. It runs on each resize
// and again in redraw().
void BookingDetailsView::fitStageColumns() {
    for (int c = 0; c < 3; ++c)
        m_table->setColumnWidth(c, width() / 4);
}

QWidget* BookingDetailsView::buildHeader() {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 10, 16, 10);
    QWidget* heading = nullptr;
    // A given title replaces the buyer and flat altogether and is shown in capitals.
    if (!m_title.isEmpty()) {
        auto* t = new AppText(m_title.toUpper(), 17, Qt::black, Qt::AlignLeft, QFont::Bold);
        t->setWordWrap(true);
        nameAfter(t->fullText(), NameFrom::Heading);
        heading = t;
    } else {
        // Two labels are used so that the buyer stands in normal weight and the flat in bold. The
        // comma belongs to the buyer's label, and the stretch at the end keeps the two together at
        // the left.
        heading = new QWidget;
        auto* line = new QHBoxLayout(heading);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        auto* buyer = new AppText(textOf(m_booking.flat_buyer_name) + QStringLiteral(", "), 17);
        auto* flat = new AppText(textOf(m_booking.inventry_flat_name), 17, Qt::black, Qt::AlignLeft, QFont::Bold);
        buyer->setObjectName(QStringLiteral("detailsHeading"));
        flat->setObjectName(QStringLiteral("detailsHeading"));
        nameAfter(buyer->fullText() + flat->fullText(), NameFrom::Heading);
        line->addWidget(buyer);
        line->addWidget(flat);
        line->addStretch(1);
    }
    // In the two-label form each label already carries this object name, so the box around them is
    // left without one.
    if (!m_title.isEmpty())
        heading->setObjectName(QStringLiteral("detailsHeading"));
    row->addWidget(heading, 1);
    if (m_mode == BookingListRules::kSoldInventory) {
        // The badge starts hidden and without text, since only the reply tells whether the flat is
        // registered. redraw() looks up the label added here by its type, so the badge must keep
        // exactly one AppText.
        m_badge = new TapCard;
        m_badge->setObjectName(QStringLiteral("registrationBadge"));
        m_badge->setRadius(6);
        // A custom widget may ignore a style sheet's background and border without this attribute.
        // redraw() sets the badge's coloured border through one.
        m_badge->setAttribute(Qt::WA_StyledBackground);
        auto* line = new QHBoxLayout(m_badge);
        line->setContentsMargins(10, 4, 10, 4);
        line->addWidget(new AppText(QString(), 14, Qt::black, Qt::AlignCenter, QFont::DemiBold));
        connect(m_badge, &TapCard::tapped, this, &BookingDetailsView::showRegistrationDocuments);
        m_badge->hide();
        row->addWidget(m_badge);
    }
    return header;
}

QWidget* BookingDetailsView::buildFacts() {
    auto* facts = new QWidget;
    facts->setObjectName(QStringLiteral("flatFacts"));
    auto* row = new QHBoxLayout(facts);
    row->setContentsMargins(0, 8, 0, 8);
    row->setSpacing(0);
    auto column = [](const QStringList& lines, const QString& objectName) {
        auto* cell = new QWidget;
        cell->setObjectName(objectName);
        auto* c = new QVBoxLayout(cell);
        c->setContentsMargins(8, 0, 8, 0);
        c->setSpacing(2);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            auto* t = new AppText(lines.at(i), i == 0 ? 13 : 15, i == 0 ? Theme::grey : QColor(Qt::black),
                                  Qt::AlignCenter, i == 1 ? QFont::DemiBold : QFont::Normal);
            t->setWordWrap(true);
            c->addWidget(t);
        }
        return cell;
    };
    // All three facts are read from m_booking, so they are complete before the reply arrives and
    // redraw() leaves them alone.
    row->addWidget(column({QStringLiteral("FLAT AREA"), textOf(m_booking.flat_area) + QStringLiteral(" Sq.Ft."),
                           QStringLiteral("No. of Parking - ") + textOf(m_booking.no_of_parking)},
                          QStringLiteral("areaFact")),
                   1);
    row->addWidget(RecordParts::divider(true));
    row->addWidget(column({QStringLiteral("RATE PER Sq.Ft."), QStringLiteral("₹") + textOf(m_booking.flat_rate_cal)},
                          QStringLiteral("rateFact")),
                   1);
    row->addWidget(RecordParts::divider(true));
    row->addWidget(column({QStringLiteral("Total Value(100%)"), money(m_booking.flat_total_value),
                           QStringLiteral("(Excl. G.S.T)")},
                          QStringLiteral("valueFact")),
                   1);
    return facts;
}

QWidget* BookingDetailsView::buildSummary() {
    auto* card = new TapCard;
    card->setObjectName(QStringLiteral("summaryPanel"));
    card->setRadius(0);
    // Only the empty card is made here, and redraw() fills this column. The tap is connected to
    // the card and not to its contents, so the connection lasts when the contents are rebuilt.
    m_summaryColumn = new QVBoxLayout(card);
    m_summaryColumn->setContentsMargins(0, 4, 0, 4);
    m_summaryColumn->setSpacing(0);
    connect(card, &TapCard::tapped, this, &BookingDetailsView::toggleSummary);
    m_summary = card;
    return card;
}

void BookingDetailsView::initState() {
    fetchBookingPaymentDetails();
}

void BookingDetailsView::fetchBookingPaymentDetails() {
    // The booking is identified by user, project, tower and buyer together. On failure the stack's
    // own handler takes over, and its retryRequested signal leads back to this method.
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), m_scope.towarId},
                        {QStringLiteral("flat_buyer_id"), textOf(m_booking.flat_buyer_id)}};
    Api::fetch<ResponseGetBuyerPaymentsDetails>(
        QStringLiteral("get-buyer-payments-details"), fields, this,
        [this](ResponseGetBuyerPaymentsDetails&& r) { apply(std::move(r)); }, m_frame.stack()->failure());
}

void BookingDetailsView::apply(ResponseGetBuyerPaymentsDetails&& r) {
    // The charges and stages are taken from r before it is moved into m_reply, after which r must
    // not be read. The stage list is copied, so the kept reply still has it.
    BookingListRules::Charges charges = BookingListRules::splitCharges(r.custom_charges);
    m_addedToFlatValue = std::move(charges.addedToFlatValue);
    m_oneTimeCharges = std::move(charges.oneTime);
    m_stages->setStages(r.buyer_payment_details);
    m_reply = std::move(r);
    // redraw() reads m_reply, so it comes after the move. The content is shown last, when it has
    // been filled.
    redraw();
    m_frame.stack()->showContent();
}

// Rebuilds the parts that depend on the reply and may run any number of times, since each layout
// is cleared before it is filled. Before the first reply it does nothing, but m_summaryOpen may
// already have changed and counts at the next run.
void BookingDetailsView::redraw() {
    if (!m_reply)
        return;
    const ResponseGetBuyerPaymentsDetails& r = *m_reply;
    if (m_badge) {
        const bool registered = !r.arr_registration_doc.isEmpty();
        const QColor ink = registered ? BookingListLook::green : BookingListLook::red;
        const QString label = registered ? QStringLiteral("Reg. Doc.") : QStringLiteral("Not Reg.");
        // Finds the label that buildHeader() put in the badge. The result is used without a null
        // test, so that child must stay.
        auto* t = m_badge->findChild<AppText*>();
        t->setFullText(label);
        t->setColor(ink);
        // The TapCard selector keeps the border on the badge itself. Without it the label inside
        // would get a border too.
        m_badge->setStyleSheet(QStringLiteral("TapCard { border: 1px solid %1; border-radius: 6px; }").arg(ink.name()));
        m_badge->setAccessibleName(label);
        // Without documents there is nothing to open.
        m_badge->setEnabled(registered);
        m_badge->show();
    }
    // Only the marked table has five columns. The mark column is a fixed section, so it would
    // otherwise keep the header's default width, far more than its 20 wide icon needs.
    if (m_table->model()->columnCount() == 5)
        m_table->setColumnWidth(4, 44);
    fitStageColumns();

    if (m_summaryColumn) {
        // Only the card's contents are replaced. The card itself must survive, because this can
        // run from inside its own tapped signal.
        clearLayout(m_summaryColumn);
        auto* strip = new QHBoxLayout;
        strip->setContentsMargins(16, 4, 16, 4);
        strip->addStretch(1);
        const QString more = m_summaryOpen ? QStringLiteral("VIEW LESS") : QStringLiteral("VIEW MORE");
        strip->addWidget(new AppText(more, 14, Qt::black, Qt::AlignCenter, QFont::DemiBold));
        auto* arrow = new QLabel;
        // The glyph points right, and a positive angle turns it clockwise on the screen. It
        // therefore points down while the summary is open and up while it is closed.
        arrow->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 18)
                             .transformed(QTransform().rotate(m_summaryOpen ? 90 : -90)));
        strip->addWidget(arrow);
        strip->addStretch(1);
        m_summaryColumn->addLayout(strip);
        m_summary->setAccessibleName(more);
        if (m_summaryOpen) {
            auto* block = new QWidget;
            block->setObjectName(QStringLiteral("summaryLines"));
            auto* lines = new QVBoxLayout(block);
            lines->setContentsMargins(0, 0, 0, 0);
            lines->setSpacing(0);
            lines->addWidget(
                amountLine(QStringLiteral("A.  Sub Total"), r.flat_payment_amount, QStringLiteral("subTotal")));
            lines->addWidget(amountLine(QStringLiteral("B.  T.D.S"), r.flat_tds_amount, QStringLiteral("tds")));
            lines->addWidget(amountLine(QStringLiteral("C. G.S.T"), r.flat_gst_amount, QStringLiteral("gst")));
            lines->addWidget(
                amountLine(QStringLiteral("D. G.S.T Payable)"), r.total_gst_payable, QStringLiteral("gstPayable")));
            lines->addWidget(RecordParts::divider());
            m_summaryColumn->addWidget(block);
            // The block starts fully transparent, so it is not seen at full strength before the
            // first step of the fade. The effect belongs to the block once it is set.
            auto* effect = new QGraphicsOpacityEffect(block);
            effect->setOpacity(0);
            block->setGraphicsEffect(effect);
            // The animation is a child of the block, which is also the context of the finished
            // handler. If the block is deleted in mid-fade, by a quick second tap for example,
            // both go with it and nothing touches a dead widget.
            auto* fade = new QPropertyAnimation(effect, "opacity", block);
            fade->setDuration(Timing::scaled(Timing::summaryFadeMs));
            fade->setStartValue(0.0);
            fade->setEndValue(1.0);
            // Once it has faded in the block paints without the effect.
            connect(fade, &QPropertyAnimation::finished, block, [block] { block->setGraphicsEffect(nullptr); });
            fade->start(QAbstractAnimation::DeleteWhenStopped);
        }
        // The total stays visible with the summary open or closed. It is a figure of the reply:
        // the "A+D" in the label is not added up here.
        m_summaryColumn->addWidget(amountLine(QStringLiteral("Total Amount - (A+D)\nIncl.G.S.T"),
                                              r.flat_total_amount_due, QStringLiteral("totalDue")));
    }

    // Which buttons appear, how wide they are and whether the booking button cancels or previews
    // is decided by detailButtons() alone. This code only places the result.
    clearLayout(m_buttons);
    const DetailButtons buttons =
        BookingListRules::detailButtons(m_mode, m_membershipFlag, r.other_charges_flag, m_booking.buyer_flat_status);
    // Counts the bars placed, each with a layout stretch of 1, so two bars share the width
    // equally. If a single bar is marked Half, an empty stretch of 1 is added and the bar keeps
    // half the width. A single bar of another width gets no such stretch and fills the row.
    int stretch = 0;
    if (buttons.otherCharges != DetailButtons::Width::None) {
        m_buttons->addWidget(RecordParts::blackBar(QStringLiteral("OTHER CHARGES"), [this] { _OtherCharges(); }), 1);
        ++stretch;
    }
    if (buttons.booking != DetailButtons::Width::None) {
        const QString label = buttons.cancel ? QStringLiteral("CANCEL BOOKING") : QStringLiteral("PREVIEW BOOKING");
        // The flag is captured by value because buttons is a local that is gone when the tap
        // comes.
        QPushButton* booking = RecordParts::blackBar(label, [this, cancel = buttons.cancel] {
            if (cancel)
                rejectReserveInventoryModal();
            else
                openPreview();
        });
        booking->setObjectName(QStringLiteral("bookingButton"));
        m_buttons->addWidget(booking, 1);
        ++stretch;
    }
    // A half-width button that stands alone keeps its half.
    if (stretch == 1 &&
        (buttons.otherCharges == DetailButtons::Width::Half ||
         (buttons.booking == DetailButtons::Width::Half && buttons.otherCharges == DetailButtons::Width::None)))
        m_buttons->addStretch(1);

    clearLayout(m_totals);
    if (m_mode == BookingListRules::kSoldInventory) {
        // A reply without the bar's figures falls back to an empty PaymentBottomBar, so the four
        // cells are still drawn and the way to the payments received remains.
        const PaymentBottomBar bar = r.payment_bottom_bar.value_or(PaymentBottomBar{});
        m_totals->addWidget(RecordParts::divider());
        // Received is the only figure with a tap handler, which makes figuresBar() build that cell
        // as a card. Its black is passed only to reach the later fields, as figuresBar() reads
        // black as "use the bar's ink".
        m_totals->addWidget(
            BookingListLook::figuresBar({{QStringLiteral("Total(Incl. G.S.T)"), money(bar.total_flat_amount)},
                                         {QStringLiteral("Received"), money(bar.received), Qt::black,
                                          [this] { openPaymentsReceived(); }, QStringLiteral("receivedCell")},
                                         {QStringLiteral("Balance"), money(bar.balance)},
                                         {QStringLiteral("Overdue"), money(bar.overdue), BookingListLook::red}}));
    }
}

// The flag is flipped first because redraw() chooses the label, arrow and amounts from it. The
// buttons and totals are rebuilt as well, with the same contents.
void BookingDetailsView::toggleSummary() {
    m_summaryOpen = !m_summaryOpen;
    redraw();
}

// Lists the two groups that apply() stored from the last reply. Both headings are shown even when
// a group has no charges.
void BookingDetailsView::_OtherCharges() {
    auto* dialog = new PlainDialog(QStringLiteral("Other Charges"), {.closesOnOutsideTap = false});
    dialog->setObjectName(QStringLiteral("otherChargesDialog"));
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(greyStrip(QStringLiteral("ADDED TO FLAT VALUE")));
    // The const view keeps the loop from detaching, and so copying, the shared list.
    for (const auto& charge : std::as_const(m_addedToFlatValue))
        column->addWidget(chargeRow(charge));
    column->addWidget(greyStrip(QStringLiteral("ONE TIME CHARGES")));
    for (const auto& charge : std::as_const(m_oneTimeCharges))
        column->addWidget(chargeRow(charge));
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("chargesScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The list follows the width of the scroll area, so long charge names wrap. With the
    // horizontal bar off, a wider list would be cut.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    scroll->setFixedWidth(500);
    // The height hint counts only once all the rows are in. A list 200 high asks for at least 204,
    // while one 600 high asks for 420 and scrolls.
    scroll->setMinimumHeight(std::min(420, list->sizeHint().height() + 4));
    dialog->setContent(scroll);
    // The handler keeps a guarded pointer, which turns null when the dialog is deleted, so a late
    // click does nothing.
    QPointer<PlainDialog> guard(dialog);
    QPushButton* close = dialog->addButton(QStringLiteral("CLOSE"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    // The only control: it has the focus, so Enter or Escape closes the list at once.
    dialog->setDefaultButton(close);
    dialog->setCancelButton(close);
    navigator()->pushDialog(dialog);
}

void BookingDetailsView::showRegistrationDocuments() {
    // The badge is disabled without documents, and this test keeps the same rule for any other way
    // in.
    if (!m_reply || m_reply->arr_registration_doc.isEmpty())
        return;
    QList<RecordParts::Document> documents;
    for (const ArrRegistrationDoc& d : std::as_const(m_reply->arr_registration_doc)) {
        // The file name is the only thing known of a document: it serves as the title, gives the
        // address and decides whether the file counts as a PDF.
        const QString name = textOf(d.flat_doc_name);
        documents << RecordParts::Document{name, BookingListRules::registrationDocUrl(name),
                                           BookingListRules::isPdfFile(name)};
    }
    RecordParts::showDocuments(this,
                               {.title = QStringLiteral("Flat Registration Document"),
                                .titleBar = false,
                                .closeText = QStringLiteral("Close"),
                                .area = QSize(560, 320)},
                               documents);
}

// The preview may outlive this screen, so its result is handled through a guarded pointer. Any
// result other than kDecided leaves the details open as they were.
void BookingDetailsView::openPreview() {
    navigator()->push(BookingFormsOpeners::bookingPreview(m_scope, m_booking),
                      [self = QPointer(this)](const QVariant& result) {
                          // A decision made there ends the booking's details too.
                          if (self && result.toString() == BookingFormsOpeners::kDecided)
                              self->navigator()->remove(self);
                      });
}

void BookingDetailsView::rejectReserveInventoryModal() {
    auto* dialog = new PlainDialog(QStringLiteral("Are you sure you want to cancel this booking?"),
                                   {.closesOnOutsideTap = true, .buttonWidth = 100});
    dialog->setObjectName(QStringLiteral("cancelDialog"));
    // Kept so that the success handler of the request can close the dialog. The guarded pointer
    // turns null by itself if the dialog is gone by then.
    m_cancelDialog = dialog;
    QPointer<PlainDialog> guard(dialog);
    QPushButton* no = dialog->addButton(QStringLiteral("NO"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    // YES is added without a handler and connected below, because its handler needs the button
    // itself, which exists only when addButton() has returned. rejectReserveInventory() passes it
    // on as the button of the request.
    QPushButton* yes = dialog->addButton(QStringLiteral("YES"), {});
    QPointer<QPushButton> yesGuard(yes);
    connect(yes, &QPushButton::clicked, this, [this, yesGuard] { rejectReserveInventory(yesGuard); });
    dialog->setCancelButton(no);
    // NO is both the default and the cancel button, so neither Enter nor Escape can cancel a
    // booking by accident.
    dialog->setDefaultButton(no);
    navigator()->pushDialog(dialog);
}

void BookingDetailsView::rejectReserveInventory(QPushButton* yes) {
    // Beside the four fields that also identify the booking in the fetch, this request names the
    // flat and the status to set.
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), m_scope.towarId},
                        {QStringLiteral("flat_buyer_id"), textOf(m_booking.flat_buyer_id)},
                        {QStringLiteral("status"), QStringLiteral("4")},
                        {QStringLiteral("flat_id_fk"), textOf(m_booking.flat_id_fk)}};
    Api::ActOptions options;
    options.button = yes;
    // The confirmation stays up while it runs: no loading dialog over it.
    options.busySign = [](QWidget*) { return std::function<void()>([] {}); };
    // Only success closes the confirmation and then removes this screen, with the dialog first
    // because it lies above the screen. The dialog is tested because it may have been closed while
    // the request ran. Nothing may use this object after the removal.
    Api::act<Api::NoPayload>(
        this, QStringLiteral("set-flat-status"), fields,
        [this](Api::NoPayload&&) {
            if (m_cancelDialog)
                m_cancelDialog->closeDialog();
            navigator()->remove(this);
        },
        options);
}

void BookingDetailsView::openPaymentsReceived() {
    if (!m_reply)
        return;
    // The listing gets its G.S.T. figures and payment history from the kept reply, so it shows the
    // state of the last fetch.
    const ResponseGetBuyerPaymentsDetails& r = *m_reply;
    navigator()->push(new PaymentReceivedListingView(m_scope.projectName, textOf(r.total_gst_paid),
                                                     textOf(r.total_gst_due), textOf(r.total_gst_payable),
                                                     textOf(r.total_gst_generated_histry), r.flat_payment_history));
}
