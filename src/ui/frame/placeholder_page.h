#pragma once

#include "ui/navigation/screen.h"

// A page that shows only its title, for routes whose screens come later.
class PlaceholderPage final : public Screen {
    Q_OBJECT
public:
    explicit PlaceholderPage(const QString& title, QWidget* parent = nullptr);
    QString title() const { return m_title; }

private:
    QString m_title;
};
