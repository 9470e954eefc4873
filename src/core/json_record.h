#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/json_parser.h"
#include "core/optional_text.h"

// An object of texts kept as it came: its keys in the order sent, each value a text or null.
using TextMap = QList<QPair<QString, Text>>;

// The text as shown: "" for an absent one.
inline QString textOf(const Text& t) {
    return t.value_or(QString());
}

// A number of a reply as a whole number: none when absent, not whole, or from 2^53 on (where a double no longer
// tells whole numbers apart).
std::optional<qint64> wholeNumberOf(const std::optional<double>& number);

// How a list field reads beyond the common rule (absent or null: empty; every entry of its kind).
enum class ListRule : quint8 {
    Default = 0,
    NullFails = 1,       // the key is read without a test: null is the wrong kind
    SkipNullEntries = 2, // null entries carry nothing and are dropped
};
constexpr ListRule operator|(ListRule a, ListRule b) {
    return ListRule(quint8(a) | quint8(b));
}
constexpr bool operator&(ListRule a, ListRule b) {
    return (quint8(a) & quint8(b)) != 0;
}

namespace JsonRecordDetail {
// Lists of at least this many entries are read on several threads.
inline constexpr quint32 kSharedEntries = 256;
inline constexpr qsizetype kEntriesPerChunk = 32;
// Whether this thread may share a list out: there is another processor, and it is not already reading a share.
bool canShare();
// Runs work(0) … work(chunks - 1) on this thread and on idle threads of the global pool beside it, and returns
// once none runs any more: true when all have run, false when one threw (the rest are then skipped).
bool shareChunks(int chunks, const std::function<void(int)>& work);
} // namespace JsonRecordDetail

// What the entries of one list share when they come in one shape: the keys of the entry read last, and where each of
// the keys its io() asked for stood among them. An entry whose keys are those of the one before, in the same order,
// finds each key at the place the one before found it, without a look-up.
class KeyShape {
public:
    static constexpr quint32 kMaxKeys = 96;
    static constexpr quint32 kMaxAsks = 128;
    static constexpr quint32 kAbsent = ~quint32(0);

private:
    friend class JsonReader;
    struct Ask {
        const char* key;
        quint32 place; // among the entry's keys, or kAbsent
    };
    quint32 m_count[2] = {kAbsent, kAbsent}; // keys of the two entries kept, kAbsent: none
    quint32 m_last = 0;                      // which of the two is the entry read last
    quint32 m_asks = 0;
    bool m_replayable = false; // m_ask holds every ask of the entry read last, in order
    ParsedJson::Index m_keys[2][kMaxKeys];
    Ask m_ask[kMaxAsks];
};

// Reads a record through its io(): kinds are strict, required keys must be present, lists default to empty; a
// zero date text ("0000-00-00") reads as "".
// Keys are ASCII and compared as bytes; when a key repeats, its last value counts.
class JsonReader {
public:
    JsonReader(const ParsedJson& json, ParsedJson::Index object, KeyShape* shape = nullptr)
        : m_json(json)
        , m_object(object)
        , m_shape(shape) {}

    void text(const char* key, Text& v);
    void textOrEmpty(const char* key, QString& v);
    void requiredText(const char* key, QString& v);
    // A count, amount, quantity, area or percentage sent as a text: as shownNumberText() gives it, so absent when it
    // spells a number that is not showable ("NaN", "-1e308", 23 digits). Any other kind fails, as for text().
    void numberText(const char* key, Text& v);
    void numberText(const char* key, QString& v); // "" when absent
    // The same for keys the service sends as a text or as a number: a number as its shortest text.
    void textOrNumber(const char* key, Text& v);
    // Any value through its text form: a text as it is, a number, true or false as written, a list or object
    // as compact JSON; null counts as absent.
    void anyText(const char* key, Text& v);
    // A number that is not showable (see number_format.h) counts as absent.
    void number(const char* key, std::optional<double>& v);
    void boolean(const char* key, std::optional<bool>& v);
    // Any value as it came; undefined when the key is absent.
    void value(const char* key, QJsonValue& v);
    void textList(const char* key, QList<QString>& v, ListRule rule = ListRule::Default);
    void requiredTextList(const char* key, QList<QString>& v, ListRule rule = ListRule::Default) {
        (void)require(key);
        textList(key, v, rule);
    }

