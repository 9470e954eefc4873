#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "core/json_record.h"
#include "core/records/get_rccissuereport_data.h"
#include "modules/rcc/records/get_masonry_issue_report.h"

class Screen;
class QWidget;

// One reported issue as its row shows it, from a slab or a masonry reply.
struct IssueRowItem {
    QString id; // sent as slab_issue_id by a resolve
    QString reportBy;
    QString issueIn;
    QString reportTo;
    QString submitDate;
    Text resolve; // issue_resolve: "0" pending, "1" resolved
    QString resolvedDate;
    QString empname;
    QString reports;
    QList<QUrl> images; // the addresses of the issue's pictures
    QList<QUrl> videos; // and of its videos
    QString firstImageName;
    QString firstVideoName;
};

// Slab issues: files under their image_path; the reported-issues list shows reported_by as the reporter.
IssueRowItem issueRowOf(const SlabIssueReport& issue, bool reportedBy);
IssueRowItem issueRowOf(const MasonryIssueReport& issue);
// A file under a folder address the service sent (a path lies on the service host); none unless http or https.
QUrl issueFileUrl(const Text& imagePath, const QString& name);

// The media column of an issue row and of an entry form, and the gap before their labels.
inline constexpr int kIssueMediaWidth = 140;
inline constexpr int kIssueTextGap = 100;

enum class IssueRowKind {
    IssueScreen,  // the slab and masonry issue screens
    ReportedList, // the project home's reported issues: no "Resolved By", videos among the pictures
};

// The row of one issue: its media column, its lines and its status buttons. `onResolve` is offered only
// while the issue is pending.
QWidget* issueRow(Screen* screen, const IssueRowItem& issue, IssueRowKind kind, std::function<void()> onResolve);

// Asks "Are you sure you want to update issue status as Resolved?"; "Yes" resolves the issue on the service
// (the question stays up while it runs) and, once done, closes the question and runs `onDone`.
void confirmResolve(Screen* from, const QString& issueId, const QString& changeType, std::function<void()> onDone);
