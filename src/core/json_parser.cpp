#include "core/json_parser.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtEndian>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

ParseError::ParseError(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message) {}

namespace {

// Bytes that a string's fast scan passes over: ASCII other than the quote and the backslash. Control
// characters are among them, as QJsonDocument takes them.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 0x80; ++c)
        t[c] = c != '"' && c != '\\';
    return t;
}();

constexpr quint64 kOnes = 0x0101010101010101ULL;
constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7FULL;
constexpr quint64 kHigh = ~kLow7;

// 0x80 in each byte of `x` that equals `c`, nothing elsewhere.
constexpr quint64 bytesEqual(quint64 x, char c) {
    const quint64 t = x ^ (kOnes * uchar(c));
    return ~(((t & kLow7) + kLow7) | t | kLow7);
}

// Past the plain bytes (kPlain) eight at a time; stops at the first one that is not, or near the end.
const char* skipPlain(const char* p, const char* end) {
    while (end - p >= 8) {
        const quint64 x = qFromLittleEndian<quint64>(p);
        const quint64 stop = bytesEqual(x, '"') | bytesEqual(x, '\\') | (x & kHigh);
        if (stop)
            return p + std::countr_zero(stop) / 8;
        p += 8;
    }
    while (p < end && kPlain[uchar(*p)])
        ++p;
    return p;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(uchar c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The length of the well-formed UTF-8 sequence at `p` (whose first byte is not ASCII), or 0: no overlong
// forms, no surrogates, nothing above U+10FFFF.
int utf8Length(const uchar* p, const uchar* end) {
    const uchar b = p[0];
    const auto cont = [](uchar c) { return (c & 0xC0) == 0x80; };
    if (b >= 0xC2 && b <= 0xDF)
        return end - p >= 2 && cont(p[1]) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        const uchar lo = b == 0xE0 ? 0xA0 : 0x80;
        const uchar hi = b == 0xED ? 0x9F : 0xBF;
        return end - p >= 3 && p[1] >= lo && p[1] <= hi && cont(p[2]) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const uchar lo = b == 0xF0 ? 0x90 : 0x80;
        const uchar hi = b == 0xF4 ? 0x8F : 0xBF;
        return end - p >= 4 && p[1] >= lo && p[1] <= hi && cont(p[2]) && cont(p[3]) ? 4 : 0;
    }
    return 0;
}

// At least the number of nodes `utf8` parses into: the root; each key and its value, one ":" each; each array entry
// after the "[" or "," before it (marks inside texts only add to it). Counted eight bytes at a time: a plain loop
// over the bytes took a fifth of the whole reading.
size_t nodeBound(const QByteArray& utf8) {
    // The marked bytes of such a mask, summed in its top byte: std::popcount is a library call on the
    // baseline instruction set, and it took a tenth of the reading of a long list.
    const auto marked = [](quint64 mask) { return size_t(((mask >> 7) * kOnes) >> 56); };
    const char* p = utf8.constData();
    const qsizetype size = utf8.size();
    size_t colons = 0;
    size_t others = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 x;
        std::memcpy(&x, p + i, 8);
        colons += marked(bytesEqual(x, ':'));
        others += marked(bytesEqual(x, ',') | bytesEqual(x, '['));
    }
    for (; i < size; ++i) {
        colons += size_t(p[i] == ':');
        others += size_t(p[i] == ',' || p[i] == '[');
    }
    return 1 + 2 * colons + others;
}

} // namespace

struct ParsedJson::Run {
    ParsedJson& out;
    const char* const begin;
    const char* p;
    const char* const end;

    [[noreturn]] void fail(const char* what) const {
        throw ParseError(QStringLiteral("FormatException: %1 at offset %2").arg(QLatin1String(what)).arg(p - begin));
    }

    void skipSpace() {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }

    Index add(Kind kind, quint8 flags, quint32 pos, quint32 size) {
        out.m_nodes.push_back(Node::make(kind, flags, pos, size));
        return Index(out.m_nodes.size() - 1);
    }

    void run();
    void string();
    void number();
    void literal(const char* word, qsizetype length, Kind kind);
};

