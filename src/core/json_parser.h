#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

// The hash of the readers' tables of keys and of short texts: their length and up to 24 of their bytes (the first,
// middle and last eight), mixed by two multiplications. A byte at a time it took a tenth of a long list's reading;
// texts that differ only in bytes left out share a hash, and are told apart by the comparison that follows.
inline quint32 textHash(std::string_view bytes) {
    const char* p = bytes.data();
    const size_t n = bytes.size();
    quint64 a = 0;
    quint64 b = 0;
    quint64 c = 0;
    if (n >= 8) {
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + n - 8, 8);
        if (n > 16)
            std::memcpy(&c, p + n / 2 - 4, 8);
    } else if (n >= 4) {
        quint32 x;
        quint32 y;
        std::memcpy(&x, p, 4);
        std::memcpy(&y, p + n - 4, 4);
        a = x;
        b = y;
    } else if (n > 0) {
        a = quint64(quint8(p[0])) | quint64(quint8(p[n / 2])) << 8 | quint64(quint8(p[n - 1])) << 16;
    }
    const quint64 h = (a ^ n) * 0x9E3779B97F4A7C15ull ^ (b + c) * 0xC2B2AE3D27D4EB4Full ^ c;
    return quint32((h ^ (h >> 29)) * 0xFF51AFD7ED558CCDull >> 32);
}

// A reply that breaks its record's rules.
class ParseError : public std::runtime_error {
public:
    explicit ParseError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// A reply body parsed once into a flat table of values that point into its bytes; texts are made only when
// asked for. Accepts exactly the objects QJsonDocument::fromJson accepts (its lenient number and escape forms
// included) except that the bytes must be valid UTF-8 throughout.
class ParsedJson final {
public:
    enum class Kind : quint8 { Null, False, True, Number, String, Array, Object };
    using Index = quint32;
    static constexpr Index kNone = ~Index(0);
    // QJsonDocument's own limit of nested arrays and objects.
    static constexpr int kMaxDepth = 1024;

    // Parses `utf8`, which must hold one JSON object; throws ParseError otherwise. The root is node 0.
    explicit ParsedJson(const QByteArray& utf8);

    Kind kind(Index i) const { return m_nodes[i].kind(); }
    // Members of an array, or key/value pairs of an object.
    quint32 count(Index i) const { return m_nodes[i].size(); }
    // The node after `i` and everything inside it.
    Index next(Index i) const { return isContainer(i) ? m_nodes[i].pos : i + 1; }
    bool isContainer(Index i) const { return kind(i) >= Kind::Array; }

    // The value of `key` (ASCII) in object `object`: the last one when the key repeats; kNone when absent.
    Index find(Index object, const char* key) const;

    QString string(Index i) const;
    // The bytes of text node `i` as they stand in the reply, when it has no escapes; null otherwise.
    std::string_view plainText(Index i) const {
        const Node& n = m_nodes[i];
        return n.flags() & Escaped ? std::string_view() : std::string_view(m_bytes.constData() + n.pos, n.size());
    }
    double number(Index i) const { return m_numbers[m_nodes[i].pos].value; }
    // Any value as QJsonValue, the same QJsonDocument would give.
    QJsonValue toJsonValue(Index i) const;

private:
    // Eight bytes: a long list's table is written afresh for every reply, and each of its pages costs a fault. Made
    // whole and stored, never a bit-field written in place: reading a fresh page before writing it faults it twice.
    struct Node {
        static constexpr quint32 kSizeBits = 27;
        quint32 pos;  // string: offset of its bytes; number: index in m_numbers; container: the next node
        quint32 bits; // the size (string: byte length; container: its members; both below the body's size), the
                      // kind (3 bits), the flags (2 bits)
        static Node make(Kind kind, quint8 flags, quint32 pos, quint32 size) {
            return {pos, size | quint32(kind) << kSizeBits | quint32(flags) << (kSizeBits + 3)};
        }
        quint32 size() const { return bits & ((1u << kSizeBits) - 1); }
        Kind kind() const { return Kind(bits >> kSizeBits & 7); }
        quint8 flags() const { return quint8(bits >> (kSizeBits + 3)); }
        void setSize(quint32 size) { bits = (bits & ~((1u << kSizeBits) - 1)) | size; }
    };
    static constexpr qsizetype kMaxBytes = qsizetype(1) << Node::kSizeBits;
    static_assert(sizeof(Node) == 8);
    struct Number {
        double value;
        qint64 integer;
        bool isInteger;
    };
    enum Flags : quint8 { Escaped = 1, Ascii = 2 };
    struct Run;

    bool keyIs(Index keyNode, const char* key, size_t length) const;
    QString decodeEscaped(const char* p, qsizetype length) const;

    QByteArray m_bytes;
    std::vector<Node> m_nodes;
    std::vector<Number> m_numbers;
};
