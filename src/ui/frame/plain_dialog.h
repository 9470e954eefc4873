#pragma once

#include <QList>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <functional>

#include "ui/navigation/message_alert.h"
#include "ui/navigation/screen.h"

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// A plain modal dialog drawn over the page: a bold centred title (or a black title bar), optional content and
// black buttons side by side at the bottom. Unlike the message alert it has no logo and no fade.
class PlainDialog : public Screen {
    Q_OBJECT
public:
    struct Options {
        bool closesOnOutsideTap = true; // also lets Escape close it when no button is the cancel one
        bool titleBar = false;          // the title in white on a black bar
        int buttonWidth = 0;            // the buttons' width, 0 for their own, fullWidth to share the card's width
        bool buttonsEdgeToEdge = false; // the buttons touch each other and the card's sides
        bool buttonBar = false;         // the buttons are one black bar across the card's bottom, in its corners
    };
    static constexpr int fullWidth = -1;
    // Set on a button drawn as the card's bottom bar, so a check can tell it is meant to span the card.
    static constexpr const char* barProperty = "dialogBar";
    PlainDialog(const QString& title, Options options, QWidget* parent = nullptr);
    explicit PlainDialog(const QString& title, QWidget* parent = nullptr)
        : PlainDialog(title, Options{}, parent) {}

    QString title() const { return m_title; }
    // Content between the title and the buttons (owned by the dialog).
    void setContent(QWidget* content);
    // The card is at least this large; it still grows to hold its texts.
    void setMinimumCardSize(const QSize& size);
    // The card is these shares of the dialog's (the window's) width and height, whatever its content asks.
    void setCardShare(qreal width, qreal height);
    // A button at the bottom, after the ones added before; its action decides whether the dialog closes.
    QPushButton* addButton(const QString& text, std::function<void()> action);
    // Takes this dialog off the navigator.
    void closeDialog();
    // The button Enter runs wherever the focus is in the dialog; it has the focus when the dialog opens.
    void setDefaultButton(QPushButton* button);
    // The button Escape runs, the one that leaves things as they were.
    void setCancelButton(QPushButton* button);
    // Escape: the cancel button; else what a tap outside does; else the only button; else nothing.
    void back() override;
    QPushButton* defaultButton() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitCardShare();
    QString m_title;
    Options m_options;
    QWidget* m_card;
    QVBoxLayout* m_column;
    QHBoxLayout* m_buttons;
    QWidget* m_content = nullptr;
    QPointer<QPushButton> m_cancel;
    QPointer<QPushButton> m_default;
    QList<QPushButton*> m_added;
    QSizeF m_cardShare;
};

// Shows a plain dialog whose title is `message`; each button closes it, then runs its action. Of several buttons,
// a "NO", "CANCEL" or "CLOSE" is the default and Escape's; else the last is the default. A button that discards
// what was typed is neither: with one, Escape does what a tap outside does and Enter runs nothing.
PlainDialog* showPlainDialog(QWidget* from, const QString& message, const QList<AlertAction>& actions,
                             PlainDialog::Options options = {});

// A dialog with a title (may be empty), a message and "CLOSE"; any close, also a tap outside, runs `onClose`
// (with `onlyButton`, "CLOSE" alone does). Escape is "CLOSE".
PlainDialog* showCloseDialog(QWidget* from, const QString& title, const QString& message,
                             std::function<void()> onClose = {}, bool onlyButton = false);
// A dialog with a title, a question, `extra` under it (may be null, owned by the dialog), "NO" and "YES". "NO" is
// the default unless `extra` takes the focus; each closes the dialog, and "YES" then runs `onYes`.
PlainDialog* showQuestionDialog(QWidget* from, const QString& title, const QString& question,
                                std::function<void()> onYes, QWidget* extra = nullptr);
