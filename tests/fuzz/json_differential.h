#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <cmath>
#include <cstring>
#include <optional>

#include "core/json_parser.h"

// Compares the record parser with QJsonDocument: both must refuse the bytes, or both read the same object.
// Bytes that are not UTF-8 must be refused whatever QJsonDocument makes of them.
namespace json_differential {

inline bool sameValue(const QJsonValue& a, const QJsonValue& b, QString* where);

inline bool sameNumber(const QJsonValue& a, const QJsonValue& b) {
    const double x = a.toDouble(), y = b.toDouble();
    return std::memcmp(&x, &y, sizeof x) == 0 && a.toVariant().typeId() == b.toVariant().typeId();
}

inline bool sameValue(const QJsonValue& a, const QJsonValue& b, QString* where) {
    if (a.type() != b.type()) {
        *where = QStringLiteral("kinds %1 and %2").arg(a.type()).arg(b.type());
        return false;
    }
    switch (a.type()) {
    case QJsonValue::Double:
        if (!sameNumber(a, b)) {
            *where = QStringLiteral("numbers %1 and %2").arg(a.toDouble()).arg(b.toDouble());
            return false;
        }
        return true;
    case QJsonValue::String:
        if (a.toString() != b.toString()) {
            *where = QStringLiteral("texts \"%1\" and \"%2\"").arg(a.toString(), b.toString());
            return false;
        }
        return true;
    case QJsonValue::Array: {
        const QJsonArray x = a.toArray(), y = b.toArray();
        if (x.size() != y.size()) {
            *where = QStringLiteral("lists of %1 and %2").arg(x.size()).arg(y.size());
            return false;
        }
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!sameValue(x.at(i), y.at(i), where)) {
                where->prepend(QStringLiteral("[%1] ").arg(i));
                return false;
            }
        return true;
    }
    case QJsonValue::Object: {
        const QJsonObject x = a.toObject(), y = b.toObject();
        if (x.keys() != y.keys()) {
            *where = QStringLiteral("keys %1 and %2").arg(x.keys().join(u','), y.keys().join(u','));
            return false;
        }
        for (auto it = x.begin(); it != x.end(); ++it)
            if (!sameValue(it.value(), y.value(it.key()), where)) {
                where->prepend(u'.' + it.key() + u' ');
                return false;
            }
        return true;
    }
    default:
        return a == b;
    }
}

// What a record sees through find(): for each plain key of QJsonDocument's object, the same value.
inline bool sameLookups(const QJsonObject& qt, const ParsedJson& ours, ParsedJson::Index object, QString* where) {
    for (auto it = qt.begin(); it != qt.end(); ++it) {
        const QString key = it.key();
        bool plain = !key.isEmpty();
        for (QChar c : key)
            plain = plain && c.unicode() > 0 && c.unicode() < 0x80;
        if (!plain)
            continue;
        const QByteArray k = key.toLatin1();
        const ParsedJson::Index found = ours.find(object, k.constData());
        if (found == ParsedJson::kNone) {
            *where = QStringLiteral("key \"%1\" not found").arg(key);
            return false;
        }
        if (!sameValue(it.value(), ours.toJsonValue(found), where)) {
            where->prepend(QStringLiteral("looked up \"%1\": ").arg(key));
            return false;
        }
        if (it.value().isObject() && ours.kind(found) == ParsedJson::Kind::Object &&
            !sameLookups(it.value().toObject(), ours, found, where))
            return false;
    }
    return true;
}

// Empty when both agree on `bytes`; otherwise what differs.
inline QString difference(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes); // decoding runs on conversion
    Q_UNUSED(decoded);
    const bool expected = error.error == QJsonParseError::NoError && doc.isObject() && !utf8.hasError();

    std::optional<ParsedJson> ours;
    QString ourError;
    try {
        ours.emplace(bytes);
    } catch (const ParseError& e) {
        ourError = e.message();
    }
    if (expected != ours.has_value())
        return expected ? QStringLiteral("QJsonDocument accepts, ours refuses: ") + ourError
                        : QStringLiteral("QJsonDocument refuses (%1), ours accepts").arg(error.errorString());
    if (!ours)
        return {};
    // QJsonDocument keeps a text's leading U+FEFF when it compares keys but drops it when it hands a key out,
    // so two of its keys can read alike: only acceptance is compared for such texts.
    if (bytes.contains("\"\xEF\xBB\xBF"))
        return {};
    QString where;
    if (!sameValue(doc.object(), ours->toJsonValue(0), &where) || !sameLookups(doc.object(), *ours, 0, &where))
        return QStringLiteral("values differ: ") + where;
    return {};
}

} // namespace json_differential
