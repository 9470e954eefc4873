#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QMargins>

class QKeyEvent;

// Enter or Return without other modifiers than the keypad's.
bool isEnterKey(const QKeyEvent* event);

// The one clickable card: a tap on release inside it (a press that leaves it is no tap), Space, Enter or
// Return, a focus ring drawn over its contents, Tab focus. Assistive technology sees a button named by
// setAccessibleName (the card's main visible text) whose default action taps it. Children that take no
// mouse events of their own (texts, pictures) pass their clicks on to the card.
class TapCard : public QAbstractButton {
    Q_OBJECT
public:
    explicit TapCard(QWidget* parent = nullptr);

    // Corner radius of the focus ring and the pressed shade.
    void setRadius(int radius);
    // Where the card's picture leaves a margin blank, the ring and the shade stay inside it.
    void setRingMargins(const QMargins& margins);
    // Black unless set: white on a card filled black.
    void setRingColor(const QColor& color);
    // A card that is one of a set of choices (RadioButton, CheckBox or PageTab) is heard as that, checked while
    // setChosen(true) says it is drawn as the chosen one; a tap leaves that to its owner.
    void setChoice(QAccessible::Role role);
    void setChosen(bool chosen) { setChecked(chosen); }
    bool isChosen() const { return isChecked(); }

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void nextCheckState() override {}

private:
    class Overlay;
    void refreshOverlay();
    Overlay* m_overlay = nullptr;
    int m_radius = 8;
    QMargins m_ringMargins;
    QColor m_ringColor = Qt::black;
};
