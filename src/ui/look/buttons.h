#pragma once

#include <QColor>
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

// The same shape filled with the colour, a 1-wide black border and bold black text.
class BorderButton : public QPushButton {
    Q_OBJECT
public:
    BorderButton(const QString& text, std::function<void()> action, const QColor& color = Qt::white,
                 QWidget* parent = nullptr);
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
