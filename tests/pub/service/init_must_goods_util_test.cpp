/*
 * Turns rules for goods that must be ordered into cart lines and checks which rules apply, how
 * many of each goods they give and where each field of a line comes from. A rule passes the
 * channel and status filter first; its entries are then looked up in CacheService, and goods not
 * found there are asked from the scripted server and cached. Time comes from a fake clock, so the
 * item ids can be predicted. The cache is shared by the tests and not cleared between them, so
 * each test uses SPU ids of its own.
 */
#include "pub/service/init_must_goods_util.h"

#include "pub/manager/session_test_fakes.h"

#include "fake_clock.h"

#include "pub/service/cache_service.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

// Prices are fixed at 800 and 700 and boxInfo is left unset, so a test that wants a box has to add
// it.
GoodsDefaultSkuDto entry(const char *skuId, const char *spuId)
{
    GoodsDefaultSkuDto e;
    e.skuId = QString::fromLatin1(skuId);
    e.spuId = QString::fromLatin1(spuId);
    e.groupId = QStringLiteral("G");
    e.salePrice = 800;
    e.vipPrice = 700;
    e.unitName = QStringLiteral("份");
    return e;
}

// An openTableRule of "1" gives one per guest and "2" one per order. The status defaults to "1",
// the active one, so that just the test of an inactive rule has to name it.
MustEatVoList rule(QStringList channels, const char *openTableRule, QList<GoodsDefaultSkuDto> entries,
                   const char *status = "1")
{
    MustEatVoList r;
    r.status = QString::fromLatin1(status);
    r.channelList = std::move(channels);
    r.openTableRule = QString::fromLatin1(openTableRule);
    r.goodsDefaultSkuDTO = std::move(entries);
    return r;
}

// The default method hangs on the SKU and not on the detail around it, so a line that has a method
// can only have got it from the SKU.
GoodsSpuEntityDetail detailWithSku(const char *spuId, const char *skuId, const char *name)
{
    goods_spu::SkuList sku;
    sku.skuId = QString::fromLatin1(skuId);
    sku.spuId = QString::fromLatin1(spuId);
    sku.skuName = QString::fromLatin1(name);
    goods_spu::MethodList m;
    m.methodId = QStringLiteral("m1");
    m.isDefault = QStringLiteral("1");
    m.methodPrice = QStringLiteral("100");
    SpuMethod group;
    group.methodLists = QList{m};
    sku.spuMethodList = QList{group};
    GoodsSpuEntityDetail d;
    d.spuId = QString::fromLatin1(spuId);
    d.skuList = QList{sku};
    return d;
}

class InitMustGoodsUtilTest : public ::testing::Test {
protected:
    void SetUp() override { AppClock::setSource(&clock); }
    // AppClock holds a pointer to the fixture's own clock, which must be taken back before the
    // fixture is destroyed.
    void TearDown() override { AppClock::setSource(nullptr); }

    std::expected<QList<GoodsInfo>, QString> build(ChannelType channel, QList<MustEatVoList> rules,
                                                   std::optional<qint64> people = std::nullopt)
    {
        // waitFor runs the event loop until the coroutine ends. The temporary InitMustGoodsUtil
        // lives to the end of this full expression, so it outlasts the coroutine.
        return QCoro::waitFor(InitMustGoodsUtil().initMustGoodsList(channel, std::optional(std::move(rules)), people));
    }

    FakeClock clock;
    ScriptedSessionServer server;
};

} // namespace

