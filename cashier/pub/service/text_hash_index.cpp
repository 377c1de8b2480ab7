#include "pub/service/text_hash_index.h"

#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

std::uint64_t load64(const char *at)
{
    std::uint64_t v = 0;
    std::memcpy(&v, at, 8);
    return v;
}

std::uint32_t load32(const char *at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, at, 4);
    return v;
}

// The high and low halves of the full product, folded: every input bit reaches most output bits.
std::uint64_t fold(std::uint64_t a, std::uint64_t b)
{
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return std::uint64_t(p) ^ std::uint64_t(p >> 64);
}

constexpr std::uint64_t kFirst = 0xa0761d6478bd642full;
constexpr std::uint64_t kSecond = 0xe7037ed1a0b428dbull;
constexpr std::uint64_t kThird = 0x8ebc6af09c88c6e3ull;

} // namespace

std::uint32_t textHash(QStringView text)
{
    const char *at = reinterpret_cast<const char *>(text.utf16());
    std::size_t n = std::size_t(text.size()) * 2;
    std::uint64_t seed = kThird ^ n;
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    if (n <= 16) {
        if (n >= 8) {
            a = load64(at);
            b = load64(at + n - 8);
        } else if (n >= 4) {
            a = load32(at);
            b = load32(at + n - 4);
        } else if (n == 2) {
            std::uint16_t unit = 0;
            std::memcpy(&unit, at, 2);
            a = unit;
        }
    } else {
        while (n > 16) {
            seed = fold(load64(at) ^ kFirst, load64(at + 8) ^ seed);
            at += 16;
            n -= 16;
        }
        // The last sixteen bytes, reaching back into those taken already when fewer are left.
        a = load64(at + n - 16);
        b = load64(at + n - 8);
    }
    const std::uint64_t h = fold(kSecond ^ std::uint64_t(text.size()), fold(a ^ kFirst, b ^ seed));
    return std::uint32_t(h ^ (h >> 32));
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
