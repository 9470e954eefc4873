#pragma once

#include <QString>
#include <optional>

namespace SearchRules {

// What a change of a list's search text asks for once typing has paused: the text to search ("" reloads all),
// or nothing for one or two characters. Double blanks become one and the ends are trimmed.
std::optional<QString> searchFor(const QString& typed);

} // namespace SearchRules
