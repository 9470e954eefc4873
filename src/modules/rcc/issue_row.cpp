/*
 * Turns slab and masonry issue records into one common row item and builds the widget that shows
 * it. The two issueRowOf() overloads resolve file names to addresses, issueRow() picks the media,
 * buttons and text lines by the kind of screen and the resolve state, and confirmResolve() asks
 * the user and sends the change. Rows do not resolve anything themselves: a click runs the
 * caller's handler, which is expected to lead to confirmResolve(), and the caller refreshes its
 * own list afterwards.
 */
#include "modules/rcc/issue_row.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/rules/report_rules.h"
#include "core/service_config.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/buttons.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/file_tiles.h"
#include "ui/parts/status_marks.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/widgets/row_controls.h"

namespace {

// `style` has to be a complete QPushButton rule with its braces, because the focus rule is
// appended to it as text. The sides add up as well: 0 + 10, 1 + 9 and, with focus, 2 + 8 px all
// make 10.
QPushButton* statusButton(const QString& name, const QString& label, const QString& style) {
    auto* b = new QPushButton(literalButtonText(label));
    b->setObjectName(name);
    b->setAccessibleName(label);
    b->setFont(Theme::font(13));
    b->setAutoDefault(true);
    b->setCursor(Qt::PointingHandCursor);
    // Every look has 6 px of border and padding: the focus ring takes its width from the padding, so the label
    // is not cut while the button has the focus.
    b->setStyleSheet(style + QStringLiteral(" QPushButton:focus { border: 2px solid black; padding: 4px 8px; }"));
    return b;
}
} // namespace

// Joins folder and file name into a web address, or gives an empty QUrl when the result is not
// http or https. The name is percent-encoded, so "a b#1.jpg" becomes "a%20b%231.jpg"; a bare #
// would start a fragment and cut the name short. A folder "/files" is resolved against the
// service's base address, while "files" stays relative, has no scheme and yields the empty
// address.
QUrl issueFileUrl(const Text& imagePath, const QString& name) {
    QUrl url(textOf(imagePath) + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(name)));
    // A folder given as a path lies on the service host.
    if (url.isRelative() && textOf(imagePath).startsWith(u'/'))
        url = QUrl(ServiceConfig::baseUrl()).resolved(url);
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" ? url : QUrl();
}

// The values are given by position, so their order has to match the fields of IssueRowItem. The
// media fields start empty and are filled below. `reportedBy` chooses between two fields of the
// record that can both name the reporter.
IssueRowItem issueRowOf(const SlabIssueReport& issue, bool reportedBy) {
    IssueRowItem row{textOf(issue.mst_slab_issuer_report_id),
                     textOf(reportedBy ? issue.reported_by : issue.report_by),
                     textOf(issue.issus_in_name),
                     textOf(issue.report_to_name),
                     textOf(issue.submitdate),
                     issue.issue_resolve,
                     textOf(issue.resolved_date),
                     textOf(issue.empname),
                     textOf(issue.reports),
                     {},
                     {},
                     {},
                     {}};
    // A name whose address is rejected still adds an empty entry, so addresses and names keep the
    // same positions.
    for (const QString& name : issue.image)
        row.images << issueFileUrl(issue.image_path, name);
    for (const QString& name : issue.slab_vedio)
        row.videos << issueFileUrl(issue.image_path, name);
    if (!issue.image.isEmpty())
        row.firstImageName = issue.image.first();
    if (!issue.slab_vedio.isEmpty())
        row.firstVideoName = issue.slab_vedio.first();
    return row;
}

