/*
 * Shows a project's schedule as a tree of items beside a timeline, both drawn from one tree model,
 * and trades that page in a stacked widget with a loading placeholder and the template form. The
 * schedule data and the view state live in two holders looked up through the services; their
 * change signals come back through onHolderChanged and refresh, which bring the page, title,
 * scale, selection and calendar into line. initState has to build the body before it starts the
 * loads, since the model and the signal connections are made there. While m_isSetupNotDone is set
 * the form holds the page, and the results of a schedule load wait behind it. Taps on rows pass
 * through select and jumpTo, while a tapped bar or the row menu leads to the item editor.
 */
#include "modules/schedule/editor/schedule_view.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/app_services.h"
#include "core/logging.h"
#include "modules/schedule/editor/item_editor.h"
#include "modules/schedule/editor/setup_form.h"
#include "modules/schedule/fetch_api_provider.h"
#include "modules/schedule/home_provider.h"
#include "modules/schedule/timeline/timeline_view.h"
#include "modules/schedule/tree/animated_tree_model.h"
#include "modules/schedule/tree/animated_tree_view.h"
#include "modules/schedule/tree/node.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/segmented_control.h"
#include "ui/widgets/tap_card.h"

namespace {

// Shared by the real tree column and the placeholder, so the page does not shift sideways when the
// shimmer gives way to the schedule.
constexpr int kPanelWidth = 400;
// The same width as ItemEditor::kWidth; the two are separate constants, so a change to one has to
// be made to the other by hand.
constexpr int kDrawerWidth = 524;

// Ten placeholder cards in each column under one shimmer while the schedule loads.
class SchedulePlaceholder final : public QWidget {
public:
    // The animated value is the place of the highlight across the width, and each new value asks
    // for a repaint. It runs from -0.5 to 1.5, past both edges, so about a quarter of the 1500 ms
    // is spent beyond each side as a pause between sweeps.
    explicit SchedulePlaceholder(QWidget* parent = nullptr)
        : QWidget(parent)
        , m_shimmer(new QVariantAnimation(this)) {
        setObjectName(QStringLiteral("scheduleShimmer"));
        m_shimmer->setStartValue(-0.5);
        m_shimmer->setEndValue(1.5);
        m_shimmer->setDuration(1500);
        // A loop count of -1 repeats until stop() is called, so code that leaves the placeholder's
        // page has to call setRunning(false) or the timer goes on asking for repaints.
        m_shimmer->setLoopCount(-1);
        connect(m_shimmer, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    }
    void setRunning(bool on) {
        if (on)
            m_shimmer->start();
        else
            m_shimmer->stop();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        const double at = m_shimmer->currentValue().toDouble();
        QLinearGradient shade(0, 0, width(), 0);
        const QColor base(0xE0, 0xE0, 0xE0), light(0xF5, 0xF5, 0xF5);
        shade.setColorAt(0, base);
        // Positions outside 0 to 1 are not valid gradient stops, hence the clamp. At -0.3 the
        // highlight replaces the grey stop at 0 and the left edge stays light; at 1.2 it lands on
        // 1, where the next line puts grey back, so the cards are flat grey until the sweep starts
        // over.
        shade.setColorAt(std::clamp(at, 0.0, 1.0), light);
        shade.setColorAt(1, base);
        // Draws ten cards down from the top: the first 70 high, as tall as the tree's header, with
        // a gap of 2, the others 24 high with gaps of 18. The tops therefore fall at 0, 72, 114,
        // 156 and so on. The gradient spans the whole widget, so one band of light crosses both
        // columns.
        auto column = [&](double x, double w) {
            double y = 0;
            for (int i = 0; i < 10; ++i) {
                const double h = i == 0 ? 70 : 24;
                QPainterPath card;
                card.addRoundedRect(QRectF(x + 4, y, w - 8, h), 6, 6);
                p.fillPath(card, shade);
                y += h + (i == 0 ? 2 : 18);
            }
        };
        column(0, kPanelWidth);
        // Stands where buildPanel puts its divider, with the same width of 5; keep the two in
        // step.
        p.fillRect(QRect(kPanelWidth, 0, 5, height()), Qt::black);
        column(kPanelWidth + 5, width() - kPanelWidth - 5);
    }

private:
    QVariantAnimation* m_shimmer;
};

// An icon of `size` points drawn at twice the pixels in round black strokes of `stroke`.
QIcon strokedIcon(int size, double stroke, const std::function<void(QPainter&, double)>& draw) {
    // With a device pixel ratio of 2 the painter still works in points from 0 to size, while the
    // pixmap holds twice as many pixels each way, so the strokes stay sharp on dense screens.
    QPixmap pm(size * 2, size * 2);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p, size);
    // Painting has to end before the icon takes the pixmap, as a pixmap should not be copied while
    // a painter is active on it.
    p.end();
    return QIcon(pm);
}

// The shapes are given as fractions of the size, so one drawing serves the 20, 22 and 30 point
// uses. At 30 the plus runs from 6 to 24 on both axes.
QIcon drawnIcon(bool plus, int size) {
    return strokedIcon(size, 2.5, [plus](QPainter& p, double s) {
        if (plus) {
            p.drawLine(QPointF(s * 0.2, s / 2), QPointF(s * 0.8, s / 2));
            p.drawLine(QPointF(s / 2, s * 0.2), QPointF(s / 2, s * 0.8));
        } else {
            // A pencil: its body on the diagonal and its point at the lower left.
            QPainterPath pencil;
            pencil.moveTo(s * 0.72, s * 0.12);
            pencil.lineTo(s * 0.88, s * 0.28);
            pencil.lineTo(s * 0.34, s * 0.82);
            pencil.lineTo(s * 0.14, s * 0.86);
            pencil.lineTo(s * 0.18, s * 0.66);
            pencil.closeSubpath();
            p.drawPath(pencil);
        }
    });
}

// The picker's work orders (at most the 50 of one reply): the number over the company and skill type, the
// chosen one ticked. A tap, Enter or Space chooses.
class WorkOrderChoices final : public QScrollArea {
public:
    using WorkOrder = getPmsWorkList::WorkOrderList;
    explicit WorkOrderChoices(const HomeProvider& view)
        : m_view(view) {
        setObjectName(QStringLiteral("workOrderList"));
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Looked up at the moment of the tap, not when the cards are made, so it may be set after
    // setOrders, as the work order picker does. While it is empty a tap does nothing.
    std::function<void(const WorkOrder&)> onChosen;
    // Builds a whole new column on each call and hands it to the scroll area, which deletes the
    // one before. The tick is worked out here once from the view state, so a later change of the
    // chosen order shows only after another call.
    void setOrders(const QList<WorkOrder>& orders) {
        auto* column = new QWidget;
        auto* rows = new QVBoxLayout(column);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        const Text chosen = m_view.selectedWorkOrder ? m_view.selectedWorkOrder->work_order_number : Text();
        for (const WorkOrder& w : orders) {
            auto* card = new TapCard;
            card->setRadius(0);
            card->setAccessibleName(
                TextFilter::named(w.work_order_number.value_or(QString()), QStringLiteral("Work order")));
            card->setStyleSheet(QStringLiteral("TapCard { border-bottom: 1px solid black; }"));
            card->setAttribute(Qt::WA_StyledBackground);
            auto* line = new QHBoxLayout(card);
            line->setContentsMargins(10, 6, 10, 6);
            auto* texts = new QVBoxLayout;
            texts->addWidget(
                new AppText(w.work_order_number.value_or(QString()), 14, Qt::black, Qt::AlignLeft, QFont::DemiBold));
            texts->addWidget(new AppText(w.mst_company_name.value_or(QString()) + QStringLiteral("  |  ") +
                                             w.skill_type.value_or(QString()),
                                         12, Qt::black, Qt::AlignLeft));
            line->addLayout(texts, 1);
            auto* mark = new QLabel;
            // Both numbers may be absent, and two absent ones compare equal; testing `chosen`
            // first keeps orders without a number from being ticked when nothing is chosen.
            const bool ticked = chosen && w.work_order_number == chosen;
            mark->setObjectName(ticked ? QStringLiteral("chosenMark") : QStringLiteral("emptyMark"));
            if (ticked)
                mark->setPixmap(Glyph::pixmap(Glyph::Kind::CircleTicked, Qt::black, 20));
            else
                mark->setStyleSheet(QStringLiteral("border: 1px solid #9E9E9E;"));
            mark->setFixedSize(20, 20);
            line->addWidget(mark);
            // The order is captured by value because the list passed in may be gone by the time of
            // a tap. The card is the connection's context, so the connection ends with it.
            QObject::connect(card, &TapCard::tapped, card, [this, w] {
                if (onChosen)
                    onChosen(w);
            });
            rows->addWidget(card);
        }
        // Takes up the spare height, so a short list stays at the top instead of spreading its
        // cards over the viewport.
        rows->addStretch();
        setWidget(column); // the old column goes
    }

private:
    const HomeProvider& m_view;
};

enum class MenuMark { Add, Delete, Duplicate };

// The row menu's marks: a plus in a ring, a bin with a cross, two sheets.
QIcon menuIcon(MenuMark mark, int size = 20) {
    return strokedIcon(size, 1.8, [mark](QPainter& p, double s) {
        switch (mark) {
        case MenuMark::Add:
            p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
            p.drawLine(QPointF(s * 0.3, s / 2), QPointF(s * 0.7, s / 2));
            p.drawLine(QPointF(s / 2, s * 0.3), QPointF(s / 2, s * 0.7));
            break;
        case MenuMark::Delete:
            p.drawLine(QPointF(s * 0.15, s * 0.22), QPointF(s * 0.85, s * 0.22));
            p.drawLine(QPointF(s * 0.4, s * 0.1), QPointF(s * 0.6, s * 0.1));
            p.drawRect(QRectF(s * 0.25, s * 0.22, s * 0.5, s * 0.68));
            p.drawLine(QPointF(s * 0.38, s * 0.42), QPointF(s * 0.62, s * 0.7));
            p.drawLine(QPointF(s * 0.62, s * 0.42), QPointF(s * 0.38, s * 0.7));
            break;
        case MenuMark::Duplicate:
            p.drawRect(QRectF(s * 0.1, s * 0.1, s * 0.55, s * 0.55));
            p.drawRect(QRectF(s * 0.35, s * 0.35, s * 0.55, s * 0.55));
            break;
        }
    });
}

} // namespace

// Lays out the bar and the stacked pages and picks the first page: the form when the set-up is
// still to be done, the shimmer otherwise. The tree and timeline are left to buildBody, so m_model
// stays null until initState runs, and refresh and back test for that.
ScheduleView::ScheduleView(const ProjectScope& scope, bool isSetupNotDone, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_isSetupNotDone(isSetupNotDone)
    , m_frame(this, QStringLiteral("SCHEDULE MANAGEMENT (") + titleOf(scope) + u')') {
    setObjectName(QStringLiteral("scheduleView"));

    m_changeTemplate = new BorderButton(QStringLiteral("Change Template"), nullptr,
                                        BorderButton::Look{.textSize = 16,
                                                           .weight = QFont::DemiBold,
                                                           .fill = Qt::transparent,
                                                           .ink = Qt::white,
                                                           .line = Qt::white,
                                                           .radius = 10,
                                                           .padY = 6,
                                                           .disabledInk = QColor(0xbd, 0xbd, 0xbd),
                                                           .disabledLine = QColor(0xbd, 0xbd, 0xbd)});
    m_changeTemplate->setObjectName(QStringLiteral("changeTemplate"));
    m_changeTemplate->setVisible(!isSetupNotDone);
    connect(m_changeTemplate, &QPushButton::clicked, this, &ScheduleView::changeTemplate);
    m_frame.bar()->addAction(m_changeTemplate);
    m_frame.bar()->addSpacing(10);
    m_scales = new SegmentedControl;
    m_scales->setObjectName(QStringLiteral("scaleSelector"));
    m_scales->setSegments(
        {QStringLiteral("Days"), QStringLiteral("Week"), QStringLiteral("Month"), QStringLiteral("Year")});
    // A white-bordered box on the black bar, the chosen scale white with black text.
    m_scales->setLook(SegmentedControl::Look::Halves);
    m_scales->setFrame(SegmentedControl::Frame::Border, 10);
    m_scales->setOnDark(true);
    m_scales->setFont(Theme::font(15));
    m_frame.bar()->addAction(m_scales);
    m_frame.bar()->addSpacing(2); // with the bar's own 8, the 10 the selector keeps from the edge
    // The tapped index is looked up in scaleWords, whose order has to match the segments: index 1
    // is "Week" on the button and "WEEK" in the view state. The calendar key is dropped before the
    // scale is set, so the next refresh makes the calendar again even if the tapped scale was
    // already the chosen one.
    connect(m_scales, &SegmentedControl::segmentTapped, this, [this](int i) {
        if (i < 0 || i >= scaleWords().size())
            return;
        holder().timelineRows.clear();
        m_calendarKey.reset();
        view().setIsSelectedFilterView(scaleWords().at(i));
    });

    m_body = new QStackedWidget;
    m_shimmer = new SchedulePlaceholder;
    m_body->addWidget(m_shimmer);
    m_form = new SetupForm(*this, scope);
    m_body->addWidget(m_form);
    connect(m_form, &SetupForm::cancelled, this, &ScheduleView::showScheduleMode);
    // The page's column holds the stack; the shimmer and the set-up body stand in its place.
    if (auto* column = qobject_cast<QVBoxLayout*>(layout())) {
        // The place is read before the stack is taken out, so m_body lands in the very slot it
        // left; if the stack is not in this column, m_body goes to the end.
        const int at = column->indexOf(m_frame.stack());
        column->removeWidget(m_frame.stack());
        column->insertWidget(at < 0 ? column->count() : at, m_body, 1);
    }
    m_body->addWidget(m_frame.stack());
    // One error page serves two loads, so the mode decides what is tried again: the template lists
    // while the form is wanted, the schedule's records otherwise.
    connect(m_frame.stack(), &StateStack::retryRequested, this, [this] {
        if (m_isSetupNotDone) {
            m_frame.stack()->showLoading();
            getProjectPms();
            return;
        }
        // A failure kept from the earlier try would otherwise be shown again by showScheduleMode
        // while the new load is still running.
        m_treeProblem.reset();
        m_body->setCurrentWidget(m_shimmer);
        static_cast<SchedulePlaceholder*>(m_shimmer)->setRunning(true);
        holder().fetchRecords(this, m_scope);
    });

    m_drawer = new QWidget(this);
    m_drawer->setObjectName(QStringLiteral("scheduleDrawer"));
    m_drawer->setAutoFillBackground(true);
    m_drawer->hide();

    if (isSetupNotDone) {
        m_body->setCurrentWidget(m_form);
    } else {
        m_body->setCurrentWidget(m_shimmer);
        static_cast<SchedulePlaceholder*>(m_shimmer)->setRunning(true);
    }
}

// The holders are the window's: the panel is made once the screen stands in it.
void ScheduleView::buildBody() {
    // The model comes first because buildPanel hands it to both the tree and the timeline. A set
    // m_model also tells refresh and back that the body and its holders can be used.
    m_model = new AnimatedTreeModel(&holder().treeController, this);
    m_frame.stack()->setContent(buildPanel());
    connect(&holder(), &FetchApiProvider::changed, this, &ScheduleView::onHolderChanged);
    connect(&holder(), &FetchApiProvider::loadFailed, this, [this](const Api::Problem& problem) {
        // A tower not set up has no schedule to load: the failure waits until the schedule shows.
        m_treeProblem = problem;
        if (m_isSetupNotDone)
            return;
        static_cast<SchedulePlaceholder*>(m_shimmer)->setRunning(false);
        m_body->setCurrentWidget(m_frame.stack());
        m_frame.stack()->loadFailed(problem);
    });
    // Nodes of the old tree mean nothing once it is replaced, so the view state is told to let go
    // of the one it has.
    connect(&holder().treeController, &TreeController::treeReplaced, this, [this] { view().forgetNode(); });
    connect(&view(), &HomeProvider::changed, this, &ScheduleView::refresh);
}

ScheduleView::~ScheduleView() = default;

// The scales as the view state holds them, in the order of the selector's segments. The index is
// used both ways, from a tap to a word and in refresh from the word back to a segment, and jumpTo
// compares with "YEAR", so renaming or reordering a word touches all three.
const QStringList& ScheduleView::scaleWords() {
    static const QStringList words{QStringLiteral("DAYS"), QStringLiteral("WEEK"), QStringLiteral("MONTH"),
                                   QStringLiteral("YEAR")};
    return words;
}

// Project "North" with tower "b2" gives "NORTH - B2"; without a tower name it is just "NORTH". The
// constructor puts the result in the brackets of the page title.
QString ScheduleView::titleOf(const ProjectScope& scope) {
    if (!scope.towerName.isEmpty())
        return scope.projectName.toUpper() + QStringLiteral(" - ") + scope.towerName.toUpper();
    return scope.projectName.toUpper();
}

FetchApiProvider& ScheduleView::holder() const {
    return services().holders.get<FetchApiProvider>();
}

HomeProvider& ScheduleView::view() const {
    return services().holders.get<HomeProvider>();
}

// Goes by the page on show, not by the holder's loading flag, so it is false while the form covers
// a load that is still running.
bool ScheduleView::isLoading() const {
    return m_body->currentWidget() == m_shimmer;
}

// Builds the tree column, the divider and the timeline, and ties their scrolling and taps
// together. The panel is returned without a parent; buildBody gives it to the frame's stack. It
// needs m_model to be set already.
QWidget* ScheduleView::buildPanel() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("schedulePanel"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* left = new QWidget;
    left->setFixedWidth(kPanelWidth);
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("scheduleHeader"));
    header->setFixedHeight(70);
    header->setStyleSheet(QStringLiteral("#scheduleHeader { border-bottom: 1px solid black; }"));
    header->setAttribute(Qt::WA_StyledBackground);
    auto* bar = new QHBoxLayout(header);
    auto* edit = new IconButton(drawnIcon(false, 22), 22, QStringLiteral("Edit schedule name"));
    auto* add = new IconButton(drawnIcon(true, 30), 30, QStringLiteral("Add top-level item"));
    // The gaps are the marks' own: the buttons' padding round them counts towards it.
    const int editPad = (edit->sizeHint().width() - 22) / 2;
    // Half of what the button adds round its mark. If the add button asks for 46 points for its
    // mark of 30, the pad is 8 and the right margin becomes 14 - 8 = 6, which leaves the mark
    // itself 14 from the edge. A pad larger than the gap gives 0, not a negative margin.
    const int addPad = (add->sizeHint().width() - 30) / 2;
    bar->setContentsMargins(14, 0, std::max(0, 14 - addPad), 0);
    bar->setSpacing(0);
    bar->addSpacing(10);
    m_name = new AppText(QString(), 16, Qt::black, Qt::AlignLeft | Qt::AlignVCenter, QFont::DemiBold);
    m_name->setObjectName(QStringLiteral("scheduleName"));
    m_name->setSingleLine(true); // a long name gives way to the buttons
    m_name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    bar->addWidget(m_name);
    bar->addSpacing(std::max(0, 10 - editPad));
    edit->setObjectName(QStringLiteral("editScheduleName"));
    connect(edit, &QToolButton::clicked, this, [this] { holder().updatePmsInfoModal(this, m_scope); });
    bar->addWidget(edit);
    bar->addStretch(1);
    add->setObjectName(QStringLiteral("addTopLevelItem"));
    connect(add, &QToolButton::clicked, this, [this] { holder().addNewPmsModal(this, m_scope); });
    bar->addWidget(add);
    column->addWidget(header);
    m_tree = new AnimatedTreeView;
    m_tree->setTreeModel(m_model);
    m_tree->setGuideColor(Theme::grey); // the theme's outline
    column->addWidget(m_tree, 1);
    row->addWidget(left);

    auto* divider = new QWidget;
    divider->setFixedWidth(5);
    divider->setAutoFillBackground(true);
    QPalette black = divider->palette();
    black.setColor(QPalette::Window, Qt::black);
    divider->setPalette(black);
    row->addWidget(divider);

    m_timeline = new TimelineView(m_model);
    row->addWidget(m_timeline, 1);

    // Both columns scroll up and down together over one range, made for the smaller of their rows' heights (the
    // timeline's header and sideways bar take more of it than the tree's header does); a jump to the offset
    // already held goes no further.
    const auto rowsHeight = [this] { return std::min(m_tree->rowsAreaHeight(), m_timeline->rowsAreaHeight()); };
    // The function reads both views each time it is called, so it is handed over only once both
    // exist. With 630 points for the tree's rows and 600 for the timeline's, both ranges are made
    // for 600, and the same offset means the same row on either side.
    m_tree->setSharedRowsHeight(rowsHeight);
    m_timeline->setSharedRowsHeight(rowsHeight);
    // The shared height depends on both views, so when the rows area of one changes the other has
    // to work out its range again too, or the two bars would end at different offsets.
    connect(m_tree, &AnimatedTreeView::rowsAreaChanged, m_timeline, &TimelineView::updateRanges);
    connect(m_timeline, &TimelineView::rowsAreaChanged, m_tree, &AnimatedTreeView::refreshRanges);
    connect(m_timeline->verticalScrollBar(), &QScrollBar::valueChanged, m_tree->verticalScrollBar(), [this](int v) {
        if (m_tree->verticalScrollBar()->value() != v)
            m_tree->verticalScrollBar()->setValue(v);
    });
    connect(m_tree->verticalScrollBar(), &QScrollBar::valueChanged, m_timeline->verticalScrollBar(), [this](int v) {
        if (m_timeline->verticalScrollBar()->value() != v)
            m_timeline->verticalScrollBar()->setValue(v);
    });
    // A row without children is selected and scrolled to; one with children is also opened or
    // closed by the same tap.
    connect(m_tree, &AnimatedTreeView::rowTapped, this, [this](const TreeEntry* e) {
        if (e->node->children.isEmpty())
            leafTap(e);
        else
            parentTap(e);
    });
    connect(m_timeline, &TimelineView::barTapped, this, [this](const TreeEntry* e) { openEditor(e->node); });
    m_tree->setMenuIcon(drawnIcon(false, 20));
    connect(m_tree, &AnimatedTreeView::menuRequested, this, &ScheduleView::showRowMenu);
    return panel;
}

// The body is built first so that the holder's signals already have listeners when fetchRecords
// starts. The refresh then shows what the holders have now, and the three loads run without
// waiting for one another.
void ScheduleView::initState() {
    buildBody();
    refresh();
    fetchWorkOrders();
    getProjectPms();
    holder().fetchRecords(this, m_scope);
}

// Reloads workOrderList without telling anyone; used where no list on show has to follow the
// reply.
void ScheduleView::fetchWorkOrders() {
    fetchWorkOrders({});
}

// On success workOrderList is replaced before `then` is called with it. On failure the stored list
// stays as it was and `then` gets nullopt, which lets a caller tell a failed load from an empty
// result. An empty `then` is allowed.
void ScheduleView::fetchWorkOrders(
    std::function<void(const std::optional<QList<getPmsWorkList::WorkOrderList>>&)> then) {
    Fields fields = scopeFields(m_scope);
    // Search text counts from three characters on: "W1" asks for the same list as no text at all,
    // while "W10" is sent as typed. The request asks for the first 50 orders and there is no
    // paging.
    fields << Fields::value_type{QStringLiteral("search_data"),
                                 workOrderSearchController.size() >= 3 ? workOrderSearchController : QString()}
           << Fields::value_type{QStringLiteral("limit"), QStringLiteral("50")}
           << Fields::value_type{QStringLiteral("offset"), QStringLiteral("0")};
    Api::fetch<getPmsWorkList::ResponseGetPmsWorkList>(
        QStringLiteral("get-pms-work-list"), fields, this, m_workOrderLoads,
        [this, then](getPmsWorkList::ResponseGetPmsWorkList&& reply) {
            workOrderList = std::move(reply.work_order_list);
            if (then)
                then(workOrderList);
        },
        [then](const Api::Problem&) {
            if (then)
                then(std::nullopt);
        });
}

void ScheduleView::showRowMenu(const TreeEntry* entry, const QPoint& at) {
    // The menu's entries hold on to the item, not to the tree entry or its node, because either
    // may be replaced while the menu is open.
    const PmsPtr item = entry->node->data;
    if (!item)
        return;
    // The tree owns it, so assistive tools find it under the tree while it is open.
    auto* menu = new QMenu(m_tree);
    menu->setObjectName(QStringLiteral("rowMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Chosen through assistive tools the entry runs while the menu still shows: it closes first either way.
    connect(menu, &QMenu::triggered, menu, &QWidget::close);
    // The icons stand 12 in from the menu's edge, the texts 10 after them.
    menu->setStyleSheet(QStringLiteral("QMenu::item { min-height: 36px; padding: 6px 24px 6px 22px; }"
                                       "QMenu::icon { left: 12px; }"));
    const QString name = TextFilter::shown(item->pms_category_name.value_or(QString()), false);
    menu->setAccessibleName(name + tr(" menu")); // as its button is named
    menu->addAction(name);                       // the header: choosing it only closes the menu
    menu->addSeparator();
    // The node is looked up again when an entry is chosen: a load may have replaced the tree meanwhile.
    auto addEntry = [this, menu, item](const QIcon& icon, const QString& text, std::function<void(Node*)> run) {
        menu->addAction(icon, text, this, [this, item, run] {
            // An item that is no longer in the tree gives no node, and the choice then does
            // nothing.
            if (Node* node = holder().nodeOf(item.get()))
                run(node);
        });
    };
    addEntry(menuIcon(MenuMark::Add), QStringLiteral("ADD"),
             [this](Node* node) { holder().addChildModal(this, m_scope, node); });
    addEntry(drawnIcon(false, 20), QStringLiteral("EDIT"), [this](Node* node) { openEditor(node); });
    // Delete and duplicate rebuild the child records for this node before the holder's action
    // runs. The edit entry does not need to, as openEditor does it itself.
    addEntry(menuIcon(MenuMark::Delete), QStringLiteral("DELETE"), [this](Node* node) {
        holder().rebuildChildUpdateRecords(node);
        holder().deleteExistingPmsModal(this, m_scope, node);
    });
    addEntry(menuIcon(MenuMark::Duplicate), QStringLiteral("CREATE DUPLICATE"), [this](Node* node) {
        holder().rebuildChildUpdateRecords(node);
        holder().duplicateCurrentPms(this, m_scope, node);
    });
    // Unlike exec(), popup() returns at once, so a load can finish while the menu is open. The
    // menu deletes itself when it closes, so no pointer to it is kept.
    menu->popup(at);
}

// Returns null, with nothing changed, when there is no node, no item on it or no navigator. The
// child records and the view state are set for the node before the editor is made, because the
// editor shows what they hold.
ItemEditor* ScheduleView::openEditor(Node* node) {
    if (!node || !node->data || !navigator())
        return nullptr;
    const PmsPtr item = node->data;
    holder().rebuildChildUpdateRecords(node);
    // The end date is passed before the start date here and in select; the two are easily swapped.
    view().setSelectedStartDateDrawer(node, item, item->pms_category_name.value_or(QString()), item->pms_end_date,
                                      item->pms_start_date, &holder());
    auto* editor = new ItemEditor(this, m_scope);
    navigator()->pushDialog(editor);
    return editor;
}

// Opens the picker over the screen and returns it, or null without a navigator. The dialog shows
// workOrderList, each edit of the search text asks for a new list, and a chosen order is written
// straight into the view state before the dialog closes.
PlainDialog* ScheduleView::openWorkOrderPicker() {
    if (!navigator())
        return nullptr;
    workOrderSearchController.clear();
    fetchWorkOrders();
    PlainDialog::Options options;
    options.closesOnOutsideTap = false;
    options.buttonWidth = 250;
    auto* dialog = new PlainDialog(QStringLiteral("Select Work Order"), options);
    dialog->setObjectName(QStringLiteral("workOrderPicker"));
    auto* content = new QWidget;
    content->setFixedWidth(500);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* search = new SearchField(QStringLiteral("Search By Work Order"));
    search->setObjectName(QStringLiteral("workOrderSearch"));
    column->addWidget(SearchField::band(search, 0, 8));
    auto* stack = new QStackedWidget;
    stack->setFixedHeight(380);
    auto* list = new WorkOrderChoices(view());
    stack->addWidget(list);
    auto* none = new AppText(QStringLiteral("No Record Found"), 14, Qt::black, Qt::AlignCenter);
    none->setObjectName(QStringLiteral("noWorkOrders"));
    stack->addWidget(none);
    column->addWidget(stack);
    dialog->setContent(content);
    // A search reply can arrive after the dialog has closed. The list, the stack and the empty
    // text are plain pointers to widgets inside the dialog, so this one guard stands for all of
    // them.
    QPointer<PlainDialog> guard(dialog);
    auto show = [guard, list, stack, none](const std::optional<QList<getPmsWorkList::WorkOrderList>>& orders) {
        if (!guard)
            return;
        list->setOrders(orders.value_or(QList<getPmsWorkList::WorkOrderList>()));
        // After a failure the list is empty and says nothing.
        stack->setCurrentWidget(orders && orders->isEmpty() ? static_cast<QWidget*>(none) : list);
    };
    // Fills the dialog at once from the list already held, so it does not open blank while a
    // request runs.
    show(workOrderList);
    // A request goes out on every edit, including at one or two characters, where it brings back
    // the unfiltered list. The text is stored first because fetchWorkOrders reads it from the
    // member.
    connect(search, &QLineEdit::textChanged, dialog, [this, show](const QString& text) {
        workOrderSearchController = text;
        fetchWorkOrders(show);
    });
    // Every way out loads the full list again for the next opening.
    auto leave = [this, guard] {
        if (guard)
            guard->closeDialog();
        workOrderSearchController.clear();
        fetchWorkOrders();
    };
    // The fields are written directly, so changed has to be emitted by hand, and only after all
    // three are set, so that listeners see the order, the cleared checkbox and the text together.
    // The text for number "W7", company "Co" and skill "Fit" is W7, a line break, then Co and Fit
    // with a bar between them.
    list->onChosen = [this, leave](const getPmsWorkList::WorkOrderList& wo) {
        view().selectedWorkOrder = wo;
        view().checkboxValue = 0;
        view().workOrderController = wo.work_order_number.value_or(QString()) + QStringLiteral(" \n ") +
                                     wo.mst_company_name.value_or(QString()) + QStringLiteral("  |  ") +
                                     wo.skill_type.value_or(QString());
        emit view().changed();
        leave();
    };
    QPushButton* close = dialog->addButton(QStringLiteral("CLOSE"), leave);
    dialog->setCancelButton(close);
    // A tap on an order has already applied it, so this button has nothing left to store and
    // leaves in the same way as CLOSE.
    dialog->addButton(QStringLiteral("ADD"), leave);
    navigator()->pushDialog(dialog);
    return dialog;
}

// Loads the saved and default templates for the form. It runs at the start, on a retry, on
// entering change mode and after a finished set-up, so the reply has to cope with the form being
// on show, hidden or not yet filled.
void ScheduleView::getProjectPms() {
    Api::fetch<ResponseGetyPmsProjectResponse>(
        QStringLiteral("get-project-pms"), scopeFields(m_scope), this,
        [this](ResponseGetyPmsProjectResponse&& reply) {
            savedTemplates = std::move(reply.project_pms_details);
            defaultTemplates = std::move(reply.project_default_lsit);
            // True for the first successful reply alone. Later replies still refresh the form's
            // lists but do not switch the page.
            const bool first = !std::exchange(m_templatesLoaded, true);
            m_form->showTemplates();
            if (m_isSetupNotDone && first) {
                m_body->setCurrentWidget(m_form);
                Startup::readyWhenPainted(this);
            }
        },
        [this](const Api::Problem& problem) {
            // The form is nothing without its lists; once it has them, a failed reload keeps them.
            if (!m_isSetupNotDone || m_templatesLoaded)
                return;
            m_body->setCurrentWidget(m_frame.stack());
            m_frame.stack()->showFailed(problem);
        });
}

// Opens the form over a schedule that already exists. Without any project info in the holder,
// `current` stays empty and the form is told of no present template.
void ScheduleView::changeTemplate() {
    getProjectPms();
    std::optional<ProjectDefaultLsit> current;
    if (!holder().projectPmsInfoList.isEmpty()) {
        const auto& info = holder().projectPmsInfoList.first();
        // Only the id and name are known here; the other three fields are left at their defaults.
        current = ProjectDefaultLsit{info.mst_project_pms_id, info.project_pms_name, {}, {}, {}};
    }
    m_form->enterChangeMode(current, holder().scheduleStartDate, holder().scheduleEndDate);
    // Set although the tower does have a schedule: from here on the flag means that the form holds
    // the page, and it keeps onHolderChanged and loadFailed from switching away from it.
    // showScheduleMode and setupDone clear it.
    m_isSetupNotDone = true;
    m_changeTemplate->hide();
    static_cast<SchedulePlaceholder*>(m_shimmer)->setRunning(false);
    m_body->setCurrentWidget(m_form);
    emit modeChanged();
}

// The schedule has to be read anew after the form is done, so the shimmer returns until
// onHolderChanged or a failure replaces it. The flag is cleared before fetchRecords starts, as the
// result of the load would otherwise stay behind the form.
void ScheduleView::setupDone() {
    m_treeProblem.reset();
    m_isSetupNotDone = false;
    m_changeTemplate->show();
    m_body->setCurrentWidget(m_shimmer);
    static_cast<SchedulePlaceholder*>(m_shimmer)->setRunning(true);
    holder().fetchRecords(this, m_scope);
    getProjectPms();
    emit modeChanged();
}

// Goes back to the schedule without loading it again, so it picks the page from what happened
// while the form was up: a kept failure comes first, then a load still running, and otherwise the
// content. If records arrived behind the form, this is where they first come into view.
void ScheduleView::showScheduleMode() {
    m_isSetupNotDone = false;
    m_changeTemplate->show();
    if (m_treeProblem) {
        m_body->setCurrentWidget(m_frame.stack());
        m_frame.stack()->loadFailed(*m_treeProblem);
    } else if (holder().loadingFetchRecord) {
        m_body->setCurrentWidget(m_shimmer);
        static_cast<SchedulePlaceholder*>(m_shimmer)->setRunning(true);
    } else {
        m_body->setCurrentWidget(m_frame.stack());
        m_frame.stack()->showContent();
    }
    emit modeChanged();
}

void ScheduleView::onHolderChanged() {
    // A change that comes when no load is running makes an earlier failure out of date, so
    // showScheduleMode will not bring it up.
    if (!holder().loadingFetchRecord)
        m_treeProblem.reset();
    // While records load or the form is up, the title, selection and calendar still follow the
    // holder, but the page stays as it is.
    if (holder().loadingFetchRecord || m_isSetupNotDone) {
        refresh();
        return;
    }
    // Only the shimmer gives way here; a change that comes while another page is on show does not
    // switch it.
    if (m_body->currentWidget() == m_shimmer) {
        static_cast<SchedulePlaceholder*>(m_shimmer)->setRunning(false);
        m_body->setCurrentWidget(m_frame.stack());
        m_frame.stack()->showContent();
    }
    m_shownTree = true;
    refresh();
}

// Safe to call at any change, as each part is set from the holders' present state. Before
// buildBody there is no model and nothing to bring up to date.
void ScheduleView::refresh() {
    if (!m_model)
        return;
    // A word that is not in scaleWords gives -1, and the selector then keeps the segment it has.
    const int scale = int(scaleWords().indexOf(view().isSelectedFilterView));
    if (scale >= 0 && scale != m_scales->currentIndex())
        m_scales->setCurrentIndex(scale);
    if (m_name)
        m_name->setText(holder().scheduleName());
    m_model->setSelectedItem(view().selectedPms.get());
    refreshCalendar();
}

void ScheduleView::refreshCalendar() {
    // Every change of either holder comes here; the calendar is made again only when its dates or scale moved,
    // or a scale was tapped.
    const CalendarKey key{holder().scheduleStartDate, holder().scheduleEndDate, view().isSelectedFilterView};
    // After a tap on a scale the stored key is empty, and an empty one equals no key, so the
    // calendar is made again even with the same dates and scale.
    if (m_calendarKey == key)
        return;
    m_calendarKey = key;
    m_timeline->setCalendar(TimelineRules::makeCalendar(key.start, key.end), key.scale);
}

// Makes the entry's item the selected one in the view state. The entry must have an item: unlike
// showRowMenu, this does not test for one.
void ScheduleView::select(const TreeEntry* e) {
    const PmsPtr& item = e->node->data;
    view().setSelectedStartDateDrawer(e->node, item, item->pms_category_name.value_or(QString()), item->pms_end_date,
                                      item->pms_start_date, &holder());
}

// Scrolls the timeline sideways to the item's start date. Nothing moves on the year scale or for
// an item of "0" total days.
void ScheduleView::jumpTo(const TreeEntry* e) {
    const PmsStructure& item = *e->node->data;
    if (view().isSelectedFilterView == QLatin1String("YEAR") || item.pms_total_days == QLatin1String("0"))
        return;
    // Without a schedule start the item's own start is used, which makes the distance 0 days. With
    // a schedule from 1 March and an item from 11 March, 10 days go to getScrollPosition together
    // with the day width of the present scale.
    const QDate start = holder().scheduleStartDate.value_or(item.pms_start_date);
    const double x = TimelineRules::getScrollPosition(start.daysTo(item.pms_start_date),
                                                      TimelineRules::getDayWidth(view().isSelectedFilterView));
    // The scroll bar keeps the value within its range, so an item that starts before the schedule
    // or near its end stops at the edge.
    m_timeline->horizontalScrollBar()->setValue(int(std::lround(x)));
}

void ScheduleView::leafTap(const TreeEntry* e) {
    select(e);
    jumpTo(e);
}

// Selects and scrolls first, then toggles: select and jumpTo read the entry, which is no longer
// valid after toggleExpansion. Only the node is used from there on.
void ScheduleView::parentTap(const TreeEntry* e) {
    Node* node = e->node; // the entry is replaced by the toggle's walk
    holder().rebuildChildUpdateRecords(node);
    select(e);
    jumpTo(e);
    // The result is the state after the toggle, and the lines below record that same state with
    // the holder. The timeline rows are cleared because the set of visible rows has changed.
    const bool open = holder().treeController.toggleExpansion(node);
    holder().timelineRows.clear();
    if (open)
        holder().setOpenDropDown(node);
    else
        holder().removeOpenDropDown(node);
    holder().findRecursiveTrueFalse(node, open);
}

// The tree controller belongs to the holder, which is the window's and outlasts this screen, so
// rows left open would still be open on the next visit. If the body was never built, the holder is
// left alone.
void ScheduleView::back() {
    if (m_model) {
        holder().treeController.collapseAll();
        holder().timelineRows.clear();
    }
    Screen::back();
}

void ScheduleView::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    // The drawer is in no layout, so its place at the right edge is set here on each resize. In a
    // screen 1400 wide it starts at 1400 - 524 = 876; in one narrower than 524 its left part falls
    // outside.
    m_drawer->setGeometry(width() - kDrawerWidth, 0, kDrawerWidth, height());
}
