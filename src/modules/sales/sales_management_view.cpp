/*
 * Builds the sales dashboard once, then refills its widgets from stored texts whenever data or a
 * choice changes. fetchProjectSalesManagment sends the scope and GST state, apply copies the reply
 * into the members, and redraw writes those members into the widgets. The GST switch, the tower
 * choice and a return through refetchOnReturn redraw at once with the values still held and then
 * fetch again. Tap handlers read the flags and the scope when tapped, so the screens they open get
 * the latest ones. buildBody and buildFiguresBar have to run before redraw, which uses their
 * widgets without null checks.
 */
#include "modules/sales/sales_management_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/number_format.h"
#include "core/rules/booking_modes.h"
#include "core/rules/sales_rules.h"
#include "modules/bookingforms/bookingforms_openers.h"
#include "modules/bookings/bookings_openers.h"
#include "modules/sales/available_inventory.h"
#include "modules/sales/brokers/broker_management_list.h"
#include "modules/sales/leads/sales_lead_page.h"
#include "modules/sales/plot_display_view.h"
#include "modules/sales/sales_brochure.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/bottom_buttons.h"
#include "ui/parts/gst_switch.h"
#include "ui/parts/table_look.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/tap_card.h"
#include "ui/widgets/toggle_switch.h"

using namespace get_sale_management_main;
using SalesRules::isSet;

