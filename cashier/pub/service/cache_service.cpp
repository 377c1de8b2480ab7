#include "pub/service/cache_service.h"

#include "net/local/local_repository.h"
#include "pub/entity/codes/goods_group_type.h"
#include "pub/log/log_work.h"
#include "pub/manager/analytics_manager.h"
#include "pub/manager/session_hooks.h"
#include "pub/service/goods_stock_events.h"

#include <QElapsedTimer>

namespace {

QString textOf(const std::optional<QString> &text) { return text.value_or(QString()); }

bool isGroupOfSet(const GoodsSpuTotal &group)
{
    return group.groupType && !group.groupType->isEmpty() && *group.groupType == GoodsGroupType::temporaryGoods;
}

// A pushed stock figure: a number is kept as integer or real, null clears it. Anything else is
// reported as unusable (the caller keeps the old figure).
struct StockValue {
    bool usable = false;
    std::optional<entity::Number> value;
};

StockValue stockValue(const std::optional<entity::Json> &json)
{
    if (!json || json->is_null())
        return {true, std::nullopt};
    if (json->is_number_integer())
        return {true, entity::Number(json->get<qint64>())};
    if (json->is_number_float())
        return {true, entity::Number(json->get<double>())};
    return {};
}

void logUnusableStock(const char *what, const std::optional<QString> &id, const entity::Json &value)
{
    LogWork::writeLog(QStringLiteral("库存推送数据无法识别，忽略：%1 %2 stockNum=%3")
                          .arg(QString::fromLatin1(what), textOf(id), QString::fromStdString(value.dump())),
                      LogErrorType::dataParserError);
}

// Whether two texts are alike; a text and a copy of it (sharing its data, as the index's ids share
// the records') without reading their units.
bool sameText(const QString &a, const QString &b)
{
    return (a.size() == b.size() && a.constData() == b.constData()) || a == b;
}

} // namespace

CacheService &CacheService::instance()
{
    static CacheService *instance = new CacheService();
    return *instance;
}

CacheService &cacheService() { return CacheService::instance(); }

// --- goods groups and SPU records ---

void CacheService::setCacheTabInfo(std::optional<QList<GoodsSpuTotal>> groups)
{
    if (!groups || groups->isEmpty())
        return;
    _heapForDetails.finish();
    _tabInfoList.clear();
    _tabInfoList.reserve(groups->size());
    for (GoodsSpuTotal &group : *groups)
        _tabInfoList.push_back(makeGroup(std::move(group)));
    _rebuildGroupSpuSet();
}

void CacheService::expectDetails()
{
    // The details of a catalogue of goods of four SKUs with their properties keep about 5 KB a
    // goods. Below a few hundred goods their first touches cost under a millisecond: not worth a
    // pooled thread.
    constexpr std::size_t bytesPerGoods = 5 << 10;
    constexpr qsizetype fewGoods = 256;
    constexpr std::size_t most = std::size_t(512) << 20;
    const qsizetype goods = _groupSpuSet.size();
    if (goods < fewGoods)
        return;
    _heapForDetails.begin(std::min(most, std::size_t(goods) * bytesPerGoods));
}

void CacheService::detailsComplete() { _heapForDetails.finish(); }

CacheService::GroupPtr CacheService::makeGroup(GoodsSpuTotal group)
{
    auto cached = std::make_shared<GoodsGroup>();
    std::optional<QList<SpuList>> goods = std::move(group.spuList);
    group.spuList.reset();
    cached->group = std::move(group);
    if (goods) {
        // The goods of a catalogue's group run to thousands: one block holds their records (the
        // reply's own list when it was handed over), instead of a record of its own for each, read
        // and then copied. The block is this group's alone from here on, and never grows, so that
        // each record stays where it is; each shared record keeps the block alive.
        auto block = std::make_shared<QList<SpuList>>(std::move(*goods));
        block->detach();
        QList<SpuPtr> spus;
        spus.reserve(block->size());
        for (SpuList &spu : *block)
            spus.push_back(SpuPtr(block, &spu));
        cached->spuList = std::move(spus);
    }
    return cached;
}

