#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

// The hash of a text over all of its UTF-16 code units, folded to 32 bits: ids and codes of a
// catalogue differ anywhere (a running number in the middle of "SKU12345-00"), so every unit
// counts.
std::uint32_t textHash(QStringView text);

// An open table of item numbers by the hash of their text, for indexes of a hundred thousand ids
// or codes: each slot is the 32-bit hash and the item's number, eight bytes, with no text and no
// allocation of its own per item. The texts stay with the caller's items; a look-up compares a
// text only where the whole hash matches. Linear probing; a removal moves the run after it back, so
// that no slot is left marked as removed.
class TextHashIndex {
public:
    static constexpr std::int32_t none = -1;

    // The item under `hash` for which `same(item)` holds; none when there is none.
    template <class Same>
    std::int32_t find(std::uint32_t hash, Same &&same) const
    {
        if (_slots.empty())
            return none;
        for (std::size_t at = home(hash);; at = (at + 1) & _mask) {
            const Slot &slot = _slots[at];
            if (slot.item == none)
                return none;
            if (slot.hash == hash && same(slot.item))
                return slot.item;
        }
    }
    // Starts bringing the first slot of `hash` into the cache, for a look-up a little later: a
    // table of a hundred thousand items is far larger than the processor's nearest caches.
    void prefetch(std::uint32_t hash) const
    {
        if (!_slots.empty())
            __builtin_prefetch(&_slots[home(hash)]);
    }
    // Adds `item` under `hash` (the caller knows its text is not there yet).
    void add(std::uint32_t hash, std::int32_t item);
    // Puts `by` in the place of `item` under `hash`.
    void replace(std::uint32_t hash, std::int32_t item, std::int32_t by);
    // Removes `item`, which stands under `hash`.
    void remove(std::uint32_t hash, std::int32_t item);

    // Room for `count` items without growing again (growing places every item anew).
    void reserve(std::size_t count);
    std::size_t capacity() const { return _slots.size() / 2; }
    std::size_t size() const { return _size; }
    void clear();

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::int32_t item = none;
    };
    // The first slot of a hash: its top bits after a Fibonacci multiply, so that hashes alike in
    // their low bits still start apart.
    std::size_t home(std::uint32_t hash) const { return std::size_t(std::uint32_t(hash * 2654435769u) >> _shift); }
    std::size_t _find(std::uint32_t hash, std::int32_t item) const;
    void _place(std::uint32_t hash, std::int32_t item);
    void _grow(std::size_t slotCount);

    std::vector<Slot> _slots;
    std::size_t _mask = 0;
    int _shift = 32;
    std::size_t _size = 0;
};
