/*
 * Provides the body states, the frame and the form layout that pages are built from. PageScaffold
 * puts an app bar and a StateStack into the screen's column, and slots the heading and further
 * widgets in between. In StateStack the show functions all end in showPage(), which records the
 * state, switches the page and arms a one-time watch for the first paint of a useful page. Failed
 * loads enter through loadFailed(), which picks between the failed page and an alert. FormFrame
 * ties each field to its error label by a property on the field, so callers handle errors through
 * the field alone.
 */
#include "ui/frame/page_scaffold.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "core/logging.h"
#include "core/timing.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"
#include "ui/widgets/focus_order.h"
#include "ui/widgets/lottie_view.h"

namespace {
// The dynamic property on a field that holds its error label: addField() writes it, errorOf()
// reads it and removeField() clears it.
constexpr char errorProperty[] = "kelmarenFieldError";

// Adds only the stretch above; the caller adds its widgets through `layout` and then a stretch
// below, and the two together centre them vertically.
QWidget* centred(QWidget* parent, const QString& name, QVBoxLayout** layout) {
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->addStretch(1);
    *layout = column;
    return page;
}

// The search starts at `w` itself and gives null when no Screen is among its ancestors.
const Screen* screenOf(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (const auto* s = qobject_cast<const Screen*>(w))
            return s;
    return nullptr;
}
} // namespace

StateStack::StateStack(QWidget* parent)
    : QStackedWidget(parent) {
    setObjectName(QStringLiteral("stateStack"));
    QVBoxLayout* column = nullptr;

    m_loading = centred(this, QStringLiteral("loadingState"), &column);
    auto* animation = new LottieView(QStringLiteral(":/assets/animation/running2.json"), m_loading);
    animation->setStartDelay(Timing::scaled(Timing::loadingAnimationDelayMs));
    animation->setObjectName(QStringLiteral("loadingAnimation"));
    animation->setFixedSize(100, 100);
    animation->setAccessibleName(QStringLiteral("Loading"));
    column->addWidget(animation, 0, Qt::AlignCenter);
    column->addStretch(1);
    addWidget(m_loading);
    // Matches the initial m_state, so the state and the visible page agree before any show
    // function is called.
    setCurrentWidget(m_loading);
}

// The empty and failed pages are made when first needed: a stack's size hint asks every page, and laying out
// their wrapped texts was most of the cost of showing a page for the first time.
QWidget* StateStack::emptyPage() {
    if (m_empty)
        return m_empty;
    QVBoxLayout* column = nullptr;
    m_empty = centred(this, QStringLiteral("emptyState"), &column);
    m_emptyText = new AppText(QString(), 16, m_ink, Qt::AlignHCenter);
    m_emptyText->setObjectName(QStringLiteral("emptyText"));
    m_emptyText->setWordWrap(true);
    column->addWidget(m_emptyText);
    column->addStretch(1);
    addWidget(m_empty);
    return m_empty;
}

QWidget* StateStack::failedPage() {
    if (m_failed)
        return m_failed;
    QVBoxLayout* column = nullptr;
    m_failed = centred(this, QStringLiteral("failedState"), &column);
    auto* failedText = new AppText(QString(), 16, m_ink, Qt::AlignHCenter);
    failedText->setObjectName(QStringLiteral("failedText"));
    failedText->setWordWrap(true);
    m_failedText = failedText;
    column->addWidget(failedText);
    column->addSpacing(8);
    m_failedReason = new AppText(QString(), 14, m_ink, Qt::AlignHCenter);
    m_failedReason->setObjectName(QStringLiteral("failedReason"));
    m_failedReason->setWordWrap(true);
    column->addWidget(m_failedReason);
    column->addSpacing(16);
    auto* retry = new BorderButton(QStringLiteral("Try again"), [this] {
        // Loading comes first, so that a handler which answers at once with content or a failure
        // has the last word.
        showLoading();
        emit retryRequested();
    });
    retry->setObjectName(QStringLiteral("tryAgainButton"));
    m_retry = retry;
    retry->setMaximumWidth(240);
    column->addWidget(retry, 0, Qt::AlignHCenter);
    column->addStretch(1);
    addWidget(m_failed);
    return m_failed;
}

void StateStack::setInk(const QColor& ink) {
    m_ink = ink;
    // Texts not made yet are skipped; their pages take m_ink when they are built.
    for (AppText* text : {m_emptyText, m_failedText, m_failedReason})
        if (text)
            text->setColor(ink);
}