void CacheService::_rebuildGroupSpuSet()
{
    // A catalogue without selling groups offers no goods: the set of an earlier catalogue would
    // keep removed goods on sale.
    _groupSpuSet.clear();
    _groupSpuIdHashes.clear();
    _spuIndex.clear();
    _forgetSearchIndex();
    // Every group holds records of its own (makeGroup), so no record stands in two groups: each is
    // a member once without being looked for among the others.
    qsizetype members = 0;
    for (const GroupPtr &cached : std::as_const(_tabInfoList))
        if (isGroupOfSet(cached->group) && cached->spuList)
            members += cached->spuList->size();
    _groupSpuSet.reserve(members);
    _groupSpuIdHashes.reserve(std::size_t(members));
    _spuIndex.reserve(members);
    for (const GroupPtr &cached : std::as_const(_tabInfoList)) {
        if (!isGroupOfSet(cached->group) || !cached->spuList)
            continue;
        for (const SpuPtr &spu : *cached->spuList)
            _appendToSet(spu);
    }
}

void CacheService::_appendToSet(const SpuPtr &spu)
{
    const QString id = textOf(spu->spuId);
    _groupSpuSet.push_back(spu);
    _groupSpuIdHashes.push_back(qHash(id));
    // The first member of an id keeps its place (no member is null).
    SpuPtr &first = _spuIndex[id];
    if (!first)
        first = spu;
}

void CacheService::_addToSet(const SpuPtr &spu)
{
    for (const SpuPtr &member : _groupSpuSet)
        if (member == spu)
            return;
    _appendToSet(spu);
    _appendToSearchIndex(spu);
}

void CacheService::_forgetSearchIndex()
{
    _searchIndex.reset();
    _searchIndexMade.reset();
}

void CacheService::_dropFromSearchIndex(const QString &spuId)
{
    // The members after a dropped one move up: an index being made would miss one of them.
    _searchIndexMade.reset();
    if (_searchIndex && _searchIndex.use_count() == 1)
        _searchIndex->drop(spuId);
    else
        _searchIndex.reset();
}

void CacheService::_appendToSearchIndex(const SpuPtr &spu)
{
    if (_searchIndex && _searchIndex.use_count() == 1 && !_searchIndex->worthRemaking())
        _searchIndex->append(spu);
    else
        _searchIndex.reset();
}

QList<GoodsSpuTotal> CacheService::tabInfoList() const
{
    QList<GoodsSpuTotal> out;
    out.reserve(_tabInfoList.size());
    for (const GroupPtr &cached : _tabInfoList) {
        GoodsSpuTotal group = cached->group;
        if (cached->spuList) {
            QList<SpuList> spus;
            spus.reserve(cached->spuList->size());
            for (const SpuPtr &spu : *cached->spuList)
                spus.push_back(*spu);
            group.spuList = std::move(spus);
        }
        out.push_back(std::move(group));
    }
    return out;
}

QList<CacheService::SpuPtr> CacheService::groupSpuList() const { return _groupSpuSet; }

std::shared_ptr<const GoodsSearchIndex> CacheService::goodsSearchIndex() const
{
    if (!_searchIndex) {
        if (_searchIndexMade)
            _makeSearchIndex(-1);
        else
            _searchIndex = std::make_shared<GoodsSearchIndex>(_groupSpuSet);
    }
    return _searchIndex;
}

void CacheService::_makeSearchIndex(qsizetype steps) const
{
    if (!_searchIndexMade) {
        _searchIndexMade = std::make_shared<GoodsSearchIndex>(QList<SpuPtr>());
        // Made in steps: room for all of the set at once, not grown (and copied) step by step.
        _searchIndexMade->reserveFor(_groupSpuSet);
    }
    GoodsSearchIndex &made = *_searchIndexMade;
    const qsizetype end = _groupSpuSet.size();
    qsizetype at = made.goods().size();
    const qsizetype to = steps < 0 ? end : std::min(end, at + steps);
    for (; at < to; ++at)
        made.append(_groupSpuSet.at(at));
    if (at == end)
        _searchIndex = std::move(_searchIndexMade);
}

