#pragma once

#include <QTime>
#include <functional>

#include "ui/frame/plain_dialog.h"

class QTimeEdit;

// The time dial of a shift: "OK" (or Return) picks the time shown, "CANCEL" or a tap outside picks nothing.
class ShiftTimeDialog final : public PlainDialog {
    Q_OBJECT
public:
    ShiftTimeDialog(const QTime& initial, bool twentyFourHour, std::function<void(const QTime&)> onPicked,
                    QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pick();
    QTimeEdit* m_dial;
    std::function<void(const QTime&)> m_onPicked;
};
