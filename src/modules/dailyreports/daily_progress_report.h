#pragma once

#include <QPointer>
#include <QString>

#include "core/project_scope.h"
#include "modules/dailyreports/records/get_project_dpr_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class AppText;
class DateRangeFilter;
class FlowView;
class LoadingDialog;

// The daily progress reports of one slab: cards page by page with a date filter and the totals of the latest
// page; a generated report opens its PDF, a saved one opens the form again.
class DailyProgressReport final : public Screen {
    Q_OBJECT
public:
    DailyProgressReport(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                        QWidget* parent = nullptr);

protected:
    void initState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Fetches from the first page; `waits` for a pull-to-refresh, which waits a moment first.
    void fetchGetAllDPRlist(bool waits = false);
    QWidget* dailyProgressDprCard(int index, QWidget* parent);
    void viewDocumentsModal(const QList<QString>& names);
    void openForm(const QString& reportId);
    void _onRefresh();
    void onPage(bool replaced);
    void onFailed(const Api::Problem& problem, bool firstPage);

    struct Totals {
        QString activeContractor, skilledLabour, unskilledLabour;
        bool withReports = true;
    };

    ProjectScope m_scope;
    QString m_slabNo;
    QString m_slabId;
    PageScaffold m_frame;
    DateRangeFilter* m_filter;
    PagedList<ProjctDprList>* m_list;
    FlowView* m_cards;
    QList<AppText*> m_totalValues;
    Totals m_arrived; // of the reply being taken in
    QPointer<LoadingDialog> m_filterDialog;
};