// Masonry records carry no folder of their own here, so pictures and videos both get the fixed
// one. The videos come as a value that has to be split into texts first; the result is kept
// because the loop and the first name both need it.
IssueRowItem issueRowOf(const MasonryIssueReport& issue) {
    const QString folder = QStringLiteral("images/masonryissue");
    IssueRowItem row{textOf(issue.mst_masonry_issue_report_id),
                     textOf(issue.report_by),
                     textOf(issue.issus_in_name),
                     textOf(issue.report_to_name),
                     textOf(issue.submitdate),
                     issue.issue_resolve,
                     textOf(issue.resolved_date),
                     textOf(issue.empname),
                     textOf(issue.reports),
                     {},
                     {},
                     {},
                     {}};
    for (const QString& name : issue.image)
        row.images << ServiceConfig::mediaUrl(folder, name);
    const QStringList videos = ReportRules::valueTexts(issue.report_vedio);
    for (const QString& name : videos)
        row.videos << ServiceConfig::mediaUrl(folder, name);
    if (!issue.image.isEmpty())
        row.firstImageName = issue.image.first();
    if (!videos.isEmpty())
        row.firstVideoName = videos.first();
    return row;
}

// Builds one issue row without a parent, so the caller's layout has to take it over. The tile
// handlers keep the plain `screen` pointer, which means the row must not outlive its screen.
QWidget* issueRow(Screen* screen, const IssueRowItem& issue, IssueRowKind kind, std::function<void()> onResolve) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("issueRow"));
    auto* outer = new QVBoxLayout(row);
    outer->setContentsMargins(5, 10, 5, 0);
    auto* line = new QHBoxLayout;
    outer->addLayout(line);

    // The media column is as wide as its widest picture whatever it holds, so every row's labels stand in one
    // column, with the entry forms' labels.
    auto* mediaColumn = new QWidget;
    mediaColumn->setObjectName(QStringLiteral("issueMedia"));
    mediaColumn->setFixedWidth(kIssueMediaWidth);
    auto* media = new QVBoxLayout(mediaColumn);
    media->setContentsMargins(0, 0, 0, 0);
    media->setSpacing(10);
    const bool hasImage = !issue.images.isEmpty() && !issue.images.first().isEmpty();
    // In the ReportedList kind a video can stand among the pictures. It is recognised by the first
    // name and gets a play tile, since it cannot be drawn as a picture.
    const bool videoAmongPictures = kind == IssueRowKind::ReportedList && ReportRules::namesVideo(issue.firstImageName);
    if (!issue.images.isEmpty() && videoAmongPictures) {
        const QUrl url = issue.images.first();
        media->addWidget(FileTiles::tile(QStringLiteral("issueVideo"), QStringLiteral("Play video"), 140,
                                         FileTiles::videoMark(130, 80),
                                         [screen, url] { FileTiles::launch(screen, url); }));
    } else if (!issue.images.isEmpty()) {
        const QUrl url = issue.images.first();
        const QString name = issue.firstImageName;
        media->addWidget(FileTiles::tile(
            QStringLiteral("issuePicture"), name, 140, FileTiles::networkPicture(screen->services().network, url, 134),
            [screen, name, url] { screen->navigator()->push(new ImagePreviewViewer(name, url.toString())); }));
    } else if (kind == IssueRowKind::IssueScreen && !issue.videos.isEmpty()) {
        const QUrl url = issue.videos.first();
        media->addWidget(FileTiles::tile(QStringLiteral("issueVideo"), QStringLiteral("Play video"), 100,
                                         FileTiles::videoMark(94, 40),
                                         [screen, url] { FileTiles::launch(screen, url); }));
    } else {
        QWidget* none = FileTiles::assetPicture(QStringLiteral(":/images/projectmanagement/noimage.png"), 100);
        none->setObjectName(QStringLiteral("noImage"));
        media->addWidget(none);
    }
    (void)hasImage;
    // The state is read by two separate comparisons, here and at the resolved lines below. "0"
    // gives the pending button and no resolved lines, "1" the reverse, and any other value gives
    // both.
    if (issue.resolve != QLatin1String("1")) {
        QPushButton* pending =
            statusButton(QStringLiteral("issuePending"), QStringLiteral("Issue Pending"),
                         QStringLiteral("QPushButton { background: #f44336; color: white; border: none; "
                                        "border-radius: 4px; padding: 6px 10px; }"));
        media->addWidget(pending);
    }
    const bool pendingIssue = ReportRules::canResolve(issue.resolve);
    // The same button serves as action and as mark: outlined while the issue can be resolved,
    // filled green afterwards. Without a handler it is drawn but does nothing.
    QPushButton* resolved = statusButton(
        QStringLiteral("issueResolved"), QStringLiteral("Issue Resolved"),
        pendingIssue ? QStringLiteral("QPushButton { background: transparent; color: black; border: 1px solid #9e9e9e; "
                                      "border-radius: 4px; padding: 5px 9px; }")
                     // A green that the white text reads on (5.1:1).
                     : QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                                      "border-radius: 4px; padding: 6px 10px; }")
                           .arg(StatusMarks::greenText.name()));
    // A resolved issue is not resolved again.
    if (pendingIssue && onResolve)
        QObject::connect(resolved, &QPushButton::clicked, resolved,
                         [onResolve = std::move(onResolve)] { onResolve(); });
    media->addWidget(resolved);
    media->addStretch(1);
    line->addWidget(mediaColumn);
    line->addSpacing(kIssueTextGap);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(10);
    lines->addWidget(FileTiles::labelLine(QStringLiteral("Reported By : "), issue.reportBy));
    lines->addWidget(FileTiles::labelLine(QStringLiteral("Issue In : "), issue.issueIn));
    lines->addWidget(FileTiles::labelLine(QStringLiteral("Reported To : "), issue.reportTo));
    lines->addWidget(FileTiles::labelLine(QStringLiteral("Reported On : "), issue.submitDate));
    if (issue.resolve != QLatin1String("0")) {
        lines->addWidget(FileTiles::labelLine(QStringLiteral("Resolved On : "), issue.resolvedDate));
        if (kind == IssueRowKind::IssueScreen)
            lines->addWidget(FileTiles::labelLine(QStringLiteral("Resolved By : "), issue.empname));
    }
    lines->addWidget(FileTiles::labelLine(QStringLiteral("Remarks : "), issue.reports));
    lines->addStretch(1);
    line->addLayout(lines, 1);
    outer->addSpacing(8);
    outer->addWidget(StatusMarks::divider(QColor(0, 0, 0, 115)));
    // Reporter, date and id are joined into one text such as "A 01-02, no. 12", which tells the
    // equally labelled buttons of different rows apart. It comes last, when the row's controls are
    // in place.
    nameControlsAfterRow(row, issue.reportBy + u' ' + issue.submitDate + QStringLiteral(", no. ") + issue.id);
    return row;
}

