#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <optional>

#include "core/records/get_buyer_template.h"

// The payment terms' rules, free of widgets: stage amounts and shares, templates from the reply, the advance,
// the totals and the checks before the preview.
namespace PaymentTermsRules {

using get_buyer_template::MasoryList;
using get_buyer_template::SalesType;
// A template's stages are shared with the stages shown, so an edit of a template's stage stays with the template.
using SharedStage = QSharedPointer<MasoryList>;

struct Template {
    QString name;
    QList<SharedStage> stages;
};

MasoryList blankStage();
// The stage of an advance received: `amount` and `remark` as typed, `share` its percentage.
MasoryList advanceStage(const QString& amount, const QString& share, const QString& remark);

// The booking's total as a number to share out: none when empty, unreadable or not above 0.
std::optional<double> total(const QString& totalValue);

// A template stage's amount: its share of the total in whole rupees (halves away from zero) with two decimals
// ("150000.00"); none without a share or a total to take it of.
std::optional<QString> templateAmount(const Text& percentage, const QString& totalValue);
// "Default Payment Template" with the reply's own stages first, then the reply's templates, each stage priced.
QList<Template> templates(const get_buyer_template::ResponseWebgetbuyertemplate& reply, const QString& totalValue);

// A percentage typed into a stage: its amount follows at two decimals. An emptied field empties both; a text or a
// total that does not read changes nothing (false).
bool percentageTyped(MasoryList& stage, const QString& typed, const QString& totalValue);
// An amount typed into a stage: its percentage follows at three decimals; the same rules.
bool amountTyped(MasoryList& stage, const QString& typed, const QString& totalValue);

struct Totals {
    double percent = 0;
    double amount = 0;
};
Totals totals(const QList<SharedStage>& stages);

// The advance's refusal ("" when it is taken), else the stages with the advance first in place of an earlier one.
struct Advance {
    QString problem;
    QList<SharedStage> stages;
};
Advance applyAdvance(const QList<SharedStage>& stages, const QString& amount, const QString& remark,
                     const QString& totalValue);

// What PREVIEW BOOKING finds: a refusal, or a difference to settle in the last stage, or the stages that go on.
struct PreviewCheck {
    QString problem;
    std::optional<double> difference; // total value less the stages' amounts, in whole hundredths
    QList<MasoryList> handedOver;
};
PreviewCheck checkPreview(const QList<SharedStage>& stages, const QString& totalValue);
// The difference alert's text.
QString differenceText(double difference);
// Adds `difference` to the last stage's amount and sets its share to match.
void settleDifference(const QList<SharedStage>& stages, double difference, const QString& totalValue);

// The titles whose name holds `search` in any letter case, in order; all of them for an empty search.
QList<SalesType> narrowTitles(const QList<SalesType>& all, const QString& search);
// Why a custom title cannot be added ("" when it can).
QString customTitleProblem(const QList<SalesType>& all, const QString& typed);
// Gives the stage the title.
void applyTitle(MasoryList& stage, const SalesType& title);

} // namespace PaymentTermsRules
