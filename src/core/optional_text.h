#pragma once

#include <QString>
#include <optional>
#include <type_traits>
#include <utility>

// An optional text of a reply: absent when the key is absent or null. It reads like std::optional<QString> but is
// one QString, absence being its null state, so a record of many texts is three quarters the size (a long list's
// records are first-touched pages, which cost more than reading them). A present text is never null: an empty one
// is kept as the empty, not the null, string.
class Text {
    template <class U>
    static constexpr bool kOther =
        !std::is_same_v<std::remove_cvref_t<U>, Text> && !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t> &&
        !std::is_same_v<std::remove_cvref_t<U>, std::optional<QString>>;

public:
    Text() noexcept = default;
    Text(std::nullopt_t) noexcept {}
    Text(const QString& s)
        : m_s(present(s)) {}
    Text(QString&& s)
        : m_s(present(std::move(s))) {}
    template <class U>
    requires(kOther<U> && !std::is_same_v<std::remove_cvref_t<U>, QString> && std::is_constructible_v<QString, U&&>)
        Text(U&& u)
        : m_s(present(QString(std::forward<U>(u)))) {}
    Text(const std::optional<QString>& o)
        : m_s(o ? present(*o) : QString()) {}
    Text(std::optional<QString>&& o)
        : m_s(o ? present(std::move(*o)) : QString()) {}
    operator std::optional<QString>() const { return has_value() ? std::optional<QString>(m_s) : std::nullopt; }

    bool has_value() const noexcept { return !m_s.isNull(); }
    explicit operator bool() const noexcept { return has_value(); }

    const QString& operator*() const& noexcept { return m_s; }
    QString& operator*() & noexcept { return m_s; }
    QString operator*() && { return std::move(m_s); }
    const QString* operator->() const noexcept { return &m_s; }
    QString* operator->() noexcept { return &m_s; }
    const QString& value() const& {
        if (!has_value())
            throw std::bad_optional_access();
        return m_s;
    }
    template <class U> QString value_or(U&& fallback) const& {
        return has_value() ? m_s : QString(std::forward<U>(fallback));
    }
    template <class U> QString value_or(U&& fallback) && {
        return has_value() ? std::move(m_s) : QString(std::forward<U>(fallback));
    }

    void reset() noexcept { m_s = QString(); }
    template <class... A> QString& emplace(A&&... a) {
        m_s = present(QString(std::forward<A>(a)...));
        return m_s;
    }
    void swap(Text& other) noexcept { m_s.swap(other.m_s); }

    friend bool operator==(const Text& a, const Text& b) {
        return a.has_value() == b.has_value() && (!a.has_value() || a.m_s == b.m_s);
    }
    friend bool operator==(const Text& a, std::nullopt_t) noexcept { return !a.has_value(); }
    friend bool operator==(const Text& a, const std::optional<QString>& b) { return a == Text(b); }
    friend bool operator==(const Text& a, const QString& b) { return a.has_value() && a.m_s == b; }
    friend bool operator==(const Text& a, QStringView b) { return a.has_value() && a.m_s == b; }
    friend bool operator==(const Text& a, QLatin1StringView b) { return a.has_value() && a.m_s == b; }

private:
    static QString present(QString s) {
        if (s.isNull())
            return QStringLiteral("");
        return s;
    }

    QString m_s;
};
static_assert(sizeof(Text) == sizeof(QString));
