#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QStackedWidget>
#include <QString>

#include "ui/navigation/api.h"

class AppBar;
class PagedListBase;
class AppText;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class Screen;

// The body of a page in one of four states: loading (the running animation), empty (a text), failed (a text
// and "Try again"), or its content. The first time content or the empty text is shown, the page's `ready`
// milestone is written after it has been painted.
//
// Every load of a page ends in loadFailed() when it fails, whatever the kind: until a first success (and while
// nothing is shown) the failed state with "Try again"; after one, what is shown stays and the message alert says
// so once. A failed load is never shown as zeros, an empty list or "No Record Found".
class StateStack final : public QStackedWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StateStack)
public:
    enum class State { Loading, Empty, Failed, Content };

    explicit StateStack(QWidget* parent = nullptr);

    // The widget shown in the content state (owned by the stack).
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

    void showLoading();
    void showEmpty(const QString& text = QStringLiteral("No Record Found"));
    void showFailed(const Api::Problem& problem = {.kind = Api::Problem::Unreadable});
    // A failure in the screen's own words, with no reason under it.
    void showFailed(const QString& text);
    // A document of the page that could not be had: "Try again" only where another try can bring it.
    void showDocumentFailed(bool retryable);
    void showContent();
    State state() const { return m_state; }
    // The colour of the empty and failed texts, for a screen whose background is not white.
    void setInk(const QColor& ink);

    // The one rule of a failed load (see above).
    void loadFailed(const Api::Problem& problem);
    // Its second half: says once, in the message alert, that a load failed, and changes nothing shown.
    void tellFailed(const Api::Problem& problem);
    // The same as a callback for Api::fetch.
    Api::OnProblem failure();
    // Whether a load has succeeded: content or the empty text was shown, or markLoaded() was called.
    bool hasLoaded() const { return m_loaded; }
    // For a page that draws a successful reply outside the stack.
    void markLoaded() { m_loaded = true; }
    // A new question (another filter or search): what is shown no longer answers it, so a failure of its load
    // shows the failed state.
    void forgetLoaded() { m_loaded = false; }
    // Sends every failed page of `list` (the first of a refresh and later ones) through loadFailed.
    void follow(PagedListBase* list);
    // A body that needs several loads before it can show: expect() when they start, arrived() as each succeeds,
    // true once the last has and none failed in between (then the screen draws and shows its content).
    void expect(int loads);
    bool arrived();

signals:
    // "Try again" was pressed; the stack shows loading already.
    void retryRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPage(State state, QWidget* page);
    QWidget* emptyPage();
    QWidget* failedPage();

    State m_state = State::Loading;
    QWidget* m_loading;
    QWidget* m_empty = nullptr;
    AppText* m_emptyText = nullptr;
    QColor m_ink = Qt::black;
    QWidget* m_failed = nullptr;
    AppText* m_failedText = nullptr;
    QWidget* m_content = nullptr;
    AppText* m_failedReason = nullptr;
    QWidget* m_retry = nullptr;
    QList<QPointer<QWidget>> m_watched;
    bool m_announced = false;
    bool m_loaded = false;
    bool m_telling = false; // the message alert of a failed refresh is up
    int m_awaited = 0;
    bool m_awaitFailed = false;
};

// The frame of a page: the app bar (back | title | actions), an optional heading band with a trailing action,
// and the state stack that holds the page's body.
class PageScaffold final {
public:
    struct Options {
        bool centred = true;
        bool back = true;
    };
    PageScaffold(Screen* page, const QString& title, Options options);
    PageScaffold(Screen* page, const QString& title)
        : PageScaffold(page, title, Options{}) {}

    AppBar* bar() const { return m_bar; }
    StateStack* stack() const { return m_stack; }
    // The band under the bar: a bold title, centred, with `trailing` at its right end and `leading` at its left
    // (either may be null). Hiding either leaves the title where it is.
    AppText* setHeading(const QString& text, QWidget* trailing = nullptr, QWidget* leading = nullptr);
    void setHeadingVisible(bool visible);
    // The heading's text and actions stand `side` in from both edges (12 unless set).
    void setHeadingInset(int side);
    // A widget placed between the bar (or heading) and the stack, e.g. a search field or a filter row.
    void addAboveBody(QWidget* widget);
    // A page drawn from what it was handed, that asks the service nothing: the widgets added above the body stand
    // in place of the state stack, and the page is ready once first painted.
    void standWithoutLoad();

private:
    Screen* m_page;
    QVBoxLayout* m_column;
    AppBar* m_bar;
    StateStack* m_stack;
    QWidget* m_heading = nullptr;
};

// A form: a scrolling column of fields, each with its inline error under it, and a bottom bar of actions.
class FormFrame final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormFrame)
public:
    explicit FormFrame(QWidget* parent = nullptr);

    // Adds a field with an (empty, hidden) error line under it; in front of `before` (a widget or field already
    // added) when given.
    void addField(QWidget* field, QWidget* before = nullptr);
    // Takes a field and its error line out of the form; the field goes to the caller, the error line is deleted.
    void removeField(QWidget* field);
    // Adds anything that has no error of its own (a heading, a row of buttons).
    void addWidget(QWidget* widget);
    void addSpacing(int height);
    // Shows `text` under the field's input, past its label ("" hides it); false when the field was not added.
    bool setError(QWidget* field, const QString& text);
    QString error(QWidget* field) const;
    // The line under `field` that shows its error (to place it), or null when the field was not added.
    QLabel* errorOf(QWidget* field) const;
    // Scrolls the first field that shows an error into sight with its message and gives it the focus, so a refused
    // submit shows why even below the fold. False when none shows one.
    bool showFirstError();
    void clearErrors();
    // A button in the bottom bar, after the ones added before.
    void addAction(QWidget* action);
    // The room around the bottom bar's buttons (16 at the sides, 8 above, 12 below unless set); none makes them
    // one bar across the form's width. No room between them either then.
    void setActionMargins(const QMargins& margins);
    QVBoxLayout* column() const { return m_column; }

private:
    QList<QPointer<QWidget>> m_fields;
    QVBoxLayout* m_column;
    QHBoxLayout* m_actions;
    QWidget* m_actionBar;
};
