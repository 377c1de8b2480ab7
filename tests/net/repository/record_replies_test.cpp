// The operations whose replies have records of their own hand those records to the caller: each
// is answered with a recorded reply of its record and must give back what that record reads from
// it (as the record writes it again). An operation tied to the wrong record, or still reading the
// reply as a plain map, gives something else.
#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"

#include "pub/entity/goods/creat_goods_package_data.h"
#include "net/repository/credit_api.h"
#include "net/repository/delivery_api.h"
#include "net/repository/goods_edit_api.h"
#include "net/repository/marketing_api.h"
#include "net/repository/member_api.h"
#include "net/repository/shift_api.h"
#include "net/repository/stall_api.h"
#include "net/repository/statistics_api.h"
#include "net/repository/storage_api.h"
#include "net/repository/takeaway_store_api.h"

using namespace repotest;

namespace {

// For operations that return a plain optional record. An empty one stays empty, so the caller can
// tell "no record" from a record that writes an empty object.
template <class T>
std::optional<json> recordRepliesWritten(const std::optional<T> &record)
{
    return record ? std::optional<json>(record->toJson()) : std::nullopt;
}

// For operations that return a NetResult, which is unwrapped twice: the result itself must be
// there and must also hold a record. Either level being empty gives nullopt, so the test treats
// both kinds of operation alike.
template <class T>
std::optional<json> recordRepliesWritten(const NetResult<T> &result)
{
    return result && result->has_value() ? std::optional<json>((*result)->toJson()) : std::nullopt;
}

// One row of the table: a label for failure messages, the place of the recorded files and the call
// to make.
struct RecordReplyCase {
    const char *name;
    const char *family; // the recorded reply: tests/data/entity/<family>/<record>.json
    // This is only the record's name as text, used to find the files. The compiler does not check
    // it against the type the operation returns, so a wrong name shows up as a missing file or as
    // JSON that differs from the expected text.
    const char *record;
    // A function rather than a finished result, because the test sets the server's reply first and
    // makes the same call twice, once for the good reply and once for the misfit.
    std::function<QCoro::Task<std::optional<json>>()> call;
};

// One case: the area, the recorded reply's family, the record and the call on the area's instance.
#define AREA_RECORD_REPLY(area, family, Record, call)                                                                  \
    RecordReplyCase                                                                                                    \
    {                                                                                                                  \
        #call, family, #Record, []() -> QCoro::Task<std::optional<json>> {                                             \
            co_return recordRepliesWritten(co_await area::instance().call);                                            \
        }                                                                                                              \
    }

// These values live at namespace scope because the lambdas in the rows capture nothing and can
// still name them.
const QString kRecordRepliesFrom = QStringLiteral("2026-12-01 00:00:00");
const QString kRecordRepliesTo = QStringLiteral("2026-12-15 23:59:59");
// Must stay above the list that is built from it: objects at namespace scope in one source file
// are initialised in the order of their definitions.
const QString kRecordRepliesId = QStringLiteral("X1");
// Lists and maps built beside the calls, not inside them (g++ 12 cannot keep a braced list alive
// across the coroutine's suspension).
const QStringList kRecordRepliesIds = {kRecordRepliesId};
const QStringList kRecordRepliesPlatforms = {QStringLiteral("1"), QStringLiteral("2")};
// The double braces make an object with one member, {"spuName":"Tea"}, not an array of two
// strings.
const json kRecordRepliesGoods = json{{"spuName", "Tea"}};
// Left at its defaults, since this test looks at how the reply is read and not at what was asked.
const MemberScoreRequestEntity kRecordRepliesScoreRequest;

