/*
 * Runs the signed-in shell: a side menu built from stored user details and flags, and one live
 * page beside it. The project list opens first and is given a callback; when that is called, the
 * preferences are read again, the list of allowed pages is rebuilt, and the menu is redrawn if
 * something in it changed. Menu items and the header both lead to showPage, which refuses pages
 * outside the allowed list, so that list has to be set before a page is shown.
 */
#include "shell/side_menu_screen.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <tuple>

#include "core/app_services.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "modules/accounts/account_management_view.h"
#include "modules/contracts/my_contracts_view.h"
#include "modules/purchases/order_history_view.h"
#include "modules/purchases/status_of_supply_view.h"
#include "modules/signin/cms_page_html.h"
#include "shell/notifications/notifications_screen.h"
#include "shell/profile/my_profile_view.h"
#include "shell/projectlist/project_list_screen.h"
#include "ui/frame/session.h"
#include "ui/look/app_text.h"
#include "ui/navigation/message_alert.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/side_menu.h"
#include "ui/widgets/tap_card.h"

namespace {

using Page = SideMenuScreen::Page;
using Glyph::Kind;

// Inclusive limit: a window 600 wide is compact, one 601 wide is not.
constexpr int kCompactWidth = 600;
// Logout opens no page, so it has no row in kMenu and is handled by its id.
const QString kLogoutId = QStringLiteral("menu:Logout");

struct MenuEntry {
    const char* title;
    Kind icon;
    Page page;
};

// The menu's order; the page list has an order of its own.
constexpr MenuEntry kMenu[] = {
    {"My Projects", Kind::Home, Page::ProjectList},
    {"My Contracts", Kind::DocumentPen, Page::Contracts},
    {"Account Management", Kind::Ballot, Page::AccountManagement},
    {"Status of Supplies", Kind::Truck, Page::StatusOfSupply},
    {"Notifications", Kind::Bell, Page::Notifications},
    {"Order History", Kind::List, Page::OrderHistory},
    {"About Us", Kind::Information, Page::AboutUs},
};

// The id is made from the title, for example "menu:My Projects", so renaming an entry changes its
// id too. Profile has no entry and gives an empty string, which leaves no menu item to match.
QString idOf(Page page) {
    for (const MenuEntry& e : kMenu)
        if (e.page == page)
            return u"menu:" + QLatin1String(e.title);
    return {};
}

// One scope shared by the contracts, accounts, supplies and order pages, so the four open alike
// from the menu.
ProjectScope allProjects() {
    return {QString(), QString(), QStringLiteral("ALL PROJECT"), QStringLiteral("SideMenu"), QString()};
}

} // namespace

SideMenuScreen::SideMenuScreen(QWidget* parent)
    : Screen(parent)
    , m_menu(new SideMenu(this))
    , m_pageArea(new QVBoxLayout) {
    setObjectName(QStringLiteral("sideMenuScreen"));
    // The white of the palette: a style sheet here would style every page of the shell through it.
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_menu);
    m_pageArea->setContentsMargins(0, 0, 0, 0);
    row->addLayout(m_pageArea, 1);
    // Stays hidden until fetchUserDetails has filled it for the first time.
    m_menu->hide();
    connect(m_menu, &SideMenu::itemTriggered, this, [this](const QString& id) {
        if (id == kLogoutId) {
            confirmLogout();
            return;
        }
        for (const MenuEntry& e : kMenu)
            if (idOf(e.page) == id)
                showPage(e.page);
    });
    Startup::readyWhenPainted(this);
}

void SideMenuScreen::initState() {
    // The project list asks the service first; the menu is built while the reply is on its way.
    m_pages = {Page::ProjectList};
    // Needs m_pages set just before, since showPage ignores a page that is not in the list.
    showPage(Page::ProjectList);
    fetchUserDetails();
}

void SideMenuScreen::callback() {
    fetchUserDetails();
}

// Compares the state before and after reading the preferences, and rebuilds the menu only when the
// two differ or on the first call. The flags need no comparison of their own because they show in
// the page list. With only the contracts flag at "1", the pages are ProjectList, Contracts,
// AboutUs, Profile and Notifications.
void SideMenuScreen::fetchUserDetails() {
    QList<Page> pages{Page::ProjectList};
    const Preferences& prefs = services().preferences;
    // A tuple of references: it follows the members as they change below, while the next line
    // takes copies. Two copies, or two sets of references, would always compare equal.
    const auto shown = std::tie(m_pages, m_userName, m_designation, m_profileImg, m_userProfile);
    const auto before = std::make_tuple(m_pages, m_userName, m_designation, m_profileImg, m_userProfile);
    m_userName = prefs.stringOr(PrefKey::userName);
    if (const auto designation = prefs.getString(PrefKey::desingnation))
        m_designation = *designation;
    m_profileImg = prefs.stringOr(PrefKey::profileImg);
    m_userProfile = prefs.stringOr(PrefKey::userProfile);
    // A missing key leaves the flag as it was; a stored value other than "1" turns it off.
    auto readFlag = [&prefs](const char* key, bool& flag) {
        if (const auto v = prefs.getString(key))
            flag = *v == u"1";
    };
    readFlag(PrefKey::accountmanagment, m_accountManagement);
    readFlag(PrefKey::statusofsupply, m_statusOfSupply);
    readFlag(PrefKey::mycontract, m_myContracts);
    readFlag(PrefKey::orderhistory, m_orderHistory);
    if (m_myContracts)
        pages << Page::Contracts;
    if (m_accountManagement)
        pages << Page::AccountManagement;
    if (m_statusOfSupply)
        pages << Page::StatusOfSupply;
    if (m_orderHistory)
        pages << Page::OrderHistory;
    pages << Page::AboutUs << Page::Profile << Page::Notifications;
    m_pages = pages;
    // Each project-list reply asks again; a menu that would come out the same is kept.
    if (m_loaded && shown == before)
        return;
    // Set before the rebuild, so later calls with unchanged values return early.
    m_loaded = true;
    rebuildMenu();
    m_menu->show();
    // A page whose flag went off leaves; the shown page otherwise keeps its state.
    if (m_page && !m_pages.contains(m_current))
        showPage(Page::ProjectList);
}

