#pragma once

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/coupon/verification_coupon_first_list.h"
#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/entity/goods/list_goods_spu.h"
#include "pub/entity/print/usb_list_entity.h"
#include "pub/service/goods_search_index.h"
#include "pub/service/heap_ready_ahead.h"
#include "pub/service/insertion_ordered_map.h"
#include "pub/service/text_hash_index.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <expected>
#include <memory>
#include <optional>
#include <vector>

// The process-wide in-memory cache behind the selling screens: the goods groups and their SPU
// records, the SPU details by SPU id with an index of all their SKUs, the carts of dine-in tables
// that are not on screen, the group-buy vouchers of tables and the USB printers of this machine.
// It applies the stock changes pushed over MQTT and announces each one on the event bus
// (RefreshSpuGoodsStockNum, RefreshSkuGoodsStockNum). Nothing is persisted.
//
// The cache hands out its records themselves (shared pointers): a caller that changes a returned
// record changes the cached one. A SKU is kept once, in its SPU detail; the SKU index refers to the
// detail's own SKU records, so an edit through either is seen through both (as long as nobody
// copies a detail's SKU list and then changes one of the two copies). All calls come from the UI
// thread.
class CacheService {
public:
    using SpuPtr = std::shared_ptr<SpuList>;
    using DetailPtr = std::shared_ptr<GoodsSpuEntityDetail>;
    using SkuPtr = std::shared_ptr<goods_spu::SkuList>;
    using TableCartPtr = std::shared_ptr<ShoppingCacheInfo>;

    static CacheService &instance();

    // --- goods groups and SPU records ---
    // Null or empty: nothing. Otherwise the groups replace the cached ones and the group SPU set is
    // rebuilt from those of group type "1" (empty when there is none). Groups handed over (moved in)
    // become the cache's records without a copy.
    void setCacheTabInfo(std::optional<QList<GoodsSpuTotal>> groups);
    // The cached groups, each with its current SPU records (copies).
    QList<GoodsSpuTotal> tabInfoList() const;
    // The data sync's details are to come, one per goods of the selling groups: for a large
    // catalogue, heap memory for the records they bring is made ready ahead (HeapReadyAhead), sized
    // from the number of goods, and given back to the allocator as the details come in. Ended by
    // detailsComplete(), clear() or the next groups.
    void expectDetails();
    // The data sync's details are in (or it stopped): whatever memory is still held for them is
    // given back.
    void detailsComplete();
    // Heap blocks held for the details to come.
    std::size_t heapBlocksHeldForDetails() const { return _heapForDetails.heldBlocks(); }
    // One cached group as the cache keeps it: its fields without the SPU list, and the SPU records
    // themselves. The goods browser shows these very objects, so a record replaced in a group's
    // list, a stock set on a record or a goods added to a list is seen by the cache and the
    // browser alike.
    struct GoodsGroup {
        GoodsSpuTotal group; // spuList stays empty: the records are in `spuList` below
        std::optional<QList<std::shared_ptr<SpuList>>> spuList;
    };
    using GroupPtr = std::shared_ptr<GoodsGroup>;
    // The cached groups themselves, in order (shared, not copied).
    const QList<GroupPtr> &goodsGroupList() const { return _tabInfoList; }
    // A shared group made from a record of the reply (its goods become new shared records). The
    // group's goods are kept in one block of records, which each shared record keeps alive.
    static GroupPtr makeGroup(GoodsSpuTotal group);
    // The members of the group SPU set, in order.
    QList<SpuPtr> groupSpuList() const;
    SpuPtr getSpuInfo(const std::optional<QString> &spuId) const;
    // Removes every member with the record's SPU id, adds the record at the end and fires the SPU
    // event. Null: nothing.
    void updateSpuInfo(SpuPtr spu);
    void updateSpuInfo(const std::optional<SpuList> &spu);
    // Adds the SPU records of the groups of type "1" to the set, removing nothing.
    void updateGroupSpuSetInfo(const std::optional<QList<GoodsSpuTotal>> &groups);
    // Stock 0 for the first member with that SPU id and the SPU event; nothing when it is not cached.
    void clearSpuStock(const QString &spuId);
    // The goods search's index of the set, made on the first call after the set changed.
    std::shared_ptr<const GoodsSearchIndex> goodsSearchIndex() const;