// Builds the rows afresh on each call. A new row needs two recorded files, <record>.json and
// <record>.expected.json. The family names the folder of the record and not the area:
// VipStatisticsEntity is called through ShiftApi but lies under "member", and OrderStatisticEntity
// is called through MemberApi but lies under "takeaway". Several calls may share one record, as
// the four takeaway platform queries do with TakeoutInfo, and then they share its files too.
std::vector<RecordReplyCase> recordReplyCases()
{
    return {
        // business statistics
        AREA_RECORD_REPLY(StatisticsApi, "management", ManagementRegionEntity, areaStatistics(kRecordRepliesFrom, kRecordRepliesTo, "1")),
        AREA_RECORD_REPLY(StatisticsApi, "management", ManagementTableEntity,
                          tableStatistics(kRecordRepliesFrom, kRecordRepliesTo, "1", kRecordRepliesIds)),
        AREA_RECORD_REPLY(StatisticsApi, "management", ManagementNotchEntity, stallStatistics(kRecordRepliesFrom, kRecordRepliesTo, "1")),
        AREA_RECORD_REPLY(StatisticsApi, "management", ManagementDishesEntity, spuStatistics(kRecordRepliesFrom, kRecordRepliesTo, "1")),
        AREA_RECORD_REPLY(StatisticsApi, "management", ManagementListAreaForStatisticsEntity, listAreaForStatistics()),
        // delivery-platform orders
        AREA_RECORD_REPLY(DeliveryApi, "takeaway", TakeAwayDetailList,
                          listDeliveryOrder(kRecordRepliesTo, 20, 0, std::nullopt, false, kRecordRepliesFrom, "0", "")),
        // credit accounts
        AREA_RECORD_REPLY(CreditApi, "credit", CreditUserListEntity, creditUserList(20, std::nullopt, 0)),
        AREA_RECORD_REPLY(CreditApi, "credit", CreditListListEntity, creditListList(kRecordRepliesTo, 10, 0, kRecordRepliesFrom)),
        AREA_RECORD_REPLY(CreditApi, "credit", QueryCreditUserInfoEntity, queryCreditUserInfo(kRecordRepliesId)),
        AREA_RECORD_REPLY(CreditApi, "credit", SearchShopCreditUserEntity, searchShopCreditUser("5678")),
        // goods editing and stock settings
        AREA_RECORD_REPLY(GoodsEditApi, "goods", CreateGoodsEntity, createGoods(QStringLiteral(R"({"spuName":"Tea"})"))),
        AREA_RECORD_REPLY(GoodsEditApi, "goods", CreateGoodsEntity, createGoods(kRecordRepliesGoods, true)),
        AREA_RECORD_REPLY(GoodsEditApi, "goods", ExcelCreateGoodsEntity, excelCreateGoods("https://files.example/goods.xlsx")),
        AREA_RECORD_REPLY(GoodsEditApi, "goods", ListSkuStockNotNullEntity, listSkuStockNotNull()),
        AREA_RECORD_REPLY(GoodsEditApi, "goods", QuerySkuStockInfoEntity, querySkuStockInfo(kRecordRepliesId, kRecordRepliesId)),
        // stalls and ticket kinds
        AREA_RECORD_REPLY(StallApi, "stall", ListStallEntity, listStall("1")),
        AREA_RECORD_REPLY(StallApi, "stall", DetailStallEntity, detailStall(kRecordRepliesId)),
        AREA_RECORD_REPLY(StallApi, "stall", EditBoothEntity, listTicket("1")),
        AREA_RECORD_REPLY(StallApi, "stall", EditBoothEntity, getListTicket()),
        // goods storage
        AREA_RECORD_REPLY(StorageApi, "access", AccessManagerListStoreOrder,
                          listStoreOrder("S1", "M1", kRecordRepliesId, "1", "", "1", kRecordRepliesFrom, kRecordRepliesTo,
                                         "1", 0, 20, false)),
        AREA_RECORD_REPLY(StorageApi, "access", AccessManagerListStoreSku, accessListStoreSku("S1", "M1", kRecordRepliesId, 0)),
        AREA_RECORD_REPLY(StorageApi, "access", AccessManagerOperateRecord,
                          accessListOperateRecord("S1", "M1", kRecordRepliesId, 0, 20)),
        // takeaway platform stores
        AREA_RECORD_REPLY(TakeawayStoreApi, "takeaway", TakeoutInfo, queryThirdTakeOut("1")),
        AREA_RECORD_REPLY(TakeawayStoreApi, "takeaway", TakeoutInfo, queryElemeTakeOut()),
        AREA_RECORD_REPLY(TakeawayStoreApi, "takeaway", TakeoutInfo, queryDouYinTakeOut()),
        AREA_RECORD_REPLY(TakeawayStoreApi, "takeaway", TakeoutInfo, queryJDTakeOut()),
        AREA_RECORD_REPLY(TakeawayStoreApi, "takeaway", QueryTakeoutShopDetailEntity, queryTakeoutShopDetail(9)),
        AREA_RECORD_REPLY(TakeawayStoreApi, "store", JdshopAuthinfo, queryAuthInfoByJDMerchId(kRecordRepliesId)),
        AREA_RECORD_REPLY(TakeawayStoreApi, "store", JdShopInfo, queryJDShopList()),
        AREA_RECORD_REPLY(TakeawayStoreApi, "store", JdShopInfo, queryJDShopById(kRecordRepliesId)),
        // members, points and recharge
        AREA_RECORD_REPLY(MemberApi, "member", DetailMemberEntity, queryMember(kRecordRepliesId)),
        AREA_RECORD_REPLY(MemberApi, "member", ListSimpleMemberEntity, listSimpleMember("138")),
        AREA_RECORD_REPLY(MemberApi, "member", ListMemberLevelEntity, listMemberLevel()),
        AREA_RECORD_REPLY(MemberApi, "member", AddMemberEntity,
                          addMember("1200", std::nullopt, std::nullopt, std::nullopt, 1, "86", "0", kRecordRepliesId, "Li",
                                    std::nullopt, "0", std::nullopt, "0", 1, "13800000000")),
        AREA_RECORD_REPLY(MemberApi, "member", CalculateMemberScoreAmt, calculateMemberScoreAmt(kRecordRepliesId, "1000", "100")),
        AREA_RECORD_REPLY(MemberApi, "member", MemberScore, pageMemberScore(kRecordRepliesScoreRequest)),
        AREA_RECORD_REPLY(MemberApi, "member", MemberRechargeRuleEntity, getMemberRecharge()),
        AREA_RECORD_REPLY(MemberApi, "member", ManagerListRechargeEntity, listRecharge()),
        AREA_RECORD_REPLY(MemberApi, "member", SearchMemberPageEntity,
                          searchMemberPage(std::nullopt, 0, kRecordRepliesTo, std::nullopt, 1, 20, std::nullopt,
                                           kRecordRepliesFrom, std::nullopt)),
        AREA_RECORD_REPLY(MemberApi, "takeaway", OrderStatisticEntity, orderStatistic(kRecordRepliesTo, "1", kRecordRepliesFrom)),
        AREA_RECORD_REPLY(MemberApi, "member", MemberOrderEntity, getMemberOrder(kRecordRepliesId, "1")),
        // shift handover
        AREA_RECORD_REPLY(ShiftApi, "member", VipStatisticsEntity, vipStatistics(1797300000000, 1797290000000, kRecordRepliesId)),
        AREA_RECORD_REPLY(ShiftApi, "credit", CreditStatisticsEntity,
                          creditStatistics(1797300000000, 1797290000000, kRecordRepliesId)),
        // marketing and group-buy vouchers
        AREA_RECORD_REPLY(MarketingApi, "coupon", ListCouponTemplateEntity, listCouponTemplate()),
        AREA_RECORD_REPLY(MarketingApi, "member", ListCouponEntityMember, listCouponEntityByMember(0, "13800000000", "86")),
        AREA_RECORD_REPLY(MarketingApi, "coupon", VouchesVerifyMerchStatusList, queryGroupPurchaseStatus(kRecordRepliesPlatforms, "S1")),
        AREA_RECORD_REPLY(MarketingApi, "coupon", VouchesVerifyPrepare, appVouchesVerifyPrepare("1234567890", "1")),
        AREA_RECORD_REPLY(MarketingApi, "coupon", VouchesVerifyConsume,
                          appVouchesVerifyConsume(std::nullopt, "1234567890", std::nullopt, kRecordRepliesId, 1,
                                                  "C1", std::nullopt, "1")),
        AREA_RECORD_REPLY(MarketingApi, "coupon", VouchesVerifyRecordList,
                          appVouchesVerifyList(std::nullopt, kRecordRepliesTo, std::nullopt, 1, 20, std::nullopt, false,
                                               "1", kRecordRepliesFrom)),
    };
}

