#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// An insertion-ordered key/value map that reports changes of its size: `onChange` runs when a new
// key is stored, when a value is removed and when a non-empty map is cleared. Storing under a key
// that is present replaces the value in place and reports nothing.
template <class K, class V>
class ObservableMap {
public:
    explicit ObservableMap(std::function<void()> onChange = {})
        : _onChange(std::move(onChange))
    {
    }

    void setOnChange(std::function<void()> onChange) { _onChange = std::move(onChange); }

    // operator []= of a map: stores `value` under `key`.
    void set(const K &key, V value)
    {
        for (auto &entry : _map) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        _map.emplace_back(key, std::move(value));
        _changed();
    }

    // The value under `key`, or nullptr.
    V *find(const K &key)
    {
        for (auto &entry : _map)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    const V *find(const K &key) const { return const_cast<ObservableMap *>(this)->find(key); }
    bool containsKey(const K &key) const { return find(key) != nullptr; }

    // Removes the value under `key` and gives it back; none when there was none.
    std::optional<V> remove(const K &key)
    {
        for (auto it = _map.begin(); it != _map.end(); ++it) {
            if (it->first == key) {
                V value = std::move(it->second);
                _map.erase(it);
                _changed();
                return value;
            }
        }
        return std::nullopt;
    }

    void clear()
    {
        if (_map.empty())
            return;
        _map.clear();
        _changed();
    }

    std::vector<K> keys() const
    {
        std::vector<K> out;
        out.reserve(_map.size());
        for (const auto &entry : _map)
            out.push_back(entry.first);
        return out;
    }
    // A copy of the entries in order, safe to walk while the map changes.
    std::vector<std::pair<K, V>> entries() const { return _map; }

    int length() const { return int(_map.size()); }
    bool isEmpty() const { return _map.empty(); }
    auto begin() const { return _map.begin(); }
    auto end() const { return _map.end(); }

private:
    void _changed()
    {
        if (_onChange)
            _onChange();
    }

    std::vector<std::pair<K, V>> _map;
    std::function<void()> _onChange;
};
