#include "ui/widgets/focus_order.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <algorithm>

#include "ui/look/focus_ring.h"

namespace FocusOrder {

namespace {

constexpr char kNoEnter[] = "kelmarenTakesNoEnter";
constexpr char kRinged[] = "kelmarenRinged";

// A text box shows the focus by its caret alone, which blinks and is a pixel wide; the single-line fields change
// their border. A box whose style sheet has a focus look of its own keeps that.
void ringTextBox(QWidget* box) {
    if (box->property(kRinged).toBool() || box->styleSheet().contains(QLatin1String(":focus")))
        return;
    box->setProperty(kRinged, true);
    FocusRing::attach(box, Qt::black, 4);
}

// Siblings in reading order: rows from the top, a row being the widgets whose middle lies within the height of
// its first (topmost) widget, each row from the left. Built as a list rather than by a comparison, which would
// not be a strict order for widgets of differing heights.
QList<QWidget*> readingOrder(QList<QWidget*> kids) {
    std::stable_sort(kids.begin(), kids.end(), [](const QWidget* a, const QWidget* b) {
        const QRect ra = a->geometry(), rb = b->geometry();
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    QList<QWidget*> out;
    out.reserve(kids.size());
    for (qsizetype i = 0; i < kids.size();) {
        const QRect band = kids.at(i)->geometry();
        qsizetype end = i + 1;
        while (end < kids.size() && kids.at(end)->geometry().center().y() <= band.bottom())
            ++end;
        QList<QWidget*> row = kids.mid(i, end - i);
        std::stable_sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) {
            const QRect ra = a->geometry(), rb = b->geometry();
            return ra.left() != rb.left() ? ra.left() < rb.left() : ra.top() < rb.top();
        });
        out << row;
        i = end;
    }
    return out;
}

// `w` and what lies under it in reading order; only stops, and `extra` wherever it stands.
void collect(QWidget* w, const QWidget* extra, QList<QWidget*>& out) {
    if (w == extra || isTabStop(w))
        out << w;
    QList<QWidget*> kids;
    for (QObject* o : w->children())
        if (o->isWidgetType()) {
            auto* c = static_cast<QWidget*>(o);
            // A hidden child still gives `extra` inside it its place.
            if (!c->isWindow() && (!c->isHidden() || (extra && (c == extra || c->isAncestorOf(extra)))))
                kids << c;
        }
    for (QWidget* c : readingOrder(std::move(kids)))
        collect(c, extra, out);
}

bool onlyScrolls(const QWidget* w) {
    return w->inherits("QAbstractScrollArea") && !qobject_cast<const QAbstractItemView*>(w) &&
           !qobject_cast<const QTextEdit*>(w) && !qobject_cast<const QPlainTextEdit*>(w);
}

void scrollTo(QAbstractScrollArea* area, QWidget* w) {
    if (auto* scroll = qobject_cast<QScrollArea*>(area)) {
        if (!scroll->widget() || !scroll->widget()->isAncestorOf(w))
            return;
        // The whole control, not only its text cursor (which is all a line edit asks to be shown), where it fits.
        const QRect r(w->mapTo(scroll->widget(), QPoint(0, 0)), w->size());
        const QSize view = scroll->viewport()->size();
        if (r.width() + 16 <= view.width() && r.height() + 16 <= view.height())
            scroll->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 8, r.height() / 2 + 8);
        else
            scroll->ensureWidgetVisible(w, 8, 8);
        return;
    }
    // An area laying out its own children (a list of cards): move its bars.
    const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
    const QSize view = area->viewport()->size();
    auto follow = [](QScrollBar* bar, int start, int end, int length) {
        if (start < 0 || end - start > length)
            bar->setValue(bar->value() + start);
        else if (end > length)
            bar->setValue(bar->value() + end - length);
    };
    follow(area->verticalScrollBar(), r.top(), r.bottom() + 1, view.height());
    follow(area->horizontalScrollBar(), r.left(), r.right() + 1, view.width());
}

class Rules final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Polish) {
            if (onlyScrolls(w)) {
                // A graphics view's viewport takes the focus for it: neither is a stop.
                w->setFocusPolicy(Qt::NoFocus);
                static_cast<QAbstractScrollArea*>(w)->viewport()->setFocusPolicy(Qt::NoFocus);
            } else if (auto* text = qobject_cast<QTextEdit*>(w); text && !qobject_cast<QTextBrowser*>(w)) {
                text->setTabChangesFocus(true);
                ringTextBox(text);
            } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
                plain->setTabChangesFocus(true);
                ringTextBox(plain);
            } else if (auto* button = qobject_cast<QPushButton*>(w); button && !button->property(kNoEnter).toBool())
                button->setAutoDefault(true); // Enter presses the focused button, as Space does
        } else if (event->type() == QEvent::FocusIn) {
            // A click lands where the user sees; the keyboard and the program may land anywhere.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason &&
                reason != Qt::ActiveWindowFocusReason)
                bringIntoView(w);
        }
        return false;
    }
};

} // namespace

bool isTabStop(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() && w->isEnabled();
}

QList<QWidget*> stops(QWidget* scope) {
    QList<QWidget*> out;
    if (scope && scope->isVisible())
        collect(scope, nullptr, out);
    return out;
}

QWidget* following(QWidget* scope, QWidget* from, bool next) {
    if (!scope || !scope->isVisible())
        return nullptr;
    const bool inside = from && (from == scope || scope->isAncestorOf(from));
    QList<QWidget*> order;
    collect(scope, inside ? from : nullptr, order);
    const bool fromIsStop = inside && isTabStop(from);
    const qsizetype stopCount = order.size() - (inside && !fromIsStop ? 1 : 0);
    if (stopCount == 0)
        return nullptr;
    if (!inside)
        return next ? order.first() : order.last();
    const qsizetype at = order.indexOf(from);
    const qsizetype n = order.size();
    for (qsizetype step = 1; step <= n; ++step) {
        QWidget* w = order.at(((at + (next ? step : -step)) % n + n) % n);
        if (w != from || fromIsStop)
            return w;
    }
    return nullptr;
}

QWidget* nearest(QWidget* scope, QWidget* from) {
    if (!scope || !scope->isVisible() || !from || !scope->isAncestorOf(from))
        return following(scope, from, true);
    QList<QWidget*> order;
    collect(scope, from, order);
    const qsizetype at = order.indexOf(from); // there once, hidden or not
    if (at + 1 < order.size())
        return order.at(at + 1);
    return at > 0 ? order.at(at - 1) : nullptr;
}

void takeNoEnter(QPushButton* button) {
    button->setProperty(kNoEnter, true);
    button->setAutoDefault(false);
}

void bringIntoView(QWidget* w) {
    if (!w)
        return;
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(p);
        if (area && !qobject_cast<QAbstractItemView*>(area) && area->viewport()->isAncestorOf(w))
            scrollTo(area, w);
    }
}

void bringIntoViewOnceLaidOut(QWidget* w) {
    // A layout placed by one pass can ask its parent's for another.
    for (int pass = 0; pass < 2; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    bringIntoView(w);
}

void installRules() {
    static QPointer<Rules> rules;
    if (rules || !qApp)
        return;
    rules = new Rules(qApp);
    qApp->installEventFilter(rules);
}

} // namespace FocusOrder