bool CacheService::prepareLookups(qint64 budgetUs)
{
    // Entries a step: few enough that a step stays far below a frame on a slow machine.
    constexpr qsizetype step = 256;
    QElapsedTimer spent;
    spent.start();
    do {
        if (!_pendingBarcodeSkus.empty())
            _takeInPendingBarcodes(step);
        else if (!_searchIndex)
            _makeSearchIndex(step);
        else
            return false;
    } while (spent.nsecsElapsed() < budgetUs * 1000);
    return !lookupsPrepared();
}

CacheService::SpuPtr CacheService::getSpuInfo(const std::optional<QString> &spuId) const
{
    if (!spuId || spuId->isEmpty())
        return nullptr;
    // Members without an id stand under the empty text, which is never asked for.
    const auto found = _spuIndex.constFind(*spuId);
    return found == _spuIndex.cend() ? nullptr : *found;
}

void CacheService::updateSpuInfo(SpuPtr spu)
{
    if (!spu)
        return;
    const QString id = textOf(spu->spuId);
    // Every member with the id leaves, the others keep their order.
    const size_t hash = qHash(id);
    qsizetype kept = 0;
    for (qsizetype i = 0; i < _groupSpuSet.size(); ++i) {
        if (_groupSpuIdHashes[std::size_t(i)] == hash && textOf(_groupSpuSet.at(i)->spuId) == id)
            continue;
        if (kept != i) {
            _groupSpuSet[kept] = std::move(_groupSpuSet[i]);
            _groupSpuIdHashes[std::size_t(kept)] = _groupSpuIdHashes[std::size_t(i)];
        }
        ++kept;
    }
    _groupSpuSet.resize(kept);
    _groupSpuIdHashes.resize(std::size_t(kept));
    // The record is now the only member with its id.
    _spuIndex.remove(id);
    _appendToSet(spu);
    _dropFromSearchIndex(id);
    _appendToSearchIndex(spu);
    EventBusUtil::fire(RefreshSpuGoodsStockNum(spu->spuId));
}

void CacheService::updateSpuInfo(const std::optional<SpuList> &spu)
{
    if (spu)
        updateSpuInfo(std::make_shared<SpuList>(*spu));
}

void CacheService::updateGroupSpuSetInfo(const std::optional<QList<GoodsSpuTotal>> &groups)
{
    if (!groups || groups->isEmpty())
        return;
    for (const GoodsSpuTotal &group : *groups) {
        if (!isGroupOfSet(group) || !group.spuList || group.spuList->isEmpty())
            continue;
        for (const SpuList &spu : *group.spuList)
            _addToSet(std::make_shared<SpuList>(spu));
    }
}

void CacheService::clearSpuStock(const QString &spuId)
{
    SpuPtr spu = getSpuInfo(spuId);
    if (!spu)
        return;
    spu->latestStockNum = entity::Number(qint64(0));
    EventBusUtil::fire(RefreshSpuGoodsStockNum(spuId));
}

// --- SPU details and SKUs ---

CacheService::DetailPtr CacheService::addGoodsDetailByMap(const QString &spuId, const GoodsSpuEntityDetail &detail)
{
    return addGoodsDetailByMap(spuId, GoodsSpuEntityDetail(detail));
}

