/*
 * Fetches one text page by its id and renders the HTML it gets. The body is a two-page stack: the
 * loading animation is shown first, and the browser replaces it only after a reply with usable
 * content. initState() starts the single request, and its callback stores the content, marks the
 * page loaded and flips the stack. Links tapped in the text go out through the URL launcher.
 */
#include "ui/views/cms/cms_details.h"

#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/get_cms_details.h"
#include "ui/navigation/navigator.h"
#include "ui/views/cms/service_text_browser.h"
#include "ui/widgets/app_bar.h"
#include "ui/widgets/lottie_view.h"
#include "utils/api_network_call.h"
#include "utils/logging.h"
#include "utils/service_config.h"

CmsPageHtml::CmsPageHtml(const QString& pageId, const QString& origin, QWidget* parent)
    : Screen(parent)
    , m_pageId(pageId)
    , m_origin(origin)
    , m_body(new QStackedWidget)
    , m_browser(new ServiceTextBrowser) {
    setObjectName(QStringLiteral("cmsPageHtml"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#cmsPageHtml { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* appBar = new AppBar(titleFor(pageId), false);
    // Inside the side menu the page has nothing to go back to, so the arrow is hidden; any other
    // origin shows it.
    appBar->setBackVisible(origin != u"SideMenu");
    column->addWidget(appBar);

    auto* loading = new QWidget;
    auto* loadingColumn = new QVBoxLayout(loading);
    auto* animation = new LottieView(QStringLiteral(":/assets/animation/running2.json"));
    animation->setObjectName(QStringLiteral("cmsLoading"));
    animation->setFixedSize(100, 100);
    loadingColumn->addStretch(1);
    loadingColumn->addWidget(animation, 0, Qt::AlignCenter);
    loadingColumn->addStretch(1);
    // Added first, so it has index 0 and QStackedWidget shows it from the start; the content page
    // gets index 1, which the reply handler selects by number. Keep the two in this order.
    m_body->addWidget(loading);

    auto* content = new QWidget;
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 10);
    m_browser->setObjectName(QStringLiteral("cmsBrowser"));
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_browser->document()->setDocumentMargin(20);
    contentColumn->addWidget(m_browser);
    m_body->addWidget(content);
    column->addWidget(m_body, 1);

    connect(m_browser, &ServiceTextBrowser::linkActivated, this, [this](const QUrl& url) {
        if (UrlLauncher* launcher = services().urlLauncher)
            openServiceLink(*launcher, url);
    });
}

// Any id other than 1 or 4, an empty one included, gets the privacy title.
QString CmsPageHtml::titleFor(const QString& pageId) {
    if (pageId == u"1")
        return QStringLiteral("About Us");
    if (pageId == u"4")
        return QStringLiteral("Terms & Conditions");
    return QStringLiteral("Privacy Policy");
}

void CmsPageHtml::initState() {
    fetchCmsDetailsHtml();
}

void CmsPageHtml::fetchCmsDetailsHtml() {
    NetworkHandler* network = services().network;
    if (!network)
        return;
    // The browser gets the network handler before any HTML is set, so it already has it when the
    // text is laid out.
    m_browser->setNetwork(network);
    network->request<GetCmsDetails>(
        ServiceConfig::operationUrl(QStringLiteral("cms-details")), {{QStringLiteral("cms_id"), m_pageId}}, this,
        getCmsDetailsFromJson, [this](const ApiReply<GetCmsDetails>& reply) {
            // Anything but a first entry with content leaves the animation.
            const GetCmsDetails* parsed = reply.ok();
            // The order of the tests matters: a failed reply gives a null pointer, and first() on
            // an empty list is not allowed.
            if (!parsed || parsed->Response.error_code != u"0" || parsed->Response.cms_details.isEmpty())
                return;
            const Text& html = parsed->Response.cms_details.first().page_content;
            if (!html)
                return;
            // Content and flag are set before the stack flips and Startup::ready() is called, so
            // isLoaded() and content() already hold by then.
            m_content = *html;
            m_loaded = true;
            m_browser->setHtml(m_content);
            m_body->setCurrentIndex(1);
            Startup::ready(this);
        });
}
