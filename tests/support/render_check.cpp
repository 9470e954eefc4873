#include "render_check.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableView>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWidget>
#include <cmath>

#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/theme.h"

namespace {

QString describe(const QWidget* w, const QString& text) {
    QString path;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (p->isWindow())
            break;
        const QString part =
            p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName();
        path = path.isEmpty() ? part : part + u'/' + path;
    }
    QString shown = text.simplified();
    if (shown.size() > 60)
        shown = shown.left(57) + QStringLiteral("...");
    return QString::fromLatin1(w->metaObject()->className()) + u" \"" + w->objectName() + u"\" \"" + shown + u"\" (" +
           path + u')';
}

QString hex(QRgb c) {
    return QColor(c).name();
}

double luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

} // namespace

double contrastRatio(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

QRgb over(const QColor& c, QRgb background) {
    const double a = c.alphaF();
    const auto mix = [a](int fg, int bg) { return int(std::lround(fg * a + bg * (1 - a))); };
    return qRgb(mix(c.red(), qRed(background)), mix(c.green(), qGreen(background)), mix(c.blue(), qBlue(background)));
}

// The text a widget shows, or "" when it shows none of its own.
QString shownText(const QWidget* w) {
    if (const auto* text = qobject_cast<const AppText*>(w))
        return text->fullText();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return {};
}

// A text as a button paints it, "&" marking a shortcut letter; `stray` tells whether a lone "&" was met.
QString withMnemonics(const QString& text, bool* stray) {
    QString painted;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&') {
            painted += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == u'&') {
            painted += u'&';
            ++i;
        } else {
            *stray = true;
        }
    }
    return painted;
}

// The text as it is painted, with what was done to it on the way.
QString paintedText(const QWidget* w, bool* stray) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return withMnemonics(button->text(), stray);
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label)
        return {};
    if (const auto* app = qobject_cast<const AppText*>(w))
        return app->shownLine();
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich)
        return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    return label->buddy() ? withMnemonics(label->text(), stray) : label->text();
}

bool isViewport(const QWidget* w) {
    if (w->property(Theme::scrollsContentProperty).toBool())
        return true;
    const auto* area = w->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(w->parentWidget()) : nullptr;
    return area && area->viewport() == w;
}

bool takesInput(const QWidget* w) {
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return true;
    if (const auto* edit = qobject_cast<const QTextEdit*>(w))
        return !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(w))
        return !edit->isReadOnly();
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

// The part of `w` that is on the screen, in window coordinates: clipped by every widget that holds it.
QRect visibleInWindow(const QWidget* w) {
    QRect r = w->rect();
    const QWidget* child = w;
    QPoint offset;
    for (const QWidget* p = w->parentWidget(); p && !child->isWindow(); child = p, p = p->parentWidget()) {
        offset += child->pos();
        r = r.intersected(p->rect().translated(-offset));
    }
    return r.translated(w->mapTo(w->window(), QPoint()));
}

// The height a style sheet leaves a push button's text inside its padding and outline; the whole height
// when no style sheet draws it.
int paddedHeight(const QAbstractButton* button) {
    const auto* push = qobject_cast<const QPushButton*>(button);
    if (!push || qstrcmp(push->style()->metaObject()->className(), "QStyleSheetStyle") != 0)
        return button->height();
    QStyleOptionButton option;
    option.initFrom(push);
    option.text = push->text();
    option.icon = push->icon();
    option.iconSize = push->iconSize();
    if (push->isFlat())
        option.features |= QStyleOptionButton::Flat;
    return push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).height();
}

// A button or a plain label coloured by a style sheet of its own: the sheet puts the text's colour in the palette.
// A checkable button's checked colour and a rich text's colours it does not.
bool sheetColoursText(const QWidget* w) {
    if (w->styleSheet().isEmpty())
        return false;
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return !button->isCheckable();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !Qt::mightBeRichText(label->text());
    return false;
}

struct Check {
    QImage image;
    QStringList problems;

