/*
 * Builds the small widgets shared by the finishing screens and two helpers that tie behaviour to
 * an object's lifetime. Column sharing hangs a follower object on the table, which lays the
 * columns out again on each viewport resize and goes when the table goes. The search row and the
 * black button come back without a parent, so the caller places them and connects what they should
 * do.
 */
#include "modules/finishing/finishing_look.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <cmath>

#include "ui/look/buttons.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/widgets/event_watch.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"

namespace {
// Lays its table's columns out by their shares whenever the viewport changes size.
class ColumnShares final : public QObject {
public:
    // Being a child of the table, it cannot outlive it for long enough to use m_table after the
    // table is gone, and nobody else has to delete it.
    ColumnShares(QTableView* table, QList<double> shares)
        : QObject(table)
        , m_table(table)
        , m_shares(std::move(shares)) {
        setObjectName(QStringLiteral("columnShares"));
        // Watches the viewport and not the table, because the columns have to fill the width left
        // beside a vertical scroll bar.
        EventWatch::on(table->viewport(), this, {QEvent::Resize}, [this](QEvent*) {
            layout();
            return false;
        });
    }
    // Only stores the shares; the widths change at the next layout().
    void setShares(QList<double> shares) { m_shares = std::move(shares); }
    void layout() {
        const int width = m_table->viewport()->width();
        double total = 0;
        for (double share : std::as_const(m_shares))
            total += share;
        // With no shares, or shares adding up to 0, the division below has no meaning, so the
        // widths stay as they are.
        if (total <= 0)
            return;
        double edge = 0;
        int left = 0;
        for (int c = 0; c < m_shares.size(); ++c) {
            edge += m_shares.at(c);
            // Rounds the running edge and not each width, so the errors do not add up. Three equal
            // shares of 100 pixels have edges at 33, 67 and 100, giving widths of 33, 34 and 33;
            // rounding each width alone would give 99.
            const int right = int(std::lround(width * edge / total));
            m_table->setColumnWidth(c, right - left);
            left = right;
        }
    }

private:
    QTableView* m_table;
    QList<double> m_shares;
};
} // namespace

namespace FinishingLook {

void shareColumns(QTableView* table, const QList<double>& shares) {
    // Named so that a second call finds the first one's follower (the name is only ever given to it).
    auto* follower = static_cast<ColumnShares*>(
        table->findChild<QObject*>(QStringLiteral("columnShares"), Qt::FindDirectChildrenOnly));
    if (follower)
        follower->setShares(shares);
    else
        follower = new ColumnShares(table, shares);
    // Laid out at once, since no resize need follow the call.
    follower->layout();
}

QWidget* statusBar(FinishingRules::Status status, int width, int radius) {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedSize(width, 3);
    QString colour = QStringLiteral("transparent");
    if (status == FinishingRules::Status::Green)
        colour = QStringLiteral("#4caf50");
    else if (status == FinishingRules::Status::Yellow)
        colour = QStringLiteral("#ffeb3b");
    // Keeps the status readable from the widget itself, without taking the style sheet apart.
    bar->setProperty("status", static_cast<int>(status));
    // Caps the radius at 1, the largest whole number within half of the 3-pixel height: a caller
    // passing 12 gets 1, and 0 stays square.
    bar->setStyleSheet(
        QStringLiteral("#statusBar { background: %1; border-radius: %2px; }").arg(colour).arg(qMin(radius, 1)));
    return bar;
}

QPushButton* blackButton(const QString& text, const QString& objectName) {
    auto* b = new QPushButton(literalButtonText(text));
    b->setObjectName(objectName);
    b->setAutoDefault(true);
    b->setMinimumHeight(40);
    b->setStyleSheet(QStringLiteral("QPushButton { background: black; color: white; border: none; border-radius: 6px;"
                                    " padding: 0 16px; font-weight: bold; } QPushButton:focus { border: 2px solid "
                                    "#9e9e9e; } QPushButton:disabled { background: #757575; }"));
    return b;
}

QWidget* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #bdbdbd;"));
    return line;
}

void closeWith(QObject* owner, const QPointer<LoadingDialog>& dialog) {
    // The dialog is the context of the connection, so if it is destroyed first the connection goes
    // with it and the owner's end calls nothing. A dialog that is already null is not connected at
    // all.
    if (dialog)
        QObject::connect(owner, &QObject::destroyed, dialog, [dialog] { CustomLoading::close(dialog); });
}

// The field, the clear mark and the action button all end up inside row, so they live as long as
// it does; the caller has to give row a parent.
SearchRow searchRow(const QString& actionText) {
    SearchRow s;
    s.row = new QWidget;
    auto* search = new QHBoxLayout(s.row);
    search->setContentsMargins(12, 8, 12, 8);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("searchBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#searchBox { border: 1px solid #9e9e9e; border-radius: 6px; }"));
    auto* f = new QHBoxLayout(box);
    // The field stays inside the 1-px outline, which it would paint over.
    f->setContentsMargins(8, 1, 4, 1);
    auto* glass = new QLabel;
    glass->setPixmap(Glyph::pixmap(Glyph::Kind::Search, Qt::black, 20));
    f->addWidget(glass);
    s.field = new QLineEdit;
    s.field->setObjectName(QStringLiteral("searchField"));
    s.field->setPlaceholderText(QStringLiteral("Search by Name"));
    s.field->setAccessibleName(QStringLiteral("Search by Name"));
    s.field->setFrame(false);
    s.field->setMinimumHeight(40);
    TextFilter::install(s.field);
    f->addWidget(s.field, 1);
    s.clear = new IconButton(Glyph::icon(Glyph::Kind::Close, Qt::black, 18), 18, QStringLiteral("Clear search"));
    s.clear->setObjectName(QStringLiteral("clearSearch"));
    // Starts hidden and is not shown from here, so the caller has to show it when the field holds
    // text.
    s.clear->hide();
    f->addWidget(s.clear);
    QObject::connect(s.clear, &IconButton::clicked, s.field, &QLineEdit::clear);
    // The box and the action button share the width 7 to 3.
    search->addWidget(box, 7);
    s.action = blackButton(actionText, QStringLiteral("searchRowAction"));
    search->addWidget(s.action, 3);
    return s;
}

} // namespace FinishingLook