TEST_F(InitMustGoodsUtilTest, LinesFollowTheChannelTheRuleAndTheGuestCount)
{
    CacheService::instance().addGoodsDetailByMap(QStringLiteral("P1"), detailWithSku("P1", "S1", "Rice"));
    SpuList spu;
    spu.spuId = QStringLiteral("P1");
    spu.taxRate = QStringLiteral("0.06");
    spu.languageSpuName = QStringLiteral("rice");
    // The tax rate and the translated name are set here and not in the detail, so the line has to
    // join the two cached records.
    CacheService::instance().updateSpuInfo(spu);

    auto perGuest = rule({"POS_TABLE", "POS_FAST"}, "1", {entry("S1", "P1")});
    auto perOrder = rule({"POS_FAST"}, "2", {entry("S1", "P1"), entry("S1", "P1")});
    auto tableOnly = rule({"POS_TABLE"}, "1", {entry("S1", "P1")});
    auto inactive = rule({"POS_FAST"}, "1", {entry("S1", "P1")}, "0");

    // Of the four rules, perGuest gives one line of 6 and perOrder two lines of 1, even though
    // they name the same SKU: lines are not merged. tableOnly fails on the channel and inactive on
    // the status.
    const auto lines = build(ChannelType::postFast, {perGuest, perOrder, tableOnly, inactive}, 6);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 3);
    EXPECT_EQ(lines->at(0).num, 6);
    EXPECT_EQ(lines->at(1).num, 1);
    EXPECT_EQ(lines->at(2).num, 1);
    const GoodsInfo &line = lines->at(0);
    EXPECT_EQ(line.skuName, "Rice");
    EXPECT_EQ(line.price, 800);
    EXPECT_EQ(line.vipPrice, 700);
    EXPECT_EQ(line.taxRate, "0.06");
    EXPECT_EQ(line.languageSpuName, "rice");
    ASSERT_TRUE(line.methodList);
    EXPECT_EQ(line.methodList->size(), 1);
    EXPECT_EQ(line.boxPrice, 0);
    EXPECT_EQ(line.boxId, std::nullopt);
    EXPECT_TRUE(server.calls.isEmpty()); // everything was cached

    // Two entries made in the same millisecond get different time parts: the index is subtracted.
    const qint64 now = AppClock::currentMSecsSinceEpoch();
    // The 13 digits after the first character are the time in milliseconds. The index starts again
    // with each rule: this is the second line of the list but the first entry of its rule, so
    // nothing is subtracted.
    EXPECT_EQ(lines->at(1).itemId->mid(1, 13), QString::number(now));
    EXPECT_EQ(lines->at(2).itemId->mid(1, 13), QString::number(now - 1));

    // A pay-first cart gets nothing from a rule for tables; no guest count means one.
    const auto table = build(ChannelType::postTable, {perGuest, tableOnly});
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 2);
    EXPECT_EQ(table->at(0).num, 1);
    EXPECT_TRUE(build(ChannelType::postFast, {tableOnly})->isEmpty());
    EXPECT_TRUE(QCoro::waitFor(InitMustGoodsUtil().initMustGoodsList(ChannelType::postFast, std::nullopt))->isEmpty());
}

TEST_F(InitMustGoodsUtilTest, UnknownGoodsAreFetchedAndCached)
{
    // Just P2 is known to this server, so one build meets both a successful and a failed fetch.
    server.goodsSpu = [](const QString &spuId) -> std::optional<GoodsSpuEntity> {
        if (spuId == QLatin1String("P2")) {
            GoodsSpuEntity reply;
            reply.detail = detailWithSku("P2", "S2", "Soup");
            return reply;
        }
        return std::nullopt; // a failed fetch
    };
    auto boxed = entry("S2", "P2");
    boxed.boxInfo = GoodsDefaultSkuDto::BoxInfo{QStringLiteral("B1"), 50, QStringLiteral("box"), 2};
    const auto lines = build(ChannelType::postFast, {rule({"POS_FAST"}, "1", {boxed, entry("S3", "P3")})});
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 2);
    // One request for each unknown SPU, in the order of the entries.
    EXPECT_EQ(server.calls, (QStringList{"queryGoodsSpu P2", "queryGoodsSpu P3"}));
    EXPECT_EQ(lines->at(0).skuName, "Soup");
    EXPECT_EQ(lines->at(0).boxPrice, 50);
    EXPECT_EQ(lines->at(0).boxSpuNum, 2);
    EXPECT_EQ(lines->at(0).boxId, "B1");
    EXPECT_NE(CacheService::instance().getSkuInfoBySkuId(QStringLiteral("S2")), nullptr);
    // The failed fetch still gives its line, without names or default options.
    EXPECT_EQ(lines->at(1).skuName, std::nullopt);
    EXPECT_EQ(lines->at(1).methodList, std::nullopt);
    // The price survives the failed fetch because it is taken from the rule's entry and not from
    // the goods detail.
    EXPECT_EQ(lines->at(1).price, 800);
}

TEST_F(InitMustGoodsUtilTest, AReplyWithoutTheGoodsDetailEndsTheBuildWithAnError)
{
    // The reply arrives but holds no detail. Unlike a failed fetch, which costs a line its names
    // and options, this makes the whole build fail.
    server.goodsSpu = [](const QString &) -> std::optional<GoodsSpuEntity> { return GoodsSpuEntity{}; };
    EXPECT_FALSE(build(ChannelType::postFast, {rule({"POS_FAST"}, "1", {entry("S9", "P9")})}));
}