// Reads one recorded file of the row. For the listStall row and the suffix ".expected.json" the
// path is entity/stall/ListStallEntity.expected.json. Text that is not valid JSON makes the parse
// throw, which fails the test rather than passing as an empty reply.
json recordRepliesFile(const RecordReplyCase &c, const char *suffix)
{
    return json::parse(GoldenFile::read(QStringLiteral("entity/%1/%2%3")
                                            .arg(QString::fromLatin1(c.family), QString::fromLatin1(c.record),
                                                 QString::fromLatin1(suffix)))
                           .toStdString());
}

// The reply with each payload value (all but the envelope's) swapped for one of another kind.
json recordRepliesMisfit(json reply)
{
    // The reply was taken by value, so the changes stay in this copy. Only the top level is
    // visited; a nested object or list is replaced as a whole. For example
    // {"retCode":"00","detail":"SPU9","total":1} becomes {"retCode":"00","detail":{},"total":"not
    // a record"}.
    for (auto &[key, value] : reply.items()) {
        // The envelope keeps its success code, so a missing result can be put down to the payload
        // and not to a reply that reports failure.
        if (key == "retCode" || key == "retMsg")
            continue;
        // A string turns into an object and anything else, null included, into a string, so the
        // kind of the value changes in every case.
        value = value.is_string() ? json::object() : json("not a record");
    }
    return reply;
}

} // namespace

