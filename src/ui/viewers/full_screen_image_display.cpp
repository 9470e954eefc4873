/*
 * Shows pictures full screen, one page each, and turns between them. The constructor builds a page
 * with an empty view and a caption for every image, and `initState` then requests the pictures and
 * fills each view as its answer arrives. Images, views and pages share one index, which both the
 * loading and the turning rely on. Swipes and the arrow keys meet in `turn`.
 */
#include "ui/viewers/full_screen_image_display.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QResizeEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/app_services.h"
#include "core/logging.h"
#include "core/network_handler.h"
#include "core/rules/sales_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/pictures.h"
#include "ui/look/text_filter.h"
#include "ui/viewers/horizontal_list_view.h"
#include "ui/widgets/zoom_pan_view.h"

namespace {
// A picture fitted to the page's height, zoomed and panned.
class PictureView final : public ZoomPanView {
public:
    using ZoomPanView::ZoomPanView;
    void setPicture(const QImage& image) {
        scene()->clear();
        scene()->addPixmap(QPixmap::fromImage(image));
        // Set by hand because a scene's own rectangle grows with its items but does not shrink;
        // `fit` measures this rectangle.
        scene()->setSceneRect(QRectF(QPointF(), image.size()));
        fit();
    }

protected:
    // The base scale depends on the viewport, so it is worked out again at every new size.
    void resizeEvent(QResizeEvent* event) override {
        ZoomPanView::resizeEvent(event);
        fit();
    }

private:
    void fit() {
        const QRectF r = scene()->sceneRect();
        // The smaller ratio wins, so the whole picture is visible: 2000 by 1000 in a viewport of
        // 1000 by 800 gives min(0.8, 0.5) = 0.5. The height check skips an empty scene, before a
        // picture is there or when it could not be decoded, and avoids dividing by zero.
        if (r.height() > 0)
            setBaseScale(std::min(viewport()->height() / r.height(), viewport()->width() / r.width()));
    }
};
} // namespace

FullScreenImageDisplay::FullScreenImageDisplay(const QList<get_plot_images_details::Images>& images, int initialIndex,
                                               const QString& title, QWidget* parent)
    : Screen(parent)
    , m_images(images)
    , m_frame(this, title)
    , m_pages(new QStackedWidget) {
    setObjectName(QStringLiteral("fullScreenImageDisplay"));
    for (qsizetype i = 0; i < images.size(); ++i) {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* view = new PictureView;
        view->setObjectName(QStringLiteral("pictureView"));
        view->setScene(new QGraphicsScene(view));
        view->setBackgroundBrush(Qt::white);
        view->setAccessibleName(TextFilter::shown(PlotPictureModel::caption(images, int(i)), false));
        connect(view, &ZoomPanView::swiped, this, &FullScreenImageDisplay::turn);
        m_views << view;
        column->addWidget(view, 1);
        column->addSpacing(15);
        auto* caption =
            new AppText(images.at(i).title.value_or(QString()), 17, Qt::black, Qt::AlignCenter, QFont::Medium);
        caption->setObjectName(QStringLiteral("pictureCaption"));
        caption->setWordWrap(true);
        column->addWidget(caption);
        column->addSpacing(15);
        m_pages->addWidget(page);
    }
    // An index out of range leaves the first page showing.
    if (initialIndex >= 0 && initialIndex < m_pages->count())
        m_pages->setCurrentIndex(initialIndex);
    // Left and Right turn the pages wherever the focus is on this page (a button would move the focus instead).
    for (const auto& [key, direction] : {std::pair{Qt::Key_Left, -1}, std::pair{Qt::Key_Right, 1}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = direction] { turn(step); });
    }
    m_frame.stack()->setContent(m_pages);
    m_frame.stack()->showContent();
}

int FullScreenImageDisplay::currentIndex() const {
    return m_pages->currentIndex();
}

// Needs the views made by the constructor. An image without a valid address, or whose request
// fails, keeps its blank white view and its caption, and the pages after it keep their places.
void FullScreenImageDisplay::initState() {
    for (qsizetype i = 0; i < m_images.size(); ++i) {
        const QUrl url = SalesRules::plotPictureUrl(m_images.at(i).name);
        if (!url.isValid())
            continue;
        // The cast holds because the constructor puts nothing but PictureView objects into
        // `m_views`.
        auto* view = static_cast<PictureView*>(m_views.at(i));
        services().network.get(url, view, [view](const HttpResponse& r) {
            if (r.statusOk())
                view->setPicture(Pictures::decode(r.bytes, QSize()));
        });
    }
}

// Stops at both ends instead of going round: on the last of three pages, 2 + 1 = 3 is out of
// range. With no pages at all either direction returns here too, so the current page below is not
// null.
void FullScreenImageDisplay::turn(int direction) {
    const int to = m_pages->currentIndex() + direction;
    if (to < 0 || to >= m_pages->count())
        return;
    // The focus goes along with the page, so the next key turns on from there.
    QWidget* focus = QApplication::focusWidget();
    // Has to be asked before the switch, which hides the old page and takes the focus off it.
    // Focus elsewhere, such as outside the pages, is left alone.
    const bool onPage = focus && m_pages->currentWidget()->isAncestorOf(focus);
    m_pages->setCurrentIndex(to);
    if (onPage)
        m_views.at(to)->setFocus(Qt::OtherFocusReason);
}
