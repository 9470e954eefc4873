/*
 * Declares the maintenance gate, a page that takes no callback.
 */
#pragma once

#include "ui/navigation/screen.h"

class UnderMaintainence final : public Screen {
    Q_OBJECT
public:
    explicit UnderMaintainence(QWidget* parent = nullptr);
};
