/*
 * Converts between JSON and records. Reading goes from parseObject() to a JsonReader, whose
 * methods a record's io() calls key by key; a broken rule throws ParseError and abandons the
 * record. Writing runs the same io() with a JsonWriter, which collects encoded "key":value pieces
 * for result() to join. The two classes must therefore keep matching method names, or a shared
 * io() no longer compiles for both.
 */
#include "utils/json_record.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include "utils/number_format.h"

// The base class gets a UTF-8 copy for what(), while the QString is kept for message().
ParseError::ParseError(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message) {}

QJsonObject parseObject(const QString& body) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw ParseError(QStringLiteral("FormatException: ") + error.errorString());
    // Valid JSON is not enough: a top-level array such as [1] parses without error and is refused
    // here.
    if (!doc.isObject())
        throw ParseError(QStringLiteral("FormatException: the reply is not a JSON object"));
    return doc.object();
}

QJsonValue JsonReader::valueOf(const char* key, bool required) const {
    const QJsonValue v = m_object.value(QLatin1String(key));
    // Only an absent key is undefined. An explicit null passes even when required, so
    // requiredText() rejects it by its kind check, while requiredTextList() accepts it as an empty
    // list.
    if (required && v.isUndefined())
        throw ParseError(QStringLiteral("missing key \"%1\"").arg(QLatin1String(key)));
    return v;
}

void JsonReader::fail(const char* key, const char* expected) {
    throw ParseError(QStringLiteral("\"%1\" is not %2").arg(QLatin1String(key), QLatin1String(expected)));
}

// An empty string is kept as a present, empty text, apart from the nullopt of an absent or null
// key.
void JsonReader::text(const char* key, Text& v) {
    const QJsonValue j = valueOf(key, false);
    if (j.isUndefined() || j.isNull())
        v.reset();
    else if (j.isString())
        v = j.toString();
    else
        fail(key, "a text");
}

void JsonReader::textOrEmpty(const char* key, QString& v) {
    Text t;
    text(key, t);
    v = t.value_or(QString());
}

void JsonReader::requiredText(const char* key, QString& v) {
    const QJsonValue j = valueOf(key, true);
    if (!j.isString())
        fail(key, "a text");
    v = j.toString();
}

// Only a JSON number is handled here; text() deals with the rest, so null still gives nullopt and
// a boolean still throws.
void JsonReader::textOrNumber(const char* key, Text& v) {
    const QJsonValue j = valueOf(key, false);
    if (j.isDouble())
        v = shortestNumberText(j.toDouble(), false);
    else
        text(key, v);
}

// Kinds are not converted: 12 is read, but the text "12" throws.
void JsonReader::number(const char* key, std::optional<double>& v) {
    const QJsonValue j = valueOf(key, false);
    if (j.isUndefined() || j.isNull())
        v.reset();
    else if (j.isDouble())
        v = j.toDouble();
    else
        fail(key, "a number");
}

void JsonReader::boolean(const char* key, std::optional<bool>& v) {
    const QJsonValue j = valueOf(key, false);
    if (j.isUndefined() || j.isNull())
        v.reset();
    else if (j.isBool())
        v = j.toBool();
    else
        fail(key, "a boolean");
}

// Hands over the raw value without a kind check. An absent key stays undefined, which
// JsonWriter::value() later leaves out again.
void JsonReader::value(const char* key, QJsonValue& v) {
    v = valueOf(key, false);
}

void JsonReader::textList(const char* key, QList<QString>& v) {
    // Cleared first, so a reused list does not keep old entries. A bad element throws midway:
    // ["a", null] leaves "a" in the list.
    v.clear();
    const QJsonValue j = valueOf(key, false);
    if (j.isUndefined() || j.isNull())
        return;
    if (!j.isArray())
        fail(key, "a list");
    for (const QJsonValue& e : j.toArray()) {
        if (!e.isString())
            fail(key, "a list of texts");
        v.append(e.toString());
    }
}

QString JsonWriter::quote(const QString& s) {
    QString out;
    out.reserve(s.size() + 2);
    out += u'"';
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\b':
            out += QLatin1String("\\b");
            break;
        case '\f':
            out += QLatin1String("\\f");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

// Recurses through arrays and objects. Undefined has no JSON form and is written as null.
QString JsonWriter::encodeValue(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return shortestNumberText(v.toDouble(), false);
    case QJsonValue::String:
        return quote(v.toString());
    case QJsonValue::Array: {
        QStringList parts;
        for (const QJsonValue& e : v.toArray())
            parts << encodeValue(e);
        return u'[' + parts.join(u',') + u']';
    }
    case QJsonValue::Object: {
        // QJsonObject iterates its keys in sorted order, so a nested raw object may come out in
        // another order than it was read in.
        const QJsonObject o = v.toObject();
        QStringList parts;
        for (auto it = o.begin(); it != o.end(); ++it)
            parts << quote(it.key()) + u':' + encodeValue(it.value());
        return u'{' + parts.join(u',') + u'}';
    }
    }
    return QStringLiteral("null");
}

// Pieces keep the order of the calls, and duplicates are not checked: putting a key twice writes
// it twice.
void JsonWriter::put(const char* key, const QString& encoded) {
    m_parts << quote(QLatin1String(key)) + u':' + encoded;
}

// A missing text still writes its key, as null, so a key that was absent on reading comes back as
// "key":null.
void JsonWriter::text(const char* key, const Text& v) {
    put(key, v ? quote(*v) : QStringLiteral("null"));
}

void JsonWriter::number(const char* key, const std::optional<double>& v) {
    put(key, v ? shortestNumberText(*v, false) : QStringLiteral("null"));
}

void JsonWriter::boolean(const char* key, const std::optional<bool>& v) {
    put(key, v ? (*v ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("null"));
}

// Unlike the optional kinds above, an undefined value drops the key altogether; an explicit null
// is written.
void JsonWriter::value(const char* key, const QJsonValue& v) {
    if (!v.isUndefined())
        put(key, encodeValue(v));
}

// An empty list is written as [], not null, and the key stays present.
void JsonWriter::textList(const char* key, const QList<QString>& v) {
    QStringList parts;
    for (const QString& s : v)
        parts << quote(s);
    put(key, u'[' + parts.join(u',') + u']');
}
