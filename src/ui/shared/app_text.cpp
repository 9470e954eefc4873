/*
 * A label that keeps its full text in `m_text`, apart from what it shows. Each change of text,
 * mode or, on a single line, width goes through `refresh`, which works the shown text out again
 * from the full one, so a cut text grows back when the label widens.
 */
#include "ui/shared/app_text.h"

#include <QResizeEvent>

#include "ui/shared/theme.h"

AppText::AppText(const QString& text, int fontSize, const QColor& color, Qt::Alignment alignment, QFont::Weight weight,
                 bool underline, double /*lineHeight*/, Overflow overflow, QWidget* parent)
    : QLabel(parent)
    , m_text(text)
    , m_overflow(overflow) {
    QFont f = Theme::font(fontSize, weight);
    f.setUnderline(underline);
    setFont(f);
    setAlignment(alignment | Qt::AlignVCenter);
    setWordWrap(true);
    // Markup characters in the text are shown as typed.
    setTextFormat(Qt::PlainText);
    setColor(color);
    refresh();
}

void AppText::setColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

void AppText::setSingleLine(bool single) {
    m_singleLine = single;
    setWordWrap(!single);
    refresh();
}

void AppText::setFullText(const QString& text) {
    m_text = text;
    refresh();
}

void AppText::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (m_singleLine)
        refresh();
}

void AppText::refresh() {
    // Before the label has a width there is nothing to cut to, so the full text is set.
    if (m_singleLine && m_overflow == Overflow::Ellipsis && width() > 0) {
        setText(fontMetrics().elidedText(m_text, Qt::ElideRight, width()));
        // The tooltip offers the full text just while some of it is cut off.
        setToolTip(text() == m_text ? QString() : m_text);
    } else {
        setText(m_text);
    }
}
