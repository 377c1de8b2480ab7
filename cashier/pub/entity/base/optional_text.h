#pragma once

// A record field for a text that replies may leave out, a pointer smaller than std::optional.

#include <QString>

#include <compare>
#include <optional>
#include <type_traits>
#include <utility>

namespace entity {

// A text that may be absent, held in one QString: absent is Qt's null string, and a present text
// is never null (an empty text "" is kept as an empty, non-null string). std::optional<QString>
// takes a QString and a flag padded to a pointer; a catalogue of a hundred thousand SKUs holds a
// dozen of these per SKU, each a page fault's share of memory when the catalogue is first read.
//
// It is read, written, compared and used as std::optional<QString> is. Its text is changed by
// assignment only (the text it gives is const), so that no change through the reference can turn
// a present text into an absent one.
class OptionalText {
public:
    OptionalText() = default;
    OptionalText(std::nullopt_t) {}
    OptionalText(const QString &text) : _text(presentText(text)) {}
    OptionalText(QString &&text) : _text(presentText(std::move(text))) {}
    OptionalText(const std::optional<QString> &text) : _text(text ? presentText(*text) : QString()) {}
    // Whatever a QString is made from (a literal, a Latin-1 view), as std::optional<QString> takes it.
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, OptionalText> && !std::is_same_v<std::remove_cvref_t<U>, QString>
                 && !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t>
                 && !std::is_same_v<std::remove_cvref_t<U>, std::optional<QString>>
                 && std::is_constructible_v<QString, U &&>)
    OptionalText(U &&text) : _text(presentText(QString(std::forward<U>(text))))
    {
    }

    OptionalText(const OptionalText &) = default;
    OptionalText(OptionalText &&) noexcept = default;
    OptionalText &operator=(const OptionalText &) = default;
    OptionalText &operator=(OptionalText &&) noexcept = default;
    ~OptionalText() = default;

    OptionalText &operator=(std::nullopt_t)
    {
        _text = QString();
        return *this;
    }

    bool has_value() const { return !_text.isNull(); }
    explicit operator bool() const { return !_text.isNull(); }

    const QString &operator*() const { return _text; }
    const QString *operator->() const { return &_text; }
    const QString &value() const
    {
        if (_text.isNull())
            throw std::bad_optional_access();
        return _text;
    }
    template <class U>
    QString value_or(U &&fallback) const
    {
        return _text.isNull() ? QString(std::forward<U>(fallback)) : _text;
    }

    template <class... Args>
    const QString &emplace(Args &&...args)
    {
        _text = presentText(QString(std::forward<Args>(args)...));
        return _text;
    }
    void reset() { _text = QString(); }

    // The same value as std::optional<QString>, for code that takes one.
    operator std::optional<QString>() const { return has_value() ? std::optional<QString>(_text) : std::nullopt; }

    friend bool operator==(const OptionalText &a, const OptionalText &b)
    {
        return a.has_value() == b.has_value() && (!a.has_value() || a._text == b._text);
    }
    friend bool operator==(const OptionalText &a, std::nullopt_t) { return !a.has_value(); }
    friend bool operator==(const OptionalText &a, const std::optional<QString> &b)
    {
        return a.has_value() == b.has_value() && (!b || a._text == *b);
    }
    friend bool operator==(const OptionalText &a, const QString &b) { return a.has_value() && a._text == b; }
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, OptionalText> && !std::is_same_v<std::remove_cvref_t<U>, QString>
                 && !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t>
                 && !std::is_same_v<std::remove_cvref_t<U>, std::optional<QString>>
                 && requires(const QString &s, const U &u) { s == u; })
    friend bool operator==(const OptionalText &a, const U &b)
    {
        return a.has_value() && a._text == b;
    }

    // Ordered as std::optional<QString>: absent before every text.
    friend std::strong_ordering operator<=>(const OptionalText &a, const OptionalText &b)
    {
        if (a.has_value() != b.has_value())
            return a.has_value() ? std::strong_ordering::greater : std::strong_ordering::less;
        if (!a.has_value())
            return std::strong_ordering::equal;
        const int c = a._text.compare(b._text);
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }
    friend std::strong_ordering operator<=>(const OptionalText &a, const QString &b)
    {
        if (!a.has_value())
            return std::strong_ordering::less;
        const int c = a._text.compare(b);
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }

private:
    // A present text, never null: a null QString given as a value is kept as the empty text.
    static QString presentText(QString text)
    {
        if (text.isNull())
            return emptyText();
        return text;
    }
    static QString emptyText()
    {
        static const QChar none;
        return QString(&none, 0);
    }

    QString _text;
};

} // namespace entity
