#include "pub/service/goods_search_index.h"

#include <QStringMatcher>

#include <algorithm>
#include <optional>

namespace {
// Whether the short text of one goods contains the needle: its first character looked for, the
// rest compared where it stands.
bool holds(QStringView text, QStringView needle)
{
    const char16_t first = needle.front().unicode();
    const qsizetype last = text.size() - needle.size();
    for (qsizetype i = 0; i <= last; ++i)
        if (text[i].unicode() == first && text.sliced(i + 1, needle.size() - 1) == needle.sliced(1))
            return true;
    return false;
}
size_t idHash(const SpuList *spu) { return qHash(spu && spu->spuId ? *spu->spuId : QString()); }
bool hasId(const SpuList *spu, const QString &id) { return (spu && spu->spuId ? *spu->spuId : QString()) == id; }
} // namespace

GoodsSearchIndex::GoodsSearchIndex(QList<SpuPtr> goods)
    : _goods(std::make_shared<QList<SpuPtr>>(std::move(goods)))
    , _dropped(std::size_t(_goods->size()), 0)
    , _names(column(*_goods, &SpuList::spuName, false))
    , _languageNames(column(*_goods, &SpuList::languageSpuName, true))
    , _pinyin(column(*_goods, &SpuList::spuPinyinCode, true))
{
    _idHashes.reserve(std::size_t(_goods->size()));
    for (const SpuPtr &spu : *_goods)
        _idHashes.push_back(idHash(spu.get()));
}

void GoodsSearchIndex::append(SpuPtr spu)
{
    add(_names, spu.get(), &SpuList::spuName, false);
    add(_languageNames, spu.get(), &SpuList::languageSpuName, true);
    add(_pinyin, spu.get(), &SpuList::spuPinyinCode, true);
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
    reserveColumn(_names, goods, &SpuList::spuName);
    reserveColumn(_languageNames, goods, &SpuList::languageSpuName);
    reserveColumn(_pinyin, goods, &SpuList::spuPinyinCode);
}

void GoodsSearchIndex::reserveColumn(Column &column, const QList<SpuPtr> &goods, entity::OptionalText SpuList::*field)
{
    qsizetype length = column.text.size();
    for (const SpuPtr &spu : goods)
        length += (spu && (*spu).*field ? ((*spu).*field)->size() : 0) + 1;
    column.text.reserve(length);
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

void GoodsSearchIndex::add(Column &column, const SpuList *spu, entity::OptionalText SpuList::*field, bool folded)
{
    column.starts.push_back(column.text.size());
    if (spu && spu->*field)
        column.text += folded ? (spu->*field)->toCaseFolded() : *(spu->*field);
    column.text += QChar(u'\0');
}

GoodsSearchIndex::Column GoodsSearchIndex::column(const QList<SpuPtr> &goods, entity::OptionalText SpuList::*field,
                                                  bool folded)
{
    Column out;
    qsizetype length = 0;
    for (const SpuPtr &spu : goods)
        length += (spu && (*spu).*field ? ((*spu).*field)->size() : 0) + 1;
    out.text.reserve(length);
    out.starts.reserve(std::size_t(goods.size()));
    for (const SpuPtr &spu : goods)
        add(out, spu.get(), field, folded);
    return out;
}

void GoodsSearchIndex::mark(const Column &column, QStringView needle, std::vector<char> &hits)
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
        hits[std::size_t(next - begin - 1)] = 1;
        // A text common to most goods hits goods after goods: while it does, each next goods'
        // own short text is looked through at once, cheaper than a search of the column a hit.
        for (; next != end; ++next) {
            if (!holds(textOf(column, std::size_t(next - begin)), needle))
                break;
            hits[std::size_t(next - begin)] = 1;
        }
        // The goods that broke the run holds no match either.
        if (next == end || next + 1 == end)
            return;
        after = next + 1;
        from = *after;
    }
}

QStringView GoodsSearchIndex::textOf(const Column &column, std::size_t i)
{
    const qsizetype from = column.starts[i];
    const qsizetype to = i + 1 < column.starts.size() ? column.starts[i + 1] : column.text.size();
    return QStringView(column.text).sliced(from, to - from - 1);
}

bool GoodsSearchIndex::has(const Column &column, std::size_t i, QStringView needle)
{
    // A goods' text is short: looked through at once, without a general search's setting up.
    return holds(textOf(column, i), needle);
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
    return !earlier.isEmpty() && text.size() > earlier.size() && text.startsWith(earlier)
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
    // The goods matched before are never more than all of them, and each one's own short text is
    // looked through at once: narrowing pays even while nearly every goods matched.
    if (narrows(_last.text, text) && given >= 0) {
        const auto look = [&](std::size_t i) {
            hits[i] = has(_names, i, text) || has(_languageNames, i, folded) || has(_pinyin, i, folded);
        };
        for (const qsizetype i : _last.matched)
            look(std::size_t(i));
        for (qsizetype i = _last.goodsCount; i < _goods->size(); ++i)
            look(std::size_t(i));
    } else {
        mark(_names, text, hits);
        mark(_languageNames, folded, hits);
        mark(_pinyin, folded, hits);
    }
    _last.text = text;
    _last.goodsCount = _goods->size();
    _last.matched.clear();
    for (std::size_t i = 0; i < hits.size(); ++i)
        if (hits[i])
            _last.matched.push_back(qsizetype(i));
    if (_droppedCount > 0)
        for (std::size_t i = 0; i < hits.size(); ++i)
            hits[i] = hits[i] && !_dropped[i];
}
