/*
 * Shows a header row that opens and closes the content beneath it, and groups such tiles so that
 * opening one closes the rest. setExpanded() records the new state at once, then animates the
 * reveal property or sets it straight; setReveal() turns that value into the clip's height and a
 * chevron repaint. expandedChanged goes out without waiting for the animation, and the group acts
 * on it.
 */
#include "ui/widgets/expandable_tile.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include "core/timing.h"
#include "ui/look/text_filter.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

namespace {
class Chevron final : public QWidget {
public:
    explicit Chevron(const ExpandableTile* tile, QWidget* parent)
        : QWidget(parent)
        , m_tile(tile) {
        setObjectName(QStringLiteral("chevron"));
        setFixedSize(24, 24);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(width() / 2.0, height() / 2.0);
        // The origin is at the centre by now, so the arrow turns in place: right at 0 degrees,
        // down at 90.
        p.rotate(m_tile->chevronAngle());
        p.drawPixmap(QRectF(-10, -10, 20, 20), Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 20), QRectF());
    }

private:
    const ExpandableTile* m_tile;
};
} // namespace

ExpandableTile::ExpandableTile(QWidget* header, QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_header(header)
    , m_content(content) {
    setObjectName(QStringLiteral("expandableTile"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_headerRow = new TapCard(this);
    m_headerRow->setObjectName(QStringLiteral("tileHeader"));
    m_headerRow->setRadius(0);
    m_headerRow->setAccessibleDescription(tr("Collapsed"));
    connect(m_headerRow, &TapCard::tapped, this, &ExpandableTile::toggle);
    auto* row = new QHBoxLayout(m_headerRow);
    // The 12 here, the spacing of 6 and the chevron's 24 add up to trailingWidth (42) in the
    // header: change them together.
    row->setContentsMargins(0, 0, 12, 0);
    row->setSpacing(6);
    row->addWidget(header, 1);
    m_chevron = new Chevron(this, m_headerRow);
    row->addWidget(m_chevron, 0, Qt::AlignVCenter);
    column->addWidget(m_headerRow);

    m_clip = new QWidget(this);
    m_clip->setObjectName(QStringLiteral("tileContent"));
    auto* clipLayout = new QVBoxLayout(m_clip);
    clipLayout->setContentsMargins(0, 0, 0, 0);
    clipLayout->setAlignment(Qt::AlignTop);
    clipLayout->addWidget(content);
    m_clip->setFixedHeight(0);
    m_clip->hide();
    column->addWidget(m_clip);

    // The name must match the Q_PROPERTY, through which each tick calls setReveal().
    m_animation = new QPropertyAnimation(this, "reveal", this);
    m_animation->setEasingCurve(QEasingCurve::InOutCubic);
}

void ExpandableTile::setTitle(const QString& title) {
    m_headerRow->setAccessibleName(TextFilter::named(title, QStringLiteral("Section")));
}

void ExpandableTile::setExpanded(bool expanded, bool animated) {
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    m_headerRow->setAccessibleDescription(expanded ? tr("Expanded") : tr("Collapsed"));
    m_animation->stop();
    const qreal target = expanded ? 1.0 : 0.0;
    if (animated) {
        m_animation->setDuration(Timing::scaled(Timing::tileExpandMs));
        // Starting from the present value lets a tile toggled at 0.4 close from 0.4 instead of
        // jumping to fully open first.
        m_animation->setStartValue(m_reveal);
        m_animation->setEndValue(target);
        m_animation->start();
    } else {
        setReveal(target);
    }
    emit expandedChanged(expanded);
}

void ExpandableTile::setReveal(qreal reveal) {
    m_reveal = reveal;
    // A widget without a size hint reports -1, which the 0 catches. With a hint of 120 and a
    // minimum of 150, a reveal of 0.5 shows 75 pixels.
    const int full = std::max({0, m_content->sizeHint().height(), m_content->minimumHeight()});
    m_clip->setFixedHeight(qRound(full * reveal));
    // Hidden at 0, closed content is out of Tab's reach.
    m_clip->setVisible(reveal > 0);
    m_chevron->update();
}

ExpandableTileGroup::ExpandableTileGroup(QObject* parent)
    : QObject(parent) {}

void ExpandableTileGroup::add(ExpandableTile* tile) {
    m_tiles.append(tile);
    connect(tile, &ExpandableTile::expandedChanged, this, [this, tile](bool expanded) {
        // Closing the others sends this signal too, with false; returning here ends the chain.
        if (!expanded)
            return;
        for (const QPointer<ExpandableTile>& other : std::as_const(m_tiles))
            if (other && other != tile)
                other->setExpanded(false);
    });
}
