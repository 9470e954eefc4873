#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>

// An optional text of a reply: nullopt when the key is absent or null.
using Text = std::optional<QString>;

// A reply that breaks its record's rules.
class ParseError : public std::runtime_error {
public:
    explicit ParseError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Reads a record through its io(): kinds are strict, required keys must be present, lists default to empty.
class JsonReader {
public:
    explicit JsonReader(const QJsonObject& object)
        : m_object(object) {}

    void text(const char* key, Text& v);
    void textOrEmpty(const char* key, QString& v);
    void requiredText(const char* key, QString& v);
    // Accepts a text or a number (written as its shortest text); for keys the service sends either way.
    void textOrNumber(const char* key, Text& v);
    void number(const char* key, std::optional<double>& v);
    void boolean(const char* key, std::optional<bool>& v);
    void value(const char* key, QJsonValue& v);
    void textList(const char* key, QList<QString>& v);
    void requiredTextList(const char* key, QList<QString>& v) {
        (void)valueOf(key, true);
        textList(key, v);
    }

    template <class R> void object(const char* key, std::optional<R>& v);
    template <class R> void requiredObject(const char* key, R& v);
    template <class R> void list(const char* key, QList<R>& v);
    template <class R> void requiredList(const char* key, QList<R>& v);

private:
    QJsonValue valueOf(const char* key, bool required) const;
    [[noreturn]] static void fail(const char* key, const char* expected);
    const QJsonObject& m_object;
};

// Writes a record as JSON text in the order its io() lists the keys.
class JsonWriter {
public:
    void text(const char* key, const Text& v);
    void textOrEmpty(const char* key, const QString& v) { put(key, quote(v)); }
    void requiredText(const char* key, const QString& v) { put(key, quote(v)); }
    void textOrNumber(const char* key, const Text& v) { text(key, v); }
    void number(const char* key, const std::optional<double>& v);
    void boolean(const char* key, const std::optional<bool>& v);
    void value(const char* key, const QJsonValue& v);
    void textList(const char* key, const QList<QString>& v);
    void requiredTextList(const char* key, const QList<QString>& v) { textList(key, v); }

    template <class R> void object(const char* key, const std::optional<R>& v);
    template <class R> void requiredObject(const char* key, const R& v);
    template <class R> void list(const char* key, const QList<R>& v);
    template <class R> void requiredList(const char* key, const QList<R>& v) { list(key, v); }

    QString result() const { return u'{' + m_parts.join(u',') + u'}'; }
    static QString quote(const QString& s);
    static QString encodeValue(const QJsonValue& v);

private:
    void put(const char* key, const QString& encoded);
    QStringList m_parts;
};

template <class R> R fromJson(const QJsonObject& object) {
    R record{};
    JsonReader reader(object);
    record.io(reader);
    return record;
}

template <class R> QString toJson(const R& record) {
    JsonWriter writer;
    const_cast<R&>(record).io(writer);
    return writer.result();
}

template <class R> QString toJson(const QList<R>& records) {
    QStringList parts;
    for (const R& r : records)
        parts << toJson(r);
    return u'[' + parts.join(u',') + u']';
}

// Parses a reply body that must be one JSON object into its outer record.
QJsonObject parseObject(const QString& body);

template <class R> R parseBody(const QString& body) {
    return fromJson<R>(parseObject(body));
}

// The same from the body's UTF-8 bytes, which is how replies arrive.
template <class R> R parseBody(const QByteArray& utf8) {
    return fromJson<R>(parseObject(QString::fromUtf8(utf8)));
}

// ---- template bodies

template <class R> void JsonReader::object(const char* key, std::optional<R>& v) {
    const QJsonValue j = valueOf(key, false);
    if (j.isUndefined() || j.isNull()) {
        v.reset();
        return;
    }
    if (!j.isObject())
        fail(key, "an object");
    v = fromJson<R>(j.toObject());
}

template <class R> void JsonReader::requiredObject(const char* key, R& v) {
    const QJsonValue j = valueOf(key, true);
    if (!j.isObject())
        fail(key, "an object");
    v = fromJson<R>(j.toObject());
}

template <class R> void JsonReader::list(const char* key, QList<R>& v) {
    v.clear();
    const QJsonValue j = valueOf(key, false);
    if (j.isUndefined() || j.isNull())
        return;
    if (!j.isArray())
        fail(key, "a list");
    const QJsonArray array = j.toArray();
    v.reserve(array.size());
    for (const QJsonValue& e : array) {
        if (!e.isObject())
            fail(key, "a list of objects");
        v.append(fromJson<R>(e.toObject()));
    }
}

template <class R> void JsonReader::requiredList(const char* key, QList<R>& v) {
    (void)valueOf(key, true);
    list(key, v);
}

template <class R> void JsonWriter::object(const char* key, const std::optional<R>& v) {
    put(key, v ? toJson(*v) : QStringLiteral("null"));
}

template <class R> void JsonWriter::requiredObject(const char* key, const R& v) {
    put(key, toJson(v));
}

template <class R> void JsonWriter::list(const char* key, const QList<R>& v) {
    put(key, toJson(v));
}