    // --- SPU details and SKUs ---
    // Stores the detail under `spuId` (replacing an earlier one) and indexes its SKUs by SKU id.
    // A detail handed over (moved in) becomes the stored record itself; one passed by reference is copied.
    DetailPtr addGoodsDetailByMap(const QString &spuId, GoodsSpuEntityDetail &&detail);
    DetailPtr addGoodsDetailByMap(const QString &spuId, const GoodsSpuEntityDetail &detail);
    DetailPtr queryGoodsDetailByMap(const std::optional<QString> &spuId) const;
    // Removes the detail and its SKUs from the index.
    void deleteGoodsDetail(const QString &spuId);
    SkuPtr getSkuInfoBySkuId(const std::optional<QString> &skuId) const;
    qsizetype skuCount() const { return qsizetype(_skuIds.size()); }

    // --- barcodes ---
    // The first indexed SKU with exactly this barcode; null for an empty text or no match.
    SkuPtr getSkuByBarcode(const QString &barcode) const;
    // The SPU ids of the indexed SKUs with this barcode, in index order, each id once (a SKU without
    // an SPU id adds the empty text, once per such SKU); null for an empty text or an empty index,
    // empty when nothing matches.
    std::optional<QStringList> getSpuIdBySkuBarcode(const QString &barcode) const;

    // --- look-ups made ready ahead ---
    // Does, for about `budgetUs` microseconds (one step of a few hundred entries at least), the
    // work the first barcode look-up or goods search would otherwise do in one go: taking the
    // SKUs indexed since into the barcode index (with the codes they carry now), then making the
    // search index of the group SPU set. True while work is left. The data sync calls it between
    // its replies and after the last, so that the cashier's first scan or keystroke after a large
    // sync waits for nothing.
    bool prepareLookups(qint64 budgetUs);
    // Whether the next barcode look-up and goods search find everything made (nothing left for
    // prepareLookups).
    bool lookupsPrepared() const { return _pendingBarcodeSkus.empty() && _searchIndex; }

    // --- stock changes of MQTT goods messages ---
    struct SkuStockChange {
        std::optional<QString> skuId;
        std::optional<entity::Json> stockNum;
    };
    struct SpuStockChange {
        std::optional<QString> spuId;
        std::optional<entity::Json> stockNum;
        std::optional<std::vector<SkuStockChange>> skuStockList;
    };
    void changeSpuStock(const std::optional<std::vector<SpuStockChange>> &entries);
    void changeSkuStock(const std::optional<std::vector<SkuStockChange>> &entries, const std::optional<QString> &spuId);
    // The same for the stock entries of a decoded push (any type with the same fields).
    template <class SpuStock>
        requires requires(const SpuStock &s) { s.spuId; s.stockNum; s.skuStockList; }
    void changeSpuStock(const std::optional<std::vector<SpuStock>> &entries)
    {
        if (!entries)
            return;
        std::vector<SpuStockChange> changes;
        changes.reserve(entries->size());
        for (const SpuStock &e : *entries)
            changes.push_back({e.spuId, e.stockNum, skuChanges(e.skuStockList)});
        changeSpuStock(std::optional(std::move(changes)));
    }
    template <class SkuStock>
        requires requires(const SkuStock &s) { s.skuId; s.stockNum; }
    void changeSkuStock(const std::optional<std::vector<SkuStock>> &entries, const std::optional<QString> &spuId)
    {
        changeSkuStock(skuChanges(entries), spuId);
    }

    // --- table carts ---
    TableCartPtr getTableOrder(const QString &tableId) const;
    // Null removes the table's cart.
    void updateTableOrder(const QString &tableId, TableCartPtr cacheInfo = nullptr);

