/*
 * Fetches one text page by its id and shows it in a browser widget inside a page frame.
 * initState() starts the fetch, and the frame's retry signal runs the same fetch again. The
 * frame's state stack then switches between content, empty and failure, while links tapped in the
 * text go to the URL launcher.
 */
#include "modules/signin/cms_page_html.h"

#include <QVBoxLayout>

#include "core/url_launcher.h"
#include "modules/signin/records/get_cms_details.h"
#include "modules/signin/service_text_browser.h"
#include "ui/navigation/api.h"

CmsPageHtml::CmsPageHtml(const QString& pageId, const QString& origin, QWidget* parent)
    : Screen(parent)
    , m_pageId(pageId)
    , m_frame(this, titleFor(pageId), {.centred = false, .back = origin != u"SideMenu"})
    , m_browser(new ServiceTextBrowser) {
    auto* content = new QWidget;
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 10);
    m_browser->setObjectName(QStringLiteral("cmsBrowser"));
    m_browser->setAccessibleName(titleFor(pageId)); // Tab stops on it: its text and links are read there
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_browser->document()->setDocumentMargin(20);
    // The layout hands the browser, created without a parent, to the content widget.
    contentColumn->addWidget(m_browser);
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &CmsPageHtml::fetchCmsDetailsHtml);
    connect(m_browser, &ServiceTextBrowser::linkActivated, this,
            [this](const QUrl& url) { openServiceLink(services().urlLauncher, url); });
}

// Any id other than "1" and "4" gets the privacy title, including the "3" that the sign-in form
// passes.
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
    m_browser->setNetwork(&services().network);
    Api::fetch<ResponseGetCmsDetails>(
        QStringLiteral("cms-details"), {{QStringLiteral("cms_id"), m_pageId}}, this,
        [this](const ResponseGetCmsDetails& r) {
            // An answer with no records and a first record without page content both end in the
            // empty state.
            const Text html = r.cms_details.isEmpty() ? Text() : r.cms_details.first().page_content;
            if (!html) {
                m_frame.stack()->showEmpty();
                return;
            }
            // The text is set before the content is shown, so a retry does not reveal the previous
            // page.
            m_browser->setHtml(*html);
            m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}