CacheService::DetailPtr CacheService::addGoodsDetailByMap(const QString &spuId, GoodsSpuEntityDetail &&detail)
{
    _heapForDetails.release();
    // The slots of the goods' id and of its first SKUs' ids are asked for at once, so that the
    // memory misses of their look-ups overlap instead of coming one after the other.
    constexpr qsizetype hashedAhead = 8;
    std::uint32_t skuHashes[hashedAhead] = {};
    const qsizetype skus = detail.skuList ? detail.skuList->size() : 0;
    for (qsizetype i = 0; i < std::min(skus, hashedAhead); ++i) {
        skuHashes[i] = textHash(*detail.skuList->at(i).skuId);
        _skuIds.prefetch(skuHashes[i]);
    }
    const std::uint32_t hash = textHash(spuId);
    _detailIds.prefetch(hash);
    auto stored = std::make_shared<GoodsSpuEntityDetail>(std::move(detail));
    std::int32_t at = _findDetail(spuId, hash);
    if (at == TextHashIndex::none) {
        if (!_freeDetailSlots.empty()) {
            at = _freeDetailSlots.back();
            _freeDetailSlots.pop_back();
            _details[std::size_t(at)].spuId = spuId;
        } else {
            at = std::int32_t(_details.size());
            _details.push_back({spuId, nullptr});
        }
        _detailIds.add(hash, at);
    }
    _details[std::size_t(at)].detail = stored;
    if (stored->skuList && !stored->skuList->isEmpty()) {
        // The list becomes this detail's own now, so that the index's references stay in it.
        stored->skuList->detach();
        for (qsizetype i = 0; i < stored->skuList->size(); ++i)
            _indexSku(stored, i, i < hashedAhead ? skuHashes[i] : textHash(*stored->skuList->at(i).skuId));
    }
    _reserveForCatalogue();
    return stored;
}

void CacheService::_reserveForCatalogue()
{
    // An index grown by doubling places every entry it holds again: at 100,000 SKUs one such growth
    // takes longer than a frame of the sync dialog. The goods of the selling groups are the details
    // to come; the SKUs per goods seen so far tell how many SKUs they bring. Room is made while the
    // indexes are still small (a few times early in the details), never later, where making it
    // would be the long stretch it spares.
    const qsizetype goods = qsizetype(_detailIds.size());
    const qsizetype expected = _groupSpuSet.size();
    constexpr qsizetype fewGoods = 1024;
    if (expected < fewGoods || goods < 64 || goods > expected / 8 || (goods & (goods - 1)) != 0)
        return;
    const std::size_t skus = _skuIds.size() * std::size_t(expected / goods + 1) * 5 / 4;
    if (_detailIds.capacity() < std::size_t(expected)) {
        _detailIds.reserve(std::size_t(expected));
        _details.reserve(std::size_t(expected));
    }
    _skuIds.reserve(skus);
    _barcodeIndex.reserve(skus);
    _skuChunks.reserve((skus >> skuChunkBits) + 1);
    _pendingBarcodeSkus.reserve(skus);
}

std::int32_t CacheService::_findSku(QStringView skuId, std::uint32_t hash) const
{
    return _skuIds.find(hash, [&](std::int32_t at) { return _sku(at).skuId == skuId; });
}

std::int32_t CacheService::_newSkuSlot()
{
    if (!_freeSkuSlots.empty()) {
        const std::int32_t at = _freeSkuSlots.back();
        _freeSkuSlots.pop_back();
        return at;
    }
    if ((std::size_t(_skuSlots) & skuChunkMask) == 0)
        _skuChunks.push_back(std::make_unique<SkuRef[]>(skuChunkMask + 1));
    return _skuSlots++;
}

void CacheService::_indexSku(const DetailPtr &detail, qsizetype index, std::uint32_t hash)
{
    // The record's own text: a SKU without an id stands under the null text.
    const QString &skuId = *detail->skuList->at(index).skuId;
    std::int32_t at = _findSku(skuId, hash);
    // An id indexed again while still pending keeps its place in the pending list.
    qsizetype pendingAt = -1;
    if (at == TextHashIndex::none) {
        at = _newSkuSlot();
        SkuRef &added = _sku(at);
        added.skuId = skuId;
        added.order = _nextSkuOrder++;
        _skuIds.add(hash, at);
    } else {
        pendingAt = _sku(at).pendingAt;
        _dropFromBarcodeIndex(at);
    }
    SkuRef &ref = _sku(at);
    if (pendingAt < 0) {
        pendingAt = qsizetype(_pendingBarcodeSkus.size());
        _pendingBarcodeSkus.push_back(at);
    }
    ref.pendingAt = pendingAt;
    ref.detail = detail;
    ref.index = index;
}