// Walks kMenu rather than m_pages, so the entries keep the menu's order whatever order the pages
// were added in. Logout is appended last and does not depend on a flag. The selection is set again
// because the items are new.
void SideMenuScreen::rebuildMenu() {
    m_menu->setHeader(_topView());
    QList<SideMenuItem> items;
    for (const MenuEntry& e : kMenu)
        if (m_pages.contains(e.page))
            items.append({idOf(e.page), QString::fromLatin1(e.title), Glyph::icon(e.icon, Qt::black)});
    items.append({kLogoutId, QStringLiteral("Logout"), Glyph::icon(Kind::Exit, Qt::black)});
    m_menu->setItems(items);
    m_menu->setSelected(idOf(m_current));
    fitToWindow();
}

// Builds the header from the current members instead of updating an old one, so a changed name or
// picture appears only through rebuildMenu.
QWidget* SideMenuScreen::_topView() {
    // A tap anywhere on the header opens the profile.
    auto* header = new TapCard;
    header->setObjectName(QStringLiteral("menuHeader"));
    header->setAccessibleName(tr("My profile"));
    header->setRadius(0);
    connect(header, &TapCard::tapped, this, [this] { showPage(Page::Profile); });
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 25, 0, 10);
    column->setSpacing(0);
    column->addWidget(makeProfilePicture(services().network, m_profileImg, header), 0, Qt::AlignHCenter);
    column->addSpacing(10);
    // An empty value adds no label, so it leaves no blank line in the header.
    auto addLine = [&](const QString& text, const QString& name) {
        if (text.isEmpty())
            return;
        auto* t = new AppText(text, 16, Qt::black, Qt::AlignHCenter);
        t->setObjectName(name);
        column->addWidget(t);
    };
    addLine(m_userName, QStringLiteral("headerName"));
    addLine(m_designation, QStringLiteral("headerDesignation"));
    addLine(m_userProfile, QStringLiteral("headerProfile"));
    column->addSpacing(10);
    auto* divider = new QFrame(header);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #d6d6d6;"));
    auto* indent = new QHBoxLayout;
    indent->setContentsMargins(8, 0, 8, 0);
    indent->addWidget(divider);
    column->addLayout(indent);
    return header;
}

void SideMenuScreen::showPage(Page page) {
    // The m_page test matters at the start: m_current already says ProjectList then, and without
    // the test the first page would be taken as shown and never built.
    if (!m_pages.contains(page) || (m_page && page == m_current))
        return;
    if (m_page) {
        m_pageArea->removeWidget(m_page);
        // Hidden at once because deleteLater waits for the event loop; the delay lets code of the
        // old page that is still on the stack finish.
        m_page->hide();
        m_page->deleteLater();
    }
    m_current = page;
    m_page = buildPage(page);
    m_pageArea->addWidget(m_page);
    m_page->show();
    // For Profile the id is empty, so no menu entry is marked.
    m_menu->setSelected(idOf(page));
    // Named after the entry it shows, as the menu says it.
    for (const MenuEntry& e : kMenu)
        if (e.page == page)
            nameAfter(QString::fromLatin1(e.title), NameFrom::Heading);
}

// Makes a new page on each call, so a page that was left and opened again starts without its
// former state.
QWidget* SideMenuScreen::buildPage(Page page) {
    switch (page) {
    case Page::ProjectList:
        // The callback is how flags stored by the project list reach the menu.
        return new ProjectListScreen([this] { callback(); }, this);
    case Page::Contracts:
        return new MyContractsView(allProjects(), this);
    case Page::AccountManagement:
        return new AccountManagementView(allProjects(), this);
    case Page::StatusOfSupply:
        return new StatusOfSupplyView(allProjects(), this);
    case Page::OrderHistory:
        return new OrderHistoryView(allProjects(), this);
    case Page::AboutUs:
        return new CmsPageHtml(QStringLiteral("1"), QStringLiteral("SideMenu"), this);
    case Page::Profile:
        return new MyProfileView(this);
    case Page::Notifications:
        return new NotificationsScreen(QString(), this);
    }
    // Reached only by a value outside the enum, as the switch covers each Page.
    return nullptr;
}

void SideMenuScreen::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    fitToWindow();
}

// Sizes the menu from the whole window, not from this widget. A window 900 wide gives 900 / 4.5 =
// 200; one 600 wide gives 133 after the fraction is dropped, and the compact form. Runs on resize
// and after a rebuild.
void SideMenuScreen::fitToWindow() {
    const int windowWidth = window()->width();
    m_menu->setFixedWidth(static_cast<int>(windowWidth / 4.5));
    m_menu->setCompact(windowWidth <= kCompactWidth);
}

void SideMenuScreen::confirmLogout() {
    showConfirmAlert(this, QStringLiteral("Are you sure you want to logout?"), [this] { logout(); });
}

// Logs out without asking; the menu entry comes here through confirmLogout.
void SideMenuScreen::logout() {
    Session::logout(this);
}
