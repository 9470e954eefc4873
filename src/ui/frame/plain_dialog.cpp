/*
 * Draws a modal dialog as a screen with a dark shade and a card, whose column holds the title,
 * optional content and a row of buttons. The constructor lays out that row from the options, and
 * addButton places buttons by the same options, so the two must agree. A button closes nothing
 * unless its action does. The show functions at the end look for the navigator first, build the
 * dialog with its buttons, default and focus, and push it last.
 */
#include "ui/frame/plain_dialog.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/focus_order.h"

// The column's order is relied on later: the title is item 0, the button row comes last, and
// setContent inserts its widget at index 1 between them.
PlainDialog::PlainDialog(const QString& title, Options options, QWidget* parent)
    : Screen(parent)
    , m_title(title)
    , m_options(options) {
    setObjectName(QStringLiteral("plainDialog"));
    nameAfter(title, NameFrom::Heading); // the dialog is read by its title
    auto* outer = new QVBoxLayout(this);
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("plainDialogCard"));
    m_card->setAttribute(Qt::WA_StyledBackground);
    m_card->setStyleSheet(QStringLiteral("#plainDialogCard { background: white; border-radius: 8px; }"));
    m_card->setMinimumWidth(340);
    m_column = new QVBoxLayout(m_card);
    m_column->setContentsMargins(0, 0, 0, 18);
    m_column->setSpacing(14);
    if (options.titleBar) {
        auto* bar = new AppText(title, 17, Qt::white, Qt::AlignCenter, QFont::DemiBold);
        bar->setObjectName(QStringLiteral("dialogTitle"));
        bar->setAttribute(Qt::WA_StyledBackground);
        bar->setStyleSheet(QStringLiteral("background: black; border-top-left-radius: 8px; "
                                          "border-top-right-radius: 8px; padding: 12px;"));
        m_column->addWidget(bar);
    } else {
        auto* text = new AppText(title, 16, Qt::black, Qt::AlignHCenter, QFont::Bold);
        text->setObjectName(QStringLiteral("dialogTitle"));
        text->setWordWrap(true);
        text->setContentsMargins(24, 20, 24, 0);
        m_column->addWidget(text);
        // Without a title the content is the card's top: no empty band above it.
        if (title.isEmpty()) {
            // The title is hidden, not left out, so it still holds index 0 and setContent's index
            // 1 stays right.
            text->hide();
            m_column->setContentsMargins(0, 18, 0, 18);
        }
    }
    m_buttons = new QHBoxLayout;
    const bool edgeToEdge = options.buttonsEdgeToEdge || options.buttonBar;
    m_buttons->setContentsMargins(edgeToEdge ? QMargins() : QMargins(24, 0, 24, 0));
    m_buttons->setSpacing(edgeToEdge ? 0 : 16);
    // The bar is the card's bottom edge.
    if (options.buttonBar) {
        // Only the bottom margin goes. The top one was settled by the title branch (0, or 18
        // without a title), so this must come after it.
        const QMargins m = m_column->contentsMargins();
        m_column->setContentsMargins(m.left(), m.top(), m.right(), 0);
    }
    // Centred between two stretches, unless the buttons share the whole width.
    if (options.buttonWidth != fullWidth && !options.buttonBar) {
        // addButton inserts at count() - 1, ahead of the second stretch: the first button finds 2
        // items and takes index 1, the next finds 3 and takes index 2, which keeps them in the
        // order added.
        m_buttons->addStretch(1);
        m_buttons->addStretch(1);
    }
    m_column->addLayout(m_buttons);
    centreDialogCard(outer, m_card);
}

// The old content is deleted before the new is stored, so the current widget must not be passed
// again. Null just removes what was there.
void PlainDialog::setContent(QWidget* content) {
    delete m_content;
    m_content = content;
    if (!content)
        return;
    m_column->insertWidget(1, content);
    // Without a title, the dialog is read by the first text it shows (a question over its remark box).
    auto* text = qobject_cast<AppText*>(content);
    if (!text)
        text = content->findChild<AppText*>();
    if (text)
        nameAfter(text->fullText(), NameFrom::Title);
}

