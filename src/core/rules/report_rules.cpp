/*
 * Checks what the report screens collect and shapes it into the texts, JSON and upload parts that
 * are sent. For issues, applyReportingTo first fills a row's names and ids; everyRowAddressed then
 * tests the names, while reportIssueJson sends the ids. Row order has to stay the same between
 * reportIssueJson and issueFileParts, because a file is tied to its row only by the index in its
 * field name.
 */
#include "core/rules/report_rules.h"

#include <QJsonArray>

namespace ReportRules {

const QStringList& statusChoices() {
    // Built once and returned by reference. The order matters: addComments is the index of the
    // last entry, and statusMessage looks labels up by position.
    static const QStringList choices{QStringLiteral("Ok Work"), QStringLiteral("Ideal Work"),
                                     QStringLiteral("Perfect Work"), QStringLiteral("Add Comments")};
    return choices;
}

bool statusSubmitPasses(int pickedFiles, int choice, const QString& comment) {
    if (pickedFiles < 1 || choice < 0 || choice >= statusChoices().size())
        return false;
    return choice != addComments || !comment.isEmpty();
}

QString statusMessage(int choice, const QString& comment) {
    if (choice == addComments)
        return comment;
    return choice >= 0 && choice < statusChoices().size() ? statusChoices().at(choice) : QString();
}

QList<UploadFile> statusFileParts(const QStringList& files) {
    QList<UploadFile> parts;
    for (const QString& path : files)
        parts.append({isVideoName(path) ? QStringLiteral("slab_vedio[]") : QStringLiteral("slabimage[]"), path});
    return parts;
}

bool isVideoName(const QString& name) {
    return isVideoFile(name);
}

// The dot test comes first so that a file called just "pdf", with no extension, does not pass.
bool isPdfName(const QString& name) {
    return name.contains(u'.') && fileExtension(name) == u"pdf";
}

bool isPictureName(const QString& name) {
    if (!name.contains(u'.'))
        return false;
    const QString kind = fileExtension(name);
    return kind == u"jpg" || kind == u"jpeg" || kind == u"png";
}

bool namesVideo(const QString& name) {
    return name.contains(QLatin1String(".mp4"), Qt::CaseInsensitive);
}

QStringList valueTexts(const QJsonValue& list) {
    QStringList out;
    // Anything but an array becomes an empty array here, so the result is an empty list. Nulls,
    // objects and nested arrays are dropped, which means positions in the result can differ from
    // those in the source.
    const QJsonArray items = list.toArray();
    for (const QJsonValue& v : items) {
        if (v.isString())
            out << v.toString();
        else if (v.isDouble())
            out << QString::number(v.toDouble(), 'g', 17);
        else if (v.isBool())
            out << (v.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    }
    return out;
}

void applyReportingTo(AddIssue& row, const QList<ReportTo>& people) {
    // Clearing first makes a repeated call replace the earlier choice. Ticked people with ids 12
    // and 15 give "12,15".
    row.selectReportingToController.clear();
    row.selectReportingToStrings.clear();
    for (const ReportTo& p : people) {
        if (!p.isSelected)
            continue;
        if (!row.selectReportingToController.isEmpty())
            row.selectReportingToController += QStringLiteral(", ");
        row.selectReportingToController += p.report_to_name;
        if (!row.selectReportingToStrings.isEmpty())
            row.selectReportingToStrings += u',';
        row.selectReportingToStrings += p.report_to_id;
    }
}

// An empty list passes, since no row fails the test.
bool everyRowAddressed(const QList<AddIssue>& rows) {
    for (const AddIssue& row : rows)
        if (row.selectReportingToController.isEmpty())
            return false;
    return true;
}

QString reportIssueJson(const QList<AddIssue>& rows, const QString& issueIn) {
    QList<ReportIssue> out;
    for (const AddIssue& row : rows)
        out.append({issueIn, row.selectReportingToStrings, row.issueTextEditingController});
    return toJson(out);
}

QList<UploadFile> issueFileParts(const QList<AddIssue>& rows) {
    QList<UploadFile> parts;
    for (int i = 0; i < rows.size(); ++i) {
        const QString& path = rows[i].arrayFiles;
        if (path.isEmpty())
            continue;
        const QString field = isVideoName(path) ? QStringLiteral("issue_vedio") : QStringLiteral("issue_image");
        // The number is the row's index, not a count of files: with pictures in rows 0 and 2 only,
        // the fields are "issue_image0[]" and "issue_image2[]".
        parts.append({field + QString::number(i) + QStringLiteral("[]"), path});
    }
    return parts;
}

bool canResolve(const Text& issueResolve) {
    return issueResolve == QLatin1String("0");
}

// With chip "1", a flag of "1" goes back to "0", while "2" or an absent flag becomes "1".
QString toggledCheckFlag(const Text& flag, const QString& chip) {
    return flag == chip ? QStringLiteral("0") : chip;
}

QString checklistDoneText(const QString& saveStatus) {
    return QStringLiteral("Checklist ") + (saveStatus == u"0" ? QStringLiteral("Saved") : QStringLiteral("Submitted")) +
           QStringLiteral(" Successfully.");
}

} // namespace ReportRules
