#include "pub/service/cache_service.h"
#include "pub/service/goods_stock_events.h"
#include "pub/service/text_hash_index.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace {

using goods_spu::SkuList;

SkuList cachedSku(const QString &skuId, const QString &spuId, std::optional<QString> barcode = std::nullopt)
{
    SkuList s;
    s.skuId = skuId;
    s.spuId = spuId;
    s.skuBarcode = std::move(barcode);
    s.latestStockNum = entity::Number(qint64(10));
    return s;
}

GoodsSpuEntityDetail detail(const QString &spuId, QList<SkuList> skus)
{
    GoodsSpuEntityDetail d;
    d.spuId = spuId;
    d.skuList = std::move(skus);
    return d;
}

SpuList spu(const QString &spuId, qint64 stock = 5)
{
    SpuList s;
    s.spuId = spuId;
    s.latestStockNum = entity::Number(stock);
    return s;
}

GoodsSpuTotal group(const QString &id, const QString &type, QList<SpuList> spus)
{
    return GoodsSpuTotal(id, id, std::move(spus), type);
}

std::optional<qint64> stockOf(const std::optional<entity::Number> &n)
{
    if (!n)
        return std::nullopt;
    return std::get<qint64>(*n);
}

// Collects the stock events delivered on the bus.
struct StockEvents {
    QList<std::optional<QString>> spu;
    QList<std::optional<QString>> sku;
    EventSubscription spuSub = EventBusUtil::listen<RefreshSpuGoodsStockNum>(
        [this](const RefreshSpuGoodsStockNum &e) { spu << e.spuId; });
    EventSubscription skuSub = EventBusUtil::listen<RefreshSkuGoodsStockNum>(
        [this](const RefreshSkuGoodsStockNum &e) { sku << e.skuId; });
    ~StockEvents()
    {
        spuSub.cancel();
        skuSub.cancel();
    }
    void deliver() { QCoreApplication::processEvents(); }
};

// The shape of a decoded goods push: any type with these fields is accepted.
struct PushedSku {
    std::optional<QString> skuId;
    std::optional<entity::Json> stockNum;
};
struct PushedSpu {
    std::optional<std::vector<PushedSku>> skuStockList;
    std::optional<QString> spuId;
    std::optional<entity::Json> stockNum;
};

CacheService &cache() { return CacheService::instance(); }

} // namespace

TEST(CacheServiceTest, GroupsOfTypeOneFillTheSpuSetAndOtherGroupsLeaveItAlone)
{
    cache().setCacheTabInfo(QList{group("g1", "1", {spu("a"), spu("b")}), group("g2", "2", {spu("c")}),
                                  group("g3", "1", {spu("d")})});
    QStringList ids;
    for (const auto &s : cache().groupSpuList())
        ids << *s->spuId;
    EXPECT_EQ(ids, (QStringList{"a", "b", "d"}));

    // No group of type "1": the groups are replaced and the set empties, so goods removed from
    // the catalogue are no longer offered.
    cache().setCacheTabInfo(QList{group("g9", "2", {spu("x")})});
    EXPECT_EQ(cache().tabInfoList().size(), 1);
    EXPECT_TRUE(cache().groupSpuList().isEmpty());
    EXPECT_EQ(cache().getSpuInfo(QStringLiteral("d")), nullptr);
    EXPECT_EQ(cache().getSpuInfo(QStringLiteral("x")), nullptr);

    // Null or empty changes nothing; an empty or missing id finds nothing.
    cache().setCacheTabInfo(std::nullopt);
    cache().setCacheTabInfo(QList<GoodsSpuTotal>{});
    EXPECT_EQ(cache().tabInfoList().size(), 1);
    EXPECT_EQ(cache().getSpuInfo(QString()), nullptr);
    EXPECT_EQ(cache().getSpuInfo(std::nullopt), nullptr);
}

TEST(CacheServiceTest, TheSharedGroupsAreTheCachedOnes)
{
    cache().setCacheTabInfo(QList{group("g1", "1", {spu("a", 3), spu("b")}), group("g2", "2", {spu("c")})});
    const auto &groups = cache().goodsGroupList();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_FALSE(groups[0]->group.spuList.has_value()) << "the records live in the shared list";
    // A stock set through the set's record shows in the group, and a record added to or replaced
    // in a shared group's list shows in the copies handed out.
    cache().getSpuInfo(QStringLiteral("a"))->latestStockNum = entity::Number(qint64(1));
    EXPECT_EQ(stockOf(groups[0]->spuList->at(0)->latestStockNum), 1);
    groups[1]->spuList->push_back(std::make_shared<SpuList>(spu("d")));
    (*groups[0]->spuList)[1] = std::make_shared<SpuList>(spu("b2"));
    const QList<GoodsSpuTotal> copies = cache().tabInfoList();
    EXPECT_EQ(copies[1].spuList->size(), 2);
    EXPECT_EQ(copies[0].spuList->at(1).spuId, QStringLiteral("b2"));
    EXPECT_EQ(stockOf(copies[0].spuList->at(0).latestStockNum), 1);

    // A new list replaces the groups; those held before stay as they were.
    const auto held = groups[0];
    cache().setCacheTabInfo(QList{group("g9", "1", {spu("z")})});
    EXPECT_EQ(cache().goodsGroupList().size(), 1);
    EXPECT_EQ(held->spuList->size(), 2);
}

