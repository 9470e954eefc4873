#pragma once

#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class ServiceTextBrowser;

// One of the service's text pages (about us, terms, privacy), rendered from its HTML.
class CmsPageHtml final : public Screen {
    Q_OBJECT
public:
    // origin: "SideMenu" inside the shell (no back arrow), "Home" when pushed from the sign-in page.
    CmsPageHtml(const QString& pageId, const QString& origin, QWidget* parent = nullptr);

    static QString titleFor(const QString& pageId);

protected:
    void initState() override;

private:
    void fetchCmsDetailsHtml();

    QString m_pageId;
    PageScaffold m_frame;
    ServiceTextBrowser* m_browser;
};
