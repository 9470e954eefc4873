/*
 * Fetches the companies working on a project and shows each as an expandable tile with its members
 * inside. The constructor builds a stack of two pages, a progress ring and an empty scrolling
 * list; initState then sends the request. A good reply is stored in m_companies, redraw turns it
 * into tiles and switches the stack to the list, and only then is Startup told the screen is
 * ready.
 */
#include "ui/views/teamlist/team_list_view.h"

#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/shared/app_text.h"
#include "ui/shared/string_extension.h"
#include "ui/views/teamlist/member_list.h"
#include "ui/widgets/app_bar.h"
#include "ui/widgets/expandable_tile.h"
#include "ui/widgets/progress_ring.h"
#include "utils/api_network_call.h"
#include "utils/app_services.h"
#include "utils/logging.h"
#include "utils/preferences.h"
#include "utils/service_config.h"

namespace {
// The thin black line under a company's header.
class Divider final : public QWidget {
public:
    explicit Divider(QWidget* parent)
        : QWidget(parent) {
        setFixedHeight(1);
    }

protected:
    // Alpha 128 of 255 is about half opaque, so the line looks grey on the white header.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 0, 128)); }
};
} // namespace

TeamListView::TeamListView(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope) {
    setObjectName(QStringLiteral("teamListView"));
    // The white of the palette: a style sheet here would style every row through it.
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AppBar(AppBar::projectTitle(scope.projectName, scope.towerName), true, this));

    m_body = new QStackedWidget(this);
    auto* waiting = new QWidget(m_body);
    auto* waitingLayout = new QVBoxLayout(waiting);
    auto* ring = new ProgressRing(waiting);
    ring->setObjectName(QStringLiteral("loadingIndicator"));
    ring->setFixedSize(40, 40);
    ring->setIndeterminate(true);
    waitingLayout->addWidget(ring, 0, Qt::AlignCenter);
    // The first page added gets index 0 and is the one shown at the start, so the ring is visible
    // until redraw selects index 1. Adding a page before these two would break that call.
    m_body->addWidget(waiting);

    auto* scroll = new QScrollArea(m_body);
    scroll->setObjectName(QStringLiteral("teamScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* listWidget = new QWidget;
    listWidget->setObjectName(QStringLiteral("teamList"));
    listWidget->setAutoFillBackground(true);
    m_list = new QVBoxLayout(listWidget);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(0);
    // The stretch stays the last item for the life of the list: it takes the spare height, so that
    // a few tiles sit at the top instead of spreading out. redraw counts on it being there.
    m_list->addStretch(1);
    scroll->setWidget(listWidget);
    m_body->addWidget(scroll);
    column->addWidget(m_body, 1);
}

void TeamListView::initState() {
    fetchGetTeamList();
}

void TeamListView::fetchGetTeamList() {
    const QString mobileNo = services().preferences.stringOr(PrefKey::mobileNo);
    // Without a stored number no request is sent, and the ring stays on screen.
    if (mobileNo.isEmpty())
        return;
    const Fields fields{{QStringLiteral("user_id"), mobileNo}, {QStringLiteral("project_id"), m_scope.projectId}};
    services().network.request<GetTeamList>(ServiceConfig::operationUrl(QStringLiteral("project-teamlist")), fields,
                                            this, &getTeamListFromJson, [this](const ApiReply<GetTeamList>& reply) {
                                                const GetTeamList* r = reply.ok();
                                                // Two kinds of failure end here: no usable reply,
                                                // for which ok() gives null, and a reply whose
                                                // error_code is anything but the text "0". The null
                                                // test must come first, as the second test reads
                                                // through the pointer. Either way the page showing
                                                // stays as it is.
                                                if (!r || r->Response.error_code != QLatin1String("0")) {
                                                    qCDebug(lcNetwork)
                                                        << "team list not loaded" << reply.status << reply.error;
                                                    return;
                                                }
                                                m_companies = r->Response.Tema_Details;
                                                m_loaded = true;
                                                redraw();
                                                Startup::ready(this);
                                            });
}

void TeamListView::redraw() {
    // Removes everything but the trailing stretch. With two tiles the count is 3, so index 0 is
    // taken twice and the loop stops at 1. takeAt hands over the layout item but does not delete
    // its widget, so both are deleted here.
    while (m_list->count() > 1) {
        QLayoutItem* item = m_list->takeAt(0);
        delete item->widget();
        delete item;
    }
    auto* group = new ExpandableTileGroup(m_list->parentWidget());
    int index = 0;
    // A missing list counts as an empty one: no tiles are made, yet the list page is still shown.
    // value_or returns a copy, which lives until the loop ends.
    for (const TemaDetail& company : m_companies.value_or(QList<TemaDetail>{})) {
        auto* header = new QWidget;
        header->setAutoFillBackground(true);
        auto* headerLayout = new QVBoxLayout(header);
        headerLayout->setContentsMargins(16, 12, 8, 0);
        headerLayout->setSpacing(4);
        // A missing name becomes an empty string; the same text serves as the header label and the
        // tile's title.
        const QString companyName = capitalize(company.compay_name.value_or(QString()));
        auto* name = new AppText(companyName, 17);
        name->setObjectName(QStringLiteral("companyName"));
        headerLayout->addWidget(name);
        auto* type = new AppText(capitalize(company.type_name.value_or(QString())), 13, QColor(0xa0, 0xa0, 0xa0));
        type->setObjectName(QStringLiteral("companyType"));
        headerLayout->addWidget(type);
        headerLayout->addSpacing(8);
        headerLayout->addWidget(new Divider(header));

        auto* tile = new ExpandableTile(header, new MemberPane(company.member_details));
        // Numbered from 0 in reply order, so the first company is companyTile0 and numbering
        // restarts on each redraw.
        tile->setObjectName(QStringLiteral("companyTile%1").arg(index++));
        tile->setTitle(companyName);
        group->add(tile);
        // Inserting at count - 1 puts the tile just before the stretch. The first goes to index 0
        // and the second to 1, which keeps the order of the reply.
        m_list->insertWidget(m_list->count() - 1, tile);
    }
    m_body->setCurrentIndex(1);
}