TEST(CacheServiceTest, GroupsCopiedOrHandedOverStayApartFromTheCallersRecords)
{
    // The caller's groups, given as a copy, or handed over while another list still shares their
    // data: either way the cache's records and the caller's change apart.
    const std::vector<std::pair<const char *, std::function<void(QList<GoodsSpuTotal> &)>>> ways = {
        {"copied", [](QList<GoodsSpuTotal> &mine) { cache().setCacheTabInfo(mine); }},
        {"handed over", [](QList<GoodsSpuTotal> &mine) {
             std::optional<QList<GoodsSpuTotal>> handed = mine;
             cache().setCacheTabInfo(std::move(handed));
         }},
    };
    for (const auto &[name, give] : ways) {
        SCOPED_TRACE(name);
        QList<GoodsSpuTotal> mine{group("g1", "1", {spu("a", 3), spu("b", 4)})};
        give(mine);
        cache().getSpuInfo(QStringLiteral("a"))->latestStockNum = entity::Number(qint64(0));
        (*mine[0].spuList)[1].latestStockNum = entity::Number(qint64(9));
        EXPECT_EQ(stockOf(mine[0].spuList->at(0).latestStockNum), 3);
        EXPECT_EQ(stockOf(cache().getSpuInfo(QStringLiteral("b"))->latestStockNum), 4);
        cache().clear();
    }
}

TEST(CacheServiceTest, AGoodsRecordHeldOutlivesItsGroupsInTheCache)
{
    std::optional<QList<GoodsSpuTotal>> reply = QList{group("g1", "1", {spu("a", 3), spu("b")})};
    cache().setCacheTabInfo(std::move(reply));
    const CacheService::SpuPtr held = cache().getSpuInfo(QStringLiteral("b"));
    ASSERT_NE(held, nullptr);
    cache().setCacheTabInfo(QList{group("g9", "1", {spu("z")})});
    cache().clear();
    // The record is still whole and the holder's own to change.
    held->latestStockNum = entity::Number(qint64(7));
    EXPECT_EQ(held->spuId, QStringLiteral("b"));
    EXPECT_EQ(stockOf(held->latestStockNum), 7);
}

