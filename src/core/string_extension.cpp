/*
 * Changes the case of two slices separately; empty text comes back unchanged.
 */
#include "core/string_extension.h"

QString capitalize(const QString& text) {
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1).toLower();
}