void PlainDialog::setMinimumCardSize(const QSize& size) {
    // expandedTo takes the larger of each dimension, so a call can only raise the minimum: from
    // 340 x 0, asking for 300 x 200 gives 340 x 200.
    m_card->setMinimumSize(m_card->minimumSize().expandedTo(size));
}

void PlainDialog::setCardShare(qreal width, qreal height) {
    m_cardShare = QSizeF(width, height);
    fitCardShare();
}

void PlainDialog::fitCardShare() {
    // An unset QSizeF is (-1, -1) and counts as empty, so without shares the card's size is left
    // alone.
    if (m_cardShare.isEmpty())
        return;
    // Shares of 0.5 and 0.8 in a 1000 x 700 window give a card of 500 x 560.
    m_card->setFixedSize(qRound(width() * m_cardShare.width()), qRound(height() * m_cardShare.height()));
}

void PlainDialog::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    fitCardShare();
}

// Picks one of three layouts in the order the options rank: the bar wins over any buttonWidth,
// then full width, then centred.
QPushButton* PlainDialog::addButton(const QString& text, std::function<void()> action) {
    auto* b = new AlertButton(text, std::move(action), m_card);
    b->setObjectName(QStringLiteral("dialogButton"));
    b->setAutoDefault(true);
    if (m_options.buttonBar) {
        b->setProperty(barProperty, true);
        b->setMinimumHeight(50);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setStyleSheet(
            QStringLiteral("QPushButton { background: black; color: white; border: none; "
                           "border-radius: 0; border-bottom-left-radius: 8px; "
                           "border-bottom-right-radius: 8px; padding: 0 16px; }"
                           "QPushButton:focus, QPushButton[dialogDefault=\"true\"] { border: 2px solid #9e9e9e; }"));
        m_buttons->addWidget(b, 1);
    } else if (m_options.buttonWidth == fullWidth) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_buttons->addWidget(b, 1);
    } else {
        if (m_options.buttonWidth > 0)
            b->setFixedWidth(m_options.buttonWidth);
        m_buttons->insertWidget(m_buttons->count() - 1, b);
    }
    m_added << b;
    return b;
}

void PlainDialog::setDefaultButton(QPushButton* button) {
    if (m_default)
        markDefault(m_default, false);
    m_default = button;
    markDefault(button, true);
    // The focus follows the default, so a caller that wants it elsewhere must set its own focus
    // proxy after this call.
    setFocusProxy(button);
}

QPushButton* PlainDialog::defaultButton() const {
    return m_default;
}

void PlainDialog::setCancelButton(QPushButton* button) {
    m_cancel = button;
}

void PlainDialog::back() {
    if (m_cancel) {
        // A disabled cancel button still uses up Escape: the return keeps the key from closing the
        // dialog by the routes below.
        if (m_cancel->isEnabled())
            m_cancel->click();
        return;
    }
    if (m_options.closesOnOutsideTap) {
        closeDialog();
        return;
    }
    // Its only way out (a message that leaves the screen once read).
    if (m_added.size() == 1 && m_added.first()->isEnabled())
        m_added.first()->click();
}

void PlainDialog::closeDialog() {
    if (Navigator* nav = navigator())
        nav->remove(this);
}

void PlainDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Alpha 138 of 255 lets a little under half of the page's brightness through. The card, a
    // child widget, is painted after it.
    p.fillRect(rect(), QColor(0, 0, 0, 138));
}

void PlainDialog::mousePressEvent(QMouseEvent* event) {
    // The card is the dialog's direct child, so its geometry and the event's position share the
    // dialog's coordinates.
    if (m_options.closesOnOutsideTap && !m_card->geometry().contains(event->position().toPoint())) {
        closeDialog();
        return;
    }
    Screen::mousePressEvent(event);
}

