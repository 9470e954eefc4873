/*
 * Builds the black bar at the top of a page: a back arrow, a title and a row of actions. A layout
 * of its own places the three columns and keeps a centred title in the middle while there is room.
 * The bar also gives its title to the nearest Screen above it, when it is built, when the title
 * changes and when it gets a new parent. The arrow finds the route under the Navigator and closes
 * it.
 */
#include "ui/frame/app_bar.h"

#include <QHBoxLayout>
#include <QLayout>
#include <algorithm>

#include "ui/look/app_text.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/screen.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"

namespace {

// Lays out left | centre | right side by side; with `balanced`, the centre keeps to the middle of the whole row.
class BarLayout final : public QLayout {
public:
    BarLayout(QWidget* parent, bool balanced)
        : QLayout(parent)
        , m_balanced(balanced) {}
    ~BarLayout() override {
        // A QLayout owns its items but not the widgets in them, so only the items are deleted
        // here.
        for (QLayoutItem* item : m_items)
            delete item;
    }
    // Called once, from the AppBar constructor. The order left, centre, right matters, since the
    // other methods use the indexes 0, 1 and 2.
    void setItems(QWidget* left, QWidget* centre, QWidget* right) {
        addChildWidget(left);
        addChildWidget(centre);
        addChildWidget(right);
        m_items = {new QWidgetItem(left), new QWidgetItem(centre), new QWidgetItem(right)};
        invalidate();
    }

    void addItem(QLayoutItem* item) override { delete item; } // only the three columns
    int count() const override { return static_cast<int>(m_items.size()); }
    // Gives null for an index out of range, which Qt relies on when it walks a layout.
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override {
        return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
    }
    QSize sizeHint() const override { return measure(false); }
    QSize minimumSize() const override { return measure(true); }

    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        // Covers a layout whose items have not been set yet or have been taken out.
        if (m_items.size() != 3)
            return;
        const QRect r = contentsRect();
        // The left column is served first, the right one gets at most what remains, and the title
        // takes the rest, which may be nothing.
        const int left = std::min(width(m_items[0]), r.width());
        const int right = std::min(width(m_items[2]), r.width() - left);
        m_items[0]->setGeometry(QRect(r.left(), r.top(), left, r.height()));
        // QRect::right() is the last pixel inside, so 1 is added to reach the edge.
        m_items[2]->setGeometry(QRect(r.right() + 1 - right, r.top(), right, r.height()));
        // The title has all the room between the sides, a gap short of each. Centred, it keeps to the middle of
        // the bar as far as its whole text allows, and moves aside before it is cut.
        const int gapLeft = left > 0 && m_balanced ? kTitleGap : 0;
        // The left gap applies only to a centred title; otherwise the leading column brings a
        // right margin of its own.
        const int gapRight = right > 0 ? kTitleGap : 0;
        QRect title(r.left() + left + gapLeft, r.top(), std::max(0, r.width() - left - right - gapLeft - gapRight),
                    r.height());
        if (m_balanced) {
            // Take a content area from 8, 484 wide, with sides of 40 and 100: the title area runs
            // from 60 to 380. A title needing 200 starts at 8 + 142 = 150, the true middle. One
            // needing 300 would start at 100, but is clamped to 80 so that it ends at 380. At 320
            // or more it fills the area.
            const int need = m_items[1]->sizeHint().width();
            if (need < title.width()) {
                const int x = r.left() + (r.width() - need) / 2;
                title = QRect(std::clamp(x, title.left(), title.right() + 1 - need), r.top(), need, r.height());
            }
        }
        m_items[1]->setGeometry(title);
    }

private:
    static constexpr int kTitleGap = 12; // a title never touches the arrow or the actions beside it
    // A hidden widget counts as empty and takes no width.
    static int width(QLayoutItem* item) { return item->isEmpty() ? 0 : item->sizeHint().width(); }
    // The preferred size of a centred bar reserves the wider side twice: sides of 40 and 100 with
    // a title of 200 ask for 100 + 200 + 100, plus 24 for gaps and the margins. The minimum counts
    // the real sides, 40 and 100, and the title's own minimum.
    QSize measure(bool minimum) const {
        if (m_items.size() != 3)
            return {};
        int left = width(m_items[0]);
        int right = width(m_items[2]);
        // At its least the title gives up the middle of the bar before its room.
        if (m_balanced && !minimum)
            left = right = std::max(left, right);
        const QSize centre = minimum ? m_items[1]->minimumSize() : m_items[1]->sizeHint();
        int height = centre.height();
        for (QLayoutItem* item : m_items)
            height = std::max(height, item->sizeHint().height());
        const QMargins m = contentsMargins();
        const int gaps = (left > 0 && m_balanced ? kTitleGap : 0) + (right > 0 ? kTitleGap : 0);
        return {left + centre.width() + right + gaps + m.left() + m.right(), height + m.top() + m.bottom()};
    }

