/*
 * A strip of captioned thumbnails scrolling sideways, where choosing one opens all the pictures
 * full screen at that one. The model requests every picture when it is built and announces each as
 * it arrives, the delegate draws it or a grey box, and the accessibility factory offers the same
 * items to assistive tools. Clicks, keys and the accessible press all end in `open`. A model row
 * is also the index into the image list, so the two have to keep the same order.
 */
#include "ui/viewers/horizontal_list_view.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>

#include "core/network_handler.h"
#include "core/rules/sales_rules.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/navigator.h"
#include "ui/viewers/full_screen_image_display.h"
#include "ui/widgets/accessible_parts.h"
#include "ui/widgets/tap_card.h"

namespace {
// Space around each item's picture, on all four sides; `kCaption` is the height of the caption
// line.
constexpr int kInset = 8;
constexpr int kCaption = 26;

// Draws a picture (a grey box while it loads) with its caption centred under it.
class PictureDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Has to agree with the layout in `paint`: across, the picture plus 16; down, the picture plus
    // 5 + 26 + 16 = 47.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {PlotPictureModel::pictureSize.width() + 2 * kInset,
                PlotPictureModel::pictureSize.height() + 5 + kCaption + 2 * kInset};
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect box(option.rect.topLeft() + QPoint(kInset, kInset), PlotPictureModel::pictureSize);
        const QImage picture = index.data(PlotPictureModel::PictureRole).value<QImage>();
        if (picture.isNull())
            p->fillRect(box, QColor(0xEE, 0xEE, 0xEE));
        else
            p->drawImage(box, picture);
        // Reaches 4 beyond the picture on each side, which stays inside the inset of 8. `bottom()`
        // is the last row within the box, so 5 added to it leaves a gap of 4.
        const QRect caption(box.left() - kInset / 2, box.bottom() + 5, box.width() + kInset, kCaption);
        const QFont font = Theme::font(16, QFont::Medium);
        p->setFont(font);
        p->setPen(Qt::black);
        p->drawText(
            caption, Qt::AlignCenter,
            QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, caption.width()));
        if (option.state & QStyle::State_HasFocus)
            Theme::drawFocusRing(*p, QRectF(option.rect).adjusted(1, 1, -1, -1), Qt::black, 6);
        p->restore();
    }
};
// Pictures as list items named by their captions; a picture's default action opens it full screen.
QAccessibleInterface* stripFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("HorizontalListView") || !object || !object->isWidgetType())
        return nullptr;
    // The accessible interface holds these functions and may outlive the list, so they keep a
    // guarded pointer that turns null with it.
    QPointer<HorizontalListView> list(static_cast<HorizontalListView*>(object));
    auto index = [list](int row) { return list && list->model() ? list->model()->index(row, 0) : QModelIndex(); };
    AccessibleParts parts;
    parts.role = QAccessible::ListItem;
    parts.count = [list] { return list && list->model() ? list->model()->rowCount() : 0; };
    parts.name = [index](int row) { return index(row).data(Qt::AccessibleTextRole).toString(); };
    parts.rect = [list, index](int row) {
        const QRect r = list->visualRect(index(row));
        // `visualRect` answers in viewport coordinates, while the part's rectangle is given
        // relative to the list itself.
        return QRect(list->viewport()->mapTo(list.data(), r.topLeft()), r.size());
    };
    parts.state = [list, index](int row) {
        QAccessible::State s;
        s.focusable = true;
        s.focused = list->hasFocus() && list->currentIndex() == index(row);
        return s;
    };
    parts.press = [list, index](int row) {
        if (list)
            list->open(index(row));
    };
    return new AccessibleWithParts(list, QAccessible::List, std::move(parts));
}
} // namespace

