#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace TextFilter {

// True for the characters no single-line field keeps: C0 and C1 controls, DEL, the bidirectional embeddings,
// overrides and isolates (U+202A to U+202E, U+2066 to U+2069), and the invisible marks (U+061C, U+200B, U+200E,
// U+200F, U+2060 to U+2064, U+FEFF). The joiners U+200C and U+200D stay: Indic and Arabic words need them.
bool isDropped(char32_t c);

// `text` without those characters; tabs and line breaks become blanks, so pasted lines keep their words apart.
QString singleLine(const QString& text);

// `text` as it may be shown, and as a screen reader names it: without control characters (escape sequences
// whole), the bidirectional embeddings, overrides, isolates and invisible marks, so that a text from the service can
// neither reverse what follows it nor show boxes. Line breaks stay where `multiLine`, else they become blanks, as tabs
// always do.
QString shown(const QString& text, bool multiLine = true);

// A service text as a screen reader names a control by it: shown() on one line; when nothing is left of it but
// blanks (a name of only direction or invisible marks), `fallback`, which says what the control is.
QString named(const QString& text, const QString& fallback);

// `text` cut to at most `maxChars` characters, with "…" in place of the rest (never inside a surrogate pair).
QString bounded(const QString& text, qsizetype maxChars);

// What a single-line field holds at most. A line edit lays out and draws its whole text on every key, so its
// cost per key grows with its length; a name, a number or a company never needs more.
inline constexpr int maxFieldChars = 256;

// Filters what is typed, pasted or dropped into `edit` with singleLine, before `inner` (may be null) judges
// it, and keeps it to `maxChars` characters (a shorter limit the field has stays). Every single-line field of
// the program goes through this; `edit` takes ownership of the filter.
void install(QLineEdit* edit, QValidator* inner = nullptr, int maxChars = maxFieldChars);

} // namespace TextFilter

// The validator install() sets: drops what singleLine drops, keeps at most maxChars, then asks the field's own
// validator.
class SingleLineValidator final : public QValidator {
    Q_OBJECT
public:
    SingleLineValidator(QValidator* inner, int maxChars, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    QValidator* m_inner;
    int m_maxChars;
};
