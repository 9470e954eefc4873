#pragma once

#include "ui/navigation/screen.h"

// "Kelmaren" and the given text, white on black, in the middle of the window.
class ApiFailWid final : public Screen {
    Q_OBJECT
public:
    explicit ApiFailWid(const QString& text, QWidget* parent = nullptr);
    QString text() const { return m_text; }

private:
    QString m_text;
};
