/*
 * Draws one drawing as a tappable row and opens the screens that belong to it. Slab and masonry
 * drawings arrive as different record types; the public constructors turn both into a Row, and
 * m_masonry keeps the difference for the steps where it matters. Tapping the row opens the
 * drawing's revisions, while the red mark and the Issues button open the issue screen through the
 * functions in m_routes. On return from that screen the owner's callback may run, so that it can
 * refresh.
 */
#include "modules/rcc/drawings_list.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "modules/rcc/rcc_structure_rules.h"
#include "modules/rcc/revision_rcc_structure_view.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/status_marks.h"
#include "ui/widgets/glyph.h"

using StatusMarks::StatusMark;

// Row is filled by position, so the values must keep the order of its fields, here and in the
// masonry constructor.
DrawingsList::DrawingsList(const ProjectScope& scope, const get_rccstructure::Drawing& drawing, const QString& slabNo,
                           const QString& slabId, const RccRoutes& routes, std::function<void()> callback,
                           QWidget* parent)
    : DrawingsList(scope,
                   Row{drawing.drawing_title, drawing.drawing_id, drawing.slab_check_id, drawing.submit_report,
                       drawing.issuse, drawing.verify, drawing.drawing_version},
                   false, slabNo, slabId, routes, std::move(callback), parent) {}

// A masonry title or id can be absent and becomes an empty string here. The masonry number and id
// are passed on in the slab parameters, so m_slabNo and m_slabId hold them whenever m_masonry is
// true.
DrawingsList::DrawingsList(const ProjectScope& scope, const get_project_masonry::Drawing& drawing,
                           const QString& masonryNo, const QString& masonryId, const RccRoutes& routes,
                           std::function<void()> callback, QWidget* parent)
    : DrawingsList(scope,
                   Row{drawing.drawing_title.value_or(QString()), drawing.drawing_id.value_or(QString()),
                       drawing.masonry_check_id, drawing.submit_report, drawing.issuse, drawing.verify,
                       drawing.drawing_version},
                   true, masonryNo, masonryId, routes, std::move(callback), parent) {}

DrawingsList::DrawingsList(const ProjectScope& scope, Row row, bool masonry, const QString& slabNo,
                           const QString& slabId, const RccRoutes& routes, std::function<void()> callback,
                           QWidget* parent)
    : TapCard(parent)
    , m_scope(scope)
    , m_row(std::move(row))
    , m_masonry(masonry)
    , m_slabNo(slabNo)
    , m_slabId(slabId)
    , m_routes(routes)
    , m_callback(std::move(callback)) {
    // Comes last because build() reads the row data set above.
    build();
}

void DrawingsList::build() {
    setObjectName(QStringLiteral("drawingRow"));
    setRadius(0);
    setAccessibleName(TextFilter::named(m_row.title, QStringLiteral("Drawing")));
    connect(this, &TapCard::tapped, this, &DrawingsList::openRevisions);

    QHBoxLayout* line = StatusMarks::rowLine(this, {12, 8, 12, 8});

    // Only a reported drawing gets a button as its mark, leading to the issue screen. The verified
    // and open marks are plain pictures.
    const RccRules::DrawingMark mark = RccRules::drawingMark(m_row.submitReport, m_row.verify);
    if (mark == RccRules::DrawingMark::Reported) {
        auto* reported = new QPushButton;
        reported->setObjectName(QStringLiteral("drawingIssueMark"));
        reported->setAccessibleName(QStringLiteral("Issue reported"));
        reported->setToolTip(reported->accessibleName());
        reported->setIcon(Glyph::icon(Glyph::Kind::Warning, StatusMarks::red, 22));
        reported->setIconSize({22, 22});
        reported->setFlat(true);
        // Lets Enter press the focused button as well as Space.
        reported->setAutoDefault(true);
        reported->setCursor(Qt::PointingHandCursor);
        // The border is switched off, so keyboard focus needs a line of its own to be seen.
        reported->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 2px; }"
                                               "QPushButton:focus { border: 2px solid black; }"));
        connect(reported, &QPushButton::clicked, this, [this] { openIssues(true); });
        line->addWidget(reported);
    } else {
        line->addWidget(new StatusMark(
            mark == RccRules::DrawingMark::Verified ? StatusMark::Kind::Verified : StatusMark::Kind::Open, 22));
    }

    // "1" gives a black title, the Issues button and the done mark; "0" gives a grey title without
    // the button. Any other value keeps the title black but has no button either.
    const bool issues = m_row.issuse == QLatin1String("1");
    auto* title = new AppText(m_row.title, 15, m_row.issuse == QLatin1String("0") ? StatusMarks::grey : Qt::black);
    title->setObjectName(QStringLiteral("drawingTitle"));
    title->setWordWrap(true);
    line->addWidget(title, 1);
    if (issues) {
        QPushButton* button = StatusMarks::outlinedButton(QStringLiteral("Issues"), [this] { openIssues(false); });
        button->setObjectName(QStringLiteral("drawingIssuesButton"));
        line->addWidget(button);
    } else {
        // Holds 70 pixels in place of the button, which keeps the titles from running into that
        // space.
        line->addSpacing(70);
    }
    line->addWidget(new StatusMark(StatusMarks::doneOrOpen(issues), 20));
    line->addWidget(StatusMarks::rightArrow());
}

// Does nothing without a navigator, or when the owner has set no function for this kind of
// drawing. fromMark tells the red mark from the Issues button and affects only the callback, not
// the page.
void DrawingsList::openIssues(bool fromMark) {
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    QWidget* page = nullptr;
    if (m_masonry) {
        if (m_routes.issueMasonryReport)
            page = m_routes.issueMasonryReport(m_scope, m_row.title, m_row.id, Text(), QStringLiteral("0"),
                                               m_row.checkId, m_slabId, QStringLiteral("0"));
    } else if (m_routes.issueRccReport) {
        page = m_routes.issueRccReport(m_scope, m_row.checkId.value_or(QString()), QStringLiteral("0"), m_slabId,
                                       m_row.title, m_row.id);
    }
    if (!page)
        return;
    // The masonry list does not reload after the red mark's screen.
    const bool callsBack = !(m_masonry && fromMark);
    // The callback is copied into the handler instead of being reached through this row, which may
    // no longer exist when the pushed page returns.
    nav->push(page, [callback = m_callback, callsBack](const QVariant&) {
        if (callsBack && callback)
            callback();
    });
}

// Only the drawing title is put in capitals: number "S1" and title "Footing plan" give "S1 -
// FOOTING PLAN". The versions come from the row's own data, so nothing is fetched here.
void DrawingsList::openRevisions() {
    if (Navigator* nav = Navigator::of(this))
        nav->push(new RevisionRccStructerView(m_scope, m_slabNo + QStringLiteral(" - ") + m_row.title.toUpper(),
                                              m_row.versions,
                                              QLatin1String(m_masonry ? RccRules::kindMasonry : RccRules::kindRcc)));
}
