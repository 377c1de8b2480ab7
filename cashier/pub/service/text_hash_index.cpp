#include "pub/service/text_hash_index.h"

#include <QHash>
#include <QtGlobal>

#include <algorithm>
#include <bit>

std::uint32_t textHash(QStringView text)
{
    // Qt's own string hash over every unit, with a fixed seed: the index lives in one process and
    // is never stored. A seed other than 0 is also the quicker of Qt's roads for short texts (7 ns
    // against 13 ns for an id of a dozen units here). That road leaves the length out (a text and
    // the same text with a unit 0 after it hash alike), so the length goes into the seed.
    constexpr std::size_t seed = 0x9E3779B97F4A7C15ull;
    const std::size_t h = qHash(text, seed + std::size_t(text.size()));
    return std::uint32_t(h ^ (std::uint64_t(h) >> 32));
}

void TextHashIndex::add(std::uint32_t hash, std::int32_t item)
{
    if ((_size + 1) * 2 > _slots.size())
        _grow(std::max<std::size_t>(16, _slots.size() * 2));
    _place(hash, item);
    ++_size;
}

std::size_t TextHashIndex::_find(std::uint32_t hash, std::int32_t item) const
{
    for (std::size_t at = home(hash);; at = (at + 1) & _mask) {
        const Slot &slot = _slots[at];
        Q_ASSERT(slot.item != none);
        if (slot.item == item)
            return at;
    }
}

void TextHashIndex::replace(std::uint32_t hash, std::int32_t item, std::int32_t by)
{
    _slots[_find(hash, item)].item = by;
}

void TextHashIndex::remove(std::uint32_t hash, std::int32_t item)
{
    std::size_t gap = _find(hash, item);
    // The items after the gap that may stand in it move back, until an empty slot ends the run.
    for (std::size_t at = (gap + 1) & _mask;; at = (at + 1) & _mask) {
        Slot &slot = _slots[at];
        if (slot.item == none)
            break;
        // How far the item stands from its first slot, against how far the gap is from it.
        const std::size_t fromHome = (at - home(slot.hash)) & _mask;
        const std::size_t toGap = (at - gap) & _mask;
        if (fromHome >= toGap) {
            _slots[gap] = slot;
            gap = at;
        }
    }
    _slots[gap] = Slot();
    --_size;
}

void TextHashIndex::reserve(std::size_t count)
{
    if (count * 2 > _slots.size())
        _grow(std::bit_ceil(std::max<std::size_t>(16, count * 2)));
}

void TextHashIndex::clear()
{
    _slots = {};
    _mask = 0;
    _shift = 32;
    _size = 0;
}

void TextHashIndex::_place(std::uint32_t hash, std::int32_t item)
{
    std::size_t at = home(hash);
    while (_slots[at].item != none)
        at = (at + 1) & _mask;
    _slots[at] = Slot{hash, item};
}

void TextHashIndex::_grow(std::size_t slotCount)
{
    std::vector<Slot> old = std::move(_slots);
    _slots.assign(slotCount, Slot());
    _mask = slotCount - 1;
    _shift = 32 - std::countr_zero(slotCount);
    for (const Slot &slot : old)
        if (slot.item != none)
            _place(slot.hash, slot.item);
}
