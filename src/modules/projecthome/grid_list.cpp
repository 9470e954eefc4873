/*
 * Builds a module tile from one ProjectStructure, top to bottom: icon, title, description and
 * issue line. The title text doubles as the key that picks the icon, decides whether a completion
 * ring appears and words the issue line. The constructor does all the work from its own copy of
 * the entry, so a changed entry needs a new tile.
 */
#include "modules/projecthome/grid_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "ui/look/app_text.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/progress_ring.h"

namespace {
// The issue line's style sheet writes the same colour out as #d32f2f; change the two together.
const QColor kIssueRed(0xd3, 0x2f, 0x2f);
const QColor kSetupOrange(0xf5, 0x7c, 0x00);

// Exact, case-sensitive match: a title worded differently gets no ring, even when its entry
// carries a completion value.
bool showsCompletion(const QString& title) {
    return title == QLatin1String("R.C.C Structure") || title == QLatin1String("Masonry") ||
           title == QLatin1String("Permissions");
}
} // namespace

// Builds a resource path from the title. The table is created on the first call and kept for later
// ones. An unlisted or empty title falls back to icon4, so a new module still gets a picture, and
// two titles may share one, as Legal and Profit & Loss do.
QString GridList::iconFor(const QString& title) {
    static const QHash<QString, QString> icons{
        {QStringLiteral("R.C.C Structure"), QStringLiteral("icon1")},
        {QStringLiteral("Masonry"), QStringLiteral("icon8")},
        {QStringLiteral("Permissions"), QStringLiteral("icon2")},
        {QStringLiteral("Plans and Elevation"), QStringLiteral("icon6")},
        {QStringLiteral("Status of Supplies"), QStringLiteral("icon25")},
        {QStringLiteral("Account Management"), QStringLiteral("icon12")},
        {QStringLiteral("Task Manager"), QStringLiteral("icon27")},
        {QStringLiteral("My Contracts"), QStringLiteral("icon32")},
        {QStringLiteral("Request Purchase Order"), QStringLiteral("icon33")},
        {QStringLiteral("Request Work Order"), QStringLiteral("icon35")},
        {QStringLiteral("Sales Management"), QStringLiteral("icon38")},
        {QStringLiteral("Accounts"), QStringLiteral("icon37")},
        {QStringLiteral("Budget"), QStringLiteral("scale")},
        {QStringLiteral("Tenant Management"), QStringLiteral("tenant_icon")},
        {QStringLiteral("CMS"), QStringLiteral("iconcms")},
        {QStringLiteral("Legal"), QStringLiteral("legal_icon")},
        {QStringLiteral("Profit & Loss"), QStringLiteral("legal_icon")},
        {QStringLiteral("Finishings"), QStringLiteral("finishing_icon")},
    };
    return QStringLiteral(":/images/projectmanagement/") + icons.value(title, QStringLiteral("icon4")) +
           QStringLiteral(".png");
}

// Only a whole number above zero gives a line: "0", "-2", "abc" and an absent value all return "".
// The count is shown as it was sent, so "3" becomes "3 issues Reported ", or "3 Permissions
// Expired " on the Permissions tile. The trailing space is part of the result; the constructor
// trims it for the accessible name.
QString GridList::issueText(const ProjectStructure& entry) {
    const QString issues = entry.issuse.value_or(QString());
    bool ok = false;
    if (issues.isEmpty() || issues.toInt(&ok) <= 0 || !ok)
        return {};
    const bool permissions = entry.title == QLatin1String("Permissions");
    return issues + u' ' + (permissions ? QStringLiteral("Permissions Expired") : QStringLiteral("issues Reported")) +
           u' ';
}

GridList::GridList(const ProjectStructure& entry, QWidget* parent)
    : TapCard(parent)
    , m_entry(entry) {
    setObjectName(QStringLiteral("gridList"));
    setFixedSize(180, 230);
    const QString title = this->title();
    setAccessibleName(TextFilter::named(title, QStringLiteral("Work")));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 8, 6, 8);
    column->setSpacing(4);

    auto* iconBox = new QWidget(this);
    iconBox->setFixedSize(100, 100);
    auto* icon = new QLabel(iconBox);
    icon->setObjectName(QStringLiteral("tileIcon"));
    icon->setGeometry(0, 0, 100, 100);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(Pictures::asset(iconFor(title), {84, 84}));
    // The label keeps only the pixels, so the path they came from is stored beside them as a
    // property.
    icon->setProperty("iconPath", iconFor(title));
    if (showsCompletion(title)) {
        // Absent or unreadable values count as 0. The value is a percentage while the ring takes a
        // fraction: "45" sets 0.45 and shows the text 45.
        const double complete = parseNumber(m_entry.complete.value_or(QStringLiteral("0"))).value_or(0);
        auto* ring = new ProgressRing(iconBox);
        // Sits in the top right corner of the icon box, 76 + 24 = 100, and lies over the icon
        // because it is created after it.
        ring->setGeometry(76, 0, 24, 24);
        ring->setValue(complete / 100.0);
        ring->setText(fixedDecimals(complete, 0));
    }
    column->addWidget(iconBox, 0, Qt::AlignHCenter);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(4);
    titleRow->addStretch(1);
    // Any value other than "1" shows the mark, not just "0".
    if (m_entry.is_setup_done != QLatin1String("1")) {
        auto* mark = new QLabel(this);
        mark->setObjectName(QStringLiteral("setupMark"));
        mark->setPixmap(Glyph::pixmap(Glyph::Kind::Info, kSetupOrange, 16));
        mark->setToolTip(tr("Set-up not done"));
        titleRow->addWidget(mark);
    }
    auto* titleText = new AppText(title, 15, Qt::black, Qt::AlignHCenter, QFont::Bold);
    titleText->setObjectName(QStringLiteral("tileTitle"));
    titleText->setWordWrap(true);
    titleRow->addWidget(titleText);
    titleRow->addStretch(1);
    column->addLayout(titleRow);

    auto* description =
        new AppText(m_entry.discription.value_or(QString()), 12, QColor(0x55, 0x55, 0x55), Qt::AlignHCenter);
    description->setObjectName(QStringLiteral("tileDescription"));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The only stretching row of the tile: it takes the spare height and so keeps the issue line
    // at the bottom edge.
    column->addWidget(description, 1);

    const QString issues = issueText(m_entry);
    if (!issues.isEmpty()) {
        auto* line = new QPushButton(Glyph::icon(Glyph::Kind::Warning, kIssueRed, 16), issues, this);
        line->setObjectName(QStringLiteral("issueLine"));
        // Which tile's issues: every tile may carry such a line.
        line->setAccessibleName(TextFilter::shown(issues.trimmed() + QStringLiteral(", ") + title, false));
        line->setFlat(true);
        line->setCursor(Qt::PointingHandCursor);
        line->setFont(font());
        line->setStyleSheet(QStringLiteral("QPushButton { color: #d32f2f; border: none; background: transparent;"
                                           " font-size: 12px; padding: 2px; }"));
        connect(line, &QPushButton::clicked, this, &GridList::issueLineTapped);
        column->addWidget(line, 0, Qt::AlignHCenter);
    }
}