void ParsedJson::Run::run() {
    if (end - p > 3 && uchar(p[0]) == 0xEF && uchar(p[1]) == 0xBB && uchar(p[2]) == 0xBF)
        p += 3; // a UTF-8 byte order mark, as QJsonDocument skips it
    skipSpace();
    if (p == end)
        fail("empty reply");
    if (*p != '{')
        fail("the reply is not a JSON object");

    struct Open {
        Index node;
        quint32 count;
        bool object;
    };
    std::vector<Open> stack;
    stack.reserve(16);
    ++p;
    stack.push_back({add(Kind::Object, 0, 0, 0), 0, true});

    while (!stack.empty()) {
        Open& open = stack.back();
        skipSpace();
        if (p == end)
            fail(open.object ? "unterminated object" : "unterminated array");
        const char close = open.object ? '}' : ']';
        if (*p == close) {
            ++p;
            Node& node = out.m_nodes[open.node];
            node.pos = quint32(out.m_nodes.size());
            node.setSize(open.count);
            stack.pop_back();
            continue;
        }
        if (open.count > 0) {
            if (*p != ',')
                fail(open.object ? "missing comma in an object" : "missing comma in an array");
            ++p;
            skipSpace();
        }
        if (open.object) {
            if (p == end || *p != '"')
                fail("a key must be a text");
            ++p;
            string();
            skipSpace();
            if (p == end || *p != ':')
                fail("missing colon");
            ++p;
            skipSpace();
        }
        ++open.count;
        if (p == end)
            fail("missing value");
        switch (*p) {
        case '{':
        case '[': {
            if (stack.size() >= size_t(kMaxDepth))
                fail("too deeply nested");
            const bool object = *p == '{';
            ++p;
            stack.push_back({add(object ? Kind::Object : Kind::Array, 0, 0, 0), 0, object});
            break;
        }
        case '"':
            ++p;
            string();
            break;
        case 't':
            literal("true", 4, Kind::True);
            break;
        case 'f':
            literal("false", 5, Kind::False);
            break;
        case 'n':
            literal("null", 4, Kind::Null);
            break;
        default:
            number();
        }
    }
    skipSpace();
    if (p != end)
        fail("garbage at the end");
}

void ParsedJson::Run::string() {
    const char* const start = p;
    quint8 flags = Ascii;
    for (;;) {
        p = skipPlain(p, end);
        if (p == end)
            fail("unterminated text");
        const uchar c = uchar(*p);
        if (c == '"')
            break;
        if (c == '\\') {
            flags |= Escaped;
            if (end - p < 2)
                fail("unterminated text");
            const uchar e = uchar(p[1]);
            if (e == 'u') {
                if (end - p < 6)
                    fail("invalid escape sequence");
                for (int i = 2; i < 6; ++i)
                    if (hexValue(uchar(p[i])) < 0)
                        fail("invalid escape sequence");
                p += 6;
            } else if (e >= 0x80) {
                fail("invalid escape sequence"); // would cut a UTF-8 sequence in two
            } else {
                p += 2; // an unknown escape stands for its character, as QJsonDocument reads it
            }
            continue;
        }
        const int n = utf8Length(reinterpret_cast<const uchar*>(p), reinterpret_cast<const uchar*>(end));
        if (!n)
            fail("invalid UTF-8");
        flags &= quint8(~Ascii);
        p += n;
    }
    add(Kind::String, flags, quint32(start - begin), quint32(p - start));
    ++p;
}

