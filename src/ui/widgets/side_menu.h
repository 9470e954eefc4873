#pragma once

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QString>

class QToolButton;
class QVBoxLayout;

struct SideMenuItem {
    QString id; // the button's objectName
    QString title;
    QIcon icon;
};

// A column of a header and 50-high items that scroll together; compact, it shows icons alone with the
// title as tooltip.
class SideMenu final : public QScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SideMenu)
public:
    explicit SideMenu(QWidget* parent = nullptr);

    // Takes the header; the previous one is deleted.
    void setHeader(QWidget* header);
    QWidget* header() const { return m_header; }
    void setItems(const QList<SideMenuItem>& items);
    QStringList itemIds() const;
    QToolButton* item(const QString& id) const;
    void setCompact(bool compact);
    bool isCompact() const { return m_compact; }
    // Marks the item with this id as selected (property "selected"); an unknown id marks none.
    void setSelected(const QString& id);

signals:
    void itemTriggered(const QString& id);

private:
    void applyMode(QToolButton* button, const QString& title) const;

    QWidget* m_column;
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_header;
    QList<QPair<QToolButton*, QString>> m_items; // button and title
    bool m_compact = false;
};