namespace {
QLabel* tileMark(const QIcon& icon, int size = 20) {
    auto* label = new QLabel;
    label->setPixmap(icon.pixmap(size, size));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A white framed card of the status panel or the action row.
TapCard* boxCard(const QString& objectName) {
    auto* card = new TapCard;
    card->setObjectName(objectName);
    card->setRadius(8);
    // A QWidget subclass does not paint its style sheet background by itself; this attribute makes
    // the style draw it. The TapCard selector keeps the border off the labels inside the card.
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(
        QStringLiteral("TapCard { background: white; border: 1px solid #d0d0d0; border-radius: 8px; }"));
    card->setMinimumHeight(96);
    return card;
}

} // namespace

// Creates the widgets with empty texts; the figures arrive with the first fetch, which initState
// starts. The bar buttons hand on m_scope as it stands at the click, so after a tower choice they
// open for the new tower.
SalesManagementView::SalesManagementView(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    nameAfter(QStringLiteral("SALES MANAGEMENT"), NameFrom::Heading); // the heading it draws itself
    setObjectName(QStringLiteral("salesManagementView"));

    m_leads =
        new BorderButton(QStringLiteral("LEADS"), nullptr,
                         BorderButton::Look{.fill = Qt::transparent, .ink = Qt::white, .line = Qt::white, .radius = 6});
    m_leads->setObjectName(QStringLiteral("leadsButton"));
    connect(m_leads, &QPushButton::clicked, this, [this] {
        // Nothing on the dashboard changes with the leads.
        navigator()->push(new SalesLeadPage(m_scope));
    });
    m_frame.bar()->addAction(m_leads);
    m_frame.bar()->addSpacing(12);
    auto* brochure = new IconButton(
        QIcon(Pictures::asset(QStringLiteral(":/images/projectmanagement/planbrocher.png"), QSize(30, 30))), 30,
        QStringLiteral("Sales brochure"));
    brochure->setObjectName(QStringLiteral("brochureButton"));
    connect(brochure, &IconButton::clicked, this, [this] {
        // Nothing changes on the dashboard while the brochure is open.
        navigator()->push(new SalesBrochure(m_scope));
    });
    m_frame.bar()->addAction(brochure);

    m_content = new QWidget;
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_body = new QScrollArea;
    m_body->setObjectName(QStringLiteral("salesBody"));
    m_body->setWidgetResizable(true);
    m_body->setFrameShape(QFrame::NoFrame);
    m_body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body->setWidget(buildBody());
    column->addWidget(m_body, 1);
    column->addWidget(buildFiguresBar());
    // The filter is installed after both builders have run, because a resize of m_content leads to
    // fitFiguresBar, which reads m_body and m_figures.
    m_content->installEventFilter(this);
    m_frame.stack()->setContent(m_content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &SalesManagementView::fetchProjectSalesManagment);
}

QWidget* SalesManagementView::buildBody() {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("salesContent"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(10);

    auto* heading = new QHBoxLayout;
    heading->addSpacing(90);
    heading->addStretch(1);
    heading->addWidget(
        TableLook::text(QStringLiteral("SALES MANAGEMENT"), 18, Qt::black, QFont::Bold, Qt::AlignCenter));
    heading->addStretch(1);
    m_gst = GstSwitch::addGstSwitch(heading, 15, QFont::DemiBold, this, [this](bool on) {
        // The new state is stored before the fetch, which sends it as gst_flag. The redraw before
        // it still shows the amounts of the last reply; the new ones appear when apply runs.
        m_gstSwitch = on;
        redraw();
        fetchProjectSalesManagment();
    });
    column->addLayout(heading);
    column->addWidget(TableLook::divider());

    m_towerRow = tapRow(QString(), [this] { selectTower(); });
    m_towerRow->setObjectName(QStringLiteral("towerRow"));
    auto* towerLine = new QHBoxLayout(m_towerRow);
    towerLine->setContentsMargins(8, 8, 8, 8);
    m_towerText = TableLook::text(QString(), 16, Qt::black, QFont::DemiBold);
    m_towerText->setObjectName(QStringLiteral("towerLabel"));
    m_towerText->setWordWrap(false);
    towerLine->addStretch(1);
    towerLine->addWidget(m_towerText);
    towerLine->addWidget(tileMark(Glyph::icon(Glyph::Kind::DropDown, Qt::black, 20)));
    towerLine->addStretch(1);
    column->addWidget(m_towerRow);
    m_towerRule = TableLook::divider();
    column->addWidget(m_towerRule);

    // The status panel: a framed box whose top edge carries its tab label.
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("statusPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#statusPanel { background: white; border: 1px solid #9e9e9e; "
                                        "border-radius: 8px; }"));
    auto* panelColumn = new QVBoxLayout(panel);
    panelColumn->setContentsMargins(12, 8, 12, 12);
    AppText* tab = TableLook::text(QStringLiteral(" SALES MANAGEMENT "), 12, Qt::black, QFont::DemiBold);
    tab->setWordWrap(false);
    tab->setStyleSheet(QStringLiteral("border: 1px solid black; border-radius: 9px; padding: 1px 6px;"));
    panelColumn->addWidget(tab, 0, Qt::AlignHCenter);
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(12);
    const QStringList labels{QStringLiteral("Available Inventory"), QStringLiteral("Sales Request"),
                             QStringLiteral("Sold Inventory"), QStringLiteral("Reserved Inventory")};
    // The boxes are known by position: redraw fills m_counts and m_boxes by the same index and
    // hides box 2, the sold one, on its own. A reordering here has to be made there as well.
    for (qsizetype i = 0; i < labels.size(); ++i) {
        TapCard* box = boxCard(QStringLiteral("statusBox"));
        auto* texts = new QVBoxLayout(box);
        texts->setContentsMargins(10, 10, 10, 10);
        texts->addWidget(TableLook::text(labels.at(i), 15, Qt::black, QFont::Normal, Qt::AlignCenter));
        AppText* count = TableLook::text(QString(), 26, Qt::black, QFont::Bold, Qt::AlignCenter);
        count->setObjectName(QStringLiteral("statusCount"));
        texts->addWidget(count);
        if (i == 0)
            connect(box, &TapCard::tapped, this, &SalesManagementView::openInventory);
        else
            connect(box, &TapCard::tapped, this, [this, i] {
                // Box 0 has its own handler, so the modes start at box 1: the sold box, i = 2,
                // takes modes[1], kSoldInventory, and the reserved box, i = 3, takes modes[2],
                // kReserve.
                const QString modes[] = {BookingListRules::kSalesRequest, BookingListRules::kSoldInventory,
                                         BookingListRules::kReserve};
                refetchOnReturn(BookingsOpeners::bookingListing(m_scope, modes[i - 1], m_gstSwitch,
                                                                m_membershipFormFlag, m_plotSalesFlag));
            });
        boxes->addWidget(box, 1);
        m_boxes << box;
        m_counts << count;
    }
    panelColumn->addLayout(boxes);
    column->addWidget(panel);

    // The action tiles.
    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(12);
    QList<TapCard*> made;
    for (const QString& label :
         {QStringLiteral("BOOK A SALE"), QStringLiteral("CASH FLOW"), QStringLiteral("BROKER MANAGEMENT")}) {
        TapCard* tile = boxCard(QStringLiteral("actionTile"));
        tile->setAccessibleName(label);
        tile->setMinimumHeight(70);
        auto* line = new QVBoxLayout(tile);
        line->addWidget(TableLook::text(label, 15, Qt::black, QFont::Bold, Qt::AlignCenter));
        if (label == u"CASH FLOW")
            connect(tile, &TapCard::tapped, this,
                    [this] { refetchOnReturn(BookingsOpeners::cashFlow(m_scope, m_gstSwitch)); });
        else if (label == u"BOOK A SALE")
            tile->setEnabled(false); // until the dashboard says whether a sale or a membership is booked
        // The list is empty only on the first pass, so bookASale is connected to the BOOK A SALE
        // tile alone. The positions read after the loop rest on the same label order.
        if (made.isEmpty())
            connect(tile, &TapCard::tapped, this, &SalesManagementView::bookASale);
        tiles->addWidget(tile, 1);
        made << tile;
    }
    m_bookASale = made.at(0);
    m_cashFlow = made.at(1);
    m_brokers = made.at(2);
    connect(m_brokers, &TapCard::tapped, this, [this] {
        navigator()->push(new BrokerManagementList(m_scope), [self = QPointer(this)](const QVariant&) {
            if (self)
                self->redraw();
        });
    });
    column->addLayout(tiles);
    column->addStretch(1);
    return body;
}

QWidget* SalesManagementView::buildFiguresBar() {
    m_figures = new QWidget;
    m_figures->setObjectName(QStringLiteral("figuresBar"));
    m_figures->setFixedHeight(280);
    m_figures->setAttribute(Qt::WA_StyledBackground);
    m_figures->setStyleSheet(QStringLiteral("#figuresBar { background: white; border-top: 1px solid #d0d0d0; }"));
    auto* column = new QVBoxLayout(m_figures);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    m_nextPrice = TableLook::text(QString(), 15, Qt::black, QFont::Bold, Qt::AlignCenter);
    m_nextPrice->setObjectName(QStringLiteral("nextPrice"));
    column->addWidget(m_nextPrice);
    column->addSpacing(6);
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            column->addWidget(TableLook::divider());
        TapCard* row = tapRow(QString(), [this, i] {
            // Both arrays follow the row order, total sold, received, to receive, overdue, but the
            // type codes do not count upwards: row 2 sends 4 and row 3 sends 3. The amounts are
            // read at the tap, so the listing gets the figure of the latest reply.
            const QString types[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"),
                                     QStringLiteral("3")};
            const QString amounts[] = {m_soldValue, m_receivedValue, m_paymentToReceive, m_overdueValue};
            refetchOnReturn(BookingsOpeners::salesBuyersListing(m_scope, BookingListRules::kSoldInventory, m_gstSwitch,
                                                                types[i], SalesRules::money(amounts[i])));
        });
        row->setObjectName(QStringLiteral("figureRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 8, 12, 8);
        AppText* label = TableLook::text(QString(), 15);
        label->setObjectName(QStringLiteral("figureLabel"));
        AppText* value = TableLook::text(QString(), 15, Qt::black, QFont::DemiBold, Qt::AlignRight | Qt::AlignVCenter);
        value->setObjectName(QStringLiteral("figureValue"));
        line->addWidget(label, 1);
        line->addWidget(value);
        line->addWidget(tileMark(TableLook::arrow(0)));
        column->addWidget(row);
        m_rows << row;
        m_rowLabels << label;
        m_rowValues << value;
    }
    auto* band = new QWidget;
    band->setObjectName(QStringLiteral("unsoldBand"));
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(QStringLiteral("#unsoldBand { background: black; }"));
    auto* bandLine = new QHBoxLayout(band);
    bandLine->setContentsMargins(16, 12, 16, 12);
    m_unsoldLabel = TableLook::text(QString(), 15, Qt::white);
    m_unsoldLabel->setObjectName(QStringLiteral("unsoldLabel"));
    m_unsoldValueText = TableLook::text(QString(), 15, Qt::white, QFont::Bold, Qt::AlignRight | Qt::AlignVCenter);
    m_unsoldValueText->setObjectName(QStringLiteral("unsoldValue"));
    bandLine->addWidget(m_unsoldLabel, 1);
    bandLine->addWidget(m_unsoldValueText);
    column->addWidget(band);
    return m_figures;
}

// The resize is only observed: the event goes on to the base class, whose answer decides whether
// m_content still gets it.
bool SalesManagementView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_content && event->type() == QEvent::Resize)
        fitFiguresBar();
    return Screen::eventFilter(watched, event);
}