void ParsedJson::Run::number() {
    // QJsonDocument's own reading: it scans this much and lets QByteArray judge the text, so "1.", ".5" and
    // "-.5" are numbers while "01", "+1" and "1e400" are not.
    const char* const start = p;
    bool isInt = true;
    if (p < end && *p == '-')
        ++p;
    if (p < end && *p == '0')
        ++p;
    else
        while (p < end && isDigit(*p))
            ++p;
    if (p < end && *p == '.') {
        ++p;
        for (; p < end && isDigit(*p); ++p)
            isInt = isInt && *p == '0';
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        isInt = false;
        ++p;
        if (p < end && (*p == '-' || *p == '+'))
            ++p;
        while (p < end && isDigit(*p))
            ++p;
    }
    if (p == end)
        fail("unterminated number");
    const QByteArray text = QByteArray::fromRawData(start, p - start);
    Number n{0, 0, false};
    bool ok = false;
    if (isInt) {
        const qint64 v = text.toLongLong(&ok);
        if (ok)
            n = {double(v), v, true};
    }
    if (!ok) {
        const double d = text.toDouble(&ok);
        if (!ok)
            fail("illegal number");
        // A whole number within 64 bits is kept as an integer, as QJsonDocument does (so -0.0 reads as 0).
        if (std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            n = {double(qint64(d)), qint64(d), true};
        else
            n = {d, 0, false};
    }
    out.m_numbers.push_back(n);
    add(Kind::Number, 0, quint32(out.m_numbers.size() - 1), 0);
}

void ParsedJson::Run::literal(const char* word, qsizetype length, Kind kind) {
    if (end - p < length || std::memcmp(p, word, size_t(length)) != 0)
        fail("illegal value");
    p += length;
    add(kind, 0, 0, 0);
}

ParsedJson::ParsedJson(const QByteArray& utf8)
    : m_bytes(utf8) {
    if (utf8.size() >= kMaxBytes)
        throw ParseError(QStringLiteral("FormatException: the reply is too large"));
    // Reserved once at a bound that holds (growing copies the table into fresh memory) and close to the real
    // count: half the body's size, as it was, took 60 MB for a 10 MB reply, which the allocator maps afresh for every
    // reply (it keeps for reuse only blocks of at most 32 MB), so every page of it cost a fault.
    m_nodes.reserve(nodeBound(utf8));
    Run run{*this, utf8.constData(), utf8.constData(), utf8.constData() + utf8.size()};
    run.run();
}

bool ParsedJson::keyIs(Index keyNode, const char* key, size_t length) const {
    const Node& k = m_nodes[keyNode];
    if (k.flags() & Escaped)
        return string(keyNode) == QLatin1String(key, qsizetype(length));
    return k.size() == length && std::memcmp(m_bytes.constData() + k.pos, key, length) == 0;
}

ParsedJson::Index ParsedJson::find(Index object, const char* key) const {
    const size_t length = std::strlen(key);
    Index found = kNone;
    Index i = object + 1;
    for (quint32 n = m_nodes[object].size(); n > 0; --n) {
        if (keyIs(i, key, length))
            found = i + 1;
        i = next(i + 1);
    }
    return found;
}

namespace {
// Short texts repeat from record to record (statuses, flags, names, dates, the keys of maps): each thread keeps the
// last ones it made, by hash, and a repeat shares that string instead of making one of its own.
constexpr quint32 kShortText = 24;
constexpr quint32 kRecentTexts = 256;
// A slot keeps the text's bytes beside its string: comparing those is a fraction of comparing the string with them.
struct RecentText {
    quint32 hash = 0;
    quint32 size = ~0u; // none yet
    char bytes[kShortText];
    QString text;
};

QString sharedShortText(const char* p, quint32 size) {
    thread_local std::array<RecentText, kRecentTexts> recent;
    const quint32 h = textHash(std::string_view(p, size));
    RecentText& slot = recent[h % kRecentTexts];
    if (slot.size == size && slot.hash == h && std::memcmp(slot.bytes, p, size) == 0)
        return slot.text;
    slot.hash = h;
    slot.size = size;
    std::memcpy(slot.bytes, p, size);
    slot.text = QString::fromLatin1(p, qsizetype(size));
    return slot.text;
}
} // namespace

QString ParsedJson::string(Index i) const {
    const Node& n = m_nodes[i];
    const char* p = m_bytes.constData() + n.pos;
    if (n.flags() & Escaped)
        return decodeEscaped(p, n.size());
    if (n.flags() & Ascii)
        return n.size() <= kShortText ? sharedShortText(p, n.size()) : QString::fromLatin1(p, n.size());
    return QString::fromUtf8(p, n.size());
}

QString ParsedJson::decodeEscaped(const char* text, qsizetype length) const {
    // Every byte gives at most one UTF-16 unit, and a four-byte sequence two.
    QString out(length, Qt::Uninitialized);
    QChar* d = out.data();
    const auto* s = reinterpret_cast<const uchar*>(text);
    const uchar* const end = s + length;
    while (s < end) {
        const uchar c = *s;
        if (c == '\\') {
            const uchar e = s[1];
            s += 2;
            switch (e) {
            case 'b':
                *d++ = QChar(0x08);
                break;
            case 'f':
                *d++ = QChar(0x0C);
                break;
            case 'n':
                *d++ = QChar(0x0A);
                break;
            case 'r':
                *d++ = QChar(0x0D);
                break;
            case 't':
                *d++ = QChar(0x09);
                break;
            case 'u':
                // Each escape is one UTF-16 unit, a lone surrogate included, as QJsonDocument keeps it.
                *d++ =
                    QChar(char16_t(hexValue(s[0]) << 12 | hexValue(s[1]) << 8 | hexValue(s[2]) << 4 | hexValue(s[3])));
                s += 4;
                break;
            default:
                *d++ = QChar(e);
            }
        } else if (c < 0x80) {
            *d++ = QChar(c);
            ++s;
        } else {
            const int n = utf8Length(s, end);
            char32_t cp = n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
            for (int k = 1; k < n; ++k)
                cp = cp << 6 | (s[k] & 0x3F);
            if (cp > 0xFFFF) {
                *d++ = QChar(QChar::highSurrogate(cp));
                *d++ = QChar(QChar::lowSurrogate(cp));
            } else {
                *d++ = QChar(char16_t(cp));
            }
            s += n;
        }
    }
    out.truncate(d - out.constData());
    return out;
}

QJsonValue ParsedJson::toJsonValue(Index i) const {
    switch (kind(i)) {
    case Kind::Null:
        return QJsonValue(QJsonValue::Null);
    case Kind::False:
        return false;
    case Kind::True:
        return true;
    case Kind::Number: {
        const Number& n = m_numbers[m_nodes[i].pos];
        return n.isInteger ? QJsonValue(n.integer) : QJsonValue(n.value);
    }
    case Kind::String:
        return string(i);
    case Kind::Array: {
        QJsonArray a;
        Index e = i + 1;
        for (quint32 n = count(i); n > 0; --n, e = next(e))
            a.append(toJsonValue(e));
        return a;
    }
    case Kind::Object: {
        QJsonObject o;
        Index k = i + 1;
        for (quint32 n = count(i); n > 0; --n, k = next(k + 1))
            o.insert(string(k), toJsonValue(k + 1)); // a repeated key: the last one wins
        return o;
    }
    }
    return {};
}
