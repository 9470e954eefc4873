#pragma once

#include "ui/navigation/screen.h"

class QWidget;

// The blocking loading dialog: transparent, full window, the running animation (or, as the application's busy
// overlay, a black ring spinner 50 pixels wide); Escape does nothing.
class LoadingDialog final : public Screen {
    Q_OBJECT
public:
    enum class Look { Running, BusyRing };
    explicit LoadingDialog(QWidget* parent = nullptr)
        : LoadingDialog(Look::Running, parent) {}
    explicit LoadingDialog(Look look, QWidget* parent = nullptr);
    // The same dialog showing `body` (owned by it) in the middle in place of its look.
    LoadingDialog(QWidget* body, QWidget* parent);
    // Escape leaves it open: only the work it waits for closes it.
    void back() override {}
};

namespace CustomLoading {
// Opens a loading dialog over the window of `from`; close it with close(), which takes exactly that one.
LoadingDialog* open(QWidget* from, LoadingDialog::Look look = LoadingDialog::Look::Running);
// Closes this dialog if it is still open (a null or closed one is ignored).
void close(LoadingDialog* dialog);
// Opens a loading dialog over the window of `from`, or closes the topmost open one. Closing never closes a page.
void progressDialog(QWidget* from, bool show);
// How many loading dialogs the window of `from` has open.
int openCount(QWidget* from);
} // namespace CustomLoading
