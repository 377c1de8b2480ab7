#include "pub/service/goods_search_index.h"

#include <QStringMatcher>

#include <algorithm>
#include <optional>

namespace {
// Where the short text of one goods first holds the needle at `from` or after (-1: nowhere): its
// first character looked for, the rest compared where it stands, unit by unit (a general
// comparison's call costs more than the few units it compares here).
qsizetype firstAt(QStringView text, QStringView needle, qsizetype from)
{
    const char16_t *const units = text.utf16();
    const char16_t *const wanted = needle.utf16();
    const qsizetype length = needle.size();
    const char16_t first = wanted[0];
    const qsizetype last = text.size() - length;
    for (qsizetype i = from; i <= last; ++i) {
        if (units[i] != first)
            continue;
        qsizetype n = 1;
        while (n < length && units[i + n] == wanted[n])
            ++n;
        if (n == length)
            return i;
    }
    return -1;
}
// The text case-folded at the end of `out`. A text of ASCII alone (most names in a second language
// and every pinyin code) folds A-Z to a-z and nothing else: folded where it lands, without a folded
// copy of it made first.
void appendFolded(QString &out, const QString &text)
{
    const char16_t *const from = QStringView(text).utf16();
    const qsizetype length = text.size();
    bool ascii = true;
    for (qsizetype i = 0; i < length && ascii; ++i)
        ascii = from[i] < 0x80;
    if (!ascii) {
        out += text.toCaseFolded();
        return;
    }
    const qsizetype at = out.size();
    out.resize(at + length);
    char16_t *to = reinterpret_cast<char16_t *>(out.data()) + at;
    for (qsizetype i = 0; i < length; ++i)
        to[i] = from[i] >= u'A' && from[i] <= u'Z' ? char16_t(from[i] + (u'a' - u'A')) : from[i];
}
size_t idHash(const SpuList *spu) { return qHash(spu && spu->spuId ? *spu->spuId : QString()); }
bool hasId(const SpuList *spu, const QString &id) { return (spu && spu->spuId ? *spu->spuId : QString()) == id; }
} // namespace

GoodsSearchIndex::GoodsSearchIndex(QList<SpuPtr> goods) : _goods(std::make_shared<QList<SpuPtr>>())
{
    // Goods by goods, so that each goods' units are listed in the order of the goods.
    reserveFor(goods);
    for (const SpuPtr &spu : std::as_const(goods))
        append(spu);
}

void GoodsSearchIndex::append(SpuPtr spu)
{
    add(_names, spu.get(), &SpuList::spuName, false, _nameUnits);
    add(_languageNames, spu.get(), &SpuList::languageSpuName, true, _foldedUnits);
    add(_pinyin, spu.get(), &SpuList::spuPinyinCode, true, _foldedUnits);
    _idHashes.push_back(idHash(spu.get()));
    _goods->push_back(std::move(spu));
    _dropped.push_back(0);
}

void GoodsSearchIndex::reserveFor(const QList<SpuPtr> &goods)
{
    const qsizetype count = _goods->size() + goods.size();
    _goods->reserve(count);
    _idHashes.reserve(std::size_t(count));
    _dropped.reserve(std::size_t(count));
    _nameUnits.expect(std::uint32_t(count));
    _foldedUnits.expect(std::uint32_t(count));
    reserveColumn(_names, goods, &SpuList::spuName);
    reserveColumn(_languageNames, goods, &SpuList::languageSpuName);
    reserveColumn(_pinyin, goods, &SpuList::spuPinyinCode);
}

void GoodsSearchIndex::reserveColumn(Column &column, const QList<SpuPtr> &goods, entity::OptionalText SpuList::*field)
{
    // The length the goods' texts come to, told by the first of them (the goods of a catalogue
    // are alike): a pass over every record would be one long stretch at 100k goods, before the
    // index is made a step at a time. Texts longer than told grow the column once more.
    constexpr qsizetype sample = 256;
    const qsizetype seen = std::min(goods.size(), sample);
    qsizetype length = 0;
    for (qsizetype i = 0; i < seen; ++i) {
        const SpuList *spu = goods.at(i).get();
        length += (spu && spu->*field ? (spu->*field)->size() : 0) + 1;
    }
    if (seen > 0)
        column.text.reserve(column.text.size() + length * goods.size() / seen * 9 / 8);
    column.starts.reserve(column.starts.size() + std::size_t(goods.size()));
}