    void cut(const QWidget* w, const QString& text) {
        const QString at = describe(w, text);
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            const auto* app = qobject_cast<const AppText*>(w);
            if (label->wordWrap()) {
                const int need = label->heightForWidth(label->width());
                if (need > label->height() + 1)
                    problems << at + u": cut, " + QString::number(label->height()) + u" high where its text needs " +
                                    QString::number(need) + u" at width " + QString::number(label->width());
            } else {
                const QSize need = label->sizeHint();
                const bool elided = app && app->toolTip() == text && label->accessibleName().isEmpty() &&
                                    app->text() == text; // the label's own text is its accessible name
                if (need.width() > label->width() + 1 && !elided)
                    problems << at + u": cut, " + QString::number(label->width()) + u" wide where its text needs " +
                                    QString::number(need.width()) +
                                    (app ? QStringLiteral(" (not elided with its text as tool tip)") : QString());
                const int lineHeight = label->fontMetrics().height();
                const QMargins m = label->contentsMargins();
                if (lineHeight > label->height() - m.top() - m.bottom() + 1)
                    problems << at + u": cut, " + QString::number(label->height()) + u" high for a line of " +
                                    QString::number(lineHeight);
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            QString plain = text;
            plain.remove(QLatin1Char('&'));
            const QFontMetrics fm = button->fontMetrics();
            int need = fm.horizontalAdvance(plain);
            if (!button->icon().isNull())
                need += button->iconSize().width() + 4;
            if (need > button->width())
                problems << at + u": cut, " + QString::number(button->width()) + u" wide where its text needs " +
                                QString::number(need);
            if (fm.height() > button->height() + 1)
                problems << at + u": cut, " + QString::number(button->height()) + u" high for a line of " +
                                QString::number(fm.height());
            else if (const int inside = paddedHeight(button); fm.height() > inside + 1)
                problems << at + u": cut, its glyphs leave its box: " + QString::number(inside) +
                                u" high inside its padding and outline for a line of " + QString::number(fm.height());
        }
        // A text never runs outside what holds it, up to the first viewport that scrolls it.
        QRect r = w->rect();
        const QWidget* child = w;
        for (const QWidget* p = w->parentWidget(); p && !child->isWindow(); child = p, p = p->parentWidget()) {
            r.translate(child->pos());
            if (isViewport(p))
                break;
            if (!p->rect().adjusted(-1, -1, 1, 1).contains(r)) {
                const QRect out = r.united(p->rect());
                problems << at + u": runs outside " + describe(p, shownText(p)) + u" (" + QString::number(r.x()) +
                                u',' + QString::number(r.y()) + u' ' + QString::number(r.width()) + u'x' +
                                QString::number(r.height()) + u" in " + QString::number(p->width()) + u'x' +
                                QString::number(p->height()) + u", " + QString::number(out.width() - p->width()) +
                                u" and " + QString::number(out.height() - p->height()) + u" over)";
                break;
            }
        }
    }

