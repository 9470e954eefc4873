/*
 * Turns the text values of slab and masonry records into what the cards show: marks, captions, id
 * lists and file addresses. The functions keep no state and can be called in any order. Numbers
 * arrive as text, so most rules compare strings, and a missing value falls to whichever side the
 * comparison puts it.
 */
#include "modules/rcc/rcc_structure_rules.h"

#include <QStringList>

#include "core/number_format.h"
#include "core/service_config.h"

namespace RccRules {

// With status "2", an empty title gives done and any other title gives open. A missing status
// behaves the same way, as it equals neither "0" nor "1".
bool completionDone(const QString& completTitile, const Text& completStatus) {
    if (completTitile.isEmpty())
        return completStatus != QLatin1String("0");
    return completStatus == QLatin1String("1");
}

QString issueLine(const QString& issueReport) {
    const QString count = numberTextOf(issueReport);
    if (count.isEmpty() || count == u"0")
        return {};
    return count + QStringLiteral(" issues Reported");
}

bool showsIssuesButton(const QString& rememberedIssueCount) {
    bool ok = false;
    // Text that is not a whole number, such as "" or "2.5", fails to convert and hides the button.
    const qlonglong count = rememberedIssueCount.toLongLong(&ok);
    return ok && count >= 1;
}

QString issuesButtonText(const QString& issueSlabReport) {
    if (issueSlabReport == u"0")
        return QStringLiteral("Issues Reported");
    return numberTextOf(issueSlabReport) + QStringLiteral(" Issue Reported");
}

QString averageSpeedText(const QString& averagedata) {
    const QString days = numberTextOf(averagedata);
    // Trimming is for the test only; the text shown keeps the value as numberTextOf() gave it.
    if (days.trimmed().isEmpty())
        return {};
    return QStringLiteral("Average Slab Speed : ") + days + QStringLiteral(" days");
}

QString selectedDrawingIds(const QList<get_rccstructure::Drawing>& drawings) {
    QStringList ids;
    for (const get_rccstructure::Drawing& d : drawings)
        if (d.isSelected)
            ids << d.drawing_id;
    return ids.join(u',');
}

DrawingMark drawingMark(const Text& submitReport, const Text& verify) {
    // Tested first, so a drawing both reported and verified shows as reported. Missing values fall
    // through to Open.
    if (submitReport == QLatin1String("1"))
        return DrawingMark::Reported;
    if (verify == QLatin1String("1"))
        return DrawingMark::Verified;
    return DrawingMark::Open;
}

bool isPdfFile(const Text& fileName) {
    if (!fileName)
        return false;
    // The last dot counts: "plan.v2.PDF" is a PDF, while "pdf" without a dot is not.
    const qsizetype dot = fileName->lastIndexOf(u'.');
    return dot >= 0 && fileName->mid(dot + 1).compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

QUrl drawingFileUrl(const QString& kind, const Text& fileName) {
    // Both conditions are needed: an RCC PDF and a masonry image each go to the drawing folder.
    const bool masonryPdf = kind == QLatin1String(kindMasonry) && isPdfFile(fileName);
    return ServiceConfig::mediaUrl(masonryPdf ? QStringLiteral("images/masonry") : QStringLiteral("images/drawing"),
                                   fileName.value_or(QString()));
}

QList<HeadCheckRow> headCheckRows(const QList<MasonryCheck>& checks) {
    // The first label is an empty filler, because row 0 takes its title from the record.
    const QString labels[] = {QString(), QStringLiteral("Internal Plaster"), QStringLiteral("External Plaster")};
    QList<HeadCheckRow> rows;
    // Stops at the shorter of three and the list, so two checks give two rows.
    for (int i = 0; i < 3 && i < checks.size(); ++i) {
        const MasonryCheck& check = checks.at(i);
        rows.append(
            {i == 0 ? check.head_title.value_or(QString()) : labels[i], check.head_check != QLatin1String("0")});
    }
    return rows;
}

} // namespace RccRules
