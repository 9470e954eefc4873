#pragma once

class QWidget;

// Signing out and deleting the account, the same from every screen that offers them.
namespace Session {
// Writes the empty texts to the session keys, removes every key, waits a second, then shows "/tutorial" alone.
void logout(QWidget* from);
// Asks the service to deactivate the account of the stored mobile number; on success signs out.
void submitDeleteAccount(QWidget* from);
} // namespace Session
