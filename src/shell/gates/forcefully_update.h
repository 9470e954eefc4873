/*
 * Declares the update gate, a page whose one action opens the download page.
 */
#pragma once

#include "ui/navigation/screen.h"

class ForcefullyUpdate final : public Screen {
    Q_OBJECT
public:
    explicit ForcefullyUpdate(QWidget* parent = nullptr);

private:
    void _launchURL();
};
