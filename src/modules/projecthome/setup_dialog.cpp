/*
 * Shows a white card over a dimmed screen with a message built from the module's title. The button
 * and a press beside the card both end in close_, which asks the navigator to remove the screen,
 * so the dialog has to be opened through a navigator.
 */
#include "modules/projecthome/setup_dialog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"

QString SetupDialog::messageFor(const QString& moduleTitle) {
    // "Finishings" is sent to the sales inventory set-up instead of its own; another title is put
    // in as it stands, so "Legal" gives "Please Setup Legal In Backend".
    if (moduleTitle == QLatin1String("Finishings"))
        return QStringLiteral("Please Setup Sales Inventory In Backend");
    return QStringLiteral("Please Setup ") + moduleTitle + QStringLiteral(" In Backend");
}

SetupDialog::SetupDialog(const QString& moduleTitle, QWidget* parent)
    : Screen(parent)
    , m_message(messageFor(moduleTitle)) {
    setObjectName(QStringLiteral("setupDialog"));
    auto* outer = new QVBoxLayout(this);
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("setupCard"));
    m_card->setAttribute(Qt::WA_StyledBackground);
    m_card->setStyleSheet(QStringLiteral("#setupCard { background: white; border-radius: 12px; }"));
    constexpr int cardWidth = 420; // a wrapped title needs a known width
    constexpr int margin = 24;
    m_card->setFixedWidth(cardWidth);
    auto* column = new QVBoxLayout(m_card);
    column->setContentsMargins(margin, margin, margin, 20);
    column->setSpacing(20);
    auto* title = new AppText(m_message, 17, Qt::black, Qt::AlignHCenter, QFont::Bold);
    title->setObjectName(QStringLiteral("setupDialogTitle"));
    nameAfter(title->fullText(), NameFrom::Heading); // read by what it says, as it opens
    title->setWordWrap(true);
    column->addWidget(title);
    auto* okay = new AlertButton(
        QStringLiteral("Okay"), [this] { close_(); }, m_card);
    okay->setObjectName(QStringLiteral("setupDialogOkay"));
    okay->setFixedWidth(250);
    okay->setDefault(true);
    column->addWidget(okay, 0, Qt::AlignHCenter);
    centreDialogCard(outer, m_card);
    // Focus given to the dialog lands on the button, so the keyboard can close it.
    setFocusProxy(okay);
    fadeAlertAnimation(m_card);
}

void SetupDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Black at 138 of 255, about 54 percent, leaves the page below visible.
    p.fillRect(rect(), QColor(0, 0, 0, 138));
}

void SetupDialog::mousePressEvent(QMouseEvent* event) {
    // The card is a direct child, so its geometry and the event position share the dialog's
    // coordinates.
    if (!m_card->geometry().contains(event->position().toPoint()))
        close_();
}

void SetupDialog::close_() {
    if (Navigator* nav = navigator())
        nav->remove(this);
}