    // A list kept as it came, its entries uninterpreted.
    void rawList(const char* key, QJsonArray& v, ListRule rule = ListRule::Default);
    // A list of objects whose values are all texts or null, each kept in its own key order.
    void textMaps(const char* key, QList<TextMap>& v, ListRule rule = ListRule::Default);
    void requiredRawList(const char* key, QJsonArray& v) {
        (void)require(key);
        rawList(key, v);
    }

    template <class R> void object(const char* key, std::optional<R>& v);
    template <class R> void requiredObject(const char* key, R& v);
    template <class R> void list(const char* key, QList<R>& v, ListRule rule = ListRule::Default);
    template <class R> void requiredList(const char* key, QList<R>& v, ListRule rule = ListRule::Default);
    // A list of groups, each a list of records; groups and records keep their order.
    template <class R> void listOfLists(const char* key, QList<QList<R>>& v, ListRule rule = ListRule::Default);

    // Runs `record`'s io() over object node `object` of `json`.
    template <class R> static R read(const ParsedJson& json, ParsedJson::Index object) {
        R record{};
        readInto(json, object, record);
        return record;
    }
    // The same into a record just made, where it is to stay (a list's slot): nothing is moved afterwards. `shape`:
    // what the entries of its list read so far share.
    template <class R>
    static void readInto(const ParsedJson& json, ParsedJson::Index object, R& record, KeyShape* shape = nullptr) {
        JsonReader reader(json, object, shape);
        record.io(reader);
    }

private:
    using Kind = ParsedJson::Kind;
    ParsedJson::Index find(const char* key) const;
    ParsedJson::Index lookUp(const char* key) const;
    ParsedJson::Index findByShape(const char* key) const;
    void beginShape() const;
    QString textAt(ParsedJson::Index j) const;
    void buildKeyTable() const;
    ParsedJson::Index require(const char* key) const;
    // The list node of `key`, or kNone for an empty list.
    ParsedJson::Index listNode(const char* key, ListRule rule) const;
    // Fills `v` with an entry for each of list `key`, each of which must be of `kind`: `make(entry, slot, shape)` fills
    // the entry's slot, made empty in place; `shape` is shared by the entries read one after the other.
    template <class T, class Make>
    void entries(const char* key, QList<T>& v, ListRule rule, Kind kind, const char* expected, Make make);
    // entries() for a long list, on several threads; false when the list is to be read the plain way (an entry of
    // the wrong kind or one that fails).
    template <class T, class Make>
    bool sharedEntries(ParsedJson::Index list, QList<T>& v, ListRule rule, Kind kind, Make& make);
    [[noreturn]] static void fail(const char* key, const char* expected);

    const ParsedJson& m_json;
    const ParsedJson::Index m_object;
    KeyShape* const m_shape;
    // How the keys are found with a shape: not yet known, at the places of the entry before, or looked up (and noted
    // in the shape for the next entry), or looked up alone.
    enum class ByShape : quint8 { NotBegun, Replay, Note, Off };
    mutable ByShape m_byShape = ByShape::NotBegun;
    mutable quint32 m_ask = 0;
    // The keys of a large object by hash, made on the first look-up: io() asks for every key of its record, and a
    // scan of the object per key made a record of n keys cost n² comparisons. Later repeats of a key replace it.
    struct KeySlot {
        quint32 hash;
        ParsedJson::Index key; // kNone: empty
    };
    static constexpr quint32 kMaxSlots = 256;
    enum class Table : quint8 { NotMade, Made, Scan };
    mutable Table m_table = Table::NotMade;
    mutable quint32 m_mask = 0;
    mutable KeySlot m_slots[kMaxSlots]; // the first m_mask + 1 are used once made
};

