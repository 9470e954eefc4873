/*
 * Builds the frame shared by the overview cards and the small widgets they are filled with. The
 * card has no layout of its own: layoutBody places the body and the strip by hand on each resize
 * and show. Inside the body lies a taller or equal content widget whose column subclasses fill,
 * and the body clips it. The OverviewLook functions mostly return widgets without a parent, which
 * the caller adds to a layout.
 */
#include "modules/projecthome/overview/overview_card.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"

// Members are initialised in the order the class declares them, and later ones use earlier ones as
// parents: the content needs the body, the column the content, the button the strip. Keep that
// order when changing the header.
OverviewCard::OverviewCard(const QString& title, std::function<void()> viewMore, QWidget* parent)
    : QFrame(parent)
    , m_body(new QWidget(this))
    , m_content(new QWidget(m_body))
    , m_column(new QVBoxLayout(m_content))
    , m_strip(new QWidget(this))
    , m_viewMore(new QPushButton(QStringLiteral("View More"), m_strip)) {
    // The style sheet selects by this name, which keeps the border and background off the child
    // widgets.
    setObjectName(QStringLiteral("overviewCard"));
    setAccessibleName(TextFilter::shown(title, false));
    setStyleSheet(
        QStringLiteral("#overviewCard { background: black; border: 1px solid #9e9e9e; border-radius: 8px; }"));
    m_column->setContentsMargins(10, 10, 10, 0);
    m_column->setSpacing(8);
    auto* titleText = OverviewLook::text(title, 18, Qt::white, Qt::AlignHCenter, QFont::Bold);
    titleText->setObjectName(QStringLiteral("cardTitle"));
    m_column->addWidget(titleText);

    auto* stripRow = new QVBoxLayout(m_strip);
    stripRow->setContentsMargins(0, 0, 0, 4);
    stripRow->setSpacing(0);
    m_viewMore->setObjectName(QStringLiteral("viewMore"));
    m_viewMore->setCursor(Qt::PointingHandCursor);
    // Lets Enter and Return press the focused link too.
    m_viewMore->setAutoDefault(true);
    m_viewMore->setFont(Theme::font(14));
    m_viewMore->setStyleSheet(QStringLiteral(
        "QPushButton { color: #9e9e9e; background: transparent; border: none; border-bottom: 1px solid #9e9e9e;"
        " padding: 2px 0; }"
        "QPushButton:focus { color: white; border-bottom: 1px solid white; }"));
    // Tab through the cards lands on each card's link.
    setFocusProxy(m_viewMore);
    // An empty function is not connected, as calling it would throw; the link is then still shown
    // but does nothing.
    if (viewMore)
        connect(m_viewMore, &QPushButton::clicked, this, [viewMore = std::move(viewMore)] { viewMore(); });
    stripRow->addStretch(1);
    stripRow->addWidget(m_viewMore, 0, Qt::AlignHCenter);
}

void OverviewCard::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layoutBody();
}

// Content added since the last resize is measured here, before the card is seen.
void OverviewCard::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    layoutBody();
}

void OverviewCard::layoutBody() {
    // The body keeps its own height, so what does not fit is cut off rather than squeezed.
    m_body->setGeometry(1, 1, width() - 2, stripTop - 1);
    const int w = m_body->width();
    // Wrapping texts make the column's height depend on its width, so it is asked for the height
    // at the body's width where it supports that.
    const int wanted =
        m_column->hasHeightForWidth() ? m_column->totalHeightForWidth(w) : m_content->sizeHint().height();
    // Short content is stretched to the body's 783, so stretches in the column have room to act.
    // Content wanting 900 keeps 900, and its lowest 117 rows are hidden.
    m_content->setGeometry(0, 0, w, std::max(wanted, m_body->height()));
    m_strip->setGeometry(1, stripTop, width() - 2, stripHeight);
}

