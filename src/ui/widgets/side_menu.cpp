/*
 * Keeps a scrolling column in a fixed layout order: the header at index 0 if there is one, then
 * the items, then a stretch that holds them at the top. setItems replaces the buttons and ties
 * each click to itemTriggered with the item's id, which is kept as the objectName that item and
 * setSelected search by. m_items holds the titles because compact mode empties the buttons' text
 * and setCompact has to bring it back. New buttons start unselected, so setSelected must be called
 * again after setItems.
 */
#include "ui/widgets/side_menu.h"

#include <QScroller>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/look/focus_ring.h"
#include "ui/look/theme.h"
#include "ui/widgets/icon_button.h"

namespace {
constexpr int kItemHeight = 50;
constexpr int kIconSize = 24;
} // namespace

SideMenu::SideMenu(QWidget* parent)
    : QScrollArea(parent)
    , m_column(new QWidget)
    , m_layout(new QVBoxLayout(m_column)) {
    setObjectName(QStringLiteral("sideMenu"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_column->setObjectName(QStringLiteral("sideMenuColumn"));
    m_column->setAttribute(Qt::WA_StyledBackground);
    m_column->setStyleSheet(QStringLiteral("#sideMenuColumn { background: white; border-right: 1px solid #e0e0e0; }"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
    // The column was made without a parent; the scroll area takes ownership of it here, with its
    // layout already in place.
    setWidget(m_column);
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
}

// Null just removes the present header. The old one is hidden at once because deleteLater waits
// for the event loop. m_header is a QPointer, so a header destroyed elsewhere reads as null here
// and in setItems.
void SideMenu::setHeader(QWidget* header) {
    if (m_header) {
        m_layout->removeWidget(m_header);
        m_header->hide();
        m_header->deleteLater();
    }
    m_header = header;
    if (header)
        m_layout->insertWidget(0, header);
}

void SideMenu::setItems(const QList<SideMenuItem>& items) {
    for (const auto& [button, title] : m_items) {
        m_layout->removeWidget(button);
        button->hide();
        // Deferred deletion lets a slot of itemTriggered rebuild the menu while the clicked button
        // is still handling its click.
        button->deleteLater();
    }
    m_items.clear();
    const int first = m_header ? 1 : 0;
    for (const SideMenuItem& it : items) {
        // Named by its title also when it shows the icon alone.
        auto* b = new IconButton(it.icon, kIconSize, it.title, m_column);
        b->setObjectName(it.id);
        b->setAutoRaise(true);
        b->setFont(Theme::font(16));
        b->setFixedHeight(kItemHeight);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setStyleSheet(QStringLiteral("QToolButton { border: none; padding-left: 16px; text-align: left; }"
                                        "QToolButton[selected=\"true\"] { background: #ececec; }"
                                        "QToolButton:hover { background: #f5f5f5; }"
                                        "QToolButton:focus { background: #e4e4e4; }"));
        // The shade alone hardly differs from a chosen row's.
        FocusRing::attach(b, Qt::black, 0, 2);
        applyMode(b, it.title);
        connect(b, &QToolButton::clicked, this, [this, id = it.id] { emit itemTriggered(id); });
        // m_items grows after each insertion, so its size is the offset of the next button: the
        // third item under a header goes to 1 + 2 = 3, still before the stretch.
        m_layout->insertWidget(first + int(m_items.size()), b);
        m_items.append({b, it.title});
    }
}

QStringList SideMenu::itemIds() const {
    QStringList ids;
    for (const auto& [button, title] : m_items)
        ids << button->objectName();
    return ids;
}

QToolButton* SideMenu::item(const QString& id) const {
    for (const auto& [button, title] : m_items)
        if (button->objectName() == id)
            return button;
    return nullptr;
}

// The title is in either the text or the tooltip, and the other is cleared, so switching back and
// forth leaves nothing stale.
void SideMenu::applyMode(QToolButton* button, const QString& title) const {
    if (m_compact) {
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setText(QString());
        button->setToolTip(title);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setText(title);
        button->setToolTip(QString());
    }
}

void SideMenu::setCompact(bool compact) {
    if (compact == m_compact)
        return;
    m_compact = compact;
    for (const auto& [button, title] : m_items)
        applyMode(button, title);
}

void SideMenu::setSelected(const QString& id) {
    for (const auto& [button, title] : m_items) {
        const bool selected = button->objectName() == id;
        // A property that was never set reads as false, so only rows whose state really changes
        // are restyled.
        if (button->property("selected").toBool() == selected)
            continue;
        button->setProperty("selected", selected);
        // The style sheet's [selected="true"] rule is matched when the button is polished; setting
        // the property alone would not change its look.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}
