/*
 * Shows a list of vendors with the amounts due or overdue and filters it in memory as the user
 * types. The constructor builds the search band, a stack holding the list and an empty notice, and
 * the total bar; initState() then fills the list through a first search. Every search replaces
 * m_shown before the model, because the view's rows are built from m_shown by index. A tap on a
 * row pushes the page that m_vendorScreen returns.
 */
#include "modules/accounts/paymentdue/payment_due_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QStringListModel>
#include <QVBoxLayout>

#include "modules/accounts/account_look.h"
#include "modules/accounts/account_rules.h"
#include "modules/accounts/paymentdue/payment_company_list.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tap_card.h"

// Any kind other than exactly "PaymentDue" gives the overdue wording and colours. The title reads
// m_due while m_frame is being initialised, so m_due must stay declared before m_frame in the
// class.
PaymentDueList::PaymentDueList(const ProjectScope& scope, const QString& kind, const QList<Vendor>& vendors,
                               const QString& total, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_due(kind == u"PaymentDue")
    , m_all(vendors)
    , m_frame(this, scope.projectName.toUpper() +
                        (m_due ? QStringLiteral(" - PAYMENTS DUE") : QStringLiteral(" - PAYMENTS OVERDUE")))
    , m_model(new QStringListModel(this))
    , m_view(new CardListView) {
    setObjectName(QStringLiteral("paymentDueList"));
    // The default target opens the vendor's account with no preset grade. setVendorScreen()
    // replaces it, and an empty function there gives plain rows without tap or arrow.
    m_vendorScreen = [](const ProjectScope& s, const QString& id, const QString& name) -> QWidget* {
        return new PaymentCompanyList(s, id, name, std::nullopt, false);
    };
    auto* searchField = new SearchField(QStringLiteral("Search by Vendor Name"));
    searchField->setObjectName(QStringLiteral("vendorSearchField"));
    connect(searchField, &QLineEdit::textChanged, this, &PaymentDueList::search);
    m_frame.addAboveBody(SearchField::band(searchField, 16, 6));
    m_frame.addAboveBody(AccountLook::divider());

    m_view->setObjectName(QStringLiteral("vendorList"));
    m_view->setAccessibleName(QStringLiteral("Vendors"));
    // The factory receives only a row number, which buildRow() looks up in m_shown; the model's
    // strings and m_shown must therefore match in length and order.
    m_view->setFactory([this](int row, QWidget* parent) { return buildRow(row, parent); });
    m_view->setModel(m_model);
    // The list draws what it was handed: its content is there from the start.
    m_body = new QStackedWidget;
    m_body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The order of adding matters: the list becomes page 0 and the notice page 1, the indexes
    // search() switches between.
    m_body->addWidget(m_view);
    auto* empty = new AppText(QStringLiteral("No Record Found"), 16, Qt::black, Qt::AlignCenter);
    empty->setObjectName(QStringLiteral("noRecordText"));
    m_body->addWidget(empty);
    m_frame.stack()->setContent(m_body);
    m_frame.stack()->showContent();

    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("totalBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one widget, so the black background is not applied to the icon and
    // text inside it.
    bar->setStyleSheet(QStringLiteral("#totalBar { background: black; }"));
    bar->setFixedHeight(54);
    auto* row = new QHBoxLayout(bar);
    row->addStretch(1);
    auto* icon = new QLabel;
    icon->setPixmap(Glyph::pixmap(Glyph::Kind::Ballot, Qt::white, 22));
    row->addWidget(icon);
    auto* totalText = new AppText((m_due ? QStringLiteral("Payment Due  ") : QStringLiteral("Payment Overdue  ")) +
                                      QStringLiteral(" : ") + AccountRules::totalText(total),
                                  17, Qt::white, Qt::AlignCenter, QFont::Bold);
    totalText->setObjectName(QStringLiteral("totalText"));
    totalText->setSingleLine(true);
    row->addWidget(totalText);
    row->addStretch(1);
    // The bar joins the screen's own layout after what is already there, outside the stack, so it
    // stays in place when search() swaps the pages.
    if (auto* outer = qobject_cast<QVBoxLayout*>(layout()))
        outer->addWidget(bar);
}

void PaymentDueList::initState() {
    // Until this runs, m_shown and the model are both empty, whatever vendors were handed over.
    search(QString());
}

void PaymentDueList::search(const QString& text) {
    // Filtering starts from the full list each time, so deleting a letter brings back vendors that
    // the longer text had hidden.
    m_shown = AccountRules::filterVendors(m_all, text);
    QStringList names;
    for (const Vendor& v : m_shown)
        names << v.vender_name.value_or(QString());
    // Setting the strings resets the model and can make the view ask for rows, so m_shown has to
    // be new by now. A vendor without a name still adds an empty string, which keeps the indexes
    // aligned.
    m_model->setStringList(names);
    m_body->setCurrentIndex(m_shown.isEmpty() ? 1 : 0);
}

QWidget* PaymentDueList::buildRow(int row, QWidget* parent) {
    if (row < 0 || row >= m_shown.size())
        return nullptr;
    // The tap handler keeps this copy, so a card still opens its own vendor after a later search
    // has replaced m_shown.
    const Vendor v = m_shown.at(row);
    QWidget* card = nullptr;
    if (m_vendorScreen) {
        auto* tap = new TapCard(parent);
        tap->setRadius(0);
        connect(tap, &TapCard::tapped, this, [this, v] {
            // A null page from the function leaves the user on this list.
            if (QWidget* page =
                    m_vendorScreen(m_scope, v.vender_id.value_or(QString()), v.vender_name.value_or(QString())))
                navigator()->push(page);
        });
        card = tap;
    } else {
        card = new QWidget(parent);
    }
    card->setObjectName(QStringLiteral("vendorRow"));
    card->setAccessibleName(TextFilter::named(v.vender_name.value_or(QString()), QStringLiteral("Vendor")));
    auto* outer = new QHBoxLayout(card);
    outer->setContentsMargins(16, 8, 16, 0);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(AccountLook::labelLine(QStringLiteral("Vendor Name"), v.vender_name.value_or(QString())));
    column->addWidget(AccountLook::labelLine(QStringLiteral("Order Type"), v.grade_name.value_or(QString())));
    AppText* amount = AccountLook::valueText(AccountRules::dueAmountText(v.dueamount), true,
                                             m_due ? QColor(Qt::black) : QColor(Qt::red));
    amount->setObjectName(QStringLiteral("dueAmount"));
    if (!m_due) {
        QFont smaller = amount->font();
        smaller.setPixelSize(14);
        amount->setFont(smaller);
    }
    auto* pending = new AppText(QStringLiteral("Pending Invoice: ") + v.pending_invoice.value_or(QStringLiteral("--")),
                                14, QColor(0x1e, 0x63, 0xd6), Qt::AlignRight | Qt::AlignVCenter);
    pending->setObjectName(QStringLiteral("pendingInvoice"));
    QWidget* amountLine = AccountLook::labelLine(QStringLiteral("Amount Due"), {amount});
    // The cast is unchecked and relies on labelLine() laying its line out with a QHBoxLayout. It
    // puts the pending count on the same line as the amount.
    static_cast<QHBoxLayout*>(amountLine->layout())->addWidget(pending);
    column->addWidget(amountLine);
    column->addWidget(AccountLook::divider());
    outer->addLayout(column, 1);
    // The same test chose the TapCard above, so the arrow marks just the rows that react to a tap.
    if (m_vendorScreen)
        outer->addWidget(AccountLook::arrow());
    return card;
}
