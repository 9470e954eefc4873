#include "ui/views/teamlist/team_list_view.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/shared/app_text.h"
#include "ui/shared/string_extension.h"
#include "ui/widgets/app_bar.h"
#include "ui/widgets/expandable_tile.h"
#include "ui/widgets/progress_ring.h"
#include "utils/api_network_call.h"
#include "utils/app_services.h"
#include "utils/logging.h"
#include "utils/preferences.h"
#include "utils/service_config.h"

namespace {
constexpr int memberRowHeight = 80;

QFrame* divider(QWidget* parent, const QString& name = {}) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: rgba(0,0,0,0.5); border: none;"));
    return line;
}
} // namespace

TeamListView::TeamListView(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope) {
    setObjectName(QStringLiteral("teamListView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#teamListView { background: white; }"));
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
    m_body->addWidget(waiting);

    auto* scroll = new QScrollArea(m_body);
    scroll->setObjectName(QStringLiteral("teamScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* listWidget = new QWidget;
    listWidget->setObjectName(QStringLiteral("teamList"));
    listWidget->setStyleSheet(QStringLiteral("#teamList { background: white; }"));
    m_list = new QVBoxLayout(listWidget);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(0);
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
    if (mobileNo.isEmpty())
        return;
    const Fields fields{{QStringLiteral("user_id"), mobileNo}, {QStringLiteral("project_id"), m_scope.projectId}};
    services().network.request<GetTeamList>(ServiceConfig::operationUrl(QStringLiteral("project-teamlist")), fields,
                                            this, &getTeamListFromJson, [this](const ApiReply<GetTeamList>& reply) {
                                                const GetTeamList* r = reply.ok();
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
    while (m_list->count() > 1) {
        QLayoutItem* item = m_list->takeAt(0);
        delete item->widget();
        delete item;
    }
    auto* group = new ExpandableTileGroup(m_list->parentWidget());
    int index = 0;
    for (const TemaDetail& company : m_companies.value_or(QList<TemaDetail>{})) {
        auto* header = new QWidget;
        header->setStyleSheet(QStringLiteral("background: white;"));
        auto* headerLayout = new QVBoxLayout(header);
        headerLayout->setContentsMargins(16, 12, 8, 0);
        headerLayout->setSpacing(4);
        auto* name = new AppText(capitalize(company.compay_name.value_or(QString())), 17);
        name->setObjectName(QStringLiteral("companyName"));
        headerLayout->addWidget(name);
        auto* type = new AppText(capitalize(company.type_name.value_or(QString())), 13, QColor(0xa0, 0xa0, 0xa0));
        type->setObjectName(QStringLiteral("companyType"));
        headerLayout->addWidget(type);
        headerLayout->addSpacing(8);
        headerLayout->addWidget(divider(header));

        auto* members = new QWidget;
        members->setObjectName(QStringLiteral("members"));
        auto* membersLayout = new QVBoxLayout(members);
        membersLayout->setContentsMargins(0, 0, 0, 0);
        membersLayout->setSpacing(0);
        for (const MemberDetail& m : company.member_details)
            membersLayout->addWidget(memberRow(m));
        members->setFixedHeight(memberRowHeight * static_cast<int>(company.member_details.size()));

        auto* tile = new ExpandableTile(header, members);
        tile->setObjectName(QStringLiteral("companyTile%1").arg(index++));
        group->add(tile);
        m_list->insertWidget(m_list->count() - 1, tile);
    }
    m_body->setCurrentIndex(1);
}

QWidget* TeamListView::memberRow(const MemberDetail& member) const {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("memberRow"));
    row->setFixedHeight(memberRowHeight);
    row->setStyleSheet(QStringLiteral("#memberRow { background: white; }"));
    row->setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(row);
    outer->setContentsMargins(50, 0, 50, 0);
    outer->setSpacing(0);
    auto* line = new QHBoxLayout;
    auto* picture = new QLabel(row);
    picture->setPixmap(QPixmap(QStringLiteral(":/images/profile-icon.png"))
                           .scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setMaximumSize(80, 80);
    line->addWidget(picture);
    line->addSpacing(30);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new AppText(member.member_name.value_or(QString()), 17);
    name->setObjectName(QStringLiteral("memberName"));
    auto* designation = new AppText(member.Designation.value_or(QString()), 14, Qt::gray);
    designation->setObjectName(QStringLiteral("memberDesignation"));
    auto* contact = new AppText(member.contact_nubmer.value_or(QString()), 14, Qt::blue);
    contact->setObjectName(QStringLiteral("memberContact"));
    texts->addStretch(1);
    texts->addWidget(name);
    texts->addWidget(designation);
    texts->addWidget(contact);
    texts->addStretch(1);
    line->addLayout(texts, 1);
    outer->addLayout(line, 1);
    outer->addWidget(divider(row));
    return row;
}
