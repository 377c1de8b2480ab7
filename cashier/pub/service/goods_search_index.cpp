#include "pub/service/goods_search_index.h"

#include <algorithm>

GoodsSearchIndex::GoodsSearchIndex(QList<SpuPtr> goods)
    : _goods(std::move(goods))
    , _names(column(_goods, &SpuList::spuName, false))
    , _languageNames(column(_goods, &SpuList::languageSpuName, true))
    , _pinyin(column(_goods, &SpuList::spuPinyinCode, true))
{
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
    for (const SpuPtr &spu : goods) {
        out.starts.push_back(out.text.size());
        if (spu && (*spu).*field)
            out.text += folded ? ((*spu).*field)->toCaseFolded() : *((*spu).*field);
        out.text += QChar(u'\0');
    }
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
            if (!spu)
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
}