    bool m_balanced;
    QList<QLayoutItem*> m_items;
};

} // namespace

AppBar::AppBar(const QString& title, bool centred, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("appBar"));
    // A plain QWidget subclass needs this attribute to paint a style sheet background; the #appBar
    // selector keeps that background off the children.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#appBar { background: black; }"));
    setFixedHeight(56);
    auto* bar = new BarLayout(this, centred);
    bar->setContentsMargins(8, 0, 8, 0);

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("appBarLeading"));
    auto* leftRow = new QHBoxLayout(left);
    // Uncentred, the 16 at the right stands in for the gap that the layout adds only when centred.
    leftRow->setContentsMargins(0, 0, centred ? 0 : 16, 0);
    m_back = new IconButton(Glyph::icon(Glyph::Kind::Back, Qt::white, 24), 24, tr("Back"), left);
    m_back->setObjectName(QStringLiteral("backButton"));
    connect(m_back, &IconButton::clicked, this, &AppBar::closePage);
    // At the bar's left end even when the actions make this column wider than the arrow.
    leftRow->addWidget(m_back, 0, Qt::AlignLeft | Qt::AlignVCenter);

    m_title = new AppText(title, 17, Qt::white, centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setObjectName(QStringLiteral("appBarTitle"));
    m_title->setSingleLine(true);

    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("appBarActions"));
    m_actions = new QHBoxLayout(right);
    m_actions->setContentsMargins(0, 0, 0, 0);
    m_actions->setSpacing(0);
    // The stretch comes first, so actions added later gather at the right end in the order of
    // their calls.
    m_actions->addStretch(1);
    bar->setItems(left, m_title, right);
    namePage();
}

// The action must be callable, as an empty std::function throws when invoked. The button starts as
// a child of the bar, and addAction then moves it into the actions column.
IconButton* AppBar::addIconAction(const QString& objectName, const QIcon& icon, int iconSize, const QString& name,
                                  std::function<void()> action) {
    auto* b = new IconButton(icon, iconSize, name, this);
    b->setObjectName(objectName);
    connect(b, &IconButton::clicked, this, [action = std::move(action)] { action(); });
    addAction(b);
    return b;
}

void AppBar::addAction(QWidget* widget) {
    m_actions->addWidget(widget, 0, Qt::AlignVCenter);
}

void AppBar::addSpacing(int width) {
    m_actions->addSpacing(width);
}

void AppBar::setBackVisible(bool visible) {
    m_back->setVisible(visible);
}

QString AppBar::title() const {
    // Gives the whole text, even when the bar is too narrow to show it.
    return m_title->fullText();
}

void AppBar::setTitle(const QString& title) {
    m_title->setFullText(title);
    namePage();
}

// A bar built without a parent finds no Screen in its constructor, so the naming is repeated once
// it is placed.
bool AppBar::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange)
        namePage();
    return QWidget::event(event);
}

// Stops at the nearest Screen, so an outer one is not renamed; with none above, nothing happens.
void AppBar::namePage() {
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (auto* page = qobject_cast<Screen*>(p)) {
            page->nameAfter(title(), Screen::NameFrom::Title);
            return;
        }
}

// "Lake View" with "T1" gives "LAKE VIEW - T1"; an empty tower name leaves "LAKE VIEW" without the
// dash.
QString AppBar::projectTitle(const QString& projectName, const QString& towerName) {
    QString t = projectName.toUpper();
    if (!towerName.isEmpty())
        t += QStringLiteral(" - ") + towerName.toUpper();
    return t;
}

// Does nothing when the bar is not inside a Navigator. A route that is no Screen is removed
// directly.
void AppBar::closePage() {
    Navigator* nav = Navigator::of(this);
    if (!nav)
        return;
    // The route is the ancestor that sits directly on the navigator; a screen takes its own way back.
    QWidget* route = this;
    // Climbs until the parent is the navigator; removing a widget further down would not be
    // removing the route.
    while (route->parentWidget() && route->parentWidget() != nav)
        route = route->parentWidget();
    if (auto* screen = qobject_cast<Screen*>(route))
        screen->back();
    else
        nav->remove(route);
}
