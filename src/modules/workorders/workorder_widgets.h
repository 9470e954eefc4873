#pragma once

#include <QList>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <functional>

#include "modules/workorders/workorder_flow.h"
#include "ui/frame/plain_dialog.h"

class ChoiceList;
class FloatTextInputField;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class TapCard;

namespace WorkOrderUi {
// A choice card of the entry screens: a bold title over a description, the whole card one tap target.
TapCard* choiceCard(const QString& objectName, const QString& title, const QString& description);
// The outlined INVITE … box of the first steps.
QPushButton* inviteButton(const QString& text);
// The three steps of a request by quantity, `current` (0 to 2) filled.
QWidget* stepIndicator(int current);
// A label `labelWidth` wide and its control.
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
} // namespace WorkOrderUi

// The quote files of a request: an add tile, then one tile per picked file with a red remove mark. Files come
// through the file picker, one per pick, limited to pdf, jpg, jpeg and png.
class QuoteFileStrip final : public QScrollArea {
    Q_OBJECT
public:
    explicit QuoteFileStrip(QWidget* parent = nullptr);
    const QList<PickedFile>& files() const { return m_files; }

private:
    void pick();
    void redraw();
    QList<PickedFile> m_files;
    QWidget* m_row;
};

// A chooser of the request flow: a search field (none when searchLabel is empty) over a list of names with their
// marks; the owner adds its buttons. A tap on an entry reports it and leaves the dialog open; the owner redraws
// the marks with setEntries.
class SearchChoiceDialog final : public PlainDialog {
    Q_OBJECT
public:
    SearchChoiceDialog(const QString& title, const QString& searchLabel, Options options = {},
                       QWidget* parent = nullptr);

    void setEntries(const QStringList& names, const QList<bool>& marked);
    QLineEdit* searchEdit() const { return m_search; }

signals:
    void searchEdited(const QString& text);
    void entryTapped(int row);

private:
    QLineEdit* m_search;
    ChoiceList* m_list;
    QStandardItemModel* m_model;
};