// Replaces the content and hands the old widget to deleteLater(), so it can still finish an event
// it is handling. The new one becomes visible at once only in the content state; otherwise it
// waits for showContent().
void StateStack::setContent(QWidget* content) {
    if (m_content == content)
        return;
    if (m_content) {
        removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = content;
    if (content)
        addWidget(content);
    if (m_state == State::Content && content)
        setCurrentWidget(content);
}

void StateStack::showLoading() {
    showPage(State::Loading, m_loading);
}

void StateStack::showEmpty(const QString& text) {
    // Has to come first, since it creates m_emptyText on the first call.
    QWidget* page = emptyPage();
    m_emptyText->setText(text);
    showPage(State::Empty, page);
}

void StateStack::showFailed(const Api::Problem& problem) {
    QWidget* page = failedPage();
    m_failedText->setFullText(QStringLiteral("This page could not be loaded."));
    m_failedReason->setFullText(Api::problemText(problem));
    // The other showFailed() hides this line and showDocumentFailed() may hide the button, and the
    // page is reused, so both are shown again.
    m_failedReason->show();
    m_retry->show();
    showPage(State::Failed, page);
}

void StateStack::showFailed(const QString& text) {
    QWidget* page = failedPage();
    m_failedText->setFullText(text);
    m_failedReason->hide();
    m_retry->show();
    showPage(State::Failed, page);
}

void StateStack::showDocumentFailed(bool retryable) {
    showFailed(QStringLiteral("This document could not be loaded."));
    // Set after showFailed(), which always shows the button.
    m_retry->setVisible(retryable);
}

void StateStack::expect(int loads) {
    m_awaited = loads;
    m_awaitFailed = false;
}

// Counts one success. After expect(2) the first call goes from 2 to 1 and returns false, the
// second reaches 0 and returns true. Once a load has failed into the failed page, it returns false
// until the next expect(). The count stops at 0, so without an expect() a single load returns true
// straight away.
bool StateStack::arrived() {
    if (m_awaitFailed)
        return false;
    if (m_awaited > 0)
        --m_awaited;
    return m_awaited == 0;
}

void StateStack::loadFailed(const Api::Problem& problem) {
    // The failed page also replaces a loading page after an earlier success, as there is nothing
    // on screen to keep. Only this branch sets m_awaitFailed; a failure that goes to the alert
    // just leaves its arrival missing from the count.
    if (!m_loaded || m_state == State::Loading || m_state == State::Failed) {
        m_awaitFailed = true;
        showFailed(problem);
        return;
    }
    tellFailed(problem);
}

// Failures that come in while the alert is up are dropped, so several loads failing together raise
// one alert. Its callback lifts the block, and the QPointer covers a stack destroyed before then.
void StateStack::tellFailed(const Api::Problem& problem) {
    if (m_telling)
        return;
    m_telling = true;
    showMessageAlert(this, Api::problemText(problem), [self = QPointer<StateStack>(this)] {
        if (self)
            self->m_telling = false;
    });
}

Api::OnProblem StateStack::failure() {
    // A reply may outlive the page; with the stack gone, the callback does nothing.
    return [self = QPointer<StateStack>(this)](const Api::Problem& problem) {
        if (self)
            self->loadFailed(problem);
    };
}

void StateStack::follow(PagedListBase* list) {
    connect(list, &PagedListBase::pageFailed, this, [this](const Api::Problem& problem) { loadFailed(problem); });
}

// Needs a widget from setContent() first.
void StateStack::showContent() {
    Q_ASSERT(m_content);
    showPage(State::Content, m_content);
}

// Every change of state passes here. The watch is armed only for the first content or empty page:
// later calls return early once widgets are being watched or the paint has been seen.
void StateStack::showPage(State state, QWidget* page) {
    m_state = state;
    if (state == State::Content || state == State::Empty)
        m_loaded = true;
    setCurrentWidget(page);
    const bool shown = state == State::Content || state == State::Empty;
    if (!shown || m_announced || !m_watched.isEmpty())
        return;
    // An opaque child (a list's viewport) can take the whole paint, so every widget of the page is watched.
    m_watched << page;
    for (QWidget* w : page->findChildren<QWidget*>())
        m_watched << w;
    for (const QPointer<QWidget>& w : std::as_const(m_watched))
        w->installEventFilter(this);
    // Asks for a paint, so the filters have one to see even if the page was already current.
    page->update();
}

bool StateStack::eventFilter(QObject* watched, QEvent* event) {
    // The first paint of any watched widget settles it: the flag goes up and all filters come off.
    // The event itself is passed on, so painting goes ahead as usual.
    if (event->type() == QEvent::Paint && !m_announced && !m_watched.isEmpty()) {
        m_announced = true;
        for (const QPointer<QWidget>& w : std::as_const(m_watched))
            if (w)
                w->removeEventFilter(this);
        m_watched.clear();
        // After this paint has reached the screen.
        QTimer::singleShot(0, this, [this] { Startup::ready(screenOf(this)); });
    }
    return QStackedWidget::eventFilter(watched, event);
}

PageScaffold::PageScaffold(Screen* page, const QString& title, Options options)
    : m_page(page) {
    page->setAttribute(Qt::WA_StyledBackground); // a page's own style sheet may still give it a background
    // Only a page that has not named itself gets its class name.
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1(page->metaObject()->className()));
    // White through the palette: a style sheet here would be matched against every widget of the page, and its
    // selector would miss once the page renames itself.
    QPalette white = page->palette();
    white.setColor(QPalette::Window, Qt::white);
    page->setPalette(white);
    page->setAutoFillBackground(true);
    m_column = new QVBoxLayout(page);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_bar = new AppBar(title, options.centred, page);
    m_bar->setBackVisible(options.back);
    m_column->addWidget(m_bar);
    m_stack = new StateStack(page);
    m_column->addWidget(m_stack, 1);
}

