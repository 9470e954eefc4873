/*
 * Keeps a booking's payment stages in step with its total: a typed share yields an amount and a
 * typed amount yields a share. Templates are first priced against the total, edits and an advance
 * then change the stages, and checkPreview decides whether they may go on. If only a small
 * remainder stands in the way, settleDifference puts it into the last stage, after which the check
 * can be run again. Stages are held by shared pointers, so a change made through one list shows in
 * every list holding the same stage.
 */
#include "modules/bookingforms/payment_terms_rules.h"

#include <cmath>

#include "core/number_format.h"
#include "core/range.h"

namespace PaymentTermsRules {

namespace {

// A text of blanks counts as no number before the parser sees it.
std::optional<double> readNumber(const QString& typed) {
    return typed.trimmed().isEmpty() ? std::nullopt : parseNumber(typed);
}
} // namespace

MasoryList blankStage() {
    MasoryList s;
    s.date_show = QStringLiteral("0");
    s.advanceFlag = QStringLiteral("0");
    // Assigning an empty text leaves each field present but blank, which differs from a field that
    // was never set.
    for (Text* empty : {&s.payment_date, &s.masonry_id, &s.payment_id, &s.flat_id, &s.payment_name, &s.payment_amount,
                        &s.masonry_percentage, &s.payment_percentage, &s.select_type_id, &s.template_remark})
        *empty = QString();
    return s;
}

MasoryList advanceStage(const QString& amount, const QString& share, const QString& remark) {
    MasoryList s;
    s.date_show = QStringLiteral("0");
    s.payment_date = QString();
    s.payment_id = QString();
    s.flat_id = QString();
    s.masonry_id = QStringLiteral("1");
    // This flag is how applyAdvance recognises an earlier advance and replaces it; blankStage sets
    // "0" for ordinary stages.
    s.advanceFlag = QStringLiteral("1");
    s.payment_name = QStringLiteral("Advance");
    s.masonry_name = QStringLiteral("Advance");
    s.payment_amount = amount;
    s.masonry_percentage = share;
    s.payment_percentage = share;
    s.select_type_id = QStringLiteral("1");
    s.template_remark = remark;
    return s;
}

std::optional<double> total(const QString& totalValue) {
    const std::optional<double> t = readNumber(totalValue);
    // Written as a negated comparison so that a NaN is refused as well. Callers divide by this
    // result, so it has to stay above 0.
    if (!t || !(*t > 0))
        return std::nullopt;
    return t;
}

std::optional<QString> templateAmount(const Text& percentage, const QString& totalValue) {
    const std::optional<double> share = readNumber(textOf(percentage));
    const std::optional<double> t = readNumber(totalValue);
    if (!share || !t)
        return std::nullopt;
    // Whole rupees first, then the two decimals: 150000 is written 150000.00.
    const std::optional<double> whole = parseNumber(fixedDecimals(*t * *share / 100, 0));
    return fixedDecimals(whole.value_or(0), 2);
}

QList<Template> templates(const get_buyer_template::ResponseWebgetbuyertemplate& reply, const QString& totalValue) {
    auto priced = [&totalValue](const QList<MasoryList>& stages, bool emptyFirst) {
        QList<SharedStage> out;
        for (const MasoryList& stage : stages) {
            // Each stage is copied into its own shared object, so later edits leave the reply
            // untouched.
            auto shared = SharedStage::create(stage);
            // Clearing first means that a default stage that cannot be priced shows no amount. The
            // named templates pass false and keep the reply's amount in that case.
            if (emptyFirst)
                shared->payment_amount = QString();
            if (const std::optional<QString> amount = templateAmount(shared->masonry_percentage, totalValue))
                shared->payment_amount = *amount;
            out << shared;
        }
        return out;
    };
    QList<Template> out;
    out.append({QStringLiteral("Default Payment Template"), priced(reply.masory_list, true)});
    for (const get_buyer_template::DefaultMasonryList& t : reply.default_masonry_list)
        out.append({textOf(t.name), priced(t.details, false)});
    return out;
}

bool percentageTyped(MasoryList& stage, const QString& typed, const QString& totalValue) {
    if (typed.isEmpty()) {
        stage.payment_percentage = QString();
        stage.masonry_percentage = QString();
        stage.payment_amount = QString();
        return true;
    }
    // Both numbers are read before anything is written, so a refusal leaves the stage exactly as
    // it was.
    const std::optional<double> share = readNumber(typed);
    const std::optional<double> t = total(totalValue);
    if (!share || !t)
        return false;
    // The typed text is stored unchanged and only the amount is formatted. Unlike a template's
    // amount it keeps its decimals: 10 percent of 1234.5 gives 123.45.
    stage.payment_percentage = typed;
    stage.masonry_percentage = typed;
    stage.payment_amount = fixedDecimals(*t * *share / 100, 2);
    return true;
}

bool amountTyped(MasoryList& stage, const QString& typed, const QString& totalValue) {
    if (typed.isEmpty()) {
        stage.payment_percentage = QString();
        stage.masonry_percentage = QString();
        stage.payment_amount = QString();
        return true;
    }
    const std::optional<double> amount = readNumber(typed);
    const std::optional<double> t = total(totalValue);
    if (!amount || !t)
        return false;
    // 50000 of 150000 gives "33.333". Three such stages add up to 99.999, which is why
    // checkPreview cannot insist on exactly 100.
    const QString share = fixedDecimals(*amount / *t * 100, 3);
    stage.payment_percentage = share;
    stage.masonry_percentage = share;
    stage.payment_amount = typed;
    return true;
}

Totals totals(const QList<SharedStage>& stages) {
    Totals out;
    for (const SharedStage& s : stages) {
        // Blank or unreadable entries count as 0, so an unfinished stage does not spoil the sums.
        out.percent += readNumber(textOf(s->payment_percentage)).value_or(0);
        out.amount += readNumber(textOf(s->payment_amount)).value_or(0);
    }
    return out;
}

Advance applyAdvance(const QList<SharedStage>& stages, const QString& amount, const QString& remark,
                     const QString& totalValue) {
    Advance out;
    const std::optional<double> advance = readNumber(amount);
    if (amount.isEmpty() || !advance || !(*advance > 0)) {
        out.problem = QStringLiteral("Please enter advance payment received.");
        return out;
    }
    const std::optional<double> t = total(totalValue);
    // Nothing can be received in advance of a total that does not read.
    if (!t || toHundredths(*advance) > toHundredths(*t)) {
        out.problem = QStringLiteral("Advance payment should not be greater than total amount.");
        return out;
    }
    if (remark.isEmpty()) {
        out.problem = QStringLiteral("Please enter remark.");
        return out;
    }
    // 25000 of a total of 200000 gives a share of "12.500".
    out.stages << SharedStage::create(advanceStage(amount, fixedDecimals(*advance / *t * 100, 3), remark));
    // Dropping the earlier advance keeps a single one in the list. The other stages are passed on
    // as the same objects with their shares unchanged, so the percentages may exceed 100 until
    // they are edited.
    for (const SharedStage& s : stages)
        if (s->advanceFlag != QLatin1String("1"))
            out.stages << s;
    return out;
}

PreviewCheck checkPreview(const QList<SharedStage>& stages, const QString& totalValue) {
    PreviewCheck out;
    const Totals sum = totals(stages);
    // The window around 100 absorbs shares rounded to three decimals; the amounts are held to the
    // exact hundredth further down.
    if (!isBetween(sum.percent, 99.98, 101.0)) {
        out.problem = QStringLiteral("Please match total percentage to 100.");
        return out;
    }
    const std::optional<double> t = total(totalValue);
    if (!t) {
        out.problem = QStringLiteral("Please match total percentage to 100.");
        return out;
    }
    // Stages of 99999.99 against a total of 100000 leave 1 hundredth, reported as 0.01; the value
    // is negative when the stages exceed the total. Returning here puts off the title checks until
    // the amounts agree.
    const qint64 difference = toHundredths(*t) - toHundredths(sum.amount);
    if (difference != 0) {
        out.difference = double(difference) / 100;
        return out;
    }
    // A title and a share must come together. A stage with neither is let through here and left
    // out of the hand-over below.
    for (const SharedStage& s : stages) {
        const bool titled = !textOf(s->payment_name).isEmpty();
        const bool shared = !textOf(s->payment_percentage).isEmpty();
        if (titled && !shared) {
            out.problem = QStringLiteral("Please enter percentage");
            return out;
        }
        if (shared && !titled) {
            out.problem = QStringLiteral("Please enter title");
            return out;
        }
    }
    for (const SharedStage& s : stages) {
        const QString share = textOf(s->payment_percentage);
        // Copies the stage, so later edits to the shared one do not reach what was handed over.
        if (!share.isEmpty() && share != u"0")
            out.handedOver << *s;
    }
    return out;
}

QString differenceText(double difference) {
    return QStringLiteral("The difference amount of ₹ ") + fixedDecimals(difference, 2) +
           QStringLiteral(" will be \nadjusted in your final payment template");
}

void settleDifference(const QList<SharedStage>& stages, double difference, const QString& totalValue) {
    const std::optional<double> t = total(totalValue);
    // last() needs a non-empty list, and the total is the divisor for the new share.
    if (stages.isEmpty() || !t)
        return;
    MasoryList& last = *stages.last();
    // A last stage without an amount counts as 0; the sum is kept in hundredths.
    const double before = readNumber(textOf(last.payment_amount)).value_or(0);
    // Adding in hundredths makes the sum exact: 33333.33 plus 0.01 becomes 3333333 + 1, so
    // 33333.34.
    const double after = double(toHundredths(before) + toHundredths(difference)) / 100;
    last.payment_amount = shortestNumberText(after);
    last.payment_percentage = fixedDecimals(after / *t * 100, 3);
}

QList<SalesType> narrowTitles(const QList<SalesType>& all, const QString& search) {
    if (search.isEmpty())
        return all;
    QList<SalesType> out;
    for (const SalesType& t : all)
        if (textOf(t.name).contains(search, Qt::CaseInsensitive))
            out << t;
    return out;
}

QString customTitleProblem(const QList<SalesType>& all, const QString& typed) {
    if (typed.isEmpty())
        return QStringLiteral("Please enter payment title.");
    for (const SalesType& t : all)
        if (textOf(t.name).compare(typed, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Entered payment title has already exists. Please enter new payment title or "
                                  "select from a payment title list.");
    return {};
}

// Replaces only what identifies the stage, with the title's id going into both id fields. Amount,
// shares and advanceFlag stay, so a stage can be renamed after it has been priced.
void applyTitle(MasoryList& stage, const SalesType& title) {
    stage.payment_name = title.name;
    stage.masonry_id = title.id;
    stage.payment_id = title.id;
    stage.select_type_id = title.select_type;
    stage.date_show = title.date_show;
}

} // namespace PaymentTermsRules
