#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "core/records/get_rccissuereport_dropdown.h"
#include "modules/rcc/issue_row.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/api.h"
#include "ui/navigation/screen.h"

class QPushButton;
class QVBoxLayout;

// The issues of one slab, slab drawing or masonry drawing: those reported, their resolution, and the entry
// rows of new ones (remarks, people to report to, one picture or video each). The slab and masonry variants
// differ only in their data.
class IssueReportScreen : public Screen {
    Q_OBJECT
public:
    struct Variant {
        QString title;       // the app bar
        QString heading;     // above the list, and "Issue In :" of every entry row
        QString issueIn;     // sent as issue_in of every row
        Fields listFields;   // after user_id
        Fields submitFields; // after user_id, before report_issue
        QString submitOperation;
        QString changeType; // of a resolve
        bool attachTakesCapitalMp4;
    };

protected:
    IssueReportScreen(const ProjectScope& scope, Variant variant, QWidget* parent);
    void initState() override;
    // Asks for the reported issues; the newest reply reaches listed() or listFailed().
    virtual void fetchRccStructureIssueReportRequest() = 0;
    void listed(const QList<IssueRowItem>& issues);
    void listFailed(const Api::Problem& problem);
    Fields listFields() const;
    Api::Latest m_latest;

private:
    void fetchRccStructureDropDownIssueReportRequest();
    void drawIssues();
    void drawEntries();
    QWidget* AddRccIssueReport(int index);
    void pick(int index, bool withCapitalMp4);
    void setReportingToModal(int index);
    void submit();
    void setSlabReport();

    ProjectScope m_scope;
    Variant m_variant;
    PageScaffold m_frame;
    QVBoxLayout* m_issueBlock;
    QVBoxLayout* m_entryBlock;
    QPushButton* m_submit;
    bool m_outcome = false;
    bool m_reportToLoaded = false;
    QList<ReportTo> m_reportTo;
    QList<AddIssue> m_entries{AddIssue{}};
    QList<IssueRowItem> m_issues;
};

class IssueRccReport final : public IssueReportScreen {
    Q_OBJECT
public:
    IssueRccReport(const ProjectScope& scope, const QString& slabCheckId, const QString& slabCheckType,
                   const QString& slabId, const QString& title, const QString& issueIn, QWidget* parent = nullptr);

private:
    void fetchRccStructureIssueReportRequest() override;
};

class IssueMasonryReport final : public IssueReportScreen {
    Q_OBJECT
public:
    // sixth, seventh and tenth are read by nothing.
    IssueMasonryReport(const ProjectScope& scope, const QString& title, const QString& issueIn, const Text& sixth,
                       const QString& seventh, const Text& checkId, const QString& masonryId, const QString& tenth,
                       QWidget* parent = nullptr);

private:
    void fetchRccStructureIssueReportRequest() override;
};