void SalesManagementView::fitFiguresBar() {
    // The bar is 280 high where there is room; where the body needs it, the free space over its figures goes first.
    QWidget* body = m_body->widget();
    // The scroll area resizes the body to its viewport, so wrapped text gets its height from that
    // width. A body without height-for-width falls back to its size hint.
    const int width = m_body->viewport()->width();
    const int needed = body->hasHeightForWidth() ? body->heightForWidth(width) : body->sizeHint().height();
    const int least = m_figures->layout()->minimumSize().height();
    // With a content height of 900 and a least height of 230, a body that needs 500 leaves 400 and
    // the bar gets 280; one that needs 650 leaves 250, which the bar takes; one that needs 700
    // leaves 200, so the bar stays at 230 and the body scrolls.
    m_figures->setFixedHeight(qBound(least, m_content->height() - needed, 280));
}

void SalesManagementView::initState() {
    fetchProjectSalesManagment();
}

void SalesManagementView::fetchProjectSalesManagment() {
    // Only a stack that has not loaded yet switches to the loading view; a later fetch leaves the
    // dashboard up while the reply is on its way.
    if (!m_frame.stack()->hasLoaded())
        m_frame.stack()->showLoading();
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), m_scope.towarId},
                        {QStringLiteral("gst_flag"), m_gstSwitch ? QStringLiteral("1") : QStringLiteral("0")}};
    // Of overlapping fetches (switch, tower, return) only the newest reply is drawn.
    Api::fetch<ResponseGetProjectBuyerInventory>(
        QStringLiteral("get-project-buyer-inventory"), fields, this, m_latest,
        [this](ResponseGetProjectBuyerInventory&& r) { apply(std::move(r)); }, m_frame.stack()->failure());
}

