#pragma once

#include <QHash>
#include <QString>

#include <list>
#include <utility>

// A map from text keys that iterates in insertion order: a key written again keeps its place, a
// removed key leaves no gap. Look-ups by key are hashed.
template <class V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<QString, V>;
    using const_iterator = typename std::list<Entry>::const_iterator;
    using iterator = typename std::list<Entry>::iterator;

    InsertionOrderedMap() = default;
    // The index points into the entry list, so a copy would point into the wrong list.
    InsertionOrderedMap(const InsertionOrderedMap &) = delete;
    InsertionOrderedMap &operator=(const InsertionOrderedMap &) = delete;
    InsertionOrderedMap(InsertionOrderedMap &&) = default;
    InsertionOrderedMap &operator=(InsertionOrderedMap &&) = default;

    // One look-up of the key, whether it is new or written again.
    void insert(const QString &key, V value)
    {
        bool added = false;
        findOrAdd(key, added).second = std::move(value);
    }

    // The value under `key`, or nullptr.
    const V *find(const QString &key) const
    {
        auto found = _index.constFind(key);
        return found == _index.cend() ? nullptr : &found.value()->second;
    }
    V *find(const QString &key)
    {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found.value()->second;
    }
    bool contains(const QString &key) const { return _index.contains(key); }
    // The entry of `key` (its key and value, at a place that stays while the key is there), or nullptr.
    Entry *findEntry(const QString &key)
    {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &*found.value();
    }

    // The entry of `key`, added with a default value when the key is new (`added` tells which): one
    // look-up where findEntry() and insert() take two.
    Entry &findOrAdd(const QString &key, bool &added)
    {
        const qsizetype before = _index.size();
        iterator &at = _index[key];
        added = _index.size() != before;
        if (added) {
            try {
                _entries.emplace_back(key, V());
            } catch (...) {
                _index.remove(key);
                throw;
            }
            at = std::prev(_entries.end());
        }
        return *at;
    }

    // Removes the key; true when it was there.
    bool remove(const QString &key)
    {
        auto found = _index.find(key);
        if (found == _index.end())
            return false;
        _entries.erase(found.value());
        _index.erase(found);
        return true;
    }

    void clear()
    {
        _entries.clear();
        _index.clear();
    }
    qsizetype size() const { return _index.size(); }
    // Room for `count` keys in the index without growing it again (growing rehashes every key).
    void reserve(qsizetype count) { _index.reserve(count); }
    qsizetype capacity() const { return _index.capacity(); }
    bool isEmpty() const { return _index.isEmpty(); }

    const_iterator begin() const { return _entries.cbegin(); }
    const_iterator end() const { return _entries.cend(); }
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }

private:
    std::list<Entry> _entries;
    QHash<QString, iterator> _index;
};
