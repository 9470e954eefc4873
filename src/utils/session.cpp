#include "utils/session.h"

#include "ui/navigation/navigator.h"

namespace Session {

void logout(QWidget* from) {
    if (Navigator* nav = Navigator::of(from))
        nav->resetToNamed(QStringLiteral("/tutorial"));
}

void submitDeleteAccount(QWidget*) {}

} // namespace Session