// Builds a new band and deletes the former one with everything in it, including the label returned
// earlier and its actions. A second call therefore needs new action widgets, not those of the old
// band.
AppText* PageScaffold::setHeading(const QString& text, QWidget* trailing, QWidget* leading) {
    delete m_heading;
    m_heading = new QWidget(m_page);
    m_heading->setObjectName(QStringLiteral("headingBand"));
    m_heading->setMinimumHeight(40);
    auto* row = new QHBoxLayout(m_heading);
    row->setContentsMargins(12, 0, 12, 0);
    // Equal sides keep the heading centred whatever the actions' widths.
    auto* left = new QWidget(m_heading);
    auto* leftRow = new QHBoxLayout(left);
    leftRow->setContentsMargins(0, 0, 0, 0);
    if (leading)
        leftRow->addWidget(leading);
    leftRow->addStretch(1);
    auto* right = new QWidget(m_heading);
    auto* rightRow = new QHBoxLayout(right);
    rightRow->setContentsMargins(0, 0, 0, 0);
    rightRow->addStretch(1);
    if (trailing)
        rightRow->addWidget(trailing);
    const auto widthOf = [](QWidget* w) { return w ? std::max(w->sizeHint().width(), w->minimumWidth()) : 0; };
    // With a leading action 40 wide and a trailing one 90 wide, both sides become 90. With
    // neither, both are 0.
    const int side = std::max(widthOf(leading), widthOf(trailing));
    left->setFixedWidth(side);
    right->setFixedWidth(side);
    auto* label = new AppText(text, 17, Qt::black, Qt::AlignCenter, QFont::Bold);
    label->setObjectName(QStringLiteral("headingText"));
    m_page->nameAfter(text, Screen::NameFrom::Heading);
    row->addWidget(left);
    row->addWidget(label, 1);
    row->addWidget(right);
    auto* band = new QWidget(m_page);
    auto* bandColumn = new QVBoxLayout(band);
    bandColumn->setContentsMargins(0, 0, 0, 0);
    bandColumn->setSpacing(0);
    bandColumn->addWidget(m_heading);
    auto* line = new QFrame(band);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #cccccc; border: none;"));
    bandColumn->addWidget(line);
    // Index 0 is the app bar, so the heading lands right under it, above widgets that
    // addAboveBody() placed earlier.
    m_column->insertWidget(1, band);
    // From here m_heading is the outer band, so hiding or deleting it takes the line below along.
    m_heading = band;
    return label;
}

void PageScaffold::setHeadingInset(int side) {
    if (!m_heading)
        return;
    // The margins belong to the inner "headingBand" widget, hence the search by name. The inset is
    // not remembered: a later setHeading() starts again at 12.
    if (auto* band = m_heading->findChild<QWidget*>(QStringLiteral("headingBand")); band && band->layout())
        band->layout()->setContentsMargins(side, 0, side, 0);
}

void PageScaffold::setHeadingVisible(bool visible) {
    if (m_heading)
        m_heading->setVisible(visible);
}

void PageScaffold::addAboveBody(QWidget* widget) {
    // Always directly before the stack, so several widgets stand in the order they were added.
    m_column->insertWidget(m_column->indexOf(m_stack), widget);
}

void PageScaffold::standWithoutLoad() {
    // A stack left alone would go on showing its loading page.
    m_stack->hide();
    Startup::readyWhenPainted(m_page);
}