void GoodsSearchIndex::markIds(const QStringList &spuIds, std::vector<char> &hits) const
{
    for (const QString &id : spuIds) {
        const size_t hash = qHash(id);
        for (std::size_t i = 0; i < _idHashes.size(); ++i)
            if (_idHashes[i] == hash && !_dropped[i] && hasId(_goods->at(qsizetype(i)).get(), id))
                hits[i] = 1;
    }
}

void GoodsSearchIndex::drop(const QString &spuId)
{
    const size_t hash = qHash(spuId);
    for (std::size_t i = 0; i < _idHashes.size(); ++i) {
        if (_idHashes[i] == hash && !_dropped[i] && hasId(_goods->at(qsizetype(i)).get(), spuId)) {
            _dropped[i] = 1;
            ++_droppedCount;
        }
    }
}

void GoodsSearchIndex::UnitTable::add(QStringView text, std::uint32_t goods)
{
    if (text.isEmpty())
        return;
    if (_listOf.empty())
        _listOf.assign(std::size_t(1) << 16, 0);
    const char16_t *const units = text.utf16();
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t unit = units[i];
        std::uint32_t &list = _listOf[unit];
        if (list == 0) {
            _lists.emplace_back();
            list = std::uint32_t(_lists.size());
        }
        addTo(_lists[list - 1], goods);
        if (i + 1 < length) {
            const char16_t next = units[i + 1];
            addTo((unit | next) < 0x80 ? asciiPairList(unit, next) : pairList(std::uint32_t(unit) << 16 | next), goods);
        }
    }
}

void GoodsSearchIndex::UnitTable::makeRoom(std::vector<std::uint32_t> &holding, std::uint32_t goods) const
{
    // A list holding most of the goods so far is likely to hold most of those to come: room for
    // them all while it is short, instead of copying it each time it doubles (the lists of the
    // common characters would double together, in one step, at a length of tens of thousands).
    constexpr std::size_t seenEnough = 64;
    if (holding.size() >= seenEnough && holding.size() * 2 > goods && _expectedGoods > goods)
        holding.reserve(_expectedGoods);
    else
        holding.reserve(std::max<std::size_t>(4, holding.size() * 2));
}

std::vector<std::uint32_t> &GoodsSearchIndex::UnitTable::newAsciiPair(char16_t first, char16_t second)
{
    if (_asciiPairOf.empty())
        _asciiPairOf.assign(std::size_t(128) * 128, 0);
    _pairLists.emplace_back();
    _asciiPairOf[asciiPairSlot(first, second)] = std::uint32_t(_pairLists.size());
    return _pairLists.back();
}

std::vector<std::uint32_t> &GoodsSearchIndex::UnitTable::pairList(std::uint32_t key)
{
    if (_hashedPairs * 2 >= _pairSlots.size())
        growPairs();
    const std::size_t mask = _pairSlots.size() - 1;
    for (std::size_t at = slotOf(key, _pairBits);; at = (at + 1) & mask) {
        PairSlot &slot = _pairSlots[at];
        if (slot.list == 0) {
            _pairLists.emplace_back();
            ++_hashedPairs;
            slot = {key, std::uint32_t(_pairLists.size())};
            return _pairLists.back();
        }
        if (slot.key == key)
            return _pairLists[slot.list - 1];
    }
}

void GoodsSearchIndex::UnitTable::growPairs()
{
    // A first table of a few thousand pairs, the common pairs of a small catalogue.
    const int bits = _pairBits == 0 ? 12 : _pairBits + 1;
    std::vector<PairSlot> grown(std::size_t(1) << bits, PairSlot{0, 0});
    const std::size_t mask = grown.size() - 1;
    for (const PairSlot &slot : _pairSlots) {
        if (slot.list == 0)
            continue;
        std::size_t at = slotOf(slot.key, bits);
        while (grown[at].list != 0)
            at = (at + 1) & mask;
        grown[at] = slot;
    }
    _pairSlots = std::move(grown);
    _pairBits = bits;
}

