#pragma once

#include <QList>
#include <QScrollArea>
#include <QString>

#include "modules/workorders/workorder_flow.h"
#include "ui/frame/search_choice_dialog.h"
#include "ui/parts/form_fields.h"

class QPushButton;
class PageScaffold;
class TapCard;

namespace WorkOrderLook {
// A choice card of the entry screens: a bold title over a description, the whole card one tap target.
TapCard* choiceCard(const QString& objectName, const QString& title, const QString& description);
// The outlined INVITE … box of the first steps.
QPushButton* inviteButton(const QString& text);
// The three steps of a request by quantity, `current` (0 to 2) filled.
QWidget* stepIndicator(int current);
// The body of both entry screens: heading, question, two cards with "OR" between them.
void choicePage(PageScaffold& frame, const QString& question, TapCard* first, TapCard* second);
} // namespace WorkOrderLook
