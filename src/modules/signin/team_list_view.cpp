/*
 * Fetches a project's team and shows one expandable tile per company. The constructor builds only
 * the frame and an empty list; initState starts the fetch, and a retry from the state stack runs
 * the same method. A reply goes through redraw before the content is shown, so the loading state
 * gives way to finished tiles, while a failure goes to the stack's own handler.
 */
#include "modules/signin/team_list_view.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/string_extension.h"
#include "modules/signin/member_list.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/widgets/expandable_tile.h"

namespace {
// The thin black line under a company's header.
class Divider final : public QWidget {
public:
    explicit Divider(QWidget* parent)
        : QWidget(parent) {
        setFixedHeight(1);
    }

protected:
    // Alpha 128 of 255 is about half strength, so the background shows through the line.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 0, 128)); }
};
} // namespace

TeamListView::TeamListView(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    setObjectName(QStringLiteral("teamListView"));
    // The white of the palette: a style sheet here would style every row through it.
    setAutoFillBackground(true);

    auto* scroll = new QScrollArea;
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
    // The stretch takes up spare height, which keeps a few tiles at the top. It has to remain the
    // last item, since redraw inserts in front of it.
    m_list->addStretch(1);
    // The layout is already in place here; QScrollArea needs it set before the widget is handed
    // over.
    scroll->setWidget(listWidget);
    m_frame.stack()->setContent(scroll);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &TeamListView::fetchGetTeamList);
}

void TeamListView::initState() {
    fetchGetTeamList();
}

void TeamListView::fetchGetTeamList() {
    m_frame.stack()->showLoading();
    const Fields fields{{QStringLiteral("user_id"), userId()}, {QStringLiteral("project_id"), m_scope.projectId}};
    Api::fetch<ResponseGetTeamList>(
        QStringLiteral("project-teamlist"), fields, this,
        [this](const ResponseGetTeamList& r) {
            redraw(r.Tema_Details);
            // An empty team is an empty list under the bar, as the service sent it.
            m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

// Runs after each successful fetch, a retry included, so it empties the list before it builds the
// tiles in the order of the reply.
void TeamListView::redraw(const QList<TemaDetail>& companies) {
    clearLayout(m_list, 0, 1);
    auto* group = new ExpandableTileGroup(m_list->parentWidget());
    int index = 0;
    for (const TemaDetail& company : companies) {
        auto* header = new QWidget;
        header->setAutoFillBackground(true);
        auto* headerLayout = new QVBoxLayout(header);
        headerLayout->setContentsMargins(16, 12, 8, 0);
        headerLayout->setSpacing(4);
        // A company without a name still gets its tile, with an empty text. The same text serves
        // as the visible label and the tile's title.
        const QString companyName = capitalize(company.compay_name.value_or(QString()));
        auto* name = new AppText(companyName, 17);
        name->setObjectName(QStringLiteral("companyName"));
        headerLayout->addWidget(name);
        auto* type = new AppText(capitalize(company.type_name.value_or(QString())), 13, Theme::grey);
        type->setObjectName(QStringLiteral("companyType"));
        headerLayout->addWidget(type);
        headerLayout->addSpacing(8);
        headerLayout->addWidget(new Divider(header));

        auto* tile = new ExpandableTile(header, new MemberPane(company.member_details));
        // Tiles are numbered from 0 in reply order: companyTile0, companyTile1 and so on.
        tile->setObjectName(QStringLiteral("companyTile%1").arg(index++));
        tile->setTitle(companyName);
        group->add(tile);
        // The last index belongs to the stretch. With the stretch alone the count is 1 and the
        // first tile goes in at 0, the next at 1, so the order of the reply is kept.
        m_list->insertWidget(m_list->count() - 1, tile);
    }
}