namespace OverviewLook {

AppText* text(const QString& text, int size, const QColor& colour, Qt::Alignment alignment, QFont::Weight weight) {
    return new AppText(text, size, colour, alignment, weight);
}

QWidget* marker(QWidget* parent) {
    auto* m = new QWidget(parent);
    m->setObjectName(QStringLiteral("marker"));
    m->setFixedSize(20, 20);
    m->setAttribute(Qt::WA_StyledBackground);
    m->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2196f3, stop:1 #f44336); border: none;"));
    return m;
}

QWidget* colourSquare(const QColor& colour, int size, QWidget* parent) {
    auto* m = new QWidget(parent);
    m->setObjectName(QStringLiteral("colourSquare"));
    m->setFixedSize(size, size);
    m->setAttribute(Qt::WA_StyledBackground);
    // QColor::name() gives only red, green and blue, so a colour's transparency is lost here, as
    // in the other styles built from it.
    m->setStyleSheet(u"background: " + colour.name() + u"; border: none;");
    // Keeps the colour readable from the widget without parsing its style sheet.
    m->setProperty("colour", colour);
    return m;
}

// Builds the coloured markup and the bare text side by side, because the label's own text holds
// tags that must not be read aloud.
QLabel* line(const QList<Part>& parts, int size) {
    QString html;
    QString plain;
    for (const Part& p : parts) {
        // Escaping keeps characters such as < in a part as text instead of markup. A part of size
        // 0 gets no font size and so takes the label's.
        html += u"<span style=\"color:" + p.colour.name() + u';' +
                (p.size > 0 ? u"font-size:" + QString::number(p.size) + u"px;" : QString()) + u"\">" +
                p.text.toHtmlEscaped() + u"</span>";
        plain += p.text;
    }
    // Blanks count: the bullets are followed by a fixed number of them.
    auto* label = new QLabel(u"<div style=\"white-space:pre-wrap\">" + html + u"</div>");
    label->setTextFormat(Qt::RichText);
    label->setFont(Theme::font(size));
    label->setWordWrap(true);
    label->setAccessibleName(TextFilter::shown(plain, false));
    return label;
}

QFrame* panel(QWidget* parent, int radius) {
    auto* p = new QFrame(parent);
    // The name limits the style to the panel itself, so widgets placed in it do not inherit its
    // background and corners.
    p->setObjectName(QStringLiteral("darkPanel"));
    p->setStyleSheet(QStringLiteral("#darkPanel { background: %1; border-radius: %2px; }")
                         .arg(OverviewLook::darkPanel.name())
                         .arg(radius));
    return p;
}

QWidget* heading(const QString& text, int size) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(marker(row), 0, Qt::AlignVCenter);
    auto* label = OverviewLook::text(text, size, Qt::white, Qt::AlignLeft, QFont::Bold);
    label->setObjectName(QStringLiteral("headingText"));
    layout->addWidget(label, 1);
    return row;
}

QChart* chart() {
    auto* c = new QChart;
    c->setBackgroundBrush(Qt::black);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins());
    c->legend()->hide();
    return c;
}

QChartView* chartView(QChart* chart, const QString& name, const QString& accessibleName) {
    // The view takes ownership of the chart, so the caller must not delete it.
    auto* view = new QChartView(chart);
    view->setObjectName(name);
    view->setAccessibleName(accessibleName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setStyleSheet(QStringLiteral("background: black; border: none;"));
    return view;
}

QWidget* figureRow(const QString& label, const QString& value, const QString& name, int size) {
    auto* row = new QWidget;
    row->setObjectName(name);
    auto* layout = new QHBoxLayout(row);
    // The space above and below grows with the type, in whole pixels: size 14 gives 4 on each
    // side.
    layout->setContentsMargins(0, size / 3, 0, size / 3);
    layout->setSpacing(8);
    layout->addWidget(marker(row));
    auto* labelText = text(label, size);
    labelText->setObjectName(QStringLiteral("figureLabel"));
    layout->addWidget(labelText, 1);
    auto* v = text(value, size, Qt::white, Qt::AlignRight, QFont::Bold);
    v->setObjectName(QStringLiteral("figureValue"));
    layout->addWidget(v);
    // Without a value the label stands alone, with no trailing blank.
    row->setAccessibleName(TextFilter::shown(value.isEmpty() ? label : label + u' ' + value, false));
    return row;
}

// The thickness is fixed at 1. A length of 0 leaves the other direction free, so the layout
// decides how far the rule runs.
QFrame* rule(Qt::Orientation orientation, const QColor& colour, int length) {
    auto* r = new QFrame;
    r->setStyleSheet(u"background: " + colour.name() + u"; border: none;");
    if (orientation == Qt::Horizontal) {
        r->setFixedHeight(1);
        if (length > 0)
            r->setFixedWidth(length);
    } else {
        r->setFixedWidth(1);
        if (length > 0)
            r->setFixedHeight(length);
    }
    return r;
}

} // namespace OverviewLook