PlotPictureModel::PlotPictureModel(const QList<get_plot_images_details::Images>& images, NetworkHandler& network,
                                   QObject* parent)
    : QAbstractListModel(parent)
    , m_images(images) {
    // One request per picture; answers may come in any order, so each carries its own row. A
    // picture with no valid address, a failed request or unreadable bytes leaves no entry, and its
    // row keeps the grey box.
    for (qsizetype i = 0; i < m_images.size(); ++i) {
        const QUrl url = SalesRules::plotPictureUrl(m_images.at(i).name);
        if (!url.isValid())
            continue;
        const int row = int(i);
        network.get(url, this, [this, row](const HttpResponse& r) {
            if (!r.statusOk())
                return;
            const QImage image = Pictures::decode(r.bytes, QSize());
            if (image.isNull())
                return;
            // Cropped to fill the thumbnail.
            const QImage scaled = image.scaled(pictureSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            m_pictures.insert(row, scaled.copy(QRect(QPoint((scaled.width() - pictureSize.width()) / 2,
                                                            (scaled.height() - pictureSize.height()) / 2),
                                                     pictureSize)));
            // Tells the view to repaint this row; without it the grey box would stay until
            // something else caused a repaint.
            emit dataChanged(index(row), index(row), {PictureRole});
        });
    }
}

int PlotPictureModel::rowCount(const QModelIndex& parent) const {
    // A flat list: an item has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_images.size());
}

QString PlotPictureModel::caption(const QList<get_plot_images_details::Images>& images, int row) {
    // A title of nothing but marks is no title.
    const QString title = row >= 0 && row < images.size()
                              ? TextFilter::shown(images.at(row).title.value_or(QString()), false)
                              : QString();
    return title.trimmed().isEmpty() ? QStringLiteral("Picture %1").arg(row + 1) : title;
}

QVariant PlotPictureModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_images.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return TextFilter::shown(m_images.at(index.row()).title.value_or(QString()), false);
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return caption(m_images, index.row());
    case PictureRole:
        // A row without a stored picture yields a null image, which the delegate takes as still
        // loading.
        return QVariant::fromValue(m_pictures.value(index.row()));
    default:
        return {};
    }
}

HorizontalListView::HorizontalListView(const QList<get_plot_images_details::Images>& images, const QString& title,
                                       NetworkHandler& network, QWidget* parent)
    : QListView(parent)
    , m_images(images)
    , m_title(title) {
    // The static initializer runs once, at the first strip, so the factory is not installed again
    // for each further one.
    static const bool accessible = (QAccessible::installFactory(stripFactory), true);
    (void)accessible;
    setObjectName(QStringLiteral("pictureStrip"));
    setAccessibleName(QStringLiteral("Pictures"));
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::NoFrame);
    setFixedHeight(250);
    // A plot without pictures keeps its strip's height and offers nothing to open.
    if (images.isEmpty())
        setFocusPolicy(Qt::NoFocus);
    else
        setCursor(Qt::PointingHandCursor);
    setItemDelegate(new PictureDelegate(this));
    // The list is parent of both delegate and model, so they are deleted with it.
    setModel(new PlotPictureModel(images, network, this));
    Theme::enableDragScroll(this);
    // After the drag scroll, which gives every list its bar down the side: a strip only scrolls sideways.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListView::clicked, this, &HorizontalListView::open);
}

void HorizontalListView::keyPressEvent(QKeyEvent* event) {
    // Without a current item the key goes on to the base class, which also handles the arrow keys
    // that move between pictures.
    if ((isEnterKey(event) || event->key() == Qt::Key_Space) && currentIndex().isValid())
        return open(currentIndex());
    QListView::keyPressEvent(event);
}

// The invalid index is turned away here for every caller, since the accessible press can pass one
// for a row that is gone.
void HorizontalListView::open(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // The page is created once a navigator is found, so without one nothing is left unowned. It
    // gets the whole list with the row as starting index, which lets the user turn on to the other
    // pictures.
    if (Navigator* navigator = Navigator::of(this))
        navigator->push(new FullScreenImageDisplay(m_images, index.row(), m_title));
}