    // A line edit shows its whole text: what its room cannot hold is scrolled out of sight (a cut figure reads
    // as another).
    void fits(const QLineEdit* edit) {
        // An empty field shows its hint, which reads as cut as a text does.
        const QString text = edit->displayText().isEmpty() ? edit->placeholderText() : edit->displayText();
        if (text.isEmpty())
            return;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        if (edit->isReadOnly())
            option.state |= QStyle::State_ReadOnly;
        option.features = QStyleOptionFrame::None;
        QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        room = room.marginsRemoved(edit->textMargins());
        // What sits inside the field (its action icons, a clear button) takes its room from the text.
        for (const QWidget* side : edit->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (side->isVisible() && side->geometry().intersects(room)) {
                if (side->geometry().center().x() < room.center().x())
                    room.setLeft(std::max(room.left(), side->geometry().right() + 1));
                else
                    room.setRight(std::min(room.right(), side->geometry().left() - 1));
            }
        // The field keeps two pixels either side of its text.
        const int inside = room.width() - 4;
        const int need = edit->fontMetrics().horizontalAdvance(text);
        if (need > inside + 1)
            problems << describe(edit, text) + u": cut, " + QString::number(inside) +
                            u" wide inside its padding and outline where its text needs " + QString::number(need);
    }

    // "&" escaped twice shows as "&&"; one not escaped at all vanishes and underlines the letter after it.
    void ampersands(const QWidget* w, const QString& text) {
        bool stray = false;
        const QString painted = paintedText(w, &stray);
        if (painted.contains(QStringLiteral("&&")))
            problems << describe(w, text) + u": paints \"" + painted.simplified() + u"\", its \"&\" doubled";
        else if (stray)
            problems << describe(w, text) + u": paints \"" + painted.simplified() +
                            u"\", a lone \"&\" taken for a shortcut mark";
    }

    // A height set in code is the height drawn: a style sheet that sets the minimum of a widget whose height is
    // fixed in code lets it shrink below it.
    void height(const QWidget* w) {
        const QString at = describe(w, shownText(w));
        if (w->height() < w->minimumHeight()) {
            problems << at + u": drawn " + QString::number(w->height()) + u" high below its minimum of " +
                            QString::number(w->minimumHeight());
            return;
        }
        // Qt marks a widget whose minimum height a style sheet set with this property.
        if (w->property("_q_stylesheet_minh").toBool() && w->maximumHeight() < QWIDGETSIZE_MAX &&
            w->height() < w->maximumHeight())
            problems << at + u": drawn " + QString::number(w->height()) + u" high where its height set in code is " +
                            QString::number(w->maximumHeight()) + u" (a style sheet sets its minimum)";
    }

    // A button drawn as a dialog's bottom bar spans its card from side to side and closes it at the bottom.
    void bar(const QWidget* w) {
        const QWidget* card = w->parentWidget();
        if (!card || !w->property(PlainDialog::barProperty).toBool())
            return;
        const QRect r = w->geometry();
        if (r.left() > 0 || r.right() < card->width() - 1 || r.bottom() < card->height() - 1)
            problems << describe(w, shownText(w)) + u": a bar drawn " + QString::number(r.width()) + u" wide from " +
                            QString::number(r.left()) + u" and ending " +
                            QString::number(card->height() - 1 - r.bottom()) + u" above the bottom of a card " +
                            QString::number(card->width()) + u" wide";
    }

    // The rows of a list running down are no wider than what shows them: a mark at a row's right end is in sight.
    void rows(const QListView* view) {
        if (view->viewMode() != QListView::ListMode || view->flow() != QListView::TopToBottom || view->isWrapping() ||
            !view->model())
            return;
        const QWidget* port = view->viewport();
        const int shift = view->horizontalScrollBar()->value();
        const int count = std::min(view->model()->rowCount(view->rootIndex()), 500);
        for (int row = 0; row < count; ++row) {
            if (view->isRowHidden(row))
                continue;
            const QRect r = view->visualRect(view->model()->index(row, view->modelColumn(), view->rootIndex()))
                                .translated(shift, 0);
            if (r.isValid() && (r.left() < 0 || r.right() >= port->width())) {
                problems << describe(view, QString()) + u": row " + QString::number(row) + u" spans " +
                                QString::number(r.left()) + u".." + QString::number(r.right()) + u" in a viewport " +
                                QString::number(port->width()) + u" wide, what it draws at its ends lies outside";
                return;
            }
        }
    }

    // How many pixels of `area` have each colour.
    QHash<QRgb, int> coloursIn(const QRect& area) const {
        QHash<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[line[x] | 0xff000000u];
        }
        return counts;
    }

    static QRgb mostOf(const QHash<QRgb, int>& counts) {
        QRgb background = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        return background;
    }

    void colour(const QWidget* w, const QString& text, const QColor& asked) {
        if (!w->isEnabled() || text.trimmed().isEmpty())
            return;
        // Only a text wholly in sight: one half scrolled away may show none of its glyphs.
        const QRect whole = w->rect().translated(w->mapTo(w->window(), QPoint()));
        if (visibleInWindow(w) != whole)
            return;
        QRect area = whole;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            area = label->contentsRect().translated(whole.topLeft());
        area = area.intersected(image.rect());
        if (area.width() < 2 || area.height() < 2)
            return;
        const QHash<QRgb, int> counts = coloursIn(area);
        const QRgb background = mostOf(counts);
        const QRgb expected = over(asked, background);
        QRgb closest = background;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (distance(it.key(), expected) < distance(closest, expected))
                closest = it.key();
        const QString at = describe(w, text);
        if (distance(closest, expected) > 40) {
            problems << at + u": painted without its colour " + hex(expected) + u" (closest " + hex(closest) + u" on " +
                            hex(background) + u')';
            return;
        }
        const double ratio = contrastRatio(expected, background);
        if (ratio < 3.0)
            problems << at + u": its colour " + hex(expected) + u" has a contrast of " +
                            QString::number(ratio, 'f', 2) + u":1 against " + hex(background);
    }