const std::vector<std::uint32_t> &GoodsSearchIndex::UnitTable::goodsWith(QStringView text) const
{
    static const std::vector<std::uint32_t> none;
    if (text.size() == 1) {
        const std::uint32_t list = _listOf.empty() ? 0 : _listOf[text[0].unicode()];
        return list == 0 ? none : _lists[list - 1];
    }
    const char16_t first = text[0].unicode();
    const char16_t second = text[1].unicode();
    if ((first | second) < 0x80) {
        const std::uint32_t list = asciiPairOf(first, second);
        return list == 0 ? none : _pairLists[list - 1];
    }
    if (_pairSlots.empty())
        return none;
    const std::uint32_t key = std::uint32_t(first) << 16 | second;
    const std::size_t mask = _pairSlots.size() - 1;
    for (std::size_t at = slotOf(key, _pairBits);; at = (at + 1) & mask) {
        const PairSlot &slot = _pairSlots[at];
        if (slot.list == 0)
            return none;
        if (slot.key == key)
            return _pairLists[slot.list - 1];
    }
}

void GoodsSearchIndex::add(Column &column, const SpuList *spu, entity::OptionalText SpuList::*field, bool folded,
                           UnitTable &units)
{
    const qsizetype from = column.text.size();
    column.starts.push_back(from);
    if (spu && spu->*field) {
        if (folded)
            appendFolded(column.text, *(spu->*field));
        else
            column.text += *(spu->*field);
    }
    units.add(QStringView(column.text).sliced(from), std::uint32_t(column.starts.size() - 1));
    column.text += QChar(u'\0');
}

void GoodsSearchIndex::mark(const Column &column, QStringView needle, char bit, std::vector<char> &hits)
{
    const QStringView text(column.text);
    // Past a few characters a search through a text this long sets a skip table up at every
    // call; a text common to most goods hits thousands of times, so one matcher keeps its table
    // for the whole column.
    constexpr qsizetype tableFrom = 6;
    std::optional<QStringMatcher> matcher;
    if (needle.size() >= tableFrom)
        matcher.emplace(needle);
    const auto begin = column.starts.begin();
    const auto end = column.starts.end();
    // The goods after the last hit: a common text hits goods after goods, so the goods of the next
    // hit is looked for forwards from there, in growing steps, before a binary search.
    auto after = begin;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype at = matcher ? matcher->indexIn(text, from) : text.indexOf(needle, from);
        if (at < 0)
            return;
        std::ptrdiff_t step = 1;
        auto low = after;
        while (end - low > step && *(low + step) <= at) {
            low += step;
            step *= 2;
        }
        // The goods the hit lies in; the search goes on with the next goods.
        auto next = std::upper_bound(low, std::min(low + step + 1, end), at);
        hits[std::size_t(next - begin - 1)] |= bit;
        // A text common to most goods hits goods after goods: while it does, each next goods'
        // own short text is looked through at once, cheaper than a search of the column a hit. A
        // goods another text of which matched is not looked at: it may hold the needle here too.
        for (; next != end; ++next) {
            char &hit = hits[std::size_t(next - begin)];
            if (hit == 0 && firstAt(textOf(column, std::size_t(next - begin)), needle, 0) < 0)
                break;
            hit |= bit;
        }
        // The goods that broke the run holds no match either.
        if (next == end || next + 1 == end)
            return;
        after = next + 1;
        from = *after;
    }
}

inline QStringView GoodsSearchIndex::textOf(const Column &column, std::size_t i)
{
    const qsizetype from = column.starts[i];
    const qsizetype to = i + 1 < column.starts.size() ? column.starts[i + 1] : column.text.size();
    return QStringView(column.text).sliced(from, to - from - 1);
}

inline qsizetype GoodsSearchIndex::find(const Column &column, std::size_t i, QStringView needle, qsizetype from)
{
    // A goods' text is short: looked through at once, without a general search's setting up.
    return firstAt(textOf(column, i), needle, from);
}

