#include "ui/look/app_text.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

#include "ui/look/text_filter.h"
#include "ui/look/theme.h"

namespace {
// Only what can be shown is filtered, so a huge text from the service costs no more than a long one.
QString prepared(const QString& text) {
    constexpr qsizetype room = 2 * AppText::maxChars;
    const QString part = text.size() > room ? text.left(room) + QChar(0x2026) : text;
    return TextFilter::bounded(TextFilter::shown(part), AppText::maxChars);
}
} // namespace

AppText::AppText(const QString& text, int fontSize, const QColor& color, Qt::Alignment alignment, QFont::Weight weight,
                 bool underline, double /*lineHeight*/, Overflow overflow, QWidget* parent)
    : QLabel(parent)
    , m_text(prepared(text))
    , m_overflow(overflow) {
    QFont f = Theme::font(fontSize, weight);
    f.setUnderline(underline);
    setFont(f);
    setAlignment(alignment | Qt::AlignVCenter);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setColor(color);
    QLabel::setText(m_text);
}

void AppText::setColor(const QColor& color) {
    // Inside a button (a TapCard) a label would paint with ButtonText; every role a text may take gets the colour.
    QPalette p = palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, color);
    setPalette(p);
    setForegroundRole(QPalette::WindowText);
    Theme::declareTextColor(this, color);
}

void AppText::setSingleLine(bool single) {
    m_singleLine = single;
    setWordWrap(!single);
    m_elidedWidth = -1;
    updateGeometry();
    update();
}

void AppText::setElideMode(Qt::TextElideMode mode) {
    m_elideMode = mode;
    m_elidedWidth = -1;
    update();
}

void AppText::setFullText(const QString& text) {
    const QString bounded = prepared(text);
    if (bounded == m_text)
        return;
    m_text = bounded;
    m_elidedWidth = -1;
    QLabel::setText(m_text);
    // Cut when next painted or resized: a label not laid out yet would be cut for a width it never shows.
}

QSize AppText::sizeHint() const {
    constexpr qsizetype longest = 160; // beyond this it is no one line of 80 average characters anyway
    if (!wordWrap() || m_text.isEmpty() || m_text.size() > longest || m_text.contains(u'\n'))
        return QLabel::sizeHint();
    const QFontMetrics fm = fontMetrics();
    const int line = fm.boundingRect(QRect(0, 0, 4000, 4000), Qt::TextWordWrap, m_text).width();
    if (line > fm.averageCharWidth() * 80)
        return QLabel::sizeHint();
    const QMargins m = contentsMargins();
    const int w = line + m.left() + m.right() + 2 * margin();
    return {w, heightForWidth(w)};
}

QSize AppText::minimumSizeHint() const {
    if (!elides())
        return QLabel::minimumSizeHint();
    // Cut to fit, it can be as narrow as its ellipsis.
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(QChar(0x2026)) + m.left() + m.right(), QLabel::minimumSizeHint().height()};
}

void AppText::refreshElided() {
    const int width = contentsRect().width();
    if (width == m_elidedWidth)
        return;
    m_elidedWidth = width;
    m_elided = fontMetrics().elidedText(m_text, m_elideMode, std::max(0, width));
    m_line.setText(m_elided);
    m_line.setTextFormat(Qt::PlainText);
    m_line.setPerformanceHint(QStaticText::AggressiveCaching);
    m_line.prepare(QTransform(), font());
    setToolTip(m_elided == m_text ? QString() : m_text);
}

void AppText::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (elides())
        refreshElided();
}

void AppText::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange)
        m_elidedWidth = -1;
}

void AppText::paintEvent(QPaintEvent* event) {
    if (!elides()) {
        QLabel::paintEvent(event);
        return;
    }
    refreshElided();
    // The line was laid out once for this width; painting only places it.
    const QRect box = contentsRect();
    const QSizeF size = m_line.size();
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    qreal x = box.left();
    if (align & Qt::AlignRight)
        x = box.right() + 1 - size.width();
    else if (align & Qt::AlignHCenter)
        x = box.left() + (box.width() - size.width()) / 2;
    qreal y = box.top();
    if (align & Qt::AlignBottom)
        y = box.bottom() + 1 - size.height();
    else if (align & Qt::AlignVCenter)
        y = box.top() + (box.height() - size.height()) / 2;
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawStaticText(QPointF(x, y), m_line);
}