// Turns one reply into the stored texts and then draws them. The flag check comes before the first
// assignment, so a reply without them leaves the former flags, towers and figures untouched. The
// content is shown last, when the widgets already hold the new values.
void SalesManagementView::apply(ResponseGetProjectBuyerInventory&& r) {
    // Without both flags the dashboard cannot tell which screens its tiles open.
    if (!r.member_ship_form || !r.sales_plot_flag)
        return m_frame.stack()->loadFailed({.kind = Api::Problem::Unreadable});
    m_leadsButtonFlag = textOf(r.show_leads);
    m_membershipFormFlag = *r.member_ship_form;
    m_plotSalesFlag = *r.sales_plot_flag;
    const SalesRules::Towers towers = SalesRules::towerChoices(r.order_list, m_scope.projectId, m_scope.towarId);
    m_towerChoices = towers.choices;
    // Without a match the name stays as it was: the one last chosen or matched, or the initial All
    // Tower.
    if (towers.matchedName)
        m_selectedTowarName = *towers.matchedName;
    m_saleAccountFlag = textOf(r.sale_acc_tab);
    m_loaded = true;
    const ProjectBuyerList f = r.project_buyer_list.value_or(ProjectBuyerList{});
    m_availableInventory = numberTextOf(f.avaliable_inventory);
    m_salesRequest = numberTextOf(f.flat_request);
    m_soldInventory = numberTextOf(f.inventry_sold);
    m_reservedInventory = numberTextOf(f.flat_reserved);
    m_soldValue = numberTextOf(f.total_sold);
    m_soldArea = numberTextOf(f.total_sold_flat_area);
    m_availableArea = numberTextOf(f.total_avi_flat_area);
    m_targetAverageRate = numberTextOf(f.new_avg_flat_rate);
    m_receivedValue = numberTextOf(f.total_receive);
    // Unlike the figures around it, this one is not read from a single field but worked out from
    // the sold and received totals.
    m_paymentToReceive = SalesRules::paymentToReceive(f.total_sold, f.total_receive);
    m_overdueValue = numberTextOf(f.payment_to_collect);
    m_unsoldValue = numberTextOf(f.unsold_inventory);
    m_averageRate = numberTextOf(f.avg_flat_rate);
    redraw();
    m_frame.stack()->showContent();
}