// Asks before an issue is marked resolved and sends the request only after "Yes". Slab and masonry
// issues use the same operation; change_type tells them apart, "0" from the slab screens and "1"
// from the masonry one.
void confirmResolve(Screen* from, const QString& issueId, const QString& changeType, std::function<void()> onDone) {
    auto* dialog = new PlainDialog(QStringLiteral("Are you sure you want to update issue status as Resolved?"));
    dialog->setObjectName(QStringLiteral("resolveDialog"));
    dialog->addButton(QStringLiteral("No"), [dialog] { dialog->closeDialog(); });
    QPushButton* yes = dialog->addButton(QStringLiteral("Yes"), {});
    // The reply can arrive after the dialog has gone, so it is held by a QPointer. "Yes" is
    // connected by hand because the handler needs the button itself for the call's options.
    const QPointer<PlainDialog> guard(dialog);
    QObject::connect(yes, &QPushButton::clicked, dialog, [guard, yes, issueId, changeType, onDone] {
        Api::ActOptions options;
        options.button = yes;
        options.call.codeOptional = true;
        Api::act<Api::NoPayload>(
            guard, QStringLiteral("slab-issue-slove"),
            {{QStringLiteral("user_id"), guard->userId()},
             {QStringLiteral("slab_issue_id"), issueId},
             {QStringLiteral("change_type"), changeType}},
            [guard, onDone](Api::NoPayload&&) {
                // The dialog closes only on success. `onDone` runs even if the dialog no longer
                // exists, so it has to check for itself that its own screen is still there.
                if (guard)
                    guard->closeDialog();
                if (onDone)
                    onDone();
            },
            options);
    });
    from->navigator()->pushDialog(dialog);
}
