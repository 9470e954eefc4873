#pragma once

#include <QIcon>

// The side menu's line icons, drawn in black.
namespace MenuIcons {
enum class Kind { Home, DocumentPen, Ballot, Truck, Bell, List, Information, Exit };
QIcon icon(Kind kind);
} // namespace MenuIcons
