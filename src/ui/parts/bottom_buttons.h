#pragma once

#include <QString>
#include <functional>

class PlainDialog;
class QPushButton;
class QWidget;

// The pieces the sales screens share.
namespace BottomButtons {
// The black bar across a screen's bottom with white text ("PROCEED FOR BOOKING"), 45 high.
QPushButton* bottomButton(const QString& text, std::function<void()> action);
// The same bar, shown but not usable until the screen it opens is part of the client.
QPushButton* unavailableButton(const QString& text);
// Puts `content` in `dialog` over a black bar reading `text` across it, which closes the dialog, as does Escape.
void setClosingBar(PlainDialog* dialog, QWidget* content, const QString& text);
} // namespace BottomButtons