// Writes a record as JSON text in the order its io() lists the keys.
class JsonWriter {
public:
    void text(const char* key, const Text& v);
    void textOrEmpty(const char* key, const QString& v) { put(key, quote(v)); }
    void requiredText(const char* key, const QString& v) { put(key, quote(v)); }
    void numberText(const char* key, const Text& v) { text(key, v); }
    void numberText(const char* key, const QString& v) { put(key, quote(v)); }
    void textOrNumber(const char* key, const Text& v) { text(key, v); }
    void anyText(const char* key, const Text& v) { text(key, v); }
    void number(const char* key, const std::optional<double>& v);
    void boolean(const char* key, const std::optional<bool>& v);
    void value(const char* key, const QJsonValue& v);
    void textList(const char* key, const QList<QString>& v, ListRule = ListRule::Default);
    void requiredTextList(const char* key, const QList<QString>& v, ListRule = ListRule::Default) { textList(key, v); }

    void rawList(const char* key, const QJsonArray& v, ListRule = ListRule::Default) { put(key, encodeValue(v)); }
    void textMaps(const char* key, const QList<TextMap>& v, ListRule = ListRule::Default);
    void requiredRawList(const char* key, const QJsonArray& v) { rawList(key, v); }

    template <class R> void object(const char* key, const std::optional<R>& v);
    template <class R> void requiredObject(const char* key, const R& v);
    template <class R> void list(const char* key, const QList<R>& v, ListRule = ListRule::Default);
    template <class R> void listOfLists(const char* key, const QList<QList<R>>& v, ListRule = ListRule::Default) {
        QStringList groups;
        for (const QList<R>& group : v)
            groups << toJson(group);
        put(key, u'[' + groups.join(u',') + u']');
    }
    template <class R> void requiredList(const char* key, const QList<R>& v, ListRule = ListRule::Default) {
        list(key, v);
    }

    QString result() const { return u'{' + m_parts.join(u',') + u'}'; }
    static QString quote(const QString& s);
    static QString encodeValue(const QJsonValue& v);

private:
    void put(const char* key, const QString& encoded);
    QStringList m_parts;
};

// Reads a record from an object already decoded (slower than parseBody: the object is written out first).
template <class R> R fromJson(const QJsonObject& object);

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

// Parses a reply body given as UTF-8 into its outer record. Throws ParseError for anything but one JSON object,
// for bytes that are not UTF-8, and for every break of the record's rules.
template <class R> R parseBody(const QByteArray& utf8) {
    const ParsedJson json(utf8);
    return JsonReader::read<R>(json, 0);
}

// The bytes of `object` for the record reader.
QByteArray objectBytes(const QJsonObject& object);

template <class R> R fromJson(const QJsonObject& object) {
    return parseBody<R>(objectBytes(object));
}

// ---- template bodies

template <class R> void JsonReader::object(const char* key, std::optional<R>& v) {
    const ParsedJson::Index j = find(key);
    if (j == ParsedJson::kNone || m_json.kind(j) == Kind::Null) {
        v.reset();
        return;
    }
    if (m_json.kind(j) != Kind::Object)
        fail(key, "an object");
    v = read<R>(m_json, j);
}

template <class R> void JsonReader::requiredObject(const char* key, R& v) {
    const ParsedJson::Index j = require(key);
    if (m_json.kind(j) != Kind::Object)
        fail(key, "an object");
    v = read<R>(m_json, j);
}

template <class T, class Make>
void JsonReader::entries(const char* key, QList<T>& v, ListRule rule, Kind kind, const char* expected, Make make) {
    v.clear();
    const ParsedJson::Index j = listNode(key, rule);
    if (j == ParsedJson::kNone)
        return;
    if (m_json.count(j) >= JsonRecordDetail::kSharedEntries && JsonRecordDetail::canShare() &&
        sharedEntries(j, v, rule, kind, make))
        return;
    // Also the way a shared read that failed takes again, so the error is the one of the first bad entry.
    v.clear();
    v.reserve(m_json.count(j));
    KeyShape shape;
    ParsedJson::Index e = j + 1;
    for (quint32 n = m_json.count(j); n > 0; --n, e = m_json.next(e)) {
        if (m_json.kind(e) == Kind::Null && (rule & ListRule::SkipNullEntries))
            continue;
        if (m_json.kind(e) != kind)
            fail(key, expected);
        make(e, v.emplace_back(), shape);
    }
}

