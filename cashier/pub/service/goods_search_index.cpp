#include "pub/service/goods_search_index.h"

#include <algorithm>

namespace {
size_t idHash(const SpuList *spu) { return qHash(spu && spu->spuId ? *spu->spuId : QString()); }
bool hasId(const SpuList *spu, const QString &id) { return (spu && spu->spuId ? *spu->spuId : QString()) == id; }
} // namespace

GoodsSearchIndex::GoodsSearchIndex(QList<SpuPtr> goods)
    : _goods(std::move(goods))
    , _dropped(std::size_t(_goods.size()), 0)
    , _names(column(_goods, &SpuList::spuName, false))
    , _languageNames(column(_goods, &SpuList::languageSpuName, true))
    , _pinyin(column(_goods, &SpuList::spuPinyinCode, true))
{
    _idHashes.reserve(std::size_t(_goods.size()));
    for (const SpuPtr &spu : _goods)
        _idHashes.push_back(idHash(spu.get()));
}

void GoodsSearchIndex::append(SpuPtr spu)
{
    add(_names, spu.get(), &SpuList::spuName, false);
    add(_languageNames, spu.get(), &SpuList::languageSpuName, true);
    add(_pinyin, spu.get(), &SpuList::spuPinyinCode, true);
    _idHashes.push_back(idHash(spu.get()));
    _goods.push_back(std::move(spu));
    _dropped.push_back(0);
}

void GoodsSearchIndex::markIds(const QStringList &spuIds, std::vector<char> &hits) const
{
    for (const QString &id : spuIds) {
        const size_t hash = qHash(id);
        for (std::size_t i = 0; i < _idHashes.size(); ++i)
            if (_idHashes[i] == hash && !_dropped[i] && hasId(_goods.at(qsizetype(i)).get(), id))
                hits[i] = 1;
    }
}

void GoodsSearchIndex::drop(const QString &spuId)
{
    const size_t hash = qHash(spuId);
    for (std::size_t i = 0; i < _idHashes.size(); ++i) {
        if (_idHashes[i] == hash && !_dropped[i] && hasId(_goods.at(qsizetype(i)).get(), spuId)) {
            _dropped[i] = 1;
            ++_droppedCount;
        }
    }
}

void GoodsSearchIndex::add(Column &column, const SpuList *spu, std::optional<QString> SpuList::*field, bool folded)
{
    column.starts.push_back(column.text.size());
    if (spu && spu->*field)
        column.text += folded ? (spu->*field)->toCaseFolded() : *(spu->*field);
    column.text += QChar(u'\0');
}

GoodsSearchIndex::Column GoodsSearchIndex::column(const QList<SpuPtr> &goods, std::optional<QString> SpuList::*field,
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
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype at = text.indexOf(needle, from);
        if (at < 0)
            return;
        // The goods the hit lies in; the search goes on with the next goods.
        const auto next = std::upper_bound(column.starts.begin(), column.starts.end(), at);
        hits[std::size_t(next - column.starts.begin() - 1)] = 1;
        if (next == column.starts.end())
            return;
        from = *next;
    }
}

void GoodsSearchIndex::markTextMatches(const QString &text, std::vector<char> &hits) const
{
    hits.assign(std::size_t(_goods.size()), 0);
    if (text.isEmpty())
        return;
    // A NUL in the query could match across two goods: such a query is compared record by record.
    if (text.contains(QChar(u'\0'))) {
        for (qsizetype i = 0; i < _goods.size(); ++i) {
            const SpuList *spu = _goods.at(i).get();
            if (!spu || _dropped[std::size_t(i)])
                continue;
            const auto has = [&](const std::optional<QString> &field, Qt::CaseSensitivity cs) {
                return field && !field->isEmpty() && field->contains(text, cs);
            };
            hits[std::size_t(i)] = has(spu->spuName, Qt::CaseSensitive) || has(spu->languageSpuName, Qt::CaseInsensitive)
                                   || has(spu->spuPinyinCode, Qt::CaseInsensitive);
        }
        return;
    }
    mark(_names, text, hits);
    const QString folded = text.toCaseFolded();
    mark(_languageNames, folded, hits);
    mark(_pinyin, folded, hits);
    if (_droppedCount > 0)
        for (std::size_t i = 0; i < hits.size(); ++i)
            hits[i] = hits[i] && !_dropped[i];
}
