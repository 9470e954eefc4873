#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

// The form fields of the request and booking forms: light grey boxes, their labelled rows and the small round
// add and remove marks.
namespace FormFields {
// A label `labelWidth` wide and its control; a field named by its hint is named by the label instead.
QWidget* formRow(const QString& label, QWidget* control, int labelWidth = 230);
// A one-line field in the flow's light grey box.
QLineEdit* textField(const QString& objectName, const QString& hint);
// The same box on a field made elsewhere (a chooser), at least as high.
void setFieldLook(QLineEdit* field);
// A number field: after every change it keeps only the leading match of ^\d+\.?\d{0,2}.
QLineEdit* numberField(const QString& objectName, const QString& hint);
// A read-only field drawn darker than the editable ones.
void setReadOnlyLook(QLineEdit* field, bool readOnly);
// A small icon button with its accessible name.
QPushButton* iconButton(const QString& objectName, const QString& accessibleName, const QIcon& icon, int size);
QIcon addIcon(int size, const QColor& color = Qt::black);
QIcon removeIcon(int size, const QColor& color = QColor(0xc6, 0x28, 0x28));
} // namespace FormFields
