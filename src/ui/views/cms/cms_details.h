#pragma once

#include "ui/navigation/screen.h"

class QStackedWidget;
class ServiceTextBrowser;

// One of the service's text pages (about us, terms, privacy), rendered from its HTML.
class CmsPageHtml final : public Screen {
    Q_OBJECT
public:
    // origin: "SideMenu" inside the shell (no back arrow), "Home" when pushed from the sign-in page.
    CmsPageHtml(const QString& pageId, const QString& origin, QWidget* parent = nullptr);

    static QString titleFor(const QString& pageId);
    QString pageId() const { return m_pageId; }
    QString origin() const { return m_origin; }
    bool isLoaded() const { return m_loaded; }
    QString content() const { return m_content; }

protected:
    void initState() override;

private:
    void fetchCmsDetailsHtml();

    QString m_pageId;
    QString m_origin;
    QString m_content;
    bool m_loaded = false;
    QStackedWidget* m_body;
    ServiceTextBrowser* m_browser;
};
