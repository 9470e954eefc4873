#pragma once

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <functional>

// A button reads "&" as the mark of a shortcut letter and hides it; this is `text` with each "&" meaning the
// character, for a button's setText.
QString literalButtonText(const QString& text);

// Full width, 50 high, black with radius 8, white 17-pt text. The colour argument never changes the look.
class SimpleButton : public QPushButton {
    Q_OBJECT
public:
    SimpleButton(const QString& text, std::function<void()> action, const QColor& color = Qt::black,
                 QWidget* parent = nullptr);
};

// The same shape filled with the colour, a 1-wide black border and bold black text. With a Look it is a smaller
// outlined button (in a heading, a bar or a row) in the Look's colours, corners and padding.
class BorderButton : public QPushButton {
    Q_OBJECT
public:
    struct Look {
        int textSize = 14; // pixels
        QFont::Weight weight = QFont::Normal;
        QColor fill = Qt::white;
        QColor ink = Qt::black;  // the text
        QColor line = Qt::black; // the 1-wide border
        int radius = 8;
        int padY = 4;
        int padX = 12;
        int height = 0; // the least height; 0: the text's own
        bool fullWidth = false;
        QColor focusLine{};    // the border, 2 wide, while focused; the ink's colour when invalid
        QColor focusFill{};    // the fill while focused; unchanged when invalid
        QColor disabledInk{};  // the text while disabled; unchanged when invalid
        QColor disabledLine{}; // the border while disabled; unchanged when invalid
    };

    BorderButton(const QString& text, std::function<void()> action, const QColor& color = Qt::white,
                 QWidget* parent = nullptr);
    BorderButton(const QString& text, std::function<void()> action, const Look& look, QWidget* parent = nullptr);
};

// Bold blue 15-pt text.
class LinkButton : public QPushButton {
    Q_OBJECT
public:
    LinkButton(const QString& text, std::function<void()> action, QWidget* parent = nullptr);
};

// A small black button of the message alert: 40 high, radius 6, white 15-pt label.
class AlertButton : public QPushButton {
    Q_OBJECT
public:
    AlertButton(const QString& text, std::function<void()> action, QWidget* parent = nullptr);
};

// Makes `button` its dialog's default and draws it so, whichever button has the focus meanwhile (a focused
// button of a page-drawn dialog would otherwise take the default's look from it).
void markDefault(QPushButton* button, bool isDefault);
