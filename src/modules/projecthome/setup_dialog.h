#pragma once

#include "ui/navigation/screen.h"

// Asks for a module's set-up on the service; "Okay" or a tap outside closes it.
class SetupDialog final : public Screen {
    Q_OBJECT
public:
    explicit SetupDialog(const QString& moduleTitle, QWidget* parent = nullptr);
    QString message() const { return m_message; }
    static QString messageFor(const QString& moduleTitle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void close_();
    QString m_message;
    QWidget* m_card;
};
