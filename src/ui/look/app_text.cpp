#include "ui/look/app_text.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOption>
#include <QTextLine>
#include <cmath>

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
    m_wrapWidth = -1;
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
    m_wrapWidth = -1;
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

int AppText::heightForWidth(int width) const {
    // A card's layouts ask each of its texts for its height at one width about nine times while it is measured and
    // placed (their minimum heights are not kept), and QLabel lays the text out again for every one.
    const QString shown = text();
    for (const Height& h : m_heights)
        if (h.width == width && h.width >= 0 && h.wrap == wordWrap() && h.margin == margin() && h.indent == indent() &&
            h.alignment == alignment() && h.format == textFormat() && h.text.constData() == shown.constData() &&
            h.text.size() == shown.size())
            return h.height;
    Height& kept = m_heights[m_nextHeight];
    m_nextHeight = 1 - m_nextHeight;
    kept = {width, QLabel::heightForWidth(width), shown, wordWrap(), margin(), indent(), alignment(), textFormat()};
    return kept.height;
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
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange) {
        m_elidedWidth = -1;
        m_wrapWidth = -1;
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange ||
        event->type() == QEvent::StyleChange)
        m_heights[0].width = m_heights[1].width = -1;
}

// QLabel lays a wrapped text out again on every paint, which was most of a list of cards' frame. These are the
// same lines, placed as QPainter::drawText places them for QLabel (each on a whole pixel below the last, after the
// font's leading; the last one that reaches the box's bottom ends them), laid out once per width.
void AppText::layOutWrapped(int width) {
    m_wrapWidth = width;
    m_lineBottoms.clear();
    QString text = m_text;
    for (QChar& c : text) {
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    m_wrapped.clearLayout();
    m_wrapped.setText(text);
    const QFont shown(font(), this); // at this device's resolution, as the painter has it
    m_wrapped.setFont(shown);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    m_wrapped.setTextOption(option);
    m_wrapped.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(shown).leading();
    qreal height = -leading;
    m_wrapped.beginLayout();
    for (QTextLine line = m_wrapped.createLine(); line.isValid(); line = m_wrapped.createLine()) {
        line.setLineWidth(std::max(0, width));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        m_lineBottoms << height;
    }
    m_wrapped.endLayout();
}

bool AppText::paintWrapped() {
    if (m_text.isEmpty())
        return true;
    if (!wordWrap() || textFormat() != Qt::PlainText || frameWidth() != 0 || margin() != 0 || indent() > 0 ||
        !isEnabled() || buddy() || (textInteractionFlags() & Qt::TextSelectableByMouse) ||
        (textInteractionFlags() & Qt::TextSelectableByKeyboard) || m_text.isRightToLeft() ||
        m_text.contains(QChar(0x9c)))
        return false;
    const QRect box = contentsRect();
    if (box.width() != m_wrapWidth)
        layOutWrapped(box.width());
    // The lines QPainter would draw: up to the first whose end reaches the box's bottom.
    qsizetype lines = 0;
    qreal height = 0;
    qreal width = 0;
    while (lines < m_lineBottoms.size()) {
        height = m_lineBottoms.at(lines);
        width = std::max(width, m_wrapped.lineAt(int(lines)).naturalTextWidth());
        ++lines;
        if (height >= box.height())
            break;
    }
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    qreal top = 0;
    if (align & Qt::AlignBottom)
        top = box.height() - height;
    else if (align & Qt::AlignVCenter)
        top = (box.height() - height) / 2;
    qreal left = 0;
    if (align & Qt::AlignRight)
        left = box.width() - width;
    else if (align & Qt::AlignHCenter)
        left = (box.width() - width) / 2;
    QStyleOption option;
    option.initFrom(this);
    QPainter p(this);
    drawFrame(&p); // a style sheet's background and border, as QLabel paints them
    p.setPen(QPen(option.palette.brush(foregroundRole()), p.pen().widthF()));
    if (!QRectF(box).contains(QRectF(box.x() + left, box.y() + top, width, height)))
        p.setClipRect(box, Qt::IntersectClip);
    for (qsizetype i = 0; i < lines; ++i) {
        const QTextLine line = m_wrapped.lineAt(int(i));
        qreal x = 0;
        if (align & Qt::AlignRight)
            x = box.width() - line.horizontalAdvance();
        else if (align & Qt::AlignHCenter)
            x = (box.width() - line.horizontalAdvance()) / 2;
        line.draw(&p, QPointF(box.x() + x, box.y() + top));
    }
    return true;
}

void AppText::paintEvent(QPaintEvent* event) {
    if (!elides()) {
        if (!paintWrapped())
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