PlainDialog* showPlainDialog(QWidget* from, const QString& message, const QList<AlertAction>& actions,
                             PlainDialog::Options options) {
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return nullptr;
    auto* dialog = new PlainDialog(message, options);
    QPushButton* last = nullptr;
    QPushButton* cancel = nullptr;
    bool discarding = false;
    for (const AlertAction& a : actions) {
        QPushButton* b = dialog->addButton(a.text, [dialog, action = a.action] {
            dialog->closeDialog();
            if (action)
                action();
        });
        if (a.discards) {
            discarding = true;
            FocusOrder::takeNoEnter(b); // it may hold the focus as the dialog opens
            continue;
        }
        last = b;
        const QString word = a.text.toUpper();
        // The whole text must match, in any letter case: "Cancel" counts, "Cancel order" does not.
        // The first match wins, and a lone button is left to the default rule below.
        if (!cancel && actions.size() > 1 && (word == u"NO" || word == u"CANCEL" || word == u"CLOSE"))
            cancel = b;
    }
    // A question's "NO" has the focus and answers Enter and Escape, so a key pressed as it opens never confirms.
    // A "No" that throws edits away answers neither: Escape then closes as a tap outside does, and Enter (no button
    // being the default) does nothing, also while the focus is on it.
    if (cancel) {
        dialog->setCancelButton(cancel);
        dialog->setDefaultButton(cancel);
    } else if (last && !discarding) {
        dialog->setDefaultButton(last);
    }
    nav->pushDialog(dialog);
    return dialog;
}

namespace {
// An outside tap closes this dialog, and its buttons are centred, each 100 wide. The content goes
// in complete, as setContent searches it for a text.
PlainDialog* messageDialog(const QString& title, const QString& message, QWidget* extra) {
    auto* dialog = new PlainDialog(title, PlainDialog::Options{true, false, 100});
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 8, 20, 8);
    auto* text = new AppText(message, 15, Qt::black, Qt::AlignCenter);
    text->setObjectName(QStringLiteral("dialogMessage"));
    text->setWordWrap(true);
    column->addWidget(text);
    if (extra)
        column->addWidget(extra);
    dialog->setContent(content);
    return dialog;
}
} // namespace

PlainDialog* showCloseDialog(QWidget* from, const QString& title, const QString& message, std::function<void()> onClose,
                             bool onlyButton) {
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return nullptr;
    PlainDialog* dialog = messageDialog(title, message, nullptr);
    dialog->setObjectName(QStringLiteral("resultDialog"));
    QPointer<PlainDialog> guard(dialog);
    QPushButton* close = dialog->addButton(QStringLiteral("CLOSE"), [guard, onlyButton, onClose] {
        if (guard)
            guard->closeDialog();
        if (onlyButton && onClose)
            onClose();
    });
    dialog->setDefaultButton(close);
    dialog->setCancelButton(close);
    // onClose hangs on one route only, so it runs once: from the button, or when the dialog is
    // destroyed. The move must come after the button's lambda has taken its copy. With `from` as
    // context, the callback is dropped if `from` goes first.
    if (onClose && !onlyButton)
        QObject::connect(dialog, &QObject::destroyed, from, [onClose = std::move(onClose)] { onClose(); });
    nav->pushDialog(dialog);
    return dialog;
}

PlainDialog* showQuestionDialog(QWidget* from, const QString& title, const QString& question,
                                std::function<void()> onYes, QWidget* extra) {
    Navigator* nav = Navigator::of(from);
    if (!nav) {
        // `extra` belongs to this function from the call on, so it is deleted when no dialog can
        // take it.
        delete extra;
        return nullptr;
    }
    PlainDialog* dialog = messageDialog(title, question, extra);
    dialog->setObjectName(QStringLiteral("questionDialog"));
    QPointer<PlainDialog> guard(dialog);
    QPushButton* no = dialog->addButton(QStringLiteral("NO"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    dialog->addButton(QStringLiteral("YES"), [guard, onYes = std::move(onYes)] {
        if (guard)
            guard->closeDialog();
        if (onYes)
            onYes();
    });
    dialog->setDefaultButton(no);
    dialog->setCancelButton(no);
    // Has to follow setDefaultButton, which points the focus at "NO". Only the focus moves: "NO"
    // stays the default and cancel button.
    if (extra)
        dialog->setFocusProxy(extra);
    nav->pushDialog(dialog);
    return dialog;
}
