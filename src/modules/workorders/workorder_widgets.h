#pragma once

#include <QList>
#include <QScrollArea>
#include <QString>

#include "modules/workorders/workorder_flow.h"
#include "ui/frame/search_choice_dialog.h"
#include "ui/parts/form_fields.h"

class QPushButton;
class TapCard;

namespace WorkOrderUi {
// A choice card of the entry screens: a bold title over a description, the whole card one tap target.
TapCard* choiceCard(const QString& objectName, const QString& title, const QString& description);
// The outlined INVITE … box of the first steps.
QPushButton* inviteButton(const QString& text);
// The three steps of a request by quantity, `current` (0 to 2) filled.
QWidget* stepIndicator(int current);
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