    // --- group-buy vouchers of tables ---
    QList<CouponInfoWithTable> getCouponListByTableId(const std::optional<QString> &tableId) const;
    void removeCouponListByTableId(const std::optional<QString> &tableId);
    void updateCouponListByTableId(const QStringList &tableIds, const QList<CouponInfoWithTable> &entries);
    // The vouchers of all tables of this cash register, as device registration read them.
    void setCouponListWithTable(QList<CouponInfoWithTable> entries);
    const QList<CouponInfoWithTable> &couponListWithTable() const { return _couponListWithTable; }

    // --- USB printers ---
    // Builds the USB printer interface, then starts reading the device list without waiting.
    QCoro::Task<> getUsbPrinter();
    // Reads the USB devices and keeps them as the printer set; an error (the set unchanged) when a
    // device has no "deviceSn" text.
    QCoro::Task<std::expected<QList<USBListEntity>, QString>> getDeviceList();
    static std::expected<USBListEntity, QString> generateUSBListEntity(const entity::Json &device);
    void reSetUsbPrinters(const QList<USBListEntity> &printers);
    const QList<USBListEntity> &usbPrinterSet() const { return _usbPrinterSet; }
    // Hands the named USB printers to the analytics manager, which reports nothing on this platform.
    void reportUSBPrinterInfo() const;

    // --- other ---
    // The stored cashier id of this device.
    QString cashierId() const;
    // Empties the USB printer set, the groups, the table carts, the group SPU set, the details, the
    // SKU index and the vouchers of tables (another shop's vouchers must not survive a re-login).
    void clear();

private:
    CacheService() = default;

    template <class SkuStock>
    static std::optional<std::vector<SkuStockChange>> skuChanges(const std::optional<std::vector<SkuStock>> &list)
    {
        if (!list)
            return std::nullopt;
        std::vector<SkuStockChange> out;
        out.reserve(list->size());
        for (const SkuStock &s : *list)
            out.push_back({s.skuId, s.stockNum});
        return out;
    }
    void _rebuildGroupSpuSet();
    void _addToSet(const SpuPtr &spu);

    QList<GroupPtr> _tabInfoList;
    QList<SpuPtr> _groupSpuSet;
    // The hash of each member's SPU id, beside the set: replacing a goods passes over the records.
    std::vector<size_t> _groupSpuIdHashes;
    void _appendToSet(const SpuPtr &spu);
    // SPU id -> the first member of the set with that id, kept with every change of the set.
    QHash<QString, SpuPtr> _spuIndex;
    // Null: made again when asked. Kept up to date by the set's changes while nobody else holds it.
    mutable std::shared_ptr<GoodsSearchIndex> _searchIndex;
    // The search index being made a slice at a time (prepareLookups) of the first members of the
    // set; it becomes `_searchIndex` once it holds them all. Dropped with any change of the set
    // but an append (an appended goods is simply reached later).
    mutable std::shared_ptr<GoodsSearchIndex> _searchIndexMade;
    // Adds up to `steps` members to the index being made (all of them for a negative count).
    void _makeSearchIndex(qsizetype steps) const;
    void _forgetSearchIndex();
    void _dropFromSearchIndex(const QString &spuId);
    void _appendToSearchIndex(const SpuPtr &spu);
    // The details by SPU id: entries found by their numbers through an open table of the ids'
    // hashes (the table the SKU index uses, sized once for a catalogue), a removed entry's number
    // taken again. The key is the text the detail was stored under, not the detail's own id.
    struct DetailEntry {
        QString spuId;
        DetailPtr detail;
    };
    std::vector<DetailEntry> _details;
    std::vector<std::int32_t> _freeDetailSlots;
    TextHashIndex _detailIds;
    // The number of the entry stored under this id; none when there is none.
    std::int32_t _findDetail(QStringView spuId, std::uint32_t hash) const;
    // One SKU of the index: its id, the detail that holds it and where it stands in the detail's
    // list; `order` is its place in the index order (the order SKU ids were first indexed), and
    // `barcode` the code it stands under in the barcode index (empty: under none). A SKU not in the
    // barcode index yet has its place in the list of pending SKUs in `pendingAt` (-1: none). The
    // SKUs of one code are chained in index order through `codePrev` and `codeNext`: the first one's
    // `codePrev` is the last one, the last one's `codeNext` none. The texts are the records' own
    // (shared, not copied); the hashes are kept so that no text is hashed twice.
    struct SkuRef {
        QString skuId;
        DetailPtr detail;
        qsizetype index = 0;
        quint64 order = 0;
        QString barcode;
        qsizetype pendingAt = -1;
        std::uint32_t codeHash = 0;
        std::int32_t codePrev = TextHashIndex::none;
        std::int32_t codeNext = TextHashIndex::none;
    };
    // The indexed SKU itself (sharing ownership of its detail); null when the detail no longer
    // holds a SKU of that id.
    static SkuPtr _resolve(const SkuRef &ref);
    // The same record, not shared.
    static goods_spu::SkuList *_record(const SkuRef &ref);
    // Indexes the SKU under its id, keeping the place of an id indexed before.
    void _indexSku(const DetailPtr &detail, qsizetype index, std::uint32_t hash);
    // Early in a catalogue's details, room for the whole catalogue in the indexes they grow.
    void _reserveForCatalogue();
    void _unindexSku(const QString &skuId);
    // The number of the indexed SKU of this id; none when it is not indexed.
    std::int32_t _findSku(QStringView skuId, std::uint32_t hash) const;
    // A free entry's number (a removed one's again, or a new one at the end).
    std::int32_t _newSkuSlot();
    SkuRef &_sku(std::int32_t at) const { return _skuChunks[std::size_t(at) >> skuChunkBits][std::size_t(at) & skuChunkMask]; }

