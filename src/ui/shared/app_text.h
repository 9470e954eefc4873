#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

// A text in the family "HelveticaNeue" with size, colour, alignment and weight.
class AppText : public QLabel {
    Q_OBJECT
public:
    enum class Overflow { Ellipsis, Clip, Visible };
    explicit AppText(const QString& text, int fontSize = 14, const QColor& color = Qt::black,
                     Qt::Alignment alignment = Qt::AlignLeft, QFont::Weight weight = QFont::Normal,
                     bool underline = false, double lineHeight = 1.0, Overflow overflow = Overflow::Ellipsis,
                     QWidget* parent = nullptr);

    void setColor(const QColor& color);
    // Keeps the text to one line, cut with an ellipsis.
    void setSingleLine(bool single);
    QString fullText() const { return m_text; }
    void setFullText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    QString m_text;
    Overflow m_overflow;
    bool m_singleLine = false;
};
