#pragma once

#include "ui/navigation/screen.h"

// The logo, 200 x 200, in the middle of the window.
class LoadingPage final : public Screen {
    Q_OBJECT
public:
    explicit LoadingPage(QWidget* parent = nullptr);
};