// Writes the stored members into the widgets and sends nothing, so it can run before a fetch as
// well as after a reply. The lists it builds follow the order in which buildBody and
// buildFiguresBar filled m_boxes, m_counts and m_rows; a missing entry would be read out of range.
void SalesManagementView::redraw() {
    m_frame.bar()->setTitle(AppBar::projectTitle(m_scope.projectName, m_scope.towerName));
    // Only the text 0 hides the button; an empty flag, as before the first reply, leaves it
    // visible.
    m_leads->setVisible(m_leadsButtonFlag != u"0");

    const bool towers = m_towerChoices.size() >= 2;
    m_towerText->setFullText(m_selectedTowarName.toUpper());
    m_towerRow->setAccessibleName(TextFilter::named(m_selectedTowarName.toUpper(), QStringLiteral("Tower")));
    m_towerRow->setVisible(towers);
    m_towerRule->setVisible(towers);

    const bool accounts = isSet(m_saleAccountFlag);
    const QStringList counts{m_availableInventory, m_salesRequest, m_soldInventory, m_reservedInventory};
    const QStringList labels{QStringLiteral("Available Inventory"), QStringLiteral("Sales Request"),
                             QStringLiteral("Sold Inventory"), QStringLiteral("Reserved Inventory")};
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        m_counts.at(i)->setFullText(counts.at(i));
        // The accessible name joins label and count, as in Sales Request 7 for a count of 7; an
        // empty count leaves the label alone, without a trailing space.
        m_boxes.at(i)->setAccessibleName(
            TextFilter::shown(counts.at(i).isEmpty() ? labels.at(i) : labels.at(i) + u' ' + counts.at(i), false));
    }
    // Without the sale account flag the sold box, the cash flow tile, the broker tile and the
    // whole figures bar are hidden. The broker tile also needs the membership flag unset, so it
    // stays hidden when both flags are set.
    m_boxes.at(2)->setVisible(accounts);
    m_bookASale->setEnabled(true);
    m_cashFlow->setVisible(accounts);
    m_brokers->setVisible(accounts && !isSet(m_membershipFormFlag));

    m_figures->setVisible(accounts);
    m_nextPrice->setFullText(QStringLiteral("Next Price To Achieve Average : ") +
                             SalesRules::money(m_targetAverageRate));
    const QStringList rowLabels{SalesRules::totalSoldLabel(m_soldArea, m_soldValue), QStringLiteral("Payment Received"),
                                QStringLiteral("Payment to Receive "), QStringLiteral("Payment Overdue ")};
    const QStringList rowValues{m_soldValue, m_receivedValue, m_paymentToReceive, m_overdueValue};
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        m_rowLabels.at(i)->setFullText(rowLabels.at(i));
        m_rowValues.at(i)->setFullText(SalesRules::money(rowValues.at(i)));
        m_rows.at(i)->setAccessibleName(TextFilter::shown(rowLabels.at(i).trimmed(), false));
    }
    m_unsoldLabel->setFullText(SalesRules::unsoldLabel(m_availableArea, m_averageRate));
    m_unsoldValueText->setFullText(SalesRules::money(m_unsoldValue));
    // New texts and hidden parts change the height the body needs without a resize of m_content,
    // so the bar is fitted here too.
    fitFiguresBar();
}

