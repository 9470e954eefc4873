/*
 * Shows how many orders and payments stand at each stage for a project or tower, with the payment
 * totals in a bar at the bottom, and opens a list when a box or line is tapped. A load sends two
 * requests; each reply is stored in a member and redraw then turns the stored state into texts,
 * visibility and enabled cards. Picking a tower changes the scope and loads again, as does coming
 * back from a list. The boxes and payment lines must be built before the first redraw, which fills
 * them in.
 */
#include "modules/accounts/account_management_view.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "modules/accounts/account_rules.h"
#include "modules/accounts/choice_dialog.h"
#include "modules/accounts/payment_requested_view.h"
#include "modules/accounts/paymentdue/payment_due_list.h"
#include "modules/accounts/po_requested_view.h"
#include "modules/accounts/wo_requested_view.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

namespace {
QFrame* barDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #ccc;"));
    return line;
}

// "Calculating" with its dots running while an amount is still to come.
class CalculatingText final : public AppText {
public:
    CalculatingText()
        : AppText(QString(), 16, Qt::black, Qt::AlignRight | Qt::AlignVCenter, QFont::Bold) {
        m_dots.setInterval(400);
        QObject::connect(&m_dots, &QTimer::timeout, this, [this] {
            // The step runs 1, 2, 3, 0, so the word is followed by one, two, three and then no
            // dots.
            m_step = (m_step + 1) % 4;
            setFullText(QStringLiteral("Calculating") + QString(m_step, u'.'));
        });
    }
    // An empty amount stands for one still to come and starts the dots. Any other text stops them
    // first, so that a later tick cannot write over the amount.
    void setAmount(const QString& amount) {
        if (amount.isEmpty()) {
            setFullText(QStringLiteral("Calculating"));
            m_dots.start();
        } else {
            m_dots.stop();
            setFullText(amount);
        }
    }

private:
    QTimer m_dots;
    // Dots shown at the last tick, 0 to 3.
    int m_step = 0;
};
} // namespace

// The initialisers set default routes for work orders and payments, which setRoutes can replace;
// purchase orders have no route. A screen opened from the side menu gets no back button.
AccountManagementView::AccountManagementView(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_routes{[](const ProjectScope& s, const QString& word) { return new WoRequestedView(s, word); },
               [](const ProjectScope& s, const QString& word) { return new PaymentRequestedView(s, word); }}
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName),
              {.centred = true, .back = scope.origin != u"SideMenu"}) {
    nameAfter(QStringLiteral("ACCOUNT MANAGEMENT"), NameFrom::Heading); // the heading it draws itself
    setObjectName(QStringLiteral("accountManagementView"));

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("accountScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // Compact enough that at the first window size every box stands whole above the payment bar.
    column->setContentsMargins(20, 8, 20, 8);
    column->setSpacing(6);
    column->addWidget(new AppText(QStringLiteral("ACCOUNT MANAGEMENT"), 20, Qt::black, Qt::AlignHCenter, QFont::Bold));
    column->addWidget(barDivider());

    m_towerBlock = new QWidget;
    auto* towerColumn = new QVBoxLayout(m_towerBlock);
    towerColumn->setContentsMargins(0, 0, 0, 0);
    m_towerLine = new TapCard;
    m_towerLine->setObjectName(QStringLiteral("towerChoice"));
    auto* towerRow = new QHBoxLayout(m_towerLine);
    towerRow->setContentsMargins(8, 6, 8, 6);
    towerRow->addStretch(1);
    m_towerText = new AppText(QString(), 17, Qt::black, Qt::AlignCenter, QFont::Bold);
    towerRow->addWidget(m_towerText);
    auto* arrow = new QLabel;
    // Turned by 90 degrees, the right-pointing chevron points down.
    arrow->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 20).transformed(QTransform().rotate(90)));
    towerRow->addWidget(arrow);
    towerRow->addStretch(1);
    connect(m_towerLine, &TapCard::tapped, this, &AccountManagementView::openTowerDialog);
    towerColumn->addWidget(m_towerLine);
    towerColumn->addWidget(barDivider());
    // Stays hidden until redraw finds towers to choose from.
    m_towerBlock->hide();
    column->addWidget(m_towerBlock);

    // The first text of a pair is the key under which redraw finds the box. The second is the
    // caption and also the word handed to the opened list, so a changed caption changes what that
    // list is given.
    column->addWidget(section(QStringLiteral(" PURCHASE ORDER STATUS "), {{QStringLiteral("poVerified"), "Verified"},
                                                                          {QStringLiteral("poAssigned"), "Assigned"},
                                                                          {QStringLiteral("poIssued"), "Issued"}}));
    column->addWidget(section(QStringLiteral(" WORK ORDER STATUS "), {{QStringLiteral("woRequested"), "Requested"},
                                                                      {QStringLiteral("woAssigned"), "Assigned"},
                                                                      {QStringLiteral("woIssued"), "Issued"}}));
    column->addWidget(
        section(QStringLiteral("     PAYMENT STATUS     "),
                {{QStringLiteral("paymentRequested"), "Requested"}, {QStringLiteral("paymentApproved"), "Approved"}}));
    column->addStretch(1);
    scroll->setWidget(page);
    m_frame.stack()->setContent(scroll);
    // A retry sends both requests again, even if one of them had succeeded.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &AccountManagementView::fetchProjectAccountManagment);

    m_paymentBar = new QWidget;
    m_paymentBar->setObjectName(QStringLiteral("paymentBar"));
    auto* bar = new QVBoxLayout(m_paymentBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addWidget(barDivider());
    m_dueLine = paymentLine(QStringLiteral("paymentDueLine"), QStringLiteral("Payment Due :"), &m_dueAmount);
    bar->addWidget(m_dueLine);
    bar->addWidget(barDivider());
    m_overdueLine =
        paymentLine(QStringLiteral("paymentOverdueLine"), QStringLiteral("Payment Overdue :"), &m_overdueAmount);
    bar->addWidget(m_overdueLine);
    bar->addWidget(barDivider());
    m_paymentBar->hide();
    // Fixed along the bottom edge, under whatever the body shows.
    if (auto* outer = qobject_cast<QVBoxLayout*>(layout()))
        outer->addWidget(m_paymentBar);
    // No reply is stored yet, so the counts are blank and just the routes decide which cards are
    // enabled.
    redraw();
}

