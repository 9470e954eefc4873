#pragma once

#include <QPointer>
#include <functional>

#include "ui/navigation/screen.h"

// A full-window busy overlay: a shade over the page with a spinner in its middle. Escape and taps leave
// it up, and only its own handle closes it.
class BusyOverlay final : public Screen {
    Q_OBJECT
public:
    explicit BusyOverlay(QWidget* parent = nullptr);

    // Puts one up over the window of `from`; null when `from` sits in no navigator.
    static QPointer<BusyOverlay> open(QWidget* from);
    // Takes this one down; a null or closed handle is ignored.
    static void close(const QPointer<BusyOverlay>& overlay);
    // A submit's busy sign (Api::ActOptions::busySign) that is this overlay.
    static std::function<std::function<void()>(QWidget*)> sign();
    // Escape leaves it up.
    void back() override {}

protected:
    void paintEvent(QPaintEvent* event) override;
};
