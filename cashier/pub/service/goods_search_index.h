#pragma once

#include "pub/entity/goods/list_goods_spu.h"

#include <QList>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

// The goods a search found: their positions in the goods list of the index that found them, the
// list itself shared rather than its records copied, so that a text matching tens of thousands of
// goods costs one small array a key. The index only appends to its list, so a position keeps
// naming the goods it found, whatever the cache changes after.
class GoodsSearchMatches {
public:
    using SpuPtr = std::shared_ptr<SpuList>;

    GoodsSearchMatches() = default;
    GoodsSearchMatches(std::shared_ptr<const QList<SpuPtr>> goods, std::vector<qsizetype> positions)
        : _goods(std::move(goods))
        , _positions(std::make_shared<const std::vector<qsizetype>>(std::move(positions)))
    {
    }

    qsizetype size() const { return _positions ? qsizetype(_positions->size()) : 0; }
    bool isEmpty() const { return size() == 0; }
    const SpuPtr &at(qsizetype i) const { return _goods->at((*_positions)[std::size_t(i)]); }
    const SpuPtr &first() const { return at(0); }

    class const_iterator {
    public:
        const_iterator(const GoodsSearchMatches *matches, qsizetype i) : _matches(matches), _i(i) {}
        const SpuPtr &operator*() const { return _matches->at(_i); }
        const_iterator &operator++()
        {
            ++_i;
            return *this;
        }
        bool operator==(const const_iterator &other) const { return _i == other._i; }

    private:
        const GoodsSearchMatches *_matches;
        qsizetype _i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    std::shared_ptr<const QList<SpuPtr>> _goods;
    std::shared_ptr<const std::vector<qsizetype>> _positions;
};

// The texts the goods search looks in, for a list of goods (the cache's group SPU set): every
// goods' name, its name in the interface language and its pinyin code, each kind laid end to end
// in one text with a NUL between goods (the last two case-folded). A query is then one search
// through three texts instead of three comparisons with every record, which keeps up with typing
// in a catalogue of tens of thousands of goods.
//
// The index reads the records when it is made or given one: the cache hands it the goods it adds
// to its set and the ones it replaces (a replaced goods stays in the texts, passed over), and
// makes a new one after any other change of the set.
class GoodsSearchIndex {
public:
    using SpuPtr = std::shared_ptr<SpuList>;

    explicit GoodsSearchIndex(QList<SpuPtr> goods);

    // The goods the index was made of and given since, in their order; those dropped since
    // stay in the list, not live().
    const QList<SpuPtr> &goods() const { return *_goods; }
    // The same list, to be held past the index: the index only ever appends to it, so a position
    // in it names the same goods for as long as the list lives.
    std::shared_ptr<const QList<SpuPtr>> sharedGoods() const { return _goods; }
    bool live(qsizetype i) const { return !_dropped[std::size_t(i)]; }

    // A goods appended to the set.
    void append(SpuPtr spu);
    // Room for `goods` to be appended one by one.
    void reserveFor(const QList<SpuPtr> &goods);
    // Every live goods with this SPU id leaves the set (the set's order of the others stays).
    void drop(const QString &spuId);
    // Whether so much was dropped that a new index would be smaller and faster.
    bool worthRemaking() const { return _droppedCount > 64 && _droppedCount * 2 > _goods->size(); }

    // Marks the live goods whose SPU id is one of `spuIds` (the goods carrying a scanned code).
    void markIds(const QStringList &spuIds, std::vector<char> &hits) const;

    // Marks (in `hits`, one flag per goods) the goods whose name contains the text with exact
    // case, or whose name in the interface language or pinyin code contains it regardless of
    // case. An empty text marks nothing.
    //
    // Typing narrows a search key by key: a text that extends the one searched before can only
    // match goods that matched that one, or goods given since. The index remembers its last text
    // search and, when the next text extends it, looks at those goods alone.
    void markTextMatches(const QString &text, std::vector<char> &hits) const;

private:
    // One kind of text of all goods, end to end; `starts[i]` is where the goods i begins.
    struct Column {
        QString text;
        std::vector<qsizetype> starts;
    };
    static Column column(const QList<SpuPtr> &goods, entity::OptionalText SpuList::*field, bool folded);
    static void reserveColumn(Column &column, const QList<SpuPtr> &goods, entity::OptionalText SpuList::*field);
    static void add(Column &column, const SpuList *spu, entity::OptionalText SpuList::*field, bool folded);
    static void mark(const Column &column, QStringView needle, std::vector<char> &hits);
    // Whether the text of goods `i` in the column contains the needle.
    static bool has(const Column &column, std::size_t i, QStringView needle);
    // The text of goods `i` in the column, without the NUL that ends it.
    static QStringView textOf(const Column &column, std::size_t i);
    // Every goods of the index compared record by record (a text the columns cannot take).
    void markRecordByRecord(const QString &text, std::vector<char> &hits) const;
    // Whether every goods matching `text` also matches `earlier` (text extends it).
    static bool narrows(const QString &earlier, const QString &text);

    std::shared_ptr<QList<SpuPtr>> _goods;
    // The hash of each goods' SPU id (the empty text for none): looking for an id passes over the
    // records themselves.
    std::vector<size_t> _idHashes;
    std::vector<char> _dropped;
    qsizetype _droppedCount = 0;
    Column _names;
    Column _languageNames;
    Column _pinyin;

    // The last text search: its text, the goods it matched (live or not) and how many goods the
    // index held then. Guarded by `_lastMutex`: a search only reads the index otherwise.
    struct LastSearch {
        QString text;
        std::vector<qsizetype> matched;
        qsizetype goodsCount = 0;
    };
    mutable std::mutex _lastMutex;
    mutable LastSearch _last;
};
