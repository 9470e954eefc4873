/*
 * Shows HTML whose pictures arrive after the text. The document asks loadResource for a picture,
 * which answers from m_images or starts a download and returns nothing for now; the arriving
 * picture enters the cache and the document, which is then laid out again. Pictures are requested
 * only once setNetwork has supplied a handler.
 */
#include "modules/signin/service_text_browser.h"

#include "core/network_handler.h"
#include "core/service_config.h"
#include "ui/look/focus_ring.h"
#include "ui/look/pictures.h"

ServiceTextBrowser::ServiceTextBrowser(QWidget* parent)
    : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    FocusRing::attach(this); // Tab stops on the text to read and scroll it
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // A bare "#terms" scrolls within the text, while "page#terms" has a path and leaves
        // through linkActivated.
        if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
            scrollToAnchor(url.fragment());
            return;
        }
        emit linkActivated(resolved(url));
    });
}

QUrl ServiceTextBrowser::resolved(const QUrl& url) {
    // The slash keeps the last part of the base path: "/app" with "img/a.png" gives
    // "/app/img/a.png", where without it the result would be "/img/a.png".
    return url.isRelative() ? QUrl(ServiceConfig::baseUrl() + u'/').resolved(url) : url;
}

QVariant ServiceTextBrowser::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::ImageResource)
        return {};
    const QUrl url = resolved(name);
    const QString scheme = url.scheme().toLower();
    if ((scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return {};
    if (const auto it = m_images.constFind(url); it != m_images.constEnd())
        return *it;
    if (m_network && !m_pending.contains(url)) {
        // The address stays in the set after its reply, so a picture that failed isn't requested
        // again at each layout.
        m_pending.insert(url);
        m_network->get(url, this, [this, url, name](const HttpResponse& r) {
            QImage image;
            // A picture's bytes are no text: only the status counts, not the decoding.
            if (r.status == 200)
                image = Pictures::decode(r.bytes, QSize());
            if (image.isNull())
                return; // drawn as the renderer draws a missing picture
            m_images.insert(url, image);
            // The cache is keyed by the full address, but the document looks the picture up under
            // the name used in the HTML.
            document()->addResource(QTextDocument::ImageResource, name, image);
            document()->markContentsDirty(0, document()->characterCount());
        });
    }
    return {};
}