    // The SKU index: its entries in chunks that never move (the entries are found by their
    // numbers), the numbers of removed ones taken again, and the table of their ids.
    static constexpr int skuChunkBits = 10;
    static constexpr std::size_t skuChunkMask = (std::size_t(1) << skuChunkBits) - 1;
    std::vector<std::unique_ptr<SkuRef[]>> _skuChunks;
    std::int32_t _skuSlots = 0;
    std::vector<std::int32_t> _freeSkuSlots;
    TextHashIndex _skuIds;
    quint64 _nextSkuOrder = 0;
    // Barcode -> the first of the index entries carrying it, the others chained after it in index
    // order. Kept up to date SKU by SKU: the SKUs indexed since the last barcode look-up are taken in
    // by the next one, with the barcode they have then (a caller may fill in a stored detail's codes
    // before anything is scanned); a hit is checked against the SKU itself, since a caller may have
    // edited a returned record.
    // The first entry of the chain of SKUs with this code (none: no such code), pending SKUs taken in first.
    std::int32_t _skusWithBarcode(const QString &barcode) const;
    // The first entry of the chain of that code and hash as the index holds it now.
    std::int32_t _firstWithCode(std::uint32_t hash, const QString &barcode) const;
    // Takes in up to `steps` pending SKUs (all of them for a negative count).
    void _takeInPendingBarcodes(qsizetype steps = -1) const;
    // Puts the SKU, its barcode and the code's hash set, into the chain of its code; takes it out of it.
    void _chainByCode(std::int32_t at) const;
    void _unchainByCode(std::int32_t at);
    void _dropFromBarcodeIndex(std::int32_t at);
    mutable TextHashIndex _barcodeIndex;
    // The numbers of the SKUs indexed since, in the order they were (each once, none where one was
    // removed since): taking them in finds each without a second look-up of its id.
    mutable std::vector<std::int32_t> _pendingBarcodeSkus;
    // How many of the pending SKUs, from the first, were taken in already.
    mutable qsizetype _pendingTakenIn = 0;
    InsertionOrderedMap<TableCartPtr> _tableOrderMap;
    QList<USBListEntity> _usbPrinterSet;
    bool _usbPrinterBuilt = false;
    QList<CouponInfoWithTable> _couponListWithTable;
    HeapReadyAhead _heapForDetails;
};

CacheService &cacheService();
