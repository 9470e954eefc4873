#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "ui/navigation/screen.h"

class QPushButton;
class QVBoxLayout;
class QWidget;

struct AlertAction {
    QString text;
    std::function<void()> action; // runs after the alert has closed
    bool discards = false;        // throws away what was typed: never the default, never Escape's answer
};

// The modal alert of every confirmation and service message: logo, message, black buttons side by side. The
// message shows at most maxChars characters, cut with "…", so a long text from the service never stalls
// the window. The button at `defaultIndex` (the last one when -1) is the default: it has the focus, Enter
// runs it wherever the focus is, and so does Escape.
class MessageAlert final : public Screen {
    Q_OBJECT
public:
    static constexpr qsizetype maxChars = 300;
    MessageAlert(const QString& message, const QList<AlertAction>& actions, int defaultIndex = -1,
                 QWidget* parent = nullptr);
    // The message as shown.
    QString message() const { return m_message; }
    // Escape runs the default button: "NO" of a question, the only button of a message.
    void back() override;
    QPushButton* defaultButton() const override { return m_default; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_message;
    QPushButton* m_default = nullptr;
};

// Fades the alert in, its opacity following 0 to 1.
void fadeAlertAnimation(QWidget* alert);
// Puts a dialog's card in the middle of `outer` (the layout of the full-window dialog) at its own width and as high
// as its wrapped texts need at that width. A card added with an alignment would get the height of the full width.
void centreDialogCard(QVBoxLayout* outer, QWidget* card);

// Shows `message` with a "CLOSE" button over the window of `from`.
void showMessageAlert(QWidget* from, const QString& message, std::function<void()> onClose = {});
// Shows `message` with an "Okay" button.
void showOkayAlert(QWidget* from, const QString& message, std::function<void()> onOkay = {});
// Shows `message` with "NO" and "YES" (or the given words); each closes the alert first. "NO" is the default
// and has the focus, so a key pressed as the alert opens never confirms.
void showConfirmAlert(QWidget* from, const QString& message, std::function<void()> onYes,
                      std::function<void()> onNo = {}, const QString& noText = QStringLiteral("NO"),
                      const QString& yesText = QStringLiteral("YES"));
// The last action is the default unless `defaultIndex` names another.
void showAlert(QWidget* from, const QString& message, const QList<AlertAction>& actions, int defaultIndex = -1);
