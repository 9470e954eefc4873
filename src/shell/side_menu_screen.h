#pragma once

#include <QList>
#include <QPointer>

#include "ui/navigation/screen.h"

class QVBoxLayout;
class SideMenu;

// The signed-in window: the side menu at the left, one page at a time at the right.
class SideMenuScreen final : public Screen {
    Q_OBJECT
public:
    enum class Page {
        ProjectList,
        Contracts,
        AccountManagement,
        StatusOfSupply,
        OrderHistory,
        AboutUs,
        Profile,
        Notifications
    };

    explicit SideMenuScreen(QWidget* parent = nullptr);

    // Reads the header values and the menu flags and builds the page list anew.
    void fetchUserDetails();
    // Handed to the project list, which calls it once it has stored new flags.
    void callback();
    void logout();

    QList<Page> pages() const { return m_pages; }
    Page currentPageKind() const { return m_current; }
    QWidget* currentPage() const { return m_page; }
    // Shows the page (built afresh unless it is the one shown); a page not in the list is ignored.
    void showPage(Page page);
    SideMenu* menu() const { return m_menu; }
    bool isLoaded() const { return m_loaded; }

protected:
    void initState() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildPage(Page page);
    QWidget* _topView();
    void rebuildMenu();
    void fitToWindow();
    void confirmLogout();

    bool m_loaded = false;
    QString m_userName;
    QString m_designation;
    QString m_userProfile;
    QString m_profileImg;
    bool m_accountManagement = false;
    bool m_statusOfSupply = false;
    bool m_myContracts = false;
    bool m_orderHistory = false;
    QList<Page> m_pages;

    SideMenu* m_menu;
    QVBoxLayout* m_pageArea;
    QPointer<QWidget> m_page;
    Page m_current = Page::ProjectList;
};
