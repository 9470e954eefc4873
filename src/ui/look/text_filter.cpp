/*
 * Cleans text in two ways that share one test of which characters may stay. Text to be shown is
 * copied without escape sequences and unwanted characters; text being edited is changed in place,
 * with the cursor moved to match. Both scan up to the first character that needs work and copy
 * only from there. For a line edit, the validator filters first, cuts to the limit next and asks
 * the inner validator last.
 */
#include "ui/look/text_filter.h"

#include <QLineEdit>

namespace TextFilter {

// Tab, line feed and carriage return count as dropped too, so callers that turn them into blanks
// test for those first. Surrogates match no range, so testing single UTF-16 units keeps pairs
// whole.
bool isDropped(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) ||
           c == 0x061c || c == 0x200b || c == 0x200e || c == 0x200f || (c >= 0x2060 && c <= 0x2064) || c == 0xfeff;
}

namespace {
bool isLineSpace(char16_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

bool keeps(char16_t c) {
    // Most text is printable ASCII: one comparison decides it.
    return (c >= 0x20 && c < 0x7f) || (c > 0x9f && !isDropped(c) && !isLineSpace(c));
}

// Filters in place, keeping `pos` at the same character; false when nothing had to change.
bool filter(QString& text, int* pos) {
    const char16_t* data = QStringView(text).utf16();
    const qsizetype size = text.size();
    qsizetype first = 0;
    while (first < size && keeps(data[first]))
        ++first;
    if (first == size)
        return false; // the common case: one scan, no copy
    QString out;
    out.reserve(size);
    out.append(QStringView(text).left(first));
    int newPos = pos ? *pos : 0;
    for (qsizetype i = first; i < size; ++i) {
        const char16_t c = data[i];
        if (isLineSpace(c)) {
            out.append(u' ');
        } else if (isDropped(c)) {
            // A blank replaces its character one for one, so only drops before the cursor move it:
            // in a, U+200B, b, tab, c, position 3 becomes 2, still just before the blank.
            if (pos && i < *pos)
                --newPos;
        } else {
            out.append(QChar(c));
        }
    }
    text = out;
    if (pos)
        *pos = std::clamp(newPos, 0, int(text.size()));
    return true;
}
} // namespace

QString shown(const QString& text, bool multiLine) {
    const char16_t* data = QStringView(text).utf16();
    const qsizetype size = text.size();
    qsizetype first = 0;
    while (first < size && keeps(data[first]))
        ++first;
    if (first == size)
        return text; // the common case: one scan, no copy
    QString out;
    out.reserve(size);
    out.append(QStringView(text).left(first));
    for (qsizetype i = first; i < size; ++i) {
        const char16_t c = data[i];
        if (c == 0x1b || c == 0x9b) {
            // An escape sequence goes whole: ESC [ parameters final, or ESC and one character.
            qsizetype j = i + 1;
            if (c == 0x9b || (j < size && data[j] == u'[')) {
                if (c == 0x1b)
                    ++j;
                while (j < size && data[j] >= 0x20 && data[j] <= 0x3f)
                    ++j;
                // Ends on the final character, or just before one that cannot end the sequence, so
                // the loop handles that one normally. In ESC [ 3 1 m H, j stops at 4 (the m) and H
                // is kept; with a line break in place of m, the break survives.
                i = j < size && data[j] >= 0x40 && data[j] <= 0x7e ? j : j - 1;
            } else if (j < size && data[j] >= 0x20 && data[j] < 0x7f) {
                i = j;
            }
        } else if (c == u'\r') {
            if (i + 1 < size && data[i + 1] == u'\n')
                continue; // the \n that follows makes the break
            out.append(multiLine ? u'\n' : u' ');
        } else if (c == u'\n' || c == 0x2028 || c == 0x2029) {
            out.append(multiLine ? u'\n' : u' ');
        } else if (c == u'\t') {
            out.append(u' ');
        } else if (!isDropped(c)) {
            out.append(QChar(c));
        }
    }
    return out;
}

QString named(const QString& text, const QString& fallback) {
    const QString name = shown(text, false);
    // Trimming only decides whether anything is left; the name keeps its outer blanks.
    return name.trimmed().isEmpty() ? fallback : name;
}

QString singleLine(const QString& text) {
    QString out = text;
    filter(out, nullptr);
    return out;
}

QString bounded(const QString& text, qsizetype maxChars) {
    if (text.size() <= maxChars || maxChars < 1)
        return text;
    // One place is kept for the ellipsis: "abcdefg" at 5 gives "abcd…". Characters are UTF-16
    // units here.
    qsizetype cut = maxChars - 1;
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

void install(QLineEdit* edit, QValidator* inner, int maxChars) {
    // The limit counts what is kept, so it is the filter's: the edit's own would count dropped characters.
    const int limit = std::min(edit->maxLength(), maxChars);
    // The field's earlier limit is lost here, so it has to be read first.
    edit->setMaxLength(32767);
    // The edit does not own a validator just by being given it; the parent argument ties their
    // lifetimes.
    edit->setValidator(new SingleLineValidator(inner, limit, edit));
}

} // namespace TextFilter

SingleLineValidator::SingleLineValidator(QValidator* inner, int maxChars, QObject* parent)
    : QValidator(parent)
    , m_inner(inner)
    , m_maxChars(maxChars) {
    // The inner validator now dies with this one, so two fields cannot share it.
    if (m_inner)
        m_inner->setParent(this);
}

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    // Both arguments are changed in place, and the line edit takes the text and cursor back from
    // them.
    TextFilter::filter(input, &pos);
    if (input.size() > m_maxChars) {
        input.truncate(m_maxChars);
        pos = std::min(pos, m_maxChars);
    }
    return m_inner ? m_inner->validate(input, pos) : Acceptable;
}

void SingleLineValidator::fixup(QString& input) const {
    TextFilter::filter(input, nullptr);
    input.truncate(m_maxChars);
    if (m_inner)
        m_inner->fixup(input);
}