// Redraws at once because a box is enabled only while its route is set. The tap handlers read
// m_routes when they run, so cards built earlier use the new routes too.
void AccountManagementView::setRoutes(AccountRoutes routes) {
    m_routes = std::move(routes);
    redraw();
}

// Builds a titled frame with one tappable card for each pair and records the card and its count
// text in m_boxes. The caller places the returned frame.
QWidget* AccountManagementView::section(const QString& label, const QList<QPair<QString, QString>>& boxes) {
    auto* frame = new QGroupBox(label);
    frame->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid black; border-radius: 6px; margin-top: 10px; "
                                        "font-weight: bold; padding-top: 8px; }"
                                        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top "
                                        "center; padding: 0 4px; }"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(12, 6, 12, 8);
    row->setSpacing(12);
    for (const auto& [name, text] : boxes) {
        CountBox box;
        box.label = text;
        box.card = new TapCard;
        box.card->setObjectName(name + QStringLiteral("Box"));
        // "Assigned" and "Issued" occur in two groups, so the group's title tells a screen reader
        // which is meant; its padding blanks are trimmed off.
        box.card->setAccessibleDescription(label.trimmed());
        box.card->setMinimumHeight(64);
        box.card->setAttribute(Qt::WA_StyledBackground);
        box.card->setStyleSheet(QStringLiteral("TapCard { background: #f2f2f2; border-radius: 8px; }"));
        auto* inner = new QVBoxLayout(box.card);
        inner->setContentsMargins(8, 6, 8, 6);
        inner->setSpacing(2);
        inner->addWidget(new AppText(text, 16, Qt::black, Qt::AlignCenter, QFont::DemiBold));
        box.count = new AppText(QString(), 22, Qt::black, Qt::AlignCenter, QFont::Bold);
        box.count->setObjectName(name + QStringLiteral("Count"));
        inner->addWidget(box.count);
        // The handler runs long after this loop, when the bound references are gone, so it
        // captures copies.
        const QString word = text;
        const QString key = name;
        connect(box.card, &TapCard::tapped, this, [this, key, word] {
            // The key's prefix picks the destination: "poIssued" opens its view directly, while
            // "woIssued" and "paymentApproved" go through a route and do nothing if that is empty.
            if (key.startsWith(u"po"))
                openList(new PoRequestedView(m_scope, word));
            else if (key.startsWith(u"wo") && m_routes.workOrders)
                openList(m_routes.workOrders(m_scope, word));
            else if (key.startsWith(u"payment") && m_routes.payments)
                openList(m_routes.payments(m_scope, word));
        });
        // The equal stretch shares the row's width evenly among its boxes.
        row->addWidget(box.card, 1);
        m_boxes.insert(name, box);
    }
    return frame;
}