void GoodsSearchIndex::markRecordByRecord(const QString &text, std::vector<char> &hits) const
{
    for (qsizetype i = 0; i < _goods->size(); ++i) {
        const SpuList *spu = _goods->at(i).get();
        if (!spu || _dropped[std::size_t(i)])
            continue;
        const auto has = [&](const std::optional<QString> &field, Qt::CaseSensitivity cs) {
            return field && !field->isEmpty() && field->contains(text, cs);
        };
        hits[std::size_t(i)] = has(spu->spuName, Qt::CaseSensitive) || has(spu->languageSpuName, Qt::CaseInsensitive)
                               || has(spu->spuPinyinCode, Qt::CaseInsensitive);
    }
}

bool GoodsSearchIndex::narrows(const QString &earlier, const QString &text)
{
    // Case folding maps each character alone, so the folded text starts with the folded earlier
    // one; a surrogate pair cut at the end of `earlier` could fold otherwise.
    return !earlier.isEmpty() && text.startsWith(earlier)
           && !earlier.back().isHighSurrogate();
}

void GoodsSearchIndex::markTextMatches(const QString &text, std::vector<char> &hits) const
{
    hits.assign(std::size_t(_goods->size()), 0);
    if (text.isEmpty())
        return;
    // A NUL in the query could match across two goods: such a query is compared record by record.
    if (text.contains(QChar(u'\0'))) {
        markRecordByRecord(text, hits);
        return;
    }
    const QString folded = text.toCaseFolded();
    std::lock_guard lock(_lastMutex);
    const qsizetype given = _goods->size() - _last.goodsCount;
    std::vector<Match> &matched = _nextMatched;
    matched.clear();
    const Column *const columns[textCount] = {&_names, &_languageNames, &_pinyin};
    // The first match of goods `i` in its texts from `first` at `from` on, into the matches.
    const auto look = [&](std::uint32_t i, Text first, qsizetype from) {
        for (int t = first; t < textCount; ++t, from = 0) {
            const qsizetype at = find(*columns[t], i, t == nameText ? QStringView(text) : QStringView(folded), from);
            if (at >= 0) {
                hits[i] = 1;
                matched.push_back({i, Text(t), std::uint32_t(at)});
                return;
            }
        }
    };
    if (text.size() <= 2 && folded.size() == text.size()) {
        // Every goods holding it, read from the tables at once (narrowing would look at each goods
        // the first key matched); a goods found in the folded table may hold it in either
        // folded text.
        for (const std::uint32_t i : _nameUnits.goodsWith(text))
            hits[i] = 1;
        for (const std::uint32_t i : _foldedUnits.goodsWith(folded))
            hits[i] |= 2;
        for (std::size_t i = 0; i < hits.size(); ++i)
            if (hits[i])
                matched.push_back({std::uint32_t(i), hits[i] & 1 ? nameText : languageNameText, 0});
    } else if (narrows(_last.text, text) && given >= 0) {
        // The goods matched before are never more than all of them, and each one's own short text
        // is looked at from its last match on: narrowing pays even while nearly every goods matched.
        matched.reserve(_last.matched.size() + std::size_t(given));
        if (text.size() == _last.text.size()) {
            // The same text again (a space typed after it, which the search leaves out).
            for (const Match &m : _last.matched) {
                hits[m.goods] = 1;
                matched.push_back(m);
            }
        } else {
            for (const Match &m : _last.matched)
                look(m.goods, m.text, m.from);
        }
        for (qsizetype i = _last.goodsCount; i < _goods->size(); ++i)
            look(std::uint32_t(i), nameText, 0);
    } else {
        mark(_names, text, 1 << nameText, hits);
        mark(_languageNames, folded, 1 << languageNameText, hits);
        mark(_pinyin, folded, 1 << pinyinText, hits);
        for (std::size_t i = 0; i < hits.size(); ++i)
            if (hits[i])
                matched.push_back({std::uint32_t(i), hits[i] & 1 ? nameText : hits[i] & 2 ? languageNameText : pinyinText, 0});
    }
    _last.text = text;
    _last.goodsCount = _goods->size();
    std::swap(_last.matched, matched);
    if (_droppedCount > 0)
        for (std::size_t i = 0; i < hits.size(); ++i)
            hits[i] = hits[i] && !_dropped[i];
}
