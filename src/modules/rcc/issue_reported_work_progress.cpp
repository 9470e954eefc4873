/*
 * Shows a list of slab issues that the caller already holds, so nothing is loaded when the screen
 * opens. The rows are drawn from the shared list; resolving one asks for confirmation, removes the
 * issue from that list after success and draws the rows again.
 */
#include "modules/rcc/issue_reported_work_progress.h"

#include <QPointer>
#include <QVBoxLayout>

#include "modules/rcc/issue_row.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/parts/file_tiles.h"
#include "ui/parts/status_marks.h"

IssueReportedWorkProgress::IssueReportedWorkProgress(const QString& projectName, const QString& towerName,
                                                     SlabIssueList issues, QWidget* parent)
    : Screen(parent)
    , m_issues(issues ? std::move(issues) : std::make_shared<QList<SlabIssueReport>>())
    , m_frame(this, AppBar::projectTitle(projectName, towerName)) {
    setObjectName(QStringLiteral("issueReportedWorkProgress"));
    auto* form = new FormFrame;
    form->column()->setContentsMargins(5, 0, 5, 8);
    form->addSpacing(10);
    form->addWidget(new AppText(QStringLiteral("ISSUE REPORTED"), 16, Qt::black, Qt::AlignHCenter));
    form->addSpacing(10);
    form->addWidget(StatusMarks::divider(Qt::black));
    auto* rows = new QWidget;
    m_rows = new QVBoxLayout(rows);
    m_rows->setContentsMargins(0, 0, 0, 0);
    form->addWidget(rows);
    m_frame.stack()->setContent(form);
}

void IssueReportedWorkProgress::initState() {
    redraw();
    m_frame.stack()->showContent();
}

void IssueReportedWorkProgress::redraw() {
    // A resolved issue leaves the list: the focus goes to the row after its place.
    redrawKeepingFocus(m_rows->parentWidget(), [this] {
        clearLayout(m_rows);
        for (const SlabIssueReport& issue : std::as_const(*m_issues)) {
            // The id is copied for the handler, since the record it comes from may be removed from
            // the list later.
            const QString id = issue.mst_slab_issuer_report_id.value_or(QString());
            m_rows->addWidget(issueRow(this, issueRowOf(issue, true), IssueRowKind::ReportedList,
                                       [this, id] { setIssueResolved(id); }));
        }
    });
}

void IssueReportedWorkProgress::setIssueResolved(const QString& issueId) {
    confirmResolve(this, issueId, QStringLiteral("0"), [self = QPointer(this), issueId] {
        if (!self)
            return;
        // The record is looked up by id when the reply comes, because its position may have
        // changed by then. With ids 7, 9 and 12, resolving 9 leaves 7 and 12. The list is shared,
        // so whoever else holds it sees the removal too.
        QList<SlabIssueReport>& list = *self->m_issues;
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list[i].mst_slab_issuer_report_id.value_or(QString()) == issueId) {
                list.removeAt(i);
                // The search ends with the removal, so at most one record goes and the shifted
                // positions are not walked further.
                break;
            }
        }
        self->redraw();
    });
}
