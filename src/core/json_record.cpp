#include "core/json_record.h"

#include <QJsonDocument>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "core/date_format.h"
#include "core/number_format.h"

namespace JsonRecordDetail {
namespace {

// Lists of fewer chunks than this (4,096 entries) are read by the calling thread alone.
constexpr int kHelpedChunks = 128;

// Set while this thread runs chunks: a list inside a shared list is read by the thread that reads its entry.
thread_local bool tl_sharing = false;

// A thread's own allocator heap (glibc gives each thread one) grows a page at a time, each page a system call that
// waits on the process's memory map while the other readers fault their fresh pages in. A thread's first share grows
// it once, in steps as large as its heap takes, and gives the room back, its pages hardly touched: a long list's
// reading then makes a tenth as many of those calls.
void growHeapOnce() {
#ifdef __GLIBC__
    thread_local bool grown = false;
    if (grown)
        return;
    grown = true;
    constexpr size_t kBlock = 120 * 1024; // below the 128 KiB from which glibc maps a block apart from its heap
    std::array<void*, 64> blocks{};
    for (void*& b : blocks) {
        b = std::malloc(kBlock);
        asm volatile("" : : "r"(b) : "memory"); // kept: the pair would otherwise be left out
    }
    for (void* b : blocks)
        std::free(b);
#endif
}

struct ChunkRun {
    const std::function<void(int)>* work = nullptr; // the caller's, valid until it returns
    int chunks = 0;
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
    bool closed = false;

    void take() {
        tl_sharing = true;
        for (int c; (c = next.fetch_add(1, std::memory_order_relaxed)) < chunks;) {
            if (failed.load(std::memory_order_relaxed))
                continue;
            try {
                (*work)(c);
            } catch (...) {
                failed.store(true, std::memory_order_relaxed);
            }
        }
        tl_sharing = false;
    }
};

// The threads that read one list: this one and up to three helpers. With seven helpers each one's own allocator
// arena to grow, and on a busy machine a processor to wait for, made the project list's 10 MB take 1.7 times a bare
// parse's processor time; with records found by a table of their keys and strings shared, three helpers keep it at
// 1.0-1.15 and take a third off the reading of a long list.
int processors() {
    static const int count = std::min(4, QThread::idealThreadCount());
    return count;
}

} // namespace

bool canShare() {
    return !tl_sharing && processors() > 1;
}

bool shareChunks(int chunks, const std::function<void(int)>& work) {
    auto run = std::make_shared<ChunkRun>();
    run->work = &work;
    run->chunks = chunks;
    // Only threads that are idle now help: waiting for a busy pool would be slower than reading alone. A list of
    // fewer than kHelpedChunks chunks is read alone: waking a helper cost more than it saved.
    const int helpers = chunks < kHelpedChunks ? 0 : std::min(processors(), chunks) - 1;
    for (int i = 0; i < helpers; ++i) {
        const bool started = QThreadPool::globalInstance()->tryStart([run] {
            {
                const std::lock_guard lock(run->mutex);
                if (run->closed)
                    return;
                ++run->running;
            }
            growHeapOnce();
            run->take();
            {
                const std::lock_guard lock(run->mutex);
                --run->running;
            }
            run->idle.notify_all();
        });
        if (!started)
            break;
    }
    // A list the calling thread reads alone (on the window's thread, for a short reply) leaves its heap as it grows.
    if (helpers > 0)
        growHeapOnce();
    run->take();
    std::unique_lock lock(run->mutex);
    run->closed = true;
    run->idle.wait(lock, [&run] { return run->running == 0; });
    return !run->failed.load(std::memory_order_relaxed);
}

} // namespace JsonRecordDetail

std::optional<qint64> wholeNumberOf(const std::optional<double>& number) {
    if (!number || !showableNumber(*number) || std::trunc(*number) != *number)
        return std::nullopt;
    return qint64(*number);
}