// Each row runs twice: with the recorded reply, where the record written back must match the
// expected file, and with the misfit reply, where no record may come back.
TEST_F(NetworkRepositoryTest, RecordRepliesAreReadIntoTheirRecords)
{
    // The vector is a temporary, but the range-based for keeps it alive until the loop ends, so
    // the reference c stays valid while its coroutine runs.
    for (const RecordReplyCase &c : recordReplyCases()) {
        SCOPED_TRACE(c.name);
        // Set as the default reply so that a row does not have to name the path its operation
        // posts to.
        server.setDefaultReply(FakeReply::json(recordRepliesFile(c, ".json")));
        const std::optional<json> written = start(c.call()).wait();
        // A row without a record ends the whole test here, because the next line dereferences the
        // value; later rows are then not run. The trace above names the row at fault.
        ASSERT_TRUE(written.has_value());
        // Comparing the dumped text is stricter than comparing the JSON values: 1 and 1.0 are
        // equal as values but are written differently.
        EXPECT_EQ(written->dump(), recordRepliesFile(c, ".expected.json").dump());

        // The same reply with every payload value of the wrong kind gives none, where a plain map
        // would be passed on.
        server.setDefaultReply(FakeReply::json(recordRepliesMisfit(recordRepliesFile(c, ".json"))));
        // Calls the row's function a second time, which sends a new request and so gets the misfit
        // reply.
        EXPECT_FALSE(start(c.call()).wait().has_value());
    }
}

// The set meal's reply is its new SPU id under "detail".
TEST_F(NetworkRepositoryTest, CreatedSetMealRepliesWithItsSpuId)
{
    // Here "detail" is a bare string, where other replies may hold an object, and "total" stands
    // beside it as a further payload value.
    server.setDefaultReply(
        FakeReply::json(json{{"retCode", "00"}, {"retMsg", "ok"}, {"detail", "SPU9"}, {"total", 1}}));
    const std::optional<CreatGoodsPackageData> created =
        start(GoodsEditApi::instance().createGoodsPackage(json{{"spuName", "Lunch set"}})).wait();
    // Stops the test before the dereference below if no record was read.
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(created->detail, QStringLiteral("SPU9"));
    // The same id wrapped in an object must be refused: under a success code, a "detail" of the
    // wrong kind gives no record instead of one with an empty id.
    server.setDefaultReply(FakeReply::json(json{{"retCode", "00"}, {"retMsg", "ok"}, {"detail", json{{"spuId", "SPU9"}}}}));
    EXPECT_FALSE(start(GoodsEditApi::instance().createGoodsPackage(json::object())).wait().has_value());
}
