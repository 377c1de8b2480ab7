// Heap memory made ready ahead of the catalogue's details: held while its pages are written on a
// pooled thread, given back as they are ready (all but the last block) and wholly at the end.
#include "pub/service/cache_service.h"
#include "pub/service/heap_ready_ahead.h"

#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

// Waits for the pooled thread's writes: the pool's work is done.
void waitForPooledWrites() { QThreadPool::globalInstance()->waitForDone(); }

} // namespace

TEST(HeapReadyAhead, BlocksAreHeldUntilReadyAndGivenBackByReleaseAndFinish)
{
    struct Case {
        const char *name;
        std::size_t bytes;
        std::size_t held;          // after begin()
        std::size_t afterRelease;  // once the pages are written
    };
    const std::size_t block = HeapReadyAhead::blockBytes;
    const Case cases[] = {
        {"nothing", 0, 0, 0},
        {"less than two blocks", block + block / 2, 0, 0},
        {"two blocks", 2 * block, 2, 1},
        {"sixty-four blocks and a part", 64 * block + 100, 64, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HeapReadyAhead ahead;
        ahead.begin(c.bytes);
        EXPECT_EQ(ahead.heldBlocks(), c.held);
        waitForPooledWrites();
        ahead.release();
        EXPECT_EQ(ahead.heldBlocks(), c.afterRelease);
        ahead.release(); // nothing more to give
        EXPECT_EQ(ahead.heldBlocks(), c.afterRelease);
        ahead.finish();
        EXPECT_EQ(ahead.heldBlocks(), 0u);
        ahead.finish(); // twice is harmless
    }
}

// Finished before the pooled thread is done (or has started): every block is given back once the
// pooled work has stopped, so that it never writes to memory given back (the sanitizer's check).
TEST(HeapReadyAhead, FinishedOrBegunAgainAtOnceStopsThePooledWorkFirst)
{
    const std::size_t block = HeapReadyAhead::blockBytes;
    for (int round = 0; round < 20; ++round) {
        HeapReadyAhead ahead;
        ahead.begin(256 * block);
        ahead.begin(8 * block); // the first preparation is finished
        EXPECT_EQ(ahead.heldBlocks(), 8u);
        ahead.release();
        EXPECT_LE(ahead.heldBlocks(), 8u);
        ahead.finish();
        EXPECT_EQ(ahead.heldBlocks(), 0u);
        ahead.begin(256 * block);
    } // the destructor finishes the last
    waitForPooledWrites();
}

// The cache prepares for a large catalogue's details only, gives the blocks back as the details
// come in, and wholly when the details are complete, the cache cleared or other groups given.
TEST(HeapReadyAhead, TheCacheHoldsBlocksForALargeCatalogueUntilItsDetailsAreIn)
{
    const auto groupsOf = [](int goods) {
        QList<SpuList> spus;
        for (int i = 0; i < goods; ++i) {
            SpuList spu;
            spu.spuId = QStringLiteral("spu-%1").arg(i);
            spus << spu;
        }
        return QList{GoodsSpuTotal(QStringLiteral("g1"), QStringLiteral("All"), spus, QStringLiteral("1"))};
    };
    enum class End { complete, clear, newGroups };
    struct Case {
        const char *name;
        int goods;
        End end;
    };
    const Case cases[] = {
        {"a small catalogue", 200, End::complete},
        {"a large one, complete", 2000, End::complete},
        {"a large one, cleared", 2000, End::clear},
        {"a large one, other groups", 2000, End::newGroups},
    };
    CacheService &cache = CacheService::instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cache.clear();
        cache.setCacheTabInfo(groupsOf(c.goods));
        cache.expectDetails();
        const bool large = c.goods >= 256;
        EXPECT_EQ(cache.heapBlocksHeldForDetails() > 0, large);
        waitForPooledWrites();
        GoodsSpuEntityDetail detail;
        detail.spuId = QStringLiteral("spu-0");
        goods_spu::SkuList sku;
        sku.skuId = QStringLiteral("sku-0");
        sku.skuBarcode = QStringLiteral("6900000000001");
        detail.skuList = QList{sku};
        cache.addGoodsDetailByMap(QStringLiteral("spu-0"), detail);
        EXPECT_EQ(cache.heapBlocksHeldForDetails(), large ? 1u : 0u);
        switch (c.end) {
        case End::complete:
            cache.detailsComplete();
            break;
        case End::clear:
            cache.clear();
            break;
        case End::newGroups:
            cache.setCacheTabInfo(groupsOf(3));
            break;
        }
        EXPECT_EQ(cache.heapBlocksHeldForDetails(), 0u);
        // The details stay as they were read.
        if (c.end == End::complete) {
            ASSERT_NE(cache.getSkuByBarcode(QStringLiteral("6900000000001")), nullptr);
            EXPECT_EQ(cache.getSkuByBarcode(QStringLiteral("6900000000001"))->skuId, QStringLiteral("sku-0"));
        }
    }
    cache.clear();
}