QByteArray objectBytes(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

namespace {
// Objects of fewer keys are scanned: the table would cost more than it saves.
constexpr quint32 kTableFrom = 12;
} // namespace

void JsonReader::buildKeyTable() const {
    const quint32 n = m_json.count(m_object);
    m_table = Table::Scan;
    if (n < kTableFrom || n > kMaxSlots / 2)
        return;
    quint32 size = 32;
    while (size < 2 * n)
        size *= 2;
    m_mask = size - 1;
    for (quint32 s = 0; s < size; ++s)
        m_slots[s].key = ParsedJson::kNone;
    ParsedJson::Index k = m_object + 1;
    for (quint32 left = n; left > 0; --left, k = m_json.next(k + 1)) {
        const std::string_view bytes = m_json.plainText(k);
        if (!bytes.data())
            return; // an escaped key: compared decoded, by the scan
        const quint32 h = textHash(bytes);
        quint32 s = h & m_mask;
        while (m_slots[s].key != ParsedJson::kNone &&
               !(m_slots[s].hash == h && m_json.plainText(m_slots[s].key) == bytes))
            s = (s + 1) & m_mask;
        m_slots[s] = {h, k};
    }
    m_table = Table::Made;
}

ParsedJson::Index JsonReader::find(const char* key) const {
    return m_shape ? findByShape(key) : lookUp(key);
}

void JsonReader::beginShape() const {
    KeyShape& s = *m_shape;
    const quint32 n = m_json.count(m_object);
    if (n > KeyShape::kMaxKeys) {
        m_byShape = ByShape::Off;
        s.m_replayable = false;
        s.m_count[s.m_last] = KeyShape::kAbsent;
        return;
    }
    const quint32 last = s.m_last;
    const quint32 mine = 1 - last;
    ParsedJson::Index* keys = s.m_keys[mine];
    const ParsedJson::Index* before = s.m_keys[last];
    bool same = s.m_count[last] == n;
    ParsedJson::Index k = m_object + 1;
    for (quint32 i = 0; i < n; ++i, k = m_json.next(k + 1)) {
        keys[i] = k;
        if (same) {
            const std::string_view bytes = m_json.plainText(k);
            same = bytes.data() && bytes == m_json.plainText(before[i]);
        }
    }
    s.m_count[mine] = n;
    s.m_last = mine;
    if (same && s.m_replayable) {
        m_byShape = ByShape::Replay;
        return;
    }
    m_byShape = ByShape::Note;
    s.m_asks = 0;
    s.m_replayable = true;
}

ParsedJson::Index JsonReader::findByShape(const char* key) const {
    if (m_byShape == ByShape::NotBegun)
        beginShape();
    KeyShape& s = *m_shape;
    const ParsedJson::Index* keys = s.m_keys[s.m_last];
    if (m_byShape == ByShape::Replay) {
        if (m_ask < s.m_asks) {
            const KeyShape::Ask& ask = s.m_ask[m_ask];
            if (ask.key == key || std::strcmp(ask.key, key) == 0) {
                ++m_ask;
                return ask.place == KeyShape::kAbsent ? ParsedJson::kNone : keys[ask.place] + 1;
            }
        }
        // This entry asks otherwise than the one before: looked up, and the next entry notes its own asks.
        m_byShape = ByShape::Off;
        s.m_replayable = false;
    }
    const ParsedJson::Index j = lookUp(key);
    if (m_byShape != ByShape::Note)
        return j;
    if (m_ask >= KeyShape::kMaxAsks) {
        s.m_replayable = false;
        m_byShape = ByShape::Off;
        return j;
    }
    quint32 place = KeyShape::kAbsent;
    if (j != ParsedJson::kNone) {
        const ParsedJson::Index* end = keys + s.m_count[s.m_last];
        place = quint32(std::lower_bound(keys, end, j - 1) - keys);
    }
    s.m_ask[m_ask++] = {key, place};
    s.m_asks = m_ask;
    return j;
}

ParsedJson::Index JsonReader::lookUp(const char* key) const {
    if (m_table == Table::NotMade)
        buildKeyTable();
    if (m_table == Table::Scan)
        return m_json.find(m_object, key);
    const std::string_view wanted(key);
    const quint32 h = textHash(wanted);
    for (quint32 s = h & m_mask;; s = (s + 1) & m_mask) {
        const KeySlot& slot = m_slots[s];
        if (slot.key == ParsedJson::kNone)
            return ParsedJson::kNone;
        if (slot.hash == h && m_json.plainText(slot.key) == wanted)
            return slot.key + 1;
    }
}

ParsedJson::Index JsonReader::require(const char* key) const {
    const ParsedJson::Index j = find(key);
    if (j == ParsedJson::kNone)
        throw ParseError(QStringLiteral("missing key \"%1\"").arg(QLatin1String(key)));
    return j;
}

void JsonReader::fail(const char* key, const char* expected) {
    throw ParseError(QStringLiteral("\"%1\" is not %2").arg(QLatin1String(key), QLatin1String(expected)));
}

QString JsonReader::textAt(ParsedJson::Index j) const {
    // A zero date is the service's way of writing no date: it reads as an empty text, so no screen prints it.
    const std::string_view raw = m_json.plainText(j);
    return raw.data() && DateFormat::isZeroDate(raw) ? QString() : m_json.string(j);
}

void JsonReader::text(const char* key, Text& v) {
    const ParsedJson::Index j = find(key);
    if (j == ParsedJson::kNone || m_json.kind(j) == Kind::Null)
        v.reset();
    else if (m_json.kind(j) == Kind::String)
        v = textAt(j);
    else
        fail(key, "a text");
}

void JsonReader::textOrEmpty(const char* key, QString& v) {
    Text t;
    text(key, t);
    v = t.value_or(QString());
}

void JsonReader::requiredText(const char* key, QString& v) {
    const ParsedJson::Index j = require(key);
    if (m_json.kind(j) != Kind::String)
        fail(key, "a text");
    v = textAt(j);
}

void JsonReader::textOrNumber(const char* key, Text& v) {
    const ParsedJson::Index j = find(key);
    if (j != ParsedJson::kNone && m_json.kind(j) == Kind::Number) {
        const double n = m_json.number(j);
        v = showableNumber(n) ? std::optional(shortestNumberText(n, false)) : std::nullopt;
    } else {
        numberText(key, v);
    }
}

void JsonReader::numberText(const char* key, Text& v) {
    text(key, v);
    v = shownNumberText(v);
}

void JsonReader::numberText(const char* key, QString& v) {
    Text t;
    numberText(key, t);
    v = t.value_or(QString());
}

void JsonReader::anyText(const char* key, Text& v) {
    const ParsedJson::Index j = find(key);
    if (j == ParsedJson::kNone || m_json.kind(j) == Kind::Null)
        v.reset();
    else if (m_json.kind(j) == Kind::String)
        v = textAt(j);
    else
        v = JsonWriter::encodeValue(m_json.toJsonValue(j));
}

void JsonReader::number(const char* key, std::optional<double>& v) {
    const ParsedJson::Index j = find(key);
    if (j == ParsedJson::kNone || m_json.kind(j) == Kind::Null)
        v.reset();
    else if (m_json.kind(j) == Kind::Number)
        v = showableNumber(m_json.number(j)) ? std::optional(m_json.number(j)) : std::nullopt; // one value, absent
    else
        fail(key, "a number");
}

void JsonReader::boolean(const char* key, std::optional<bool>& v) {
    const ParsedJson::Index j = find(key);
    if (j == ParsedJson::kNone || m_json.kind(j) == Kind::Null)
        v.reset();
    else if (m_json.kind(j) == Kind::True || m_json.kind(j) == Kind::False)
        v = m_json.kind(j) == Kind::True;
    else
        fail(key, "a boolean");
}

void JsonReader::value(const char* key, QJsonValue& v) {
    const ParsedJson::Index j = find(key);
    v = j == ParsedJson::kNone ? QJsonValue(QJsonValue::Undefined) : m_json.toJsonValue(j);
}

ParsedJson::Index JsonReader::listNode(const char* key, ListRule rule) const {
    const ParsedJson::Index j = find(key);
    if (j == ParsedJson::kNone)
        return j;
    if (m_json.kind(j) == Kind::Null) {
        if (rule & ListRule::NullFails)
            fail(key, "a list");
        return ParsedJson::kNone;
    }
    if (m_json.kind(j) != Kind::Array)
        fail(key, "a list");
    return j;
}

void JsonReader::rawList(const char* key, QJsonArray& v, ListRule rule) {
    const ParsedJson::Index j = listNode(key, rule);
    v = j == ParsedJson::kNone ? QJsonArray() : m_json.toJsonValue(j).toArray();
}

void JsonReader::textMaps(const char* key, QList<TextMap>& v, ListRule rule) {
    entries(key, v, rule, Kind::Object, "a list of objects",
            [this, key](ParsedJson::Index object, TextMap& map, KeyShape&) {
                map.reserve(m_json.count(object));
                ParsedJson::Index i = object + 1;
                for (quint32 n = m_json.count(object); n > 0; --n, i = m_json.next(i + 1)) {
                    const ParsedJson::Index value = i + 1;
                    if (m_json.kind(value) == Kind::Null)
                        map.append({m_json.string(i), Text()});
                    else if (m_json.kind(value) == Kind::String)
                        map.append({m_json.string(i), textAt(value)});
                    else
                        fail(key, "a list of objects of texts");
                }
            });
}

void JsonReader::textList(const char* key, QList<QString>& v, ListRule rule) {
    entries(key, v, rule, Kind::String, "a list of texts",
            [this](ParsedJson::Index e, QString& into, KeyShape&) { into = m_json.string(e); });
}

QString JsonWriter::quote(const QString& s) {
    QString out;
    out.reserve(s.size() + 2);
    out += u'"';
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // A surrogate without its partner has no UTF-8 form: escaped, it reads back as it was.
        const bool paired = c.isHighSurrogate() ? i + 1 < s.size() && s.at(i + 1).isLowSurrogate()
                                                : i > 0 && s.at(i - 1).isHighSurrogate();
        if (c.isSurrogate() && !paired) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            continue;
        }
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
        const QJsonObject o = v.toObject();
        QStringList parts;
        for (auto it = o.begin(); it != o.end(); ++it)
            parts << quote(it.key()) + u':' + encodeValue(it.value());
        return u'{' + parts.join(u',') + u'}';
    }
    }
    return QStringLiteral("null");
}

