#pragma once

#include <QPointer>
#include <functional>

#include "ui/navigation/screen.h"

// A modal box of 200 × 200 in the middle of the window with a spinner and the word "Loading". Neither a tap
// outside nor the back action closes it: only its own handle does.
class LoadingBox final : public Screen {
    Q_OBJECT
public:
    explicit LoadingBox(QWidget* parent = nullptr);

    static QPointer<LoadingBox> open(QWidget* from);
    // A null or closed handle is ignored, so closing twice is harmless.
    static void close(const QPointer<LoadingBox>& box);
    // A submit's busy sign (Api::ActOptions::busySign) that is this box.
    static std::function<std::function<void()>(QWidget*)> sign();
    // How many of these the window of `from` shows.
    static int openCount(QWidget* from);
};