template <class T, class Make>
bool JsonReader::sharedEntries(ParsedJson::Index list, QList<T>& v, ListRule rule, Kind kind, Make& make) {
    std::vector<ParsedJson::Index> at;
    at.reserve(m_json.count(list));
    ParsedJson::Index e = list + 1;
    for (quint32 n = m_json.count(list); n > 0; --n, e = m_json.next(e)) {
        if (m_json.kind(e) == Kind::Null && (rule & ListRule::SkipNullEntries))
            continue;
        if (m_json.kind(e) != kind)
            return false;
        at.push_back(e);
    }
    const qsizetype total = qsizetype(at.size());
    const int chunks = int((total + JsonRecordDetail::kEntriesPerChunk - 1) / JsonRecordDetail::kEntriesPerChunk);
    // Each chunk makes its entries where they stay, on the thread that reads them: made all on one thread first,
    // the fresh pages of a long list of large records were each first written there, which took longer than
    // reading them.
    QArrayDataPointer<T> storage(QTypedArrayData<T>::allocate(total));
    T* out = storage.data();
    std::vector<char> made(size_t(chunks), 0); // each chunk's flag is written by its own thread only
    auto range = [total](int chunk) {
        const qsizetype begin = chunk * JsonRecordDetail::kEntriesPerChunk;
        return std::pair{begin, std::min(total, begin + JsonRecordDetail::kEntriesPerChunk)};
    };
    const bool read = JsonRecordDetail::shareChunks(chunks, [&](int chunk) {
        const auto [begin, end] = range(chunk);
        for (qsizetype i = begin; i < end; ++i)
            new (out + i) T();
        made[size_t(chunk)] = 1;
        KeyShape shape;
        for (qsizetype i = begin; i < end; ++i)
            make(at[size_t(i)], out[i], shape);
    });
    if (!read) {
        for (int chunk = 0; chunk < chunks; ++chunk) {
            if (!made[size_t(chunk)])
                continue;
            const auto [begin, end] = range(chunk);
            std::destroy(out + begin, out + end);
        }
        return false; // the storage, holding no entries, is freed on its own
    }
    storage.size = total;
    v = QList<T>(std::move(storage));
    return true;
}

template <class R> void JsonReader::list(const char* key, QList<R>& v, ListRule rule) {
    entries(key, v, rule, Kind::Object, "a list of objects",
            [this](ParsedJson::Index e, R& into, KeyShape& shape) { readInto(m_json, e, into, &shape); });
}

template <class R> void JsonReader::listOfLists(const char* key, QList<QList<R>>& v, ListRule rule) {
    entries(key, v, rule, Kind::Array, "a list of lists",
            [this, key](ParsedJson::Index group, QList<R>& records, KeyShape& shape) {
                records.reserve(m_json.count(group));
                ParsedJson::Index e = group + 1;
                for (quint32 n = m_json.count(group); n > 0; --n, e = m_json.next(e)) {
                    if (m_json.kind(e) != Kind::Object)
                        fail(key, "a list of lists of objects");
                    readInto(m_json, e, records.emplace_back(), &shape);
                }
            });
}

template <class R> void JsonReader::requiredList(const char* key, QList<R>& v, ListRule rule) {
    (void)require(key);
    list(key, v, rule);
}

template <class R> void JsonWriter::object(const char* key, const std::optional<R>& v) {
    put(key, v ? toJson(*v) : QStringLiteral("null"));
}

template <class R> void JsonWriter::requiredObject(const char* key, const R& v) {
    put(key, toJson(v));
}

template <class R> void JsonWriter::list(const char* key, const QList<R>& v, ListRule) {
    put(key, toJson(v));
}

// A number key kept as a whole number: none when absent, null, not whole or from 2^53 on (the reply still reads);
// a value that is not a number fails like any number key.
template <class Io> void wholeNumberField(Io& f, const char* key, std::optional<qint64>& v) {
    if constexpr (std::is_same_v<Io, JsonWriter>) {
        f.number(key, v ? std::optional<double>(double(*v)) : std::nullopt);
    } else {
        std::optional<double> n;
        f.number(key, n);
        v = wholeNumberOf(n);
    }
}