void CacheService::_unindexSku(const QString &skuId)
{
    const std::uint32_t hash = textHash(skuId);
    const std::int32_t at = _findSku(skuId, hash);
    if (at == TextHashIndex::none)
        return;
    SkuRef &ref = _sku(at);
    if (ref.pendingAt >= 0)
        _pendingBarcodeSkus[std::size_t(ref.pendingAt)] = TextHashIndex::none;
    _dropFromBarcodeIndex(at);
    _skuIds.remove(hash, at);
    ref = SkuRef();
    _freeSkuSlots.push_back(at);
}

std::int32_t CacheService::_findDetail(QStringView spuId, std::uint32_t hash) const
{
    return _detailIds.find(hash, [&](std::int32_t at) { return _details[std::size_t(at)].spuId == spuId; });
}

CacheService::DetailPtr CacheService::queryGoodsDetailByMap(const std::optional<QString> &spuId) const
{
    if (!spuId)
        return nullptr;
    const std::int32_t at = _findDetail(*spuId, textHash(*spuId));
    return at == TextHashIndex::none ? nullptr : _details[std::size_t(at)].detail;
}

void CacheService::deleteGoodsDetail(const QString &spuId)
{
    const std::uint32_t hash = textHash(spuId);
    const std::int32_t at = _findDetail(spuId, hash);
    if (at == TextHashIndex::none)
        return;
    DetailEntry &entry = _details[std::size_t(at)];
    const DetailPtr removed = std::move(entry.detail);
    entry = DetailEntry();
    _detailIds.remove(hash, at);
    _freeDetailSlots.push_back(at);
    if (removed->skuList)
        for (const goods_spu::SkuList &sku : *removed->skuList)
            _unindexSku(*sku.skuId);
}

CacheService::SkuPtr CacheService::getSkuInfoBySkuId(const std::optional<QString> &skuId) const
{
    if (!skuId || skuId->isEmpty())
        return nullptr;
    const std::int32_t at = _findSku(*skuId, textHash(*skuId));
    return at == TextHashIndex::none ? nullptr : _resolve(_sku(at));
}

goods_spu::SkuList *CacheService::_record(const SkuRef &ref)
{
    if (!ref.detail || !ref.detail->skuList)
        return nullptr;
    QList<goods_spu::SkuList> &list = *ref.detail->skuList;
    qsizetype at = ref.index;
    // A caller may have changed the detail's list since it was indexed.
    if (at >= list.size() || !sameText(*list.at(at).skuId, ref.skuId)) {
        at = -1;
        for (qsizetype i = 0; i < list.size(); ++i)
            if (*list.at(i).skuId == ref.skuId) {
                at = i;
                break;
            }
        if (at < 0)
            return nullptr;
    }
    return &list[at];
}

CacheService::SkuPtr CacheService::_resolve(const SkuRef &ref)
{
    goods_spu::SkuList *sku = _record(ref);
    return sku ? SkuPtr(ref.detail, sku) : nullptr;
}

// --- barcodes ---

void CacheService::_dropFromBarcodeIndex(std::int32_t at)
{
    SkuRef &ref = _sku(at);
    if (ref.pendingAt < 0 && !ref.barcode.isEmpty())
        _unchainByCode(at);
    ref.barcode.clear();
    ref.pendingAt = -1;
}

