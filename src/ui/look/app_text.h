#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QStaticText>
#include <QTextLayout>

// A text in the family "HelveticaNeue" with size, colour, alignment and weight. Texts longer than
// maxChars are cut with "…", so a text from the service never costs a long layout.
class AppText : public QLabel {
    Q_OBJECT
public:
    enum class Overflow { Ellipsis, Clip, Visible };
    static constexpr qsizetype maxChars = 1000;

    explicit AppText(const QString& text, int fontSize = 14, const QColor& color = Qt::black,
                     Qt::Alignment alignment = Qt::AlignLeft, QFont::Weight weight = QFont::Normal,
                     bool underline = false, double lineHeight = 1.0, Overflow overflow = Overflow::Ellipsis,
                     QWidget* parent = nullptr);

    void setColor(const QColor& color);
    // Keeps the text to one line, cut with an ellipsis where it does not fit; the whole text stays the label's
    // text (and its accessible name) and shows as its tooltip while cut.
    void setSingleLine(bool single);
    // Where a single line is cut: at its end (the default) or in its middle, so that a file name keeps its
    // extension.
    void setElideMode(Qt::TextElideMode mode);
    // The line as it is painted: the whole text, or its cut form while it is cut.
    QString shownLine() const { return elides() && m_elidedWidth >= 0 ? m_elided : m_text; }
    QString fullText() const { return m_text; }
    // Every text goes in as it may be shown (TextFilter::shown); the label's text, and so its accessible name,
    // is the whole of it.
    void setFullText(const QString& text);
    void setText(const QString& text) { setFullText(text); }

    // A wrapping text that fits on one line of up to 80 average characters asks for that line: a row with room
    // shows it unbroken, a narrower one still wraps it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // QLabel's height, kept for the last two widths asked while the text and its look stay the same.
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool elides() const { return m_singleLine && m_overflow == Overflow::Ellipsis; }
    // Elides for the current width and lays the line out, once per width and text.
    void refreshElided();
    // Paints a wrapped text as QLabel does, from lines laid out once per width, text and font; false where QLabel
    // paints it its own way (selectable, framed, indented, right to left, disabled).
    bool paintWrapped();
    void layOutWrapped(int width);
    QString m_text;
    QString m_elided;
    QStaticText m_line; // the elided text, laid out
    int m_elidedWidth = -1;
    Overflow m_overflow;
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
    bool m_singleLine = false;
    // The wrapped text's lines at m_wrapWidth (-1: none), each placed where QLabel places it.
    QTextLayout m_wrapped;
    QList<qreal> m_lineBottoms; // the height used down to each line's end
    int m_wrapWidth = -1;
    // Heights QLabel gave, each with what it was laid out from; cleared when the font or the contents' box changes.
    struct Height {
        int width = -1;
        int height = 0;
        QString text;
        bool wrap = false;
        int margin = 0;
        int indent = 0;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::PlainText;
    };
    mutable Height m_heights[2];
    mutable int m_nextHeight = 0;
};
