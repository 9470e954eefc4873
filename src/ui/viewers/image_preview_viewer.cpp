/*
 * Shows one remote picture under an app bar, scaled to the page's width inside a vertically
 * scrolling area. The constructor builds the widgets and wires them; initState() starts the load,
 * and the image's state changes then choose whether the StateStack shows the picture or a failure
 * with a retry. Retry runs initState() again, so the first load and later ones share one path.
 */
#include "ui/viewers/image_preview_viewer.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "core/app_services.h"
#include "core/logging.h"
#include "core/network_handler.h"
#include "core/url_launcher.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/page_scaffold.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/network_image.h"

ImagePreviewViewer::ImagePreviewViewer(const QString& title, const QString& address, QWidget* parent)
    : Screen(parent)
    , m_title(title)
    , m_address(address) {
    setObjectName(QStringLiteral("imagePreviewViewer"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#imagePreviewViewer { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new AppBar(title, false, this);
    bar->addIconAction(QStringLiteral("downloadButton"), Glyph::icon(Glyph::Kind::Download, Qt::white, 26), 26,
                       tr("Download"), [this] { _launchURL(); });
    bar->addSpacing(20);
    column->addWidget(bar);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("imageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* body = new QWidget;
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_image = new NetworkImage(body);
    // FitWidth and the height-for-width policy work together: the layout asks the image how tall
    // it must be at the current width, so a tall picture grows past the viewport and scrolls.
    m_image->setFit(NetworkImage::Fit::FitWidth);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    m_image->setSizePolicy(policy);
    // Equal stretches above and below centre a picture shorter than the viewport; for a taller one
    // they shrink to nothing.
    bodyLayout->addStretch(1);
    bodyLayout->addWidget(m_image);
    bodyLayout->addStretch(1);
    scroll->setWidget(body);
    // A picture that cannot be had says so and offers another try, never a blank page.
    m_stack = new StateStack(this);
    m_stack->setContent(scroll);
    column->addWidget(m_stack, 1);
    connect(m_image, &NetworkImage::stateChanged, this, [this](NetworkImage::State state) {
        if (state == NetworkImage::State::Loaded)
            m_stack->showContent();
        else if (state == NetworkImage::State::Failed)
            m_stack->showFailed(QStringLiteral("This document could not be loaded."));
    });
    // initState() reads m_address afresh and reuses the same NetworkImage, so the connections made
    // here serve every retry.
    connect(m_stack, &StateStack::retryRequested, this, &ImagePreviewViewer::initState);
}

void ImagePreviewViewer::initState() {
    m_image->load(services().network, QUrl(m_address));
}

void ImagePreviewViewer::_launchURL() {
    // Without an address there is nothing to open, so the tap is ignored.
    if (m_address.isEmpty())
        return;
    qCDebug(lcNetwork) << "open" << m_address;
    openServiceLink(services().urlLauncher, QUrl(m_address));
}