// Builds one tappable line and hands its amount text back through `amount`. The text is a
// CalculatingText seen as an AppText; redraw casts it back, so another type here would break that
// cast.
QWidget* AccountManagementView::paymentLine(const QString& objectName, const QString& label, AppText** amount) {
    auto* line = new TapCard;
    line->setObjectName(objectName);
    line->setRadius(0);
    line->setMinimumHeight(52);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(20, 6, 20, 6);
    auto* icon = new QLabel;
    // The object name settles both the icon and the list a tap opens. The match is case-sensitive:
    // "paymentOverdueLine" contains "Overdue", "paymentDueLine" does not.
    const bool overdue = objectName.contains(u"Overdue");
    icon->setPixmap(Glyph::pixmap(overdue ? Glyph::Kind::Warning : Glyph::Kind::Ballot, Qt::black, 24));
    row->addWidget(icon);
    row->addWidget(new AppText(label, 16, Qt::black, Qt::AlignLeft | Qt::AlignVCenter, QFont::DemiBold), 1);
    auto* text = new CalculatingText;
    text->setObjectName(objectName + QStringLiteral("Amount"));
    row->addWidget(text);
    auto* arrow = new QLabel;
    arrow->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 20));
    row->addWidget(arrow);
    connect(line, &TapCard::tapped, this, [this, overdue] { openPaymentDue(overdue); });
    *amount = text;
    return line;
}

// Starts the first load; the constructor sends nothing.
void AccountManagementView::initState() {
    fetchProjectAccountManagment();
}

void AccountManagementView::fetchProjectAccountManagment() {
    // Announces two replies to the stack, one from each fetch below, so a request added to or
    // taken from this load must change the number.
    m_frame.stack()->expect(2);
    fetchProjectAccountManagmentDueOverdue();
    Api::fetch<ResponseGetProjectAccountManagement>(
        QStringLiteral("po-details-by-project"), scopeFields(m_scope), this, m_countsLatest,
        [this](ResponseGetProjectAccountManagement&& r) {
            // arrived() stands first so that it is called for each reply; the other way round, a
            // true m_loaded would skip it. Once true, m_loaded stays true through later loads.
            m_loaded = m_frame.stack()->arrived() || m_loaded;
            if (m_scope.origin == u"Project") {
                // Reads the towers out of r, so it has to come before r is moved into m_counts.
                // The present name goes in with the list, and the result replaces both.
                const AccountRules::TowerChoice choice =
                    AccountRules::towerChoice(r.towar_list, m_scope.towarId, m_selectedTower);
                m_towers = choice.towers;
                m_selectedTower = choice.selectedName;
            }
            m_counts = std::move(r);
            redraw();
        },
        m_frame.stack()->failure());
}

// The second half of a load, for the same scope. Its reply fills the two payment lines and holds
// the vendor lists that openPaymentDue passes on. The two replies may come in either order, as
// each handler redraws from whatever is stored.
void AccountManagementView::fetchProjectAccountManagmentDueOverdue() {
    Api::fetch<GetProjectAccountManagementNewResponse>(
        QStringLiteral("po-vender-payment-due-new"), scopeFields(m_scope), this, m_paymentsLatest,
        [this](GetProjectAccountManagementNewResponse&& r) {
            m_loaded = m_frame.stack()->arrived() || m_loaded;
            m_payments = std::move(r);
            redraw();
        },
        m_frame.stack()->failure());
}

