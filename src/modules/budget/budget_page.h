#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

#include "core/project_scope.h"
#include "modules/budget/budget_rules.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/api.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/screen.h"
#include "ui/parts/table_look.h"

class AppText;
class CardListView;
class QStringListModel;
class QVBoxLayout;
class TapCard;

// One cell of a bottom bar: a label above an amount.
struct TotalCell {
    QString label;
    QString value;
    bool red = false;
};

// A page of the budget module: the project title, a heading band, and a body that stands from the start (the
// budget pages show their frame before any reply). Each fetch runs under the blocking loading dialog, which
// closes on every outcome. A failure before the first success shows the failed state with "Try again" in place
// of the body; a later one keeps what is shown and says so. The `ready` line is written once the first
// successful reply has been drawn.
class BudgetPage : public Screen {
    Q_OBJECT
public:
    explicit BudgetPage(const ProjectScope& scope, QWidget* parent = nullptr);

protected:
    // Loads `operation` under the loading dialog; `onOk` runs on success only. A newer load supersedes one
    // under way (its dialog closes and its reply is dropped).
    template <class R> void load(const QString& operation, const Fields& fields, std::function<void(R&&)> onOk);
    // Call after drawing a successful reply.
    void drawn();

    // The body of the page, under the heading.
    QVBoxLayout* body() const { return m_body; }
    PageScaffold& frame() { return m_frame; }
    const ProjectScope& scope() const { return m_scope; }

    // Builds the standard table: column heads, an optional fixed row, the scrolling rows and the bottom bar.
    void buildTable(QWidget* heads, QWidget* fixedRow = nullptr, const QColor& fixedRule = Qt::black);
    // The rows: `count` rows, each drawn by `make` when it comes near the visible band; `texts` name them.
    void setRows(const QStringList& texts, std::function<QWidget*(int row)> make);
    // The bottom bar of equal cells (50 high with a rule above).
    void setTotals(const QList<TotalCell>& cells);
    // The bottom bar as one centred white line on black, 40 high.
    void setTotalsLine(const QString& text, bool demiBold);

    ProjectScope m_scope;
    PageScaffold m_frame;
    // Writes "Exception occurred: " and the cause of an unreadable or failed reply to the budget category.
    bool m_tracesExceptions = false;

private:
    void closeDialog();
    void loadFailed(const Api::Problem& problem);
    void retry();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* m_bodyWidget;
    QVBoxLayout* m_body;
    CardListView* m_list = nullptr;
    QStringListModel* m_rowTexts = nullptr;
    std::function<QWidget*(int)> m_make;
    QWidget* m_totals = nullptr;
    Api::Latest m_latest;
    QPointer<LoadingDialog> m_dialog;
    std::function<void()> m_again; // the newest load, asked again by "Try again"
    bool m_awaitingPaint = false;
};

template <class R>
void BudgetPage::load(const QString& operation, const Fields& fields, std::function<void(R&&)> onOk) {
    closeDialog();
    m_again = [this, operation, fields, onOk] { load<R>(operation, fields, onOk); };
    m_dialog = CustomLoading::open(this);
    // Should the page go first, its dialog goes with it.
    if (LoadingDialog* dialog = m_dialog)
        connect(this, &QObject::destroyed, dialog, [dialog] { CustomLoading::close(dialog); });
    Api::fetch<R>(
        operation, fields, this, m_latest,
        [this, onOk = std::move(onOk)](R&& r) {
            closeDialog();
            onOk(std::move(r));
        },
        [this](const Api::Problem& p) {
            closeDialog();
            if (m_tracesExceptions && (p.kind == Api::Problem::Unreadable || p.kind == Api::Problem::Connection))
                qCDebug(lcBudget).noquote() << "Exception occurred: " + p.detail;
            loadFailed(p);
        });
}