void CacheService::_chainByCode(std::int32_t at) const
{
    SkuRef &ref = _sku(at);
    const std::int32_t first = _firstWithCode(ref.codeHash, ref.barcode);
    if (first == TextHashIndex::none) {
        _barcodeIndex.add(ref.codeHash, at);
        ref.codePrev = at;
        ref.codeNext = TextHashIndex::none;
        return;
    }
    // In index order: a code's SKUs are few, and most come in order, after the last one.
    SkuRef &head = _sku(first);
    const std::int32_t last = head.codePrev;
    if (_sku(last).order < ref.order) {
        _sku(last).codeNext = at;
        ref.codePrev = last;
        ref.codeNext = TextHashIndex::none;
        head.codePrev = at;
        return;
    }
    std::int32_t after = first;
    while (_sku(after).order < ref.order)
        after = _sku(after).codeNext;
    SkuRef &next = _sku(after);
    ref.codePrev = next.codePrev;
    ref.codeNext = after;
    if (after == first) {
        _barcodeIndex.replace(ref.codeHash, first, at);
    } else {
        _sku(next.codePrev).codeNext = at;
    }
    next.codePrev = at;
}

void CacheService::_unchainByCode(std::int32_t at)
{
    SkuRef &ref = _sku(at);
    // The first of a chain is the one its predecessor (the last) does not lead to.
    const bool first = _sku(ref.codePrev).codeNext != at;
    if (first) {
        if (ref.codeNext == TextHashIndex::none) {
            _barcodeIndex.remove(ref.codeHash, at);
        } else {
            _sku(ref.codeNext).codePrev = ref.codePrev;
            _barcodeIndex.replace(ref.codeHash, at, ref.codeNext);
        }
    } else {
        _sku(ref.codePrev).codeNext = ref.codeNext;
        if (ref.codeNext != TextHashIndex::none) {
            _sku(ref.codeNext).codePrev = ref.codePrev;
        } else {
            // The last one leaves: the first one learns of the new last.
            const std::int32_t head = _firstWithCode(ref.codeHash, ref.barcode);
            _sku(head).codePrev = ref.codePrev;
        }
    }
    ref.codePrev = TextHashIndex::none;
    ref.codeNext = TextHashIndex::none;
}

void CacheService::_takeInPendingBarcodes(qsizetype steps) const
{
    // The pending SKUs are this cache's own entries; only the index beside them changes here.
    const qsizetype end = qsizetype(_pendingBarcodeSkus.size());
    const qsizetype to = steps < 0 ? end : std::min(end, _pendingTakenIn + steps);
    // A few SKUs at a time: their codes first, with the index's slots for them asked for, then
    // each put into its chain, so that the memory misses of the look-ups overlap. They are
    // chained in the order they were indexed, as one at a time would be.
    constexpr qsizetype group = 8;
    std::int32_t coded[group];
    while (_pendingTakenIn < to) {
        int count = 0;
        while (_pendingTakenIn < to && count < group) {
            const std::int32_t at = _pendingBarcodeSkus[std::size_t(_pendingTakenIn++)];
            if (at == TextHashIndex::none)
                continue; // gone again
            SkuRef &ref = _sku(at);
            ref.pendingAt = -1;
            const goods_spu::SkuList *sku = _record(ref);
            if (!sku || !sku->skuBarcode || sku->skuBarcode->isEmpty())
                continue;
            ref.barcode = *sku->skuBarcode;
            ref.codeHash = textHash(ref.barcode);
            _barcodeIndex.prefetch(ref.codeHash);
            coded[count++] = at;
        }
        for (int i = 0; i < count; ++i)
            _chainByCode(coded[i]);
    }
    if (_pendingTakenIn == end) {
        _pendingBarcodeSkus.clear();
        _pendingTakenIn = 0;
    }
}

std::int32_t CacheService::_skusWithBarcode(const QString &barcode) const
{
    if (!_pendingBarcodeSkus.empty())
        _takeInPendingBarcodes();
    return _firstWithCode(textHash(barcode), barcode);
}

