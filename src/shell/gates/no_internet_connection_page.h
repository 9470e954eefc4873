/*
 * Declares the offline gate, which leaves the retry to its caller's callback.
 */
#pragma once

#include <functional>

#include "ui/navigation/screen.h"

class NoInternetConnectionPage final : public Screen {
    Q_OBJECT
public:
    explicit NoInternetConnectionPage(std::function<void()> callback, QWidget* parent = nullptr);
};
