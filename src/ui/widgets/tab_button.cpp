/*
 * Registers each new button with exposeAsChoice as a page tab.
 */
#include "ui/widgets/tab_button.h"

#include "ui/widgets/accessible_parts.h"

TabButton::TabButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent) {
    exposeAsChoice(this, QAccessible::PageTab);
}
