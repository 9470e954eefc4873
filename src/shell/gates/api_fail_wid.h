#pragma once

#include <functional>

#include "ui/navigation/screen.h"

// "Kelmaren" and the given text, white on black, in the middle of the window, with "Try again" (runs `retry`).
class ApiFailWid final : public Screen {
    Q_OBJECT
public:
    ApiFailWid(const QString& text, std::function<void()> retry, QWidget* parent = nullptr);
    QString text() const { return m_text; }

private:
    QString m_text;
};