    // The ink of the glyphs in `r`: the pixel that stands out most from the colour most of the box has.
    std::pair<QRgb, QRgb> inkIn(const QRect& r) const {
        const QRect area = r.intersected(image.rect());
        const QHash<QRgb, int> counts = coloursIn(area);
        const QRgb background = mostOf(counts);
        QRgb ink = background;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (contrastRatio(it.key(), background) > contrastRatio(ink, background))
                ink = it.key();
        return {ink, background};
    }

    // A ticked box shows a mark inside it, not a plain fill: the middle of its box holds two colours that read
    // against each other.
    void tick(const QCheckBox* box) {
        if (box->checkState() == Qt::Unchecked ||
            visibleInWindow(box) != box->rect().translated(box->mapTo(box->window(), QPoint())))
            return;
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_NoChange;
        const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        const QRect middle = mark.adjusted(mark.width() / 4, mark.height() / 4, -mark.width() / 4, -mark.height() / 4)
                                 .translated(box->mapTo(box->window(), QPoint()));
        if (middle.width() < 2 || middle.height() < 2)
            return;
        const auto [ink, background] = inkIn(middle);
        if (contrastRatio(ink, background) < 3.0)
            problems << describe(box, box->accessibleName()) + u": ticked, its box shows no mark (" + hex(background) +
                            u" throughout its middle)";
    }

    // A calendar bounded by a first or last day paints the days outside the bounds visibly lighter than every day
    // inside them, whatever brush it asked for.
    void calendar(const QCalendarWidget* cal) {
        const auto* view = cal->findChild<const QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        if (!view || !view->isVisible() || !view->model())
            return;
        const QAbstractItemModel* model = view->model();
        // The grid's days run on from the first number shown: the 1st of the month shown, or a day of the one before.
        QDate day;
        double faintestInside = 1e9;
        QList<std::pair<QDate, double>> outside;
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c) {
                const QModelIndex index = model->index(r, c);
                bool number = false;
                const int shown = index.data().toInt(&number);
                if (!number)
                    continue;
                if (!day.isValid()) {
                    const QDate month(cal->yearShown(), cal->monthShown(), 1);
                    day = shown == 1 ? month : QDate(month.addMonths(-1).year(), month.addMonths(-1).month(), shown);
                } else {
                    day = day.addDays(1);
                }
                const QRect cell = view->visualRect(index).translated(view->viewport()->mapTo(cal->window(), QPoint()));
                const auto [ink, background] = inkIn(cell.adjusted(1, 1, -1, -1));
                const double ratio = contrastRatio(ink, background);
                if (day < cal->minimumDate() || day > cal->maximumDate())
                    outside << std::pair{day, ratio};
                else
                    faintestInside = std::min(faintestInside, ratio);
            }
        // Lighter than the faintest day inside, and than any text meant to be read where none inside is shown.
        const double most = std::min(3.0, faintestInside * 0.6);
        for (const auto& [date, ratio] : outside)
            if (ratio > most) {
                problems << describe(cal, QString()) + u": the day " + date.toString(Qt::ISODate) +
                                u" outside its bounds is painted like the days inside them (contrast " +
                                QString::number(ratio, 'f', 2) + u":1 where it may be " +
                                QString::number(most, 'f', 2) + u":1 at most)";
                return;
            }
    }

    void reach(QWidget* w) {
        if (!w->isEnabled() || w->width() <= 0 || w->height() <= 0)
            return;
        QWidget* window = w->window();
        const QPoint centre = w->rect().center();
        const QRect shown = visibleInWindow(w);
        QPoint at = w->mapTo(window, centre);
        const QString name = describe(w, shownText(w));
        if (!shown.contains(at)) {
            // Hidden by a scroll area that can bring it in, or cut off for good.
            bool scrolls = false;
            for (const QWidget* p = w->parentWidget(); p && !p->isWindow() && !scrolls; p = p->parentWidget())
                scrolls = isViewport(p);
            if (!scrolls) {
                problems << name + u": its centre is cut off by what holds it";
                return;
            }
            if (shown.width() < 4 || shown.height() < 4)
                return;
            // Partly scrolled in: a click on the part in sight reaches it, not something drawn over it.
            at = shown.center();
        }
        QWidget* hit = window->childAt(at);
        if (hit != w && !w->isAncestorOf(hit))
            problems << name + u": covered at its centre by " + (hit ? describe(hit, shownText(hit)) : u"nothing"_qs);
    }

    void widget(QWidget* w) {
        // Wholly out of sight (a slide beside the one shown, a row scrolled away) is not drawn at all.
        if (!w->isVisible() || visibleInWindow(w).isEmpty())
            return;
        height(w);
        bar(w);
        if (const auto* view = qobject_cast<const QListView*>(w))
            rows(view);
        if (const auto* cal = qobject_cast<const QCalendarWidget*>(w))
            calendar(cal);
        if (const auto* box = qobject_cast<const QCheckBox*>(w))
            tick(box);
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            fits(edit);
        const QString text = shownText(w);
        if (!text.isEmpty()) {
            cut(w, text);
            ampersands(w, text);
            if (const std::optional<QColor> asked = Theme::declaredTextColor(w))
                colour(w, text, *asked);
            else if (sheetColoursText(w))
                colour(w, text, w->palette().color(w->foregroundRole()));
        }
        if (takesInput(w))
            reach(w);
    }
};