// Offers m_towerChoices as radio entries, with the one ticked whose id equals the scope's towarId.
// A tap on an entry acts at once: it stores the tower, starts the fetch and closes the dialog, so
// no confirmation follows.
void SalesManagementView::selectTower() {
    auto* dialog =
        new PlainDialog(QStringLiteral("SELECT TOWER"),
                        PlainDialog::Options{.closesOnOutsideTap = false, .buttonWidth = PlainDialog::fullWidth});
    dialog->setObjectName(QStringLiteral("towerDialog"));
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(16, 0, 16, 0);
    column->setSpacing(0);
    QPointer<PlainDialog> guard(dialog);
    for (const TowarList& tower : std::as_const(m_towerChoices)) {
        const QString name = textOf(tower.towar_name);
        const bool chosen = textOf(tower.towar_id) == m_scope.towarId;
        // The tower is captured by copy, because a reply that arrives while the dialog is open
        // replaces m_towerChoices. The guard turns null if the dialog is destroyed, and closing is
        // then skipped.
        TapCard* entry = tapRow(name, [this, guard, tower] {
            chooseTower(tower);
            if (guard)
                guard->closeDialog();
        });
        entry->setObjectName(QStringLiteral("towerEntry"));
        entry->setChoice(QAccessible::RadioButton);
        entry->setChosen(chosen);
        auto* line = new QHBoxLayout(entry);
        line->setContentsMargins(8, 10, 8, 10);
        line->addWidget(TableLook::text(name, 15), 1);
        line->addWidget(tileMark(chosen ? Glyph::icon(Glyph::Kind::CircleTicked, QColor(0x2E, 0x7D, 0x32), 22)
                                        : Glyph::icon(Glyph::Kind::Circle, TableLook::grey, 22),
                                 22));
        column->addWidget(entry);
        column->addWidget(TableLook::divider());
    }
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    // The height is reckoned at 46 pixels an entry plus 8 in all, up to 360: three towers give
    // 146, while eight would give 376 and are held at 360, with the rest reached by scrolling. An
    // empty list counts as one entry, 54.
    scroll->setMinimumSize(340, std::min<int>(360, 46 * std::max<int>(1, m_towerChoices.size()) + 8));
    BottomButtons::setClosingBar(dialog, scroll, QStringLiteral("OK"));
    navigator()->pushDialog(dialog);
}

// The id and both names change before anything reads them: redraw puts the new name in the title
// and the tower row, while the figures stay those of the former tower until the reply is applied.
// Screens opened from here on also get the new tower through m_scope.
void SalesManagementView::chooseTower(const TowarList& tower) {
    m_scope.towarId = textOf(tower.towar_id);
    m_selectedTowarName = textOf(tower.towar_name);
    m_scope.towerName = textOf(tower.towar_name);
    redraw();
    fetchProjectSalesManagment();
}

void SalesManagementView::openInventory() {
    if (isSet(m_plotSalesFlag))
        refetchOnReturn(new PlotDisplayView(m_scope, m_membershipFormFlag));
    else
        refetchOnReturn(new AvailableInventory(m_scope, m_membershipFormFlag, m_saleAccountFlag));
}

void SalesManagementView::bookASale() {
    // The form is given the tower's id, not its name.
    ProjectScope scope = m_scope;
    scope.towerName.clear();
    if (isSet(m_membershipFormFlag)) {
        BookingFormsOpeners::MembershipNamed named;
        named.memberShipform = m_membershipFormFlag;
        refetchOnReturn(BookingFormsOpeners::membership(QStringLiteral("BookNewSale"), scope, named));
        return;
    }
    refetchOnReturn(BookingFormsOpeners::bookASale(QStringLiteral("BookNewSale"), scope));
}

// Shared way out to the screens after which the figures are fetched anew. The page's result is
// ignored, and the fetch is made whatever it was. The QPointer covers a dashboard destroyed before
// the callback runs; the redraw shows the held values until the reply comes.
void SalesManagementView::refetchOnReturn(QWidget* page) {
    navigator()->push(page, [self = QPointer(this)](const QVariant&) {
        if (!self)
            return;
        self->redraw();
        self->fetchProjectSalesManagment();
    });
}