FormFrame::FormFrame(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("formFrame"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("formScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QWidget;
    m_column = new QVBoxLayout(inner);
    m_column->setContentsMargins(16, 16, 16, 16);
    m_column->setSpacing(6);
    // This stretch stays the last item and keeps the fields at the top; the adding functions
    // insert at count() - 1, just before it.
    m_column->addStretch(1);
    scroll->setWidget(inner);
    outer->addWidget(scroll, 1);
    m_actionBar = new QWidget(this);
    m_actionBar->setObjectName(QStringLiteral("formActions"));
    m_actions = new QHBoxLayout(m_actionBar);
    m_actions->setContentsMargins(16, 8, 16, 12);
    m_actionBar->hide();
    outer->addWidget(m_actionBar);
}

void FormFrame::addField(QWidget* field, QWidget* before) {
    const int at = before ? m_column->indexOf(before) : -1;
    // With two fields and their error lines the column holds 5 items, so a new field goes in at 4,
    // before the stretch. A `before` that is not in the column gives -1 and ends up there too.
    m_column->insertWidget(at >= 0 ? at : m_column->count() - 1, field);
    auto* error = new QLabel(field->parentWidget());
    error->setObjectName(field->objectName().isEmpty() ? QStringLiteral("fieldError")
                                                       : field->objectName() + QStringLiteral("Error"));
    error->setStyleSheet(QStringLiteral("color: #c62828; font-size: 12px;"));
    error->setWordWrap(true);
    error->hide();
    field->setProperty(errorProperty, QVariant::fromValue(static_cast<QObject*>(error)));
    m_fields << field;
    m_column->insertWidget(m_column->indexOf(field) + 1, error);
}

// Does nothing for a field that was not added. The label is deleted while the property still leads
// to it, then the property is cleared so errorOf() returns null. The field leaves the layout but
// keeps its parent widget until the caller moves it.
void FormFrame::removeField(QWidget* field) {
    if (!m_fields.removeOne(field))
        return;
    delete errorOf(field);
    field->setProperty(errorProperty, QVariant());
    m_column->removeWidget(field);
}

void FormFrame::addWidget(QWidget* widget) {
    m_column->insertWidget(m_column->count() - 1, widget);
}

void FormFrame::addSpacing(int height) {
    m_column->insertSpacing(m_column->count() - 1, height);
}

QLabel* FormFrame::errorOf(QWidget* field) const {
    return field ? qobject_cast<QLabel*>(field->property(errorProperty).value<QObject*>()) : nullptr;
}

// An input that starts 120 pixels into its field gives an indent of 120. When the first stop is
// the field itself, or there is none, the indent is left as it was.
bool FormFrame::setError(QWidget* field, const QString& text) {
    QLabel* label = errorOf(field);
    if (!label)
        return false;
    label->setText(text);
    // Under the field's input, not under its label: the line starts where the field's first stop does (an indent:
    // the line's style sheet resets its margins).
    if (const QWidget* input = FocusOrder::stops(field).value(0); input && input != field && field->isAncestorOf(input))
        label->setIndent(input->mapTo(field, QPoint()).x());
    label->setVisible(!text.isEmpty());
    return true;
}

QString FormFrame::error(QWidget* field) const {
    const QLabel* label = errorOf(field);
    return label ? label->text() : QString();
}

void FormFrame::clearErrors() {
    // A field destroyed meanwhile is null here, and setError() then just returns false.
    for (const QPointer<QWidget>& field : std::as_const(m_fields))
        setError(field, QString());
}

void FormFrame::addAction(QWidget* action) {
    m_actions->addWidget(action);
    // The bar starts hidden, so a form without actions shows no empty strip.
    m_actionBar->show();
}

void FormFrame::setActionMargins(const QMargins& margins) {
    m_actions->setContentsMargins(margins);
    // Null means that all four margins are 0.
    if (margins.isNull())
        m_actions->setSpacing(0);
}

bool FormFrame::showFirstError() {
    // Goes through the column, not m_fields: a field inserted in front of another is last in
    // m_fields but higher on screen. Spacings have no widget, and headings and error labels carry
    // no error, so they are passed over.
    for (int i = 0; i < m_column->count(); ++i) {
        QWidget* field = m_column->itemAt(i)->widget();
        if (!field || error(field).isEmpty())
            continue;
        if (QWidget* stop = FocusOrder::stops(field).value(0))
            stop->setFocus(Qt::OtherFocusReason);
        // The message under the field first, then the field itself: both in sight where they fit.
        FocusOrder::bringIntoViewOnceLaidOut(errorOf(field));
        FocusOrder::bringIntoViewOnceLaidOut(field);
        return true;
    }
    return false;
}
