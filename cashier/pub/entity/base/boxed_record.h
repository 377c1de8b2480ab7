#pragma once

// A record field for a nested record that replies mostly leave out.

#include <memory>
#include <optional>
#include <utility>

namespace entity {

// An optional record kept on the heap: a pointer's size in the holder, where std::optional<X>
// takes the whole record there even while it is empty (a SKU's packing box, absent from most of a
// catalogue's hundred thousand SKUs). It is read, written and used as std::optional<X> is, and a
// copy is a record of its own: changing it never changes the one it was copied from.
template <class X>
class Boxed {
public:
    Boxed() = default;
    Boxed(std::nullopt_t) {}
    Boxed(const X &record) : _record(std::make_unique<X>(record)) {}
    Boxed(X &&record) : _record(std::make_unique<X>(std::move(record))) {}
    Boxed(const Boxed &other) : _record(other._record ? std::make_unique<X>(*other._record) : nullptr) {}
    Boxed(Boxed &&) noexcept = default;
    ~Boxed() = default;

    Boxed &operator=(const Boxed &other)
    {
        if (this != &other)
            _record = other._record ? std::make_unique<X>(*other._record) : nullptr;
        return *this;
    }
    Boxed &operator=(Boxed &&) noexcept = default;
    Boxed &operator=(std::nullopt_t)
    {
        _record.reset();
        return *this;
    }
    Boxed &operator=(const X &record)
    {
        _record = std::make_unique<X>(record);
        return *this;
    }
    Boxed &operator=(X &&record)
    {
        _record = std::make_unique<X>(std::move(record));
        return *this;
    }

    bool has_value() const { return bool(_record); }
    explicit operator bool() const { return bool(_record); }
    X &operator*() & { return *_record; }
    const X &operator*() const & { return *_record; }
    X *operator->() { return _record.get(); }
    const X *operator->() const { return _record.get(); }
    X &value() &
    {
        if (!_record)
            throw std::bad_optional_access();
        return *_record;
    }
    const X &value() const &
    {
        if (!_record)
            throw std::bad_optional_access();
        return *_record;
    }
    template <class... Args>
    X &emplace(Args &&...args)
    {
        _record = std::make_unique<X>(std::forward<Args>(args)...);
        return *_record;
    }
    void reset() { _record.reset(); }

    friend bool operator==(const Boxed &a, std::nullopt_t) { return !a._record; }

private:
    std::unique_ptr<X> _record;
};

} // namespace entity