void JsonWriter::put(const char* key, const QString& encoded) {
    m_parts << quote(QLatin1String(key)) + u':' + encoded;
}

void JsonWriter::text(const char* key, const Text& v) {
    put(key, v ? quote(*v) : QStringLiteral("null"));
}

void JsonWriter::number(const char* key, const std::optional<double>& v) {
    put(key, v ? shortestNumberText(*v, false) : QStringLiteral("null"));
}

void JsonWriter::boolean(const char* key, const std::optional<bool>& v) {
    put(key, v ? (*v ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("null"));
}

void JsonWriter::value(const char* key, const QJsonValue& v) {
    if (!v.isUndefined())
        put(key, encodeValue(v));
}

void JsonWriter::textMaps(const char* key, const QList<TextMap>& v, ListRule) {
    QStringList objects;
    for (const TextMap& map : v) {
        QStringList parts;
        for (const auto& [name, value] : map)
            parts << quote(name) + u':' + (value ? quote(*value) : QStringLiteral("null"));
        objects << u'{' + parts.join(u',') + u'}';
    }
    put(key, u'[' + objects.join(u',') + u']');
}

void JsonWriter::textList(const char* key, const QList<QString>& v, ListRule) {
    QStringList parts;
    for (const QString& s : v)
        parts << quote(s);
    put(key, u'[' + parts.join(u',') + u']');
}
