#pragma once

#include <QString>

#include "core/records/get_rccissuereport_data.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class QVBoxLayout;

// The open issues a project-home tile hands over; a resolve removes the issue from that very list.
class IssueReportedWorkProgress final : public Screen {
    Q_OBJECT
public:
    IssueReportedWorkProgress(const QString& projectName, const QString& towerName, SlabIssueList issues,
                              QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void redraw();
    void setIssueResolved(const QString& issueId);

    SlabIssueList m_issues;
    PageScaffold m_frame;
    QVBoxLayout* m_rows;
};
