#pragma once

#include "pub/entity/goods/list_goods_spu.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cstdint>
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

    // Marks (in `hits`, one flag per goods, nonzero for a match) the goods whose name contains the
    // text with exact case, or whose name in the interface language or pinyin code contains it
    // regardless of case. An empty text marks nothing.
    //
    // Typing narrows a search key by key: a text that extends the one searched before can only
    // match goods that matched that one, or goods given since, and only where that one stands or
    // after. The index remembers its last text search, with where in each goods' texts it was
    // found first, and when the next text extends it looks there on. A text of one or two
    // characters, the first keys typed and the broadest, is read from a table of the goods
    // holding each character or pair of characters.
    void markTextMatches(const QString &text, std::vector<char> &hits) const;

private:
    // One kind of text of all goods, end to end; `starts[i]` is where the goods i begins.
    struct Column {
        QString text;
        std::vector<qsizetype> starts;
    };
    // The goods whose texts hold each UTF-16 unit, and each pair of units one after the other,
    // in the order of the list (a goods once an entry, however often its texts hold it).
    class UnitTable {
    public:
        // The goods the table is to hold in all (those of a set being made step by step).
        void expect(std::uint32_t goods) { _expectedGoods = std::max(_expectedGoods, goods); }
        void add(QStringView text, std::uint32_t goods);
        // The goods holding the text of one or two units (none: an empty list).
        const std::vector<std::uint32_t> &goodsWith(QStringView text) const;

    private:
        // Called for every unit and pair of every text: inline, the common case a compare and a
        // store.
        [[gnu::always_inline]] void addTo(std::vector<std::uint32_t> &holding, std::uint32_t goods) const
        {
            if (!holding.empty() && holding.back() == goods)
                return;
            if (holding.size() == holding.capacity())
                makeRoom(holding, goods);
            holding.push_back(goods);
        }
        // Room for at least one more goods in a full list.
        void makeRoom(std::vector<std::uint32_t> &holding, std::uint32_t goods) const;
        // The list of a pair of ASCII units (most pairs of names in a second language and of
        // pinyin codes), read from a table of every such pair: no probing.
        [[gnu::always_inline]] std::vector<std::uint32_t> &asciiPairList(char16_t first, char16_t second)
        {
            const std::uint32_t list = asciiPairOf(first, second);
            return list != 0 ? _pairLists[list - 1] : newAsciiPair(first, second);
        }
        // The place of a pair of ASCII units in `_asciiPairOf`, and what it holds there.
        static std::size_t asciiPairSlot(char16_t first, char16_t second) { return std::size_t(first) << 7 | second; }
        std::uint32_t asciiPairOf(char16_t first, char16_t second) const
        {
            return _asciiPairOf.empty() ? 0 : _asciiPairOf[asciiPairSlot(first, second)];
        }
        // The list of an ASCII pair seen for the first time.
        std::vector<std::uint32_t> &newAsciiPair(char16_t first, char16_t second);
        // The list of a pair (its two units in one key), made on the pair's first sight.
        std::vector<std::uint32_t> &pairList(std::uint32_t key);
        // Room for twice as many pairs: every pair placed again, a short pass over one flat array
        // (a table of nodes would visit each node, and look each pair up through a pointer).
        void growPairs();
        // For each unit, its list in `_lists` plus one (0: none yet).
        std::vector<std::uint32_t> _listOf;
        std::vector<std::vector<std::uint32_t>> _lists;
        // The pairs seen, open addressing: each slot a pair's key and its list in `_pairLists` plus
        // one (0: an empty slot). A size of a power of two, at most half full.
        struct PairSlot {
            std::uint32_t key;
            std::uint32_t list;
        };
        std::vector<PairSlot> _pairSlots;
        // The pairs in `_pairSlots` (the ASCII ones are not).
        std::size_t _hashedPairs = 0;
        // For each pair of ASCII units (the first unit times 128 plus the second), its list in
        // `_pairLists` plus one (0: none yet); empty until the first such pair.
        std::vector<std::uint32_t> _asciiPairOf;
        std::vector<std::vector<std::uint32_t>> _pairLists;
        // Where a pair's key looks first in a table of 2^bits slots.
        static std::size_t slotOf(std::uint32_t key, int bits)
        {
            return std::size_t((std::uint64_t(key) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
        }
        int _pairBits = 0;
        std::uint32_t _expectedGoods = 0;
    };

    // The texts of a goods, in the order they are looked through.
    enum Text : std::uint8_t { nameText, languageNameText, pinyinText, textCount };
    // A goods a search matched, and how far its texts are known not to hold the search's text:
    // not in the texts before `text`, nor in that one before `from`. A text that extends it has
    // its first match there or after.
    struct Match {
        std::uint32_t goods;
        Text text;
        std::uint32_t from;
    };

    static void reserveColumn(Column &column, const QList<SpuPtr> &goods, entity::OptionalText SpuList::*field);
    static void add(Column &column, const SpuList *spu, entity::OptionalText SpuList::*field, bool folded,
                    UnitTable &units);
    // Adds `bit` to the flag of each goods whose text in the column contains the needle (and to
    // the goods already marked, which may or may not: only a goods outside both can be passed).
    static void mark(const Column &column, QStringView needle, char bit, std::vector<char> &hits);
    // Where the text of goods `i` in the column first holds the needle at `from` or after; -1 for
    // nowhere.
    static qsizetype find(const Column &column, std::size_t i, QStringView needle, qsizetype from);
    // The text of goods `i` in the column, without the NUL that ends it.
    static QStringView textOf(const Column &column, std::size_t i);
    // Every goods of the index compared record by record (a text the columns cannot take).
    void markRecordByRecord(const QString &text, std::vector<char> &hits) const;
    // Whether every goods matching `text` also matches `earlier` (text extends it or is it).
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
    // The units of the names, exact; those of the names in the interface language and the
    // pinyin codes, case-folded.
    UnitTable _nameUnits;
    UnitTable _foldedUnits;

    // The last text search: its text, the goods it matched (live or not) and how many goods the
    // index held then. Guarded by `_lastMutex`: a search only reads the index otherwise.
    struct LastSearch {
        QString text;
        std::vector<Match> matched;
        qsizetype goodsCount = 0;
    };
    mutable std::mutex _lastMutex;
    mutable LastSearch _last;
    // The list the next search fills, kept from search to search (one of the catalogue's size a
    // key would otherwise be made and freed).
    mutable std::vector<Match> _nextMatched;
};
