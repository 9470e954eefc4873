#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QPropertyAnimation;
class TapCard;

// A tile whose header opens and closes its content with an eased animation; a chevron at the header's right
// turns by 90 degrees while it is open. The header is a TapCard: a click, Space, Enter or its accessible
// default action toggles the tile.
class ExpandableTile final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal reveal READ reveal WRITE setReveal)
public:
    // Takes both widgets; the content's size hint gives its open height.
    ExpandableTile(QWidget* header, QWidget* content, QWidget* parent = nullptr);
    // The room the chevron takes at the header's right end: rows in columns with the header leave it free.
    static constexpr int trailingWidth = 6 + 24 + 12;

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded, bool animated = true);
    void toggle() { setExpanded(!m_expanded); }
    QWidget* header() const { return m_header; }
    // The header's accessible name: the tile's visible title.
    void setTitle(const QString& title);
    QWidget* content() const { return m_content; }
    // 0 closed, 1 open; the content's shown height and the chevron's turn follow it.
    qreal reveal() const { return m_reveal; }
    void setReveal(qreal reveal);
    qreal chevronAngle() const { return m_reveal * 90; }

signals:
    void expandedChanged(bool expanded);

private:
    TapCard* m_headerRow;
    QWidget* m_header;
    QWidget* m_chevron;
    QWidget* m_clip;
    QWidget* m_content;
    QPropertyAnimation* m_animation;
    bool m_expanded = false;
    qreal m_reveal = 0;
};

// Keeps at most one tile of its set open: opening one closes the one that was open.
class ExpandableTileGroup final : public QObject {
    Q_OBJECT
public:
    explicit ExpandableTileGroup(QObject* parent = nullptr);
    void add(ExpandableTile* tile);

private:
    QList<QPointer<ExpandableTile>> m_tiles;
};
