#pragma once

#include <QLineEdit>

// A field that shows a choice and cannot be typed into: a click, Return, Enter or Space asks for the chooser.
class ChooserField : public QLineEdit {
    Q_OBJECT
public:
    explicit ChooserField(const QString& hint, QWidget* parent = nullptr);
    // A mark at the right end (a calendar, a search glass) that asks for the chooser too.
    void setMark(const QIcon& icon);

signals:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