std::int32_t CacheService::_firstWithCode(std::uint32_t hash, const QString &barcode) const
{
    return _barcodeIndex.find(hash, [&](std::int32_t item) { return _sku(item).barcode == barcode; });
}

CacheService::SkuPtr CacheService::getSkuByBarcode(const QString &barcode) const
{
    if (barcode.isEmpty())
        return nullptr;
    for (std::int32_t at = _skusWithBarcode(barcode); at != TextHashIndex::none; at = _sku(at).codeNext)
        if (SkuPtr sku = _resolve(_sku(at)); sku && sku->skuBarcode == barcode)
            return sku;
    return nullptr;
}

std::optional<QStringList> CacheService::getSpuIdBySkuBarcode(const QString &barcode) const
{
    if (barcode.isEmpty() || _skuIds.size() == 0)
        return std::nullopt;
    QStringList ids;
    for (std::int32_t at = _skusWithBarcode(barcode); at != TextHashIndex::none; at = _sku(at).codeNext) {
        const goods_spu::SkuList *sku = _record(_sku(at));
        if (!sku || sku->skuBarcode != barcode)
            continue;
        const QString spuId = textOf(sku->spuId);
        if (spuId.isEmpty() || !ids.contains(spuId))
            ids.push_back(spuId);
    }
    return ids;
}

// --- stock changes ---

void CacheService::changeSpuStock(const std::optional<std::vector<SpuStockChange>> &entries)
{
    if (!entries)
        return;
    for (const SpuStockChange &entry : *entries) {
        const StockValue stock = stockValue(entry.stockNum);
        if (!stock.usable) {
            logUnusableStock("spuId", entry.spuId, *entry.stockNum);
        } else if (SpuPtr spu = getSpuInfo(entry.spuId)) {
            spu->latestStockNum = stock.value;
        }
        EventBusUtil::fire(RefreshSpuGoodsStockNum(entry.spuId));
        changeSkuStock(entry.skuStockList, entry.spuId);
    }
}

void CacheService::changeSkuStock(const std::optional<std::vector<SkuStockChange>> &entries,
                                  const std::optional<QString> &spuId)
{
    if (!spuId || spuId->isEmpty() || !entries)
        return;
    DetailPtr detail = queryGoodsDetailByMap(spuId);
    if (!detail || !detail->skuList || detail->skuList->isEmpty())
        return;
    for (const SkuStockChange &entry : *entries) {
        const StockValue stock = stockValue(entry.stockNum);
        if (!stock.usable)
            logUnusableStock("skuId", entry.skuId, *entry.stockNum);
        for (goods_spu::SkuList &sku : *detail->skuList) {
            if (sku.skuId != entry.skuId)
                continue;
            if (stock.usable)
                sku.latestStockNum = stock.value;
            break;
        }
        // The index entry may belong to another detail that holds the same SKU id.
        const SkuPtr indexed = getSkuInfoBySkuId(entry.skuId);
        if (indexed && stock.usable)
            indexed->latestStockNum = stock.value;
        EventBusUtil::fire(RefreshSkuGoodsStockNum(indexed ? indexed->skuId : std::nullopt));
    }
}

// --- table carts ---

CacheService::TableCartPtr CacheService::getTableOrder(const QString &tableId) const
{
    const TableCartPtr *found = _tableOrderMap.find(tableId);
    return found ? *found : nullptr;
}

void CacheService::updateTableOrder(const QString &tableId, TableCartPtr cacheInfo)
{
    if (!cacheInfo) {
        _tableOrderMap.remove(tableId);
        return;
    }
    _tableOrderMap.insert(tableId, std::move(cacheInfo));
}

// --- vouchers of tables ---

QList<CouponInfoWithTable> CacheService::getCouponListByTableId(const std::optional<QString> &tableId) const
{
    QList<CouponInfoWithTable> out;
    if (!tableId || tableId->isEmpty())
        return out;
    for (const CouponInfoWithTable &coupon : _couponListWithTable)
        if (textOf(coupon.tableId) == *tableId)
            out.push_back(coupon);
    return out;
}

