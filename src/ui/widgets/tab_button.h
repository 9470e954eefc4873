#pragma once

#include <QPushButton>

// A tab of a bar of push buttons: heard as a page tab, selected while it is checked. A click leaves the checked state
// to the owner, who checks the tab it shows.
class TabButton final : public QPushButton {
    Q_OBJECT
public:
    explicit TabButton(const QString& text, QWidget* parent = nullptr);

protected:
    void nextCheckState() override {}
};
