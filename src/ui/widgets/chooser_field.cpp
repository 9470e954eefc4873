#include "ui/widgets/chooser_field.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>

ChooserField::ChooserField(const QString& hint, QWidget* parent)
    : QLineEdit(parent) {
    setReadOnly(true);
    setPlaceholderText(hint);
    setAccessibleName(hint);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ChooserField::setMark(const QIcon& icon) {
    QAction* mark = addAction(icon, QLineEdit::TrailingPosition);
    connect(mark, &QAction::triggered, this, &ChooserField::tapped);
}

void ChooserField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
}

void ChooserField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit tapped();
        event->accept();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}