bool fading(const QWidget* window) {
    for (const QPropertyAnimation* a : window->findChildren<QPropertyAnimation*>())
        if (a->state() == QAbstractAnimation::Running && a->loopCount() >= 0 &&
            qobject_cast<QGraphicsOpacityEffect*>(a->targetObject()))
            return true;
    return false;
}

void settle(const QWidget* window) {
    // A card still fading in paints in the colours of the dim behind it; one that never ends is drawn as it is.
    (void)QTest::qWaitFor([window] { return !fading(window); }, kStateWaitMs);
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

QString buttonShownText(const QString& text) {
    bool stray = false;
    return withMnemonics(text, &stray);
}

bool wholeInSight(const QWidget* w) {
    return w && w->isVisible() && visibleInWindow(w) == w->rect().translated(w->mapTo(w->window(), QPoint()));
}

QStringList renderProblems(QWidget* root) {
    if (!root)
        return {QStringLiteral("no widget to check")};
    settle(root->window());
    Check check;
    check.image = root->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // For a look at what was checked: every grab saved, numbered, into the folder named.
    static const QString dump = qEnvironmentVariable("KELMAREN_RENDER_DUMP");
    if (!dump.isEmpty()) {
        static int grabs = 0;
        check.image.save(dump + u'/' + QString::number(++grabs).rightJustified(3, u'0') + u'-' +
                         QString::fromLatin1(root->metaObject()->className()) + u"-" +
                         QString::number(check.image.width()) + u".png");
    }
    check.widget(root);
    for (QWidget* w : root->findChildren<QWidget*>())
        check.widget(w);
    return check.problems;
}

QStringList renderProblemsAtSizes(QWidget* root, const QList<QSize>& sizes) {
    if (!root)
        return {QStringLiteral("no widget to check")};
    const QPointer<QWidget> alive(root);
    QWidget* window = root->window();
    const QSize before = window->size();
    const QSize minimum = window->minimumSize();
    window->setMinimumSize(0, 0);
    QStringList out;
    for (const QSize& size : sizes) {
        window->resize(size);
        settle(window);
        if (!alive)
            return out << QStringLiteral("the checked widget was deleted when the window was resized");
        const QString prefix = QString::number(size.width()) + u'x' + QString::number(size.height()) + u": ";
        for (const QString& p : renderProblems(root))
            out << prefix + p;
    }
    window->resize(before);
    window->setMinimumSize(minimum);
    settle(window);
    return out;
}

ThemeLook::ThemeLook()
    : m_style(QApplication::style()->name())
    , m_palette(QApplication::palette())
    , m_font(QApplication::font()) {
    Theme::apply(*qApp);
}

ThemeLook::~ThemeLook() {
    QApplication::setStyle(QStyleFactory::create(m_style));
    QApplication::setPalette(m_palette);
    QApplication::setFont(m_font);
}