TEST(CacheServiceTest, UpdateSpuInfoReplacesEveryRecordOfTheIdAndAnnouncesIt)
{
    StockEvents events;
    cache().updateGroupSpuSetInfo(QList{group("g1", "1", {spu("a", 1), spu("b")}), group("g2", "1", {spu("a", 2)})});
    ASSERT_EQ(cache().groupSpuList().size(), 3);
    EXPECT_EQ(stockOf(cache().getSpuInfo(QStringLiteral("a"))->latestStockNum), 1); // the first in order

    cache().updateSpuInfo(spu("a", 7));
    const auto members = cache().groupSpuList();
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(*members[0]->spuId, "b");
    EXPECT_EQ(*members[1]->spuId, "a");
    EXPECT_EQ(stockOf(members[1]->latestStockNum), 7);
    EXPECT_EQ(cache().getSpuInfo(QStringLiteral("a")), members[1]); // the id's record now

    cache().clearSpuStock(QStringLiteral("zzz")); // not cached: no event
    cache().clearSpuStock(QStringLiteral("b"));
    events.deliver();
    EXPECT_EQ(events.spu, (QList<std::optional<QString>>{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(stockOf(cache().getSpuInfo(QStringLiteral("b"))->latestStockNum), 0);
}

TEST(CacheServiceTest, ChangedRecordsAreTheCachedOnes)
{
    cache().setCacheTabInfo(QList{group("g1", "1", {spu("a", 3)})});
    cache().getSpuInfo(QStringLiteral("a"))->latestStockNum = entity::Number(qint64(0));
    EXPECT_EQ(stockOf(cache().tabInfoList()[0].spuList->at(0).latestStockNum), 0);

    cache().addGoodsDetailByMap(QStringLiteral("p"), detail("p", {cachedSku("s1", "p")}));
    cache().getSkuInfoBySkuId(QStringLiteral("s1"))->skuName = QStringLiteral("renamed");
    EXPECT_EQ(cache().getSkuInfoBySkuId(QStringLiteral("s1"))->skuName, QStringLiteral("renamed"));
}

TEST(CacheServiceTest, SkuIndexFollowsTheDetails)
{
    cache().addGoodsDetailByMap(QStringLiteral("p1"), detail("p1", {cachedSku("s1", "p1"), cachedSku("shared", "p1")}));
    cache().addGoodsDetailByMap(QStringLiteral("p2"), detail("p2", {cachedSku("shared", "p2"), cachedSku("s2", "p2")}));
    EXPECT_EQ(cache().skuCount(), 3);
    // The shared id now points at the second detail's SKU.
    EXPECT_EQ(*cache().getSkuInfoBySkuId(QStringLiteral("shared"))->spuId, "p2");

    // Deleting the first detail removes its ids, the shared one included.
    cache().deleteGoodsDetail(QStringLiteral("p1"));
    EXPECT_EQ(cache().queryGoodsDetailByMap(QStringLiteral("p1")), nullptr);
    EXPECT_EQ(cache().getSkuInfoBySkuId(QStringLiteral("s1")), nullptr);
    EXPECT_EQ(cache().getSkuInfoBySkuId(QStringLiteral("shared")), nullptr);
    EXPECT_NE(cache().getSkuInfoBySkuId(QStringLiteral("s2")), nullptr);
    cache().deleteGoodsDetail(QStringLiteral("unknown"));
    EXPECT_EQ(cache().skuCount(), 1);

    // A SKU without an id is indexed under the empty text but never found by id.
    SkuList noId;
    noId.spuId = QStringLiteral("p3");
    noId.skuBarcode = QStringLiteral("690");
    cache().addGoodsDetailByMap(QStringLiteral("p3"), detail("p3", {noId}));
    EXPECT_EQ(cache().skuCount(), 2);
    EXPECT_EQ(cache().getSkuInfoBySkuId(QString()), nullptr);
    EXPECT_NE(cache().getSkuByBarcode(QStringLiteral("690")), nullptr);
}

TEST(CacheServiceTest, BarcodeLookUps)
{
    EXPECT_EQ(cache().getSpuIdBySkuBarcode(QStringLiteral("111")), std::nullopt); // empty index
    cache().addGoodsDetailByMap(QStringLiteral("p1"),
                                detail("p1", {cachedSku("a1", "p1", QStringLiteral("111")), cachedSku("a2", "p1", QStringLiteral("111"))}));
    cache().addGoodsDetailByMap(QStringLiteral("p2"), detail("p2", {cachedSku("b1", "p2", QStringLiteral("222"))}));
    cache().addGoodsDetailByMap(QStringLiteral("p3"), detail("p3", {cachedSku("c1", "p3", QStringLiteral("111"))}));
    SkuList orphan = cachedSku("d1", QString(), QStringLiteral("333"));
    orphan.spuId.reset();
    cache().addGoodsDetailByMap(QStringLiteral("p4"), detail("p4", {orphan}));

    struct Case {
        QString barcode;
        std::optional<QStringList> spuIds;
        std::optional<QString> firstSku;
    };
    const Case cases[] = {
        {"111", QStringList{"p1", "p3"}, QStringLiteral("a1")}, // two SKUs of p1 list it once
        {"222", QStringList{"p2"}, QStringLiteral("b1")},
        {"333", QStringList{""}, QStringLiteral("d1")},          // no SPU id: the empty text
        {"999", QStringList{}, std::nullopt},                   // nothing matches: empty, not null
        {"", std::nullopt, std::nullopt},                        // empty barcode: null
        {"11", QStringList{}, std::nullopt},                    // exact match only
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.barcode.toStdString());
        EXPECT_EQ(cache().getSpuIdBySkuBarcode(c.barcode), c.spuIds);
        const auto found = cache().getSkuByBarcode(c.barcode);
        EXPECT_EQ(found ? found->skuId : std::nullopt, c.firstSku);
    }
}

TEST(CacheServiceTest, BarcodeLookUpsOverTwentyThousandSkus)
{
    // 5,000 goods of 4 SKUs each; every barcode unique except one carried by the first and the last goods.
    for (int p = 0; p < 5000; ++p) {
        const QString spuId = QStringLiteral("spu%1").arg(p);
        QList<SkuList> skus;
        for (int k = 0; k < 4; ++k)
            skus << cachedSku(QStringLiteral("sku%1_%2").arg(p).arg(k), spuId, QStringLiteral("69%1%2").arg(p, 6, 10, QLatin1Char('0')).arg(k));
        if (p == 0 || p == 4999)
            skus[3].skuBarcode = QStringLiteral("twin");
        cache().addGoodsDetailByMap(spuId, detail(spuId, skus));
    }
    ASSERT_EQ(cache().skuCount(), 20000);

    EXPECT_EQ(*cache().getSkuByBarcode(QStringLiteral("690000000"))->skuId, "sku0_0");
    EXPECT_EQ(*cache().getSkuByBarcode(QStringLiteral("690049992"))->skuId, "sku4999_2"); // the far end
    EXPECT_EQ(*cache().getSkuByBarcode(QStringLiteral("690025001"))->skuId, "sku2500_1");
    EXPECT_EQ(cache().getSkuByBarcode(QStringLiteral("no-such-code")), nullptr);
    EXPECT_EQ(*cache().getSkuByBarcode(QStringLiteral("twin"))->skuId, "sku0_3");
    EXPECT_EQ(cache().getSpuIdBySkuBarcode(QStringLiteral("twin")), (QStringList{"spu0", "spu4999"}));

    // Rewriting a detail keeps its SKUs' places in the index order.
    cache().addGoodsDetailByMap(QStringLiteral("spu0"), detail("spu0", {cachedSku("sku0_3", "spu0", QStringLiteral("twin"))}));
    EXPECT_EQ(*cache().getSkuByBarcode(QStringLiteral("twin"))->skuId, "sku0_3");
}

TEST(CacheServiceTest, SharedBarcodeAnswersInSkuIndexOrderAcrossRebuilds)
{
    // "dup" is carried by SKUs of three goods. The index order is the order SKU ids were first
    // indexed: a detail written again, or a SKU id taken over by another detail, keeps its place.
    cache().addGoodsDetailByMap(QStringLiteral("p1"), detail("p1", {cachedSku("x1", "p1", QStringLiteral("dup")), cachedSku("x2", "p1", QStringLiteral("dup"))}));
    cache().addGoodsDetailByMap(QStringLiteral("p2"), detail("p2", {cachedSku("y1", "p2", QStringLiteral("other")), cachedSku("y2", "p2", QStringLiteral("dup"))}));
    cache().addGoodsDetailByMap(QStringLiteral("p3"), detail("p3", {cachedSku("z1", "p3", QStringLiteral("dup"))}));
    EXPECT_EQ(*cache().getSkuByBarcode(QStringLiteral("dup"))->skuId, "x1");
    EXPECT_EQ(cache().getSpuIdBySkuBarcode(QStringLiteral("dup")), (QStringList{"p1", "p2", "p3"}));

    struct Step {
        const char *what;
        std::function<void()> change;
        std::optional<QString> firstSku;
        QStringList spuIds;
    };
    const Step steps[] = {
        {"p3 takes over x1: x1 keeps the first place, now answering for p3",
         [] { cache().addGoodsDetailByMap(QStringLiteral("p3"), detail("p3", {cachedSku("x1", "p3", QStringLiteral("dup")), cachedSku("z1", "p3", QStringLiteral("dup"))})); },
         QStringLiteral("x1"), {"p3", "p1", "p2"}},
        {"p2 drops the barcode",
         [] { cache().addGoodsDetailByMap(QStringLiteral("p2"), detail("p2", {cachedSku("y2", "p2", QStringLiteral("new"))})); },
         QStringLiteral("x1"), {"p3", "p1"}},
        {"deleting p3 removes x1 and z1 from the index",
         [] { cache().deleteGoodsDetail(QStringLiteral("p3")); },
         QStringLiteral("x2"), {"p1"}},
        {"p1 indexed again: x2 keeps its place, x1 goes to the end",
         [] { cache().addGoodsDetailByMap(QStringLiteral("p1"), detail("p1", {cachedSku("x1", "p1", QStringLiteral("dup")), cachedSku("x2", "p1", QStringLiteral("dup"))})); },
         QStringLiteral("x2"), {"p1"}},
        {"p4 comes after them",
         [] { cache().addGoodsDetailByMap(QStringLiteral("p4"), detail("p4", {cachedSku("w1", "p4", QStringLiteral("dup"))})); },
         QStringLiteral("x2"), {"p1", "p4"}},
        {"clearing empties the index",
         [] { cache().clear(); },
         std::nullopt, {}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const auto found = cache().getSkuByBarcode(QStringLiteral("dup"));
        EXPECT_EQ(found ? found->skuId : std::nullopt, step.firstSku);
        if (cache().skuCount() == 0)
            EXPECT_EQ(cache().getSpuIdBySkuBarcode(QStringLiteral("dup")), std::nullopt);
        else
            EXPECT_EQ(cache().getSpuIdBySkuBarcode(QStringLiteral("dup")), step.spuIds);
    }
    EXPECT_EQ(cache().getSkuByBarcode(QStringLiteral("new")), nullptr);
}

// The barcode index is kept up to date goods by goods: after any run of detail loads, rewrites and
// deletions, with look-ups in between or not, it answers as an index built afresh from the SKU
// index would. The model below is that index: SKU ids in the order they were first indexed, each
// with the SKU it last stood for (a rewritten detail that drops a SKU leaves the old one indexed).
TEST(CacheServiceTest, BarcodeIndexAnswersAsOneBuiltAfreshAfterEveryChange)
{
    struct Entry {
        QString skuId, spuId, barcode;
    };
    std::vector<Entry> model;
    std::map<QString, QStringList> detailSkus;
    const auto modelAnswer = [&](const QString &code) {
        std::optional<QString> first;
        QStringList spuIds;
        for (const Entry &e : model) {
            if (e.barcode != code)
                continue;
            if (!first)
                first = e.skuId;
            if (!spuIds.contains(e.spuId))
                spuIds << e.spuId;
        }
        return std::pair(first, spuIds);
    };
    quint32 seed = 12345;
    const auto next = [&](quint32 n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int step = 0; step < 400; ++step) {
        const QString spuId = QStringLiteral("p%1").arg(next(6));
        if (next(4) == 0) {
            cache().deleteGoodsDetail(spuId);
            for (const QString &skuId : detailSkus[spuId])
                std::erase_if(model, [&](const Entry &e) { return e.skuId == skuId; });
            detailSkus.erase(spuId);
        } else {
            QList<SkuList> skus;
            QStringList ids;
            for (quint32 k = 0, n = 1 + next(3); k < n; ++k) {
                const QString skuId = QStringLiteral("s%1").arg(next(12));
                if (ids.contains(skuId))
                    continue;
                const QString code = next(5) == 0 ? QString() : QStringLiteral("c%1").arg(next(4));
                skus << cachedSku(skuId, spuId, code.isEmpty() ? std::nullopt : std::optional(code));
                ids << skuId;
                const auto at = std::find_if(model.begin(), model.end(), [&](const Entry &e) { return e.skuId == skuId; });
                if (at != model.end())
                    *at = {skuId, spuId, code};
                else
                    model.push_back({skuId, spuId, code});
            }
            cache().addGoodsDetailByMap(spuId, detail(spuId, skus));
            detailSkus[spuId] = ids;
        }
        if (next(3) == 0)
            continue; // several changes before the next scan
        for (const QString code : {"c0", "c1", "c2", "c3"}) {
            SCOPED_TRACE(QStringLiteral("step %1, %2").arg(step).arg(code).toStdString());
            const auto [first, spuIds] = modelAnswer(code);
            const auto found = cache().getSkuByBarcode(code);
            EXPECT_EQ(found ? found->skuId : std::nullopt, first);
            if (cache().skuCount() > 0) {
                EXPECT_EQ(cache().getSpuIdBySkuBarcode(code), spuIds);
            }
        }
    }
}

// The look-ups' work done ahead in slices (as the data sync does between its replies), with the
// cache changed between two slices, leaves the barcode index and the search index answering as
// those made in one go when asked.
TEST(CacheServiceTest, LookupsMadeReadyInSlicesAnswerAsTheyWouldHaveAtOnce)
{
    constexpr int goodsCount = 1500; // several slices of each kind of work
    const auto named = [](int p, const QString &name) {
        SpuList s = spu(QStringLiteral("p%1").arg(p));
        s.spuName = name;
        return s;
    };
    struct Case {
        const char *name;
        std::function<void(int slice)> change; // between two slices
    };
    const Case cases[] = {
        {"nothing", [](int) {}},
        {"a detail added", [](int) { cache().addGoodsDetailByMap("q1", detail("q1", {cachedSku("t1", "q1", "new-code")})); }},
        {"a detail's code rewritten",
         [](int) { cache().addGoodsDetailByMap("p3", detail("p3", {cachedSku("s3", "p3", "x3")})); }},
        {"a detail deleted", [](int) { cache().deleteGoodsDetail("p4"); }},
        // The goods of the slice's number: one the search index being made holds already.
        {"a goods replaced", [&](int slice) { cache().updateSpuInfo(named(slice, QStringLiteral("renamed"))); }},
        {"a goods appended",
         [&](int) { cache().updateGroupSpuSetInfo(QList{group("g2", "1", {named(goodsCount, QStringLiteral("appended"))})}); }},
        {"the set rebuilt", [&](int) { cache().setCacheTabInfo(QList{group("g3", "1", {named(7, QStringLiteral("alone"))})}); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cache().clear();
        QList<SpuList> spus;
        for (int p = 0; p < goodsCount; ++p)
            spus << named(p, QStringLiteral("n%1").arg(p));
        cache().setCacheTabInfo(QList{group("g1", "1", spus)});
        for (int p = 0; p < goodsCount; ++p) {
            const QString spuId = QStringLiteral("p%1").arg(p);
            cache().addGoodsDetailByMap(spuId, detail(spuId, {cachedSku(QStringLiteral("s%1").arg(p), spuId,
                                                                        QStringLiteral("b%1").arg(p))}));
        }
        EXPECT_FALSE(cache().lookupsPrepared());
        int slices = 0;
        int changes = 0;
        // A budget of nothing: one step a slice. The change comes while the barcodes are taken in
        // (slice 3) and while the search index is made (slice 8).
        while (cache().prepareLookups(0)) {
            if (++slices == 3 || slices == 8) {
                c.change(slices);
                ++changes;
            }
        }
        // A set of one goods leaves little to do after the first change.
        EXPECT_EQ(changes, std::string_view(c.name) == "the set rebuilt" ? 1 : 2);
        EXPECT_TRUE(cache().lookupsPrepared());
        EXPECT_FALSE(cache().prepareLookups(0));

        const auto skuOf = [](const QString &code) {
            const auto found = cache().getSkuByBarcode(code);
            return found ? found->skuId : std::nullopt;
        };
        EXPECT_EQ(skuOf("b0"), "s0");
        EXPECT_EQ(skuOf(QStringLiteral("b%1").arg(goodsCount - 1)), QStringLiteral("s%1").arg(goodsCount - 1));
        EXPECT_EQ(skuOf("new-code"), std::string_view(c.name) == "a detail added" ? std::optional(QStringLiteral("t1"))
                                                                                 : std::nullopt);
        const bool rewritten = std::string_view(c.name) == "a detail's code rewritten";
        EXPECT_EQ(skuOf("b3"), rewritten ? std::nullopt : std::optional(QStringLiteral("s3")));
        EXPECT_EQ(skuOf("x3"), rewritten ? std::optional(QStringLiteral("s3")) : std::nullopt);
        EXPECT_EQ(skuOf("b4"), std::string_view(c.name) == "a detail deleted" ? std::nullopt
                                                                              : std::optional(QStringLiteral("s4")));

        // The search index against one made afresh of the set as it is now.
        const auto idsOf = [](const GoodsSearchIndex &index, const QString &text) {
            std::vector<char> hits;
            index.markTextMatches(text, hits);
            QStringList ids;
            for (qsizetype i = 0; i < index.goods().size(); ++i)
                if (hits[std::size_t(i)])
                    ids << *index.goods().at(i)->spuId;
            return ids;
        };
        const GoodsSearchIndex fresh(cache().groupSpuList());
        const std::shared_ptr<const GoodsSearchIndex> made = cache().goodsSearchIndex();
        for (const QString text : {"n1", "n3", "n8", "n149", "renamed", "appended", "alone", "n"}) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(idsOf(*made, text), idsOf(fresh, text));
        }
    }
    cache().clear();
}

TEST(CacheServiceTest, StockPushesUpdateTheCacheAndFireTheirEvents)
{
    StockEvents events;
    cache().setCacheTabInfo(QList{group("g1", "1", {spu("p1", 5)})});
    cache().addGoodsDetailByMap(QStringLiteral("p1"), detail("p1", {cachedSku("s1", "p1"), cachedSku("s2", "p1")}));
    cache().addGoodsDetailByMap(QStringLiteral("p2"), detail("p2", {cachedSku("t1", "p2")}));

    std::vector<PushedSpu> push;
    push.push_back({std::vector<PushedSku>{{QStringLiteral("s1"), entity::Json(0)}, {QStringLiteral("gone"), entity::Json(4)}},
                    QStringLiteral("p1"), entity::Json(2)});
    // Not in the group set: the SPU event still fires and its detail's SKUs still change.
    push.push_back({std::vector<PushedSku>{{QStringLiteral("t1"), entity::Json(1.5)}}, QStringLiteral("p2"), entity::Json(9)});
    cache().changeSpuStock(std::optional(push));
    events.deliver();

    EXPECT_EQ(stockOf(cache().getSpuInfo(QStringLiteral("p1"))->latestStockNum), 2);
    EXPECT_EQ(stockOf(cache().getSkuInfoBySkuId(QStringLiteral("s1"))->latestStockNum), 0);
    EXPECT_EQ(stockOf(cache().queryGoodsDetailByMap(QStringLiteral("p1"))->skuList->at(0).latestStockNum), 0);
    EXPECT_EQ(stockOf(cache().getSkuInfoBySkuId(QStringLiteral("s2"))->latestStockNum), 10);
    const auto t1 = cache().getSkuInfoBySkuId(QStringLiteral("t1"))->latestStockNum;
    ASSERT_TRUE(t1 && std::holds_alternative<double>(*t1));
    EXPECT_EQ(std::get<double>(*t1), 1.5);
    EXPECT_EQ(std::get<double>(*cache().queryGoodsDetailByMap(QStringLiteral("p2"))->skuList->at(0).latestStockNum), 1.5);

    EXPECT_EQ(events.spu, (QList<std::optional<QString>>{QStringLiteral("p1"), QStringLiteral("p2")}));
    // A SKU that is not indexed is announced with no id.
    EXPECT_EQ(events.sku, (QList<std::optional<QString>>{QStringLiteral("s1"), std::nullopt, QStringLiteral("t1")}));
}

TEST(CacheServiceTest, StockChangesThatCannotApply)
{
    StockEvents events;
    cache().addGoodsDetailByMap(QStringLiteral("p1"), detail("p1", {cachedSku("s1", "p1")}));
    using Changes = std::vector<CacheService::SkuStockChange>;
    cache().changeSkuStock(std::optional(Changes{{QStringLiteral("s1"), entity::Json(1)}}), std::nullopt);
    cache().changeSkuStock(std::optional(Changes{{QStringLiteral("s1"), entity::Json(1)}}), QStringLiteral(""));
    cache().changeSkuStock(std::optional(Changes{{QStringLiteral("s1"), entity::Json(1)}}), QStringLiteral("nope"));
    cache().changeSkuStock(std::optional<Changes>(), QStringLiteral("p1"));
    events.deliver();
    EXPECT_TRUE(events.sku.isEmpty());
    EXPECT_EQ(stockOf(cache().getSkuInfoBySkuId(QStringLiteral("s1"))->latestStockNum), 10);

    // An unreadable figure keeps the old stock (and is logged); the event still tells the tiles.
    cache().changeSkuStock(std::optional(Changes{{QStringLiteral("s1"), entity::Json("lots")}}), QStringLiteral("p1"));
    events.deliver();
    EXPECT_EQ(stockOf(cache().getSkuInfoBySkuId(QStringLiteral("s1"))->latestStockNum), 10);
    EXPECT_EQ(events.sku.size(), 1);
    // Null clears the figure.
    cache().changeSkuStock(std::optional(Changes{{QStringLiteral("s1"), entity::Json(nullptr)}}), QStringLiteral("p1"));
    EXPECT_EQ(cache().getSkuInfoBySkuId(QStringLiteral("s1"))->latestStockNum, std::nullopt);
}

TEST(CacheServiceTest, TableCartsAndVouchers)
{
    auto cart = std::make_shared<ShoppingCacheInfo>();
    cart->goodsList.push_back(GoodsInfo{});
    cache().updateTableOrder(QStringLiteral("T1"), cart);
    EXPECT_EQ(cache().getTableOrder(QStringLiteral("T1")), cart);
    cache().updateTableOrder(QStringLiteral("T1"));
    EXPECT_EQ(cache().getTableOrder(QStringLiteral("T1")), nullptr);

    auto voucher = [](const char *id, std::optional<QString> table) {
        CouponInfoWithTable c;
        c.verificationRecordId = QString::fromLatin1(id);
        c.tableId = std::move(table);
        return c;
    };
    cache().setCouponListWithTable({voucher("v1", QStringLiteral("T1")), voucher("v2", QStringLiteral("T2")),
                                    voucher("v3", QStringLiteral("T1")), voucher("v4", std::nullopt)});
    auto ids = [](const QList<CouponInfoWithTable> &list) {
        QStringList out;
        for (const auto &c : list)
            out << *c.verificationRecordId;
        return out;
    };
    EXPECT_EQ(ids(cache().getCouponListByTableId(QStringLiteral("T1"))), (QStringList{"v1", "v3"}));
    EXPECT_TRUE(cache().getCouponListByTableId(QString()).isEmpty());
    EXPECT_TRUE(cache().getCouponListByTableId(std::nullopt).isEmpty());

    cache().updateCouponListByTableId({QStringLiteral("T1"), QStringLiteral("T2")}, {voucher("v5", QStringLiteral("T3"))});
    EXPECT_EQ(ids(cache().couponListWithTable()), (QStringList{"v4", "v5"}));
    cache().removeCouponListByTableId(QString());
    cache().removeCouponListByTableId(QStringLiteral("T3"));
    EXPECT_EQ(ids(cache().couponListWithTable()), (QStringList{"v4"}));
}

TEST(CacheServiceTest, ClearEmptiesEverythingTheLoginFilledIncludingTheTableVouchers)
{
    cache().setCacheTabInfo(QList{group("g1", "1", {spu("a")})});
    cache().addGoodsDetailByMap(QStringLiteral("a"), detail("a", {cachedSku("s", "a", QStringLiteral("1"))}));
    cache().updateTableOrder(QStringLiteral("T1"), std::make_shared<ShoppingCacheInfo>());
    CouponInfoWithTable voucher;
    voucher.tableId = QStringLiteral("T1");
    cache().setCouponListWithTable({voucher});
    USBListEntity usb;
    usb.deviceSn = QStringLiteral("usb1");
    cache().reSetUsbPrinters({usb});

    cache().clear();
    EXPECT_TRUE(cache().tabInfoList().isEmpty());
    EXPECT_TRUE(cache().groupSpuList().isEmpty());
    EXPECT_EQ(cache().queryGoodsDetailByMap(QStringLiteral("a")), nullptr);
    EXPECT_EQ(cache().skuCount(), 0);
    EXPECT_EQ(cache().getTableOrder(QStringLiteral("T1")), nullptr);
    EXPECT_TRUE(cache().usbPrinterSet().isEmpty());
    // Another shop's vouchers must not survive a re-login.
    EXPECT_TRUE(cache().getCouponListByTableId(QStringLiteral("T1")).isEmpty());
}

TEST(CacheServiceTest, UsbDeviceMapsBecomePrinterEntries)
{
    const auto entry = CacheService::generateUSBListEntity(entity::Json{{"vendorId", "0x0416"},
                                                                        {"productName", "POS-80"},
                                                                        {"manufacturer", "Winbond"},
                                                                        {"productId", "0x5011"},
                                                                        {"name", "usb printer"},
                                                                        {"deviceSn", "SN1"},
                                                                        {"available", true},
                                                                        {"serialNumber", "x"}});
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->vendorId, "0x0416");
    EXPECT_EQ(entry->productName, "POS-80");
    EXPECT_EQ(entry->deviceSn, "SN1");
    EXPECT_TRUE(entry->available);
    EXPECT_FALSE(entry->isSelect);
    EXPECT_FALSE(entry->isAdded);
    EXPECT_EQ(entry->platform, "Windows");

    const auto minimal = CacheService::generateUSBListEntity(entity::Json{{"deviceSn", "SN2"}});
    ASSERT_TRUE(minimal);
    EXPECT_FALSE(minimal->available);
    EXPECT_EQ(minimal->vendorId, std::nullopt);
    EXPECT_FALSE(CacheService::generateUSBListEntity(entity::Json{{"deviceSn", 12}}));
    EXPECT_FALSE(CacheService::generateUSBListEntity(entity::Json{{"name", "x"}}));
}

TEST(CacheServiceTest, SkuIndexAndDetailShareOneRecord)
{
    const auto stored = cache().addGoodsDetailByMap(QStringLiteral("p"), detail("p", {cachedSku("s1", "p"), cachedSku("s2", "p")}));
    cache().getSkuInfoBySkuId(QStringLiteral("s2"))->skuName = QStringLiteral("through the index");
    EXPECT_EQ(cache().queryGoodsDetailByMap(QStringLiteral("p"))->skuList->at(1).skuName,
              QStringLiteral("through the index"));
    (*stored->skuList)[0].skuBarcode = QStringLiteral("690");
    EXPECT_EQ(cache().getSkuInfoBySkuId(QStringLiteral("s1"))->skuBarcode, QStringLiteral("690"));
    EXPECT_EQ(cache().getSkuByBarcode(QStringLiteral("690"))->skuId, QStringLiteral("s1"));
    EXPECT_EQ(cache().getSkuInfoBySkuId(QStringLiteral("s1")).get(), &stored->skuList->at(0));

    // A SKU held by the index keeps its detail alive after the detail left the cache.
    const auto kept = cache().getSkuInfoBySkuId(QStringLiteral("s2"));
    cache().deleteGoodsDetail(QStringLiteral("p"));
    EXPECT_EQ(kept->skuName, QStringLiteral("through the index"));
    EXPECT_EQ(cache().getSkuInfoBySkuId(QStringLiteral("s2")), nullptr);
}

TEST(CacheServiceTest, SkusWithoutSpuIdAnswerOnceEach)
{
    SkuList first = cachedSku("o1", QString(), QStringLiteral("777"));
    first.spuId.reset();
    SkuList second = cachedSku("o2", QString(), QStringLiteral("777"));
    second.spuId.reset();
    cache().addGoodsDetailByMap(QStringLiteral("p1"), detail("p1", {first, cachedSku("a", "p1", QStringLiteral("777"))}));
    cache().addGoodsDetailByMap(QStringLiteral("p2"), detail("p2", {second, cachedSku("b", "p1", QStringLiteral("777"))}));
    EXPECT_EQ(cache().getSpuIdBySkuBarcode(QStringLiteral("777")), (QStringList{"", "p1", ""}));
}

namespace {

// Two texts of one 32-bit hash: found by brute force among texts of the catalogue's forms.
std::pair<QString, QString> textsOfOneHash(const QString &pattern)
{
    std::unordered_map<std::uint32_t, int> seen;
    for (int i = 0;; ++i) {
        const auto [at, added] = seen.try_emplace(textHash(pattern.arg(i)), i);
        if (!added)
            return {pattern.arg(at->second), pattern.arg(i)};
    }
}

} // namespace

// SKU ids and barcodes that share a hash stand apart: each is found for itself, in each of the
// ways a detail comes and goes.
TEST(CacheServiceTest, IdsAndCodesOfOneHashStandApart)
{
    const auto [idA, idB] = textsOfOneHash(QStringLiteral("SKU%1-00"));
    const auto [codeA, codeB] = textsOfOneHash(QStringLiteral("69%1"));
    ASSERT_NE(idA, idB);
    ASSERT_EQ(textHash(idA), textHash(idB));
    const auto skuOfId = [](const QString &id) {
        const auto found = cache().getSkuInfoBySkuId(id);
        return found ? found->spuId : std::nullopt;
    };
    const auto skuOfCode = [](const QString &code) {
        const auto found = cache().getSkuByBarcode(code);
        return found ? found->skuId : std::nullopt;
    };
    struct Step {
        const char *what;
        std::function<void()> change;
        std::optional<QString> spuOfA, spuOfB, skuOfCodeA, skuOfCodeB;
    };
    const Step steps[] = {
        {"both indexed",
         [&] {
             cache().addGoodsDetailByMap("p1", detail("p1", {cachedSku(idA, "p1", codeA)}));
             cache().addGoodsDetailByMap("p2", detail("p2", {cachedSku(idB, "p2", codeB)}));
         },
         "p1", "p2", idA, idB},
        {"the first deleted", [] { cache().deleteGoodsDetail("p1"); }, std::nullopt, "p2", std::nullopt, idB},
        {"the first back, the second's code its own again",
         [&] { cache().addGoodsDetailByMap("p1", detail("p1", {cachedSku(idA, "p1", codeA)})); }, "p1", "p2", idA, idB},
        {"the second deleted", [] { cache().deleteGoodsDetail("p2"); }, "p1", std::nullopt, idA, std::nullopt},
        {"the second back with the first's code",
         [&] { cache().addGoodsDetailByMap("p2", detail("p2", {cachedSku(idB, "p2", codeA)})); }, "p1", "p2", idA,
         std::nullopt},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(skuOfId(idA), step.spuOfA);
        EXPECT_EQ(skuOfId(idB), step.spuOfB);
        EXPECT_EQ(skuOfCode(codeA), step.skuOfCodeA);
        EXPECT_EQ(skuOfCode(codeB), step.skuOfCodeB);
    }
    EXPECT_EQ(cache().getSpuIdBySkuBarcode(codeA), (QStringList{"p1", "p2"}));
}

// The details are found under the ids they were stored under (not the detail's own id), through
// every way one comes and goes: ids of one hash, a removed detail's place taken by another id,
// the empty id, a detail stored again.
TEST(CacheServiceTest, DetailsStandUnderTheIdsTheyWereStoredUnder)
{
    cache().clear();
    const auto [idA, idB] = textsOfOneHash(QStringLiteral("SPU%1-0"));
    ASSERT_EQ(textHash(idA), textHash(idB));
    const QString idC = QStringLiteral("SPU-C");
    // A detail is told by the id it carries, which the steps set apart from the key.
    const auto store = [](const QString &key, const char *carried) {
        return [key, carried] { cache().addGoodsDetailByMap(key, detail(QString::fromLatin1(carried), {})); };
    };
    const auto remove = [](const QString &key) { return [key] { cache().deleteGoodsDetail(key); }; };
    struct Step {
        const char *what;
        std::function<void()> change;
        std::optional<QString> a, b, c, empty;
    };
    const Step steps[] = {
        {"one id", store(idA, "a1"), "a1", std::nullopt, std::nullopt, std::nullopt},
        {"a second of the same hash", store(idB, "b1"), "a1", "b1", std::nullopt, std::nullopt},
        {"the first stored again", store(idA, "a2"), "a2", "b1", std::nullopt, std::nullopt},
        {"the first removed", remove(idA), std::nullopt, "b1", std::nullopt, std::nullopt},
        {"another id in its place", store(idC, "c1"), std::nullopt, "b1", "c1", std::nullopt},
        {"the first back", store(idA, "a3"), "a3", "b1", "c1", std::nullopt},
        {"the empty id", store(QString(), "e1"), "a3", "b1", "c1", "e1"},
        {"the second removed", remove(idB), "a3", std::nullopt, "c1", "e1"},
        {"an unknown id removed", remove(QStringLiteral("SPU-none")), "a3", std::nullopt, "c1", "e1"},
        {"the empty id removed", remove(QStringLiteral("")), "a3", std::nullopt, "c1", std::nullopt},
        {"the second back", store(idB, "b2"), "a3", "b2", "c1", std::nullopt},
    };
    const auto carried = [](const std::optional<QString> &key) -> std::optional<QString> {
        const auto found = cache().queryGoodsDetailByMap(key);
        return found ? std::optional<QString>(found->spuId) : std::nullopt;
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(carried(idA), step.a);
        EXPECT_EQ(carried(idB), step.b);
        EXPECT_EQ(carried(idC), step.c);
        EXPECT_EQ(carried(QString()), step.empty);
        EXPECT_EQ(carried(QStringLiteral("")), step.empty);
    }
    EXPECT_EQ(carried(std::nullopt), std::nullopt);
    cache().clear();
    EXPECT_EQ(carried(idA), std::nullopt);
    EXPECT_EQ(carried(idC), std::nullopt);
}

// The cache hands out its records: a caller may reorder, shorten or rename a stored detail's SKUs
// after they were indexed. Each id is still answered with the record that carries it now (ids of
// one length, which a look-up cannot tell apart by length alone), or with none.
TEST(CacheServiceTest, SkusChangedInTheirDetailByACallerAnswerAsTheyStandNow)
{
    struct Case {
        const char *what;
        std::function<void(QList<SkuList> &)> change;
        std::optional<QString> codeOfS1, codeOfS2;
    };
    const Case cases[] = {
        {"swapped", [](QList<SkuList> &skus) { skus.swapItemsAt(0, 1); }, "6901", "6902"},
        {"the first removed", [](QList<SkuList> &skus) { skus.removeFirst(); }, std::nullopt, "6902"},
        {"the first renamed", [](QList<SkuList> &skus) { skus[0].skuId = QStringLiteral("s9"); }, std::nullopt, "6902"},
        {"the two ids traded", [](QList<SkuList> &skus) { std::swap(skus[0].skuId, skus[1].skuId); }, "6902", "6901"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        cache().clear();
        const auto stored = cache().addGoodsDetailByMap(
            QStringLiteral("p1"), detail("p1", {cachedSku("s1", "p1", "6901"), cachedSku("s2", "p1", "6902")}));
        c.change(*stored->skuList);
        const auto codeOf = [](const char *skuId) -> std::optional<QString> {
            const auto sku = cache().getSkuInfoBySkuId(QString::fromLatin1(skuId));
            if (sku) {
                EXPECT_EQ(sku->skuId, QString::fromLatin1(skuId));
            }
            return sku ? std::optional<QString>(sku->skuBarcode) : std::nullopt;
        };
        EXPECT_EQ(codeOf("s1"), c.codeOfS1);
        EXPECT_EQ(codeOf("s2"), c.codeOfS2);
    }
    cache().clear();
}
