/*
 * Turns typed text into a search request; length is tested before trimming, so "a" with two blanks
 * passes and searches "a".
 */
#include "core/rules/search_rules.h"

namespace SearchRules {

std::optional<QString> searchFor(const QString& typed) {
    if (typed.isEmpty())
        return QString();
    if (typed.size() < 3)
        return std::nullopt;
    QString text = typed;
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text.trimmed();
}

} // namespace SearchRules