// Works from the members alone, so it can run with no reply, one reply or both.
void AccountManagementView::redraw() {
    // The pointer to member lets one lambda read whichever count is asked for; without a reply it
    // gives an empty text.
    auto count = [this](const Text ResponseGetProjectAccountManagement::*key) {
        return m_counts ? AccountRules::countText((*m_counts).*key) : QString();
    };
    using R = ResponseGetProjectAccountManagement;
    const QList<QPair<QString, QString>> counts = {
        {QStringLiteral("poVerified"), count(&R::po_pending)},
        {QStringLiteral("poAssigned"), count(&R::po_assing)},
        {QStringLiteral("poIssued"), count(&R::po_issued)},
        {QStringLiteral("woRequested"), count(&R::wo_raise)},
        {QStringLiteral("woAssigned"), count(&R::wo_generated)},
        {QStringLiteral("woIssued"), count(&R::wo_issued)},
        {QStringLiteral("paymentRequested"), count(&R::payment_request)},
        {QStringLiteral("paymentApproved"), count(&R::payment_approved)},
    };
    for (const auto& [name, text] : counts) {
        // value() returns a copy, which this reference keeps alive for the loop's body. The
        // widgets behind its pointers are the ones on screen.
        const CountBox& box = m_boxes.value(name);
        if (!box.card)
            continue;
        box.count->setFullText(text);
        // Reads as "Verified, 12" with a count of 12, and as "Verified" while there is none.
        box.card->setAccessibleName(text.isEmpty() ? box.label : box.label + QStringLiteral(", ") + text);
        // Must test the same prefixes and routes as the tap handler in section(), or an enabled
        // card could open nothing.
        const bool routed = name.startsWith(u"po") || (name.startsWith(u"wo") && m_routes.workOrders) ||
                            (name.startsWith(u"payment") && m_routes.payments);
        box.card->setEnabled(routed);
    }

    // A screen from the side menu offers no choice of tower, even if towers are stored.
    const bool towerShown = m_scope.origin != u"SideMenu" && !m_towers.isEmpty();
    m_towerBlock->setVisible(towerShown);
    m_towerText->setFullText(m_selectedTower.toUpper());
    m_towerLine->setAccessibleName(TextFilter::shown(QStringLiteral("Tower: ") + m_selectedTower.toUpper(), false));

    // The bar waits for the counts reply, not the payments one, and a null flag leaves it hidden.
    m_paymentBar->setVisible(m_counts && m_counts->show_accounts == QLatin1String("1"));
    // Before the payments reply this is an empty text rather than null, which keeps "not here yet"
    // distinct from a null figure in a reply.
    const Text due = m_payments ? m_payments->payment_due : Text(QString());
    const Text overdue = m_payments ? m_payments->payment_overdue : Text(QString());
    static_cast<CalculatingText*>(m_dueAmount)->setAmount(AccountRules::paymentAmountText(due));
    static_cast<CalculatingText*>(m_overdueAmount)->setAmount(AccountRules::paymentAmountText(overdue));
    // Read back after setAmount, so the spoken name carries the text just set.
    m_dueLine->setAccessibleName(QStringLiteral("Payment Due : ") + m_dueAmount->fullText());
    m_overdueLine->setAccessibleName(QStringLiteral("Payment Overdue : ") + m_overdueAmount->fullText());

    // Until a load has counted as arrived, the stack keeps the state it is in; afterwards each
    // redraw brings the content forward.
    if (m_loaded)
        m_frame.stack()->showContent();
}

// Pushes `page` and loads the figures again on return, so that they follow what was changed there.
// A null page, as a route may return, is ignored.
void AccountManagementView::openList(QWidget* page) {
    if (!page)
        return;
    // The callback holds a QPointer because this view may be gone by the time the page closes.
    navigator()->push(page, [self = QPointer<AccountManagementView>(this)](const QVariant&) {
        if (self) {
            // Shows the stored figures first, while the new requests are still under way.
            self->redraw();
            self->fetchProjectAccountManagment();
        }
    });
}

// Opens the vendor list of one payment line from the stored reply, without a request of its own; a
// tap before that reply has come does nothing.
void AccountManagementView::openPaymentDue(bool overdue) {
    if (!m_payments)
        return;
    const Text amount = overdue ? m_payments->payment_overdue : m_payments->payment_due;
    // The amount is dereferenced below, so this test has to turn a null one away.
    if (!AccountRules::paymentLineOpens(amount))
        return;
    openList(new PaymentDueList(m_scope, overdue ? QStringLiteral("PaymentOverDue") : QStringLiteral("PaymentDue"),
                                overdue ? m_payments->vendor_over_due : m_payments->vendor_due_list, *amount));
}

void AccountManagementView::openTowerDialog() {
    QList<ChoiceDialog::Choice> choices;
    // The choices keep the order of m_towers, since pickTower uses the chosen row as an index into
    // it. The tower in use is marked by its id, not its name.
    for (const auto& t : m_towers)
        choices << ChoiceDialog::Choice{t.towar_name.value_or(QString()),
                                        t.towar_id.value_or(QString()) == m_scope.towarId};
    // The callback is made before the dialog exists, so it shares a holder that the assignment
    // below fills. The QPointer inside turns null when the dialog is destroyed, and the holder
    // does not keep the dialog alive.
    auto dialog = std::make_shared<QPointer<ChoiceDialog>>();
    *dialog = new ChoiceDialog(
        QStringLiteral("SELECT TOWER"), QStringLiteral("OK"), choices,
        [this, dialog](int row) {
            pickTower(row);
            if (*dialog)
                (*dialog)->closeDialog();
        },
        false);
    (*dialog)->setObjectName(QStringLiteral("towerDialog"));
    navigator()->pushDialog(*dialog);
}

// Makes the tower at `row` the current one; a row outside the list, such as -1, changes nothing.
void AccountManagementView::pickTower(int row) {
    if (row < 0 || row >= m_towers.size())
        return;
    const auto& tower = m_towers.at(row);
    // The id goes into the next requests through the scope, while the name is for display and for
    // the next towerChoice. A missing id or name becomes an empty text.
    m_scope.towarId = tower.towar_id.value_or(QString());
    m_selectedTower = tower.towar_name.value_or(QString());
    // Shows the new name at once; the counts stay those of the former tower until the reply comes.
    redraw();
    fetchProjectAccountManagment();
}