void CacheService::removeCouponListByTableId(const std::optional<QString> &tableId)
{
    if (!tableId || tableId->isEmpty())
        return;
    _couponListWithTable.removeIf([&](const CouponInfoWithTable &c) { return textOf(c.tableId) == *tableId; });
}

void CacheService::updateCouponListByTableId(const QStringList &tableIds, const QList<CouponInfoWithTable> &entries)
{
    for (const QString &tableId : tableIds)
        _couponListWithTable.removeIf([&](const CouponInfoWithTable &c) { return textOf(c.tableId) == tableId; });
    _couponListWithTable.append(entries);
}

void CacheService::setCouponListWithTable(QList<CouponInfoWithTable> entries)
{
    _couponListWithTable = std::move(entries);
}

// --- USB printers ---

QCoro::Task<> CacheService::getUsbPrinter()
{
    _usbPrinterBuilt = true;
    // Started, not awaited: the login page does not wait for the device list.
    getDeviceList();
    co_return;
}

QCoro::Task<std::expected<QList<USBListEntity>, QString>> CacheService::getDeviceList()
{
    _usbPrinterBuilt = true;
    const auto devices = co_await SessionHooks::instance().usbDeviceList();
    QList<USBListEntity> printers;
    if (devices) {
        for (const entity::Json &device : *devices) {
            auto entry = generateUSBListEntity(device);
            if (!entry) {
                LogWork::writeLog(QStringLiteral("USB打印机列表读取失败：") + entry.error(), LogErrorType::printerError);
                co_return std::unexpected(entry.error());
            }
            printers.push_back(std::move(*entry));
        }
    }
    _usbPrinterSet = printers;
    co_return printers;
}

std::expected<USBListEntity, QString> CacheService::generateUSBListEntity(const entity::Json &device)
{
    auto text = [&](const char *key) -> std::optional<QString> {
        if (!device.is_object())
            return std::nullopt;
        auto found = device.find(key);
        if (found == device.end() || !found->is_string())
            return std::nullopt;
        return QString::fromStdString(found->get<std::string>());
    };
    const std::optional<QString> deviceSn = text("deviceSn");
    if (!deviceSn)
        return std::unexpected(QStringLiteral("USB device without a \"deviceSn\" text"));
    USBListEntity entry;
    entry.vendorId = text("vendorId");
    entry.productName = text("productName");
    entry.manufacturer = text("manufacturer");
    entry.productId = text("productId");
    entry.name = text("name");
    entry.deviceSn = *deviceSn;
    const auto available = device.find("available");
    entry.available = available != device.end() && available->is_boolean() && available->get<bool>();
    return entry;
}

void CacheService::reSetUsbPrinters(const QList<USBListEntity> &printers) { _usbPrinterSet = printers; }

void CacheService::reportUSBPrinterInfo() const
{
    for (const USBListEntity &printer : _usbPrinterSet) {
        if (printer.manufacturer.value_or(QString()).isEmpty() || printer.productName.value_or(QString()).isEmpty())
            continue;
        (void)analyticsManager(); // collects nothing on this platform
    }
}

// --- other ---

QString CacheService::cashierId() const { return localRepository().getCashierId(); }

void CacheService::clear()
{
    _heapForDetails.finish();
    _usbPrinterSet.clear();
    _tabInfoList.clear();
    _tableOrderMap.clear();
    _groupSpuSet.clear();
    _groupSpuIdHashes.clear();
    _spuIndex.clear();
    _forgetSearchIndex();
    _details = {};
    _freeDetailSlots = {};
    _detailIds.clear();
    _skuChunks.clear();
    _skuSlots = 0;
    _freeSkuSlots = {};
    _skuIds.clear();
    _barcodeIndex.clear();
    _pendingBarcodeSkus = {};
    _pendingTakenIn = 0;
    _couponListWithTable.clear();
}
