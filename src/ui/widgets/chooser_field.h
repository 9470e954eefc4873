#pragma once

#include <QIcon>
#include <QLineEdit>

// A field that shows a choice and cannot be typed into: a click, Return, Enter or Space asks for the chooser.
// Assistive technology sees a combo box named by its hint, whose value is the choice and whose default action
// asks for the chooser.
class ChooserField : public QLineEdit {
    Q_OBJECT
public:
    explicit ChooserField(const QString& hint, QWidget* parent = nullptr);
    // A mark at the right end (a calendar, a search glass). It is painted, not a button of its own: a click on
    // it is a click on the field. The text keeps its left margin.
    void setMark(const QIcon& icon);
    // Wide enough for its hint or its choice, whichever is longer, with its margins and mark.
    QSize sizeHint() const override;

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QIcon m_mark;
};
