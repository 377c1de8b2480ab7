// Shop remarks, the shop's ordering configuration and its payment methods: recorded replies through
// the envelope, then the answers the program derives from them.
#include "golden_reply.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/shop_config/remark_entity.h"
#include "pub/entity/shop_config/remark_list_entity.h"
#include "pub/entity/shop_config/shop_order_rules.h"
#include "pub/entity/shop_config/shop_payment_list.h"

using entity::Json;
using golden_reply::readOk;
using golden_reply::readFailure;

namespace {

PayTypeInfo method(const char *kind, const char *show = "1", const char *source = nullptr, const char *id = nullptr)
{
    PayTypeInfo m;
    m.paymentType = QString::fromLatin1(kind);
    m.cashierShow = QString::fromLatin1(show);
    if (source)
        m.source = QString::fromLatin1(source);
    m.id = id ? QString::fromLatin1(id) : QStringLiteral("id-%1").arg(QLatin1String(kind));
    return m;
}

QStringList kinds(const QList<PayTypeInfo> &list)
{
    QStringList out;
    for (const auto &m : list)
        out.append(m.paymentType.value_or(QStringLiteral("-")));
    return out;
}

} // namespace

TEST(ShopConfigRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    golden_reply::roundTrip<RemarkListEntity>("shop_config", "RemarkListEntity");
    golden_reply::roundTrip<RemarkEntity>("shop_config", "RemarkEntity");
    golden_reply::roundTrip<ShopOrderDetail>("shop_config", "ShopOrderDetail");
    golden_reply::roundTrip<ShopPaymentList>("shop_config", "ShopPaymentList");
    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"RemarkListEntity", "RemarkEntity", "ShopOrderDetail", "ShopPaymentList"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
}

TEST(ShopConfigRecords, RemarkPresets)
{
    const auto rows = readOk<RemarkListEntity>(R"({"rows": [{"remarkTypeId": "X"}, {"shopRemarks": []}]})");
    ASSERT_TRUE(rows.rows);
    EXPECT_FALSE(rows.rows->at(0).shopRemarks);
    EXPECT_FALSE(rows.rows->at(0).toJson().contains("shopRemarks"));
    EXPECT_EQ(rows.rows->at(1).toJson()["shopRemarks"], Json::array());

    ShopRemarks built(QStringLiteral("改菜品"), QString::fromLatin1(remark_type::reverseSettlementReason));
    built.isSelected = true;
    EXPECT_EQ(built.toJson().dump(),
              R"({"createTime":null,"createUser":null,"id":null,"merchId":null,"remark":"改菜品",)"
              R"("remarkTypeId":"SRT2022030700000012","shopId":null,"source":null,"status":null,)"
              R"("updateTime":null,"updateUser":null})");
    EXPECT_EQ(ShopRemarks(QStringLiteral("r")).toJson()["remarkTypeId"], nullptr);
    EXPECT_FALSE(readOk<ShopRemarks>(R"({"isSelected": true})").isSelected);
}

TEST(ShopConfigRecords, ShopTypeAndTheDefaultsOfAbsentSettings)
{
    struct Case {
        const char *config; // null: no configuration at all
        const char *shopType;
        bool known;
        BusinessMode mode;
        const char *clearTable;
        const char *moneyUnit;
        const char *credit;
    };
    const Case cases[] = {
        {nullptr, "1", true, BusinessMode::fastFood, "2", "1", "0"},
        {"{}", "1", true, BusinessMode::fastFood, "2", "1", "0"},
        {R"({"businessModel": "2", "clearTableType": "1", "decimalPoint": "0", "creditStatus": "1"})", "2", true,
         BusinessMode::dinner, "1", "0", "1"},
        {R"({"businessModel": "3"})", "3", true, BusinessMode::dinner, "2", "1", "0"},
        {R"({"businessModel": ""})", "", false, BusinessMode::fastFood, "2", "1", "0"},
        {R"({"businessModel": "4"})", "4", false, BusinessMode::fastFood, "2", "1", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.config ? c.config : "no configuration");
        std::optional<ShopBusiConfigDto> config;
        if (c.config)
            config = readOk<ShopBusiConfigDto>(c.config);
        const QString type = ShopOrderRules::shopType(config);
        EXPECT_EQ(type, c.shopType);
        EXPECT_EQ(ShopOrderRules::isKnownShopType(type), c.known);
        EXPECT_EQ(ShopOrderRules::businessMode(type), c.mode);
        EXPECT_EQ(ShopOrderRules::clearTableType(config), c.clearTable);
        EXPECT_EQ(ShopOrderRules::moneyUnit(config), c.moneyUnit);
        EXPECT_EQ(ShopOrderRules::creditStatus(config), c.credit);
        EXPECT_EQ(ShopOrderRules::cashierOrderWay(config), "");
        EXPECT_FALSE(ShopOrderRules::isOn(config, &ShopBusiConfigDto::handoverShiftFlag));
    }
    const auto config = readOk<ShopBusiConfigDto>(R"({"reverseFlag": "1", "isOpenAABill": "true", "goodsTaxFlag": ""})");
    EXPECT_TRUE(ShopOrderRules::isOn(config, &ShopBusiConfigDto::reverseFlag));
    EXPECT_FALSE(ShopOrderRules::isOn(config, &ShopBusiConfigDto::isOpenAABill));
    EXPECT_FALSE(ShopOrderRules::isOn(config, &ShopBusiConfigDto::goodsTaxFlag));
}

TEST(ShopConfigRecords, ZoneAndLogo)
{
    for (const char *code : {"CHN", "HKG", "TWN", "MAC", "SGP", "MYS", "PHL", "MNG", "BRN"})
        EXPECT_TRUE(ShopOrderRules::isUtc8Zone(QString::fromLatin1(code))) << code;
    for (const char *code : {"JPN", "chn", ""})
        EXPECT_FALSE(ShopOrderRules::isUtc8Zone(QString::fromLatin1(code))) << code;
    EXPECT_FALSE(ShopOrderRules::isUtc8Zone(std::nullopt));

    EXPECT_EQ(readOk<ShopDetail>(R"({"shopAnnexVos": [{"annexType": "01", "annexPath": "a"},)"
                                 R"( {"annexType": "05", "annexPath": "logo"}, {"annexType": "05", "annexPath": "b"}]})")
                  .logoPath(),
              "logo");
    EXPECT_EQ(readOk<ShopDetail>("{}").logoPath(), "");
}

TEST(ShopConfigRecords, ServiceFeeByFeeType)
{
    struct Case {
        const char *fee;
        qint64 guests;
        qint64 goodsAmount;
        qint64 expected;
    };
    const Case cases[] = {
        {R"({"serviceFeeType": "3", "fee": 10})", 4, 1999, 199},
        {R"({"serviceFeeType": "3", "fee": 15})", 0, 333, 49}, // 49.95 cut toward zero
        {R"({"serviceFeeType": "3", "fee": 10})", 0, -1999, -199}, // toward zero, not down
        {R"({"serviceFeeType": "1", "fee": 300})", 4, 0, 1200},
        {R"({"serviceFeeType": "1", "fee": 300})", 0, 5000, 0},
        {R"({"serviceFeeType": "2", "fee": 500})", 4, 5000, 500},
        {R"({"serviceFeeType": "2"})", 4, 5000, 0},
        {R"({"serviceFeeType": "4", "fee": 500})", 4, 5000, 0},
        {R"({"fee": 500})", 4, 5000, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fee);
        EXPECT_EQ(readOk<ServiceFeeVoList>(c.fee).amountFen(c.guests, c.goodsAmount), c.expected);
    }
}

TEST(ShopConfigRecords, MustOrderLinesByChannelAndGuestCount)
{
    const auto detail = readOk<ShopOrderDetailInfo>(R"({"mustEatVoList": [
        {"status": "1", "channelList": ["POS_TABLE"], "openTableRule": "1",
         "goodsDefaultSkuDTO": [{"skuId": "tea", "boxInfo": {"boxPrice": 100, "spuNumber": 2}}, {"skuId": "towel"}]},
        {"status": "1", "channelList": ["POS_TABLE", "POS_FAST"], "openTableRule": "2", "goodsDefaultSkuDTO": [{"skuId": "rice"}]},
        {"status": "0", "channelList": ["POS_FAST"], "goodsDefaultSkuDTO": [{"skuId": "off"}]},
        {"status": "1", "goodsDefaultSkuDTO": [{"skuId": "nochannel"}]},
        {"status": "1", "channelList": ["POS_FAST"]}
    ]})");
    struct Case {
        const char *channel;
        qint64 guests;
        QStringList lines; // "sku x quantity"
    };
    const Case cases[] = {
        {"POS_TABLE", 4, {"tea x4", "towel x4", "rice x1"}},
        {"POS_FAST", 1, {"rice x1"}},
        {"POS_TAKEOUT", 3, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.channel);
        QStringList got;
        for (const auto &line : ShopOrderRules::mustOrderLines(detail.mustEatVoList, QString::fromLatin1(c.channel),
                                                               c.guests))
            got.append(QStringLiteral("%1 x%2").arg(line.item.skuId.value_or(QString())).arg(line.quantity));
        EXPECT_EQ(got, c.lines);
    }
    const auto lines = ShopOrderRules::mustOrderLines(detail.mustEatVoList, QString::fromLatin1(ShopOrderRules::tableChannel));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].quantity, 1); // one guest when not given
    EXPECT_EQ(lines[0].boxPriceFen, 100);
    EXPECT_EQ(lines[0].boxCount, 2);
    EXPECT_EQ(lines[1].boxPriceFen, 0);
    EXPECT_TRUE(ShopOrderRules::mustOrderLines(std::nullopt, "POS_FAST").isEmpty());
    // A rule without channels reads them as an empty list.
    ASSERT_TRUE(detail.mustEatVoList->at(3).channelList);
    EXPECT_TRUE(detail.mustEatVoList->at(3).channelList->isEmpty());
}

TEST(ShopConfigRecords, OrderConfigurationReadingAndWriting)
{
    const auto bare = readOk<ShopOrderDetail>(R"({"retCode": "00", "retMsg": "ok"})");
    EXPECT_FALSE(bare.detail);
    EXPECT_EQ(bare.toJson().dump(), R"({"limit":null,"offset":null,"retCode":"00","retMsg":"ok","total":null})");
    const auto shifts = readOk<ShopOrderDetailInfo>(R"({"shopShifts": []})");
    ASSERT_TRUE(shifts.shopShifts);
    EXPECT_TRUE(shifts.shopShifts->isEmpty());
    EXPECT_FALSE(readOk<ShopOrderDetailInfo>("{}").shopShifts);
    EXPECT_EQ(readFailure<ShopOrderDetail>(
                  R"({"detail": {"mustEatVoList": [{"goodsDefaultSkuDTO": [{"salePrice": "1200"}]}]}})"),
              "detail.mustEatVoList[0].goodsDefaultSkuDTO[0].salePrice: expected an integer, got a text");
    EXPECT_EQ(readFailure<ShopOrderDetail>(R"({"detail": {"shopDetail": {"shopName": 5}}})"),
              "detail.shopDetail.shopName: expected a text, got an integer");
}

TEST(ShopConfigRecords, PaymentListsKeepServerOrder)
{
    const QList<PayTypeInfo> rows{
        method("14", "0"), method("1", "1", "3"), method("9"), method("5", "0"), method("2"), method("3"),
        method("13"),      method("7"),           method("8"), method("10", "0"), method("12"),
    };
    const auto lists = PaymentMethodLists::fromRows(rows);
    EXPECT_EQ(kinds(lists.shopPayments), (QStringList{"1", "2", "3", "13", "7", "8", "12"}));
    EXPECT_EQ(kinds(lists.orderPayments), kinds(lists.shopPayments));
    EXPECT_EQ(kinds(lists.memberRecharge), (QStringList{"1", "2", "13", "7", "8", "12"}));
    EXPECT_EQ(kinds(lists.creditRepayment), (QStringList{"1", "2"}));
    EXPECT_EQ(kinds(lists.splitBill), (QStringList{"1", "9", "2", "8", "12"}));
    EXPECT_EQ(kinds(lists.vouchers), (QStringList{"5", "7", "13", "14"}));
    EXPECT_TRUE(lists.hasSourceThreeCash());

    const auto none = PaymentMethodLists::fromRows(std::nullopt);
    EXPECT_TRUE(none.shopPayments.isEmpty() && none.vouchers.isEmpty() && none.splitBill.isEmpty());

    for (const auto &[kind, source] : {std::pair{"5", "1"}, {"6", "2"}, {"7", "3"}, {"13", "6"}, {"14", "7"}, {"1", ""}})
        EXPECT_EQ(PayTypeInfo::voucherCouponSource(QString::fromLatin1(kind)), source) << kind;
}

TEST(ShopConfigRecords, QuickPaymentList)
{
    const auto lists = PaymentMethodLists::fromRows(QList<PayTypeInfo>{
        method("1", "1", "3", "cash"), method("2", "1", "3", "scan"), method("10", "1", nullptr, "card"),
        method("5", "1", "3", "mt")});
    const PayTypeInfo exact = PayTypeInfo::exactCash(QStringLiteral("现金"));

    // Nothing stored: cash of source "3" and scan code.
    auto quick = QuickPayment::resolve({}, lists);
    EXPECT_EQ(kinds(quick.methods), (QStringList{"1", "2"}));
    EXPECT_FALSE(quick.storeAgain);

    // Stored entries are kept when the shop still offers them.
    const QStringList stored = QuickPayment::storedTexts({exact, method("10", "1", nullptr, "card"),
                                                          method("2", "1", nullptr, "gone")});
    quick = QuickPayment::resolve(stored, lists);
    ASSERT_EQ(quick.methods.size(), 2);
    EXPECT_TRUE(quick.methods[0].isExactCash());
    EXPECT_EQ(quick.methods[1].id, "card");
    EXPECT_TRUE(quick.storeAgain);

    // Without a cash method of source "3" the exact-cash entry goes.
    const auto noCash = PaymentMethodLists::fromRows(QList<PayTypeInfo>{method("1", "1", "1", "cash")});
    EXPECT_TRUE(QuickPayment::resolve(QuickPayment::storedTexts({exact}), noCash).methods.isEmpty());

    // A stored list that cannot be read counts as none stored.
    quick = QuickPayment::resolve({QStringLiteral("{\"id\": 5}"), QStringLiteral("not json")}, lists);
    EXPECT_EQ(kinds(quick.methods), (QStringList{"1", "2"}));

    const auto choices = QuickPayment::choices(lists, exact);
    ASSERT_EQ(choices.size(), 4);
    EXPECT_TRUE(choices[0].isExactCash());
    EXPECT_EQ(kinds(choices), (QStringList{"1", "1", "2", "10"}));
    EXPECT_EQ(QuickPayment::choices(noCash, exact).size(), 1);

    EXPECT_TRUE(lists.announces(std::nullopt));
    EXPECT_TRUE(lists.announces(QString()));
    EXPECT_TRUE(lists.announces(QStringLiteral("scan")));
    EXPECT_FALSE(lists.announces(QStringLiteral("card")));
}

TEST(ShopConfigRecords, TileColours)
{
    struct Case {
        const char *color; // null: no colour
        const char *kind;
        const char *source;
        std::uint32_t tile;
        std::uint32_t quickPay;
    };
    const Case cases[] = {
        {"3A7BFF", "1", nullptr, 0xFF3A7BFFu, 0xFFEF4F39u},
        {"ZZZZZZ", "1", nullptr, 0xFFEE576Au, 0xFFEF4F39u},
        {"12345", "1", nullptr, 0xFFEE576Au, 0xFFEF4F39u},
        {"", "2", nullptr, 0xFFEE576Au, 0xFF1990FFu},
        {nullptr, "1", "1", 0xFF05CDAAu, 0xFF05CDAAu},
        {nullptr, "1", "3", 0xFFEF4F39u, 0xFFEF4F39u},
        {nullptr, "2", nullptr, 0xFF1990FFu, 0xFF1990FFu},
        {nullptr, "3", nullptr, 0xFF977BF2u, 0xFF977BF2u},
        {nullptr, "5", nullptr, 0xFFFFC12Eu, 0xFFFFC12Eu},
        {nullptr, "6", nullptr, 0xFF000000u, 0xFF000000u},
        {nullptr, "7", nullptr, 0xFFFF4906u, 0xFFFF4906u},
        {nullptr, "8", nullptr, 0xFFFFC12Eu, 0xFFFFC12Eu},
        {nullptr, "12", nullptr, 0xFFFFFFFFu, 0xFF05CDAAu},
        {nullptr, "14", nullptr, 0xFFFFFFFFu, 0xFF05CDAAu},
        {nullptr, "10", nullptr, 0xFF05CDAAu, 0xFF05CDAAu},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + (c.color ? c.color : "-"));
        PayTypeInfo m = method(c.kind, "1", c.source);
        if (c.color)
            m.color = QString::fromLatin1(c.color);
        EXPECT_EQ(m.tileColor(), c.tile);
        EXPECT_EQ(m.quickPayColor(), c.quickPay);
    }
}

TEST(ShopConfigRecords, PaymentMethodCopiesAndTextForm)
{
    PayTypeInfo shared = readOk<PayTypeInfo>(R"({"id": "P1", "paymentType": "1", "autoFinishOrder": true})");
    EXPECT_EQ(shared.autoFinishOrder, false);
    shared.autoFinishOrder = true;
    const PayTypeInfo copy = shared.copyWith();
    EXPECT_EQ(copy.autoFinishOrder, false);
    EXPECT_EQ(copy.toJson(), shared.toJson());
    EXPECT_FALSE(shared.toJson().contains("autoFinishOrder"));
    EXPECT_EQ(shared.toJson().size(), 21u);
    EXPECT_EQ(PayTypeInfo::fromJson(shared.toJson())->autoFinishOrder, false);

    PayTypeInfo cash;
    cash.paymentType = "1";
    EXPECT_EQ(cash.toString(),
              "PayTypeInfo{_cashierShow: null, _cashierVipStored: null, _createTime: null, _createUser: null, "
              "_depositSupport: null, _id: null, _invoiceSupport: null, _merchId: null, _padShow: null, "
              "_padVipStored: null, _paymentName: null, _paymentType: 1, _repaymentSupport: null, "
              "_revenueRule: null, _shopId: null, _status: null, _color: null, _source: null, "
              "_cashBoxOpen: null, _updateTime: null, _defaultPaymentAmount: null, autoFinishOrder: false}");

    const PayTypeInfo exact = PayTypeInfo::exactCash(QStringLiteral("现金"));
    EXPECT_EQ(exact.id, "898989");
    EXPECT_EQ(exact.paymentName, "现金");
    EXPECT_FALSE(exact.source);
    EXPECT_EQ(exact.autoFinishOrder, false);

    const auto list = readOk<ShopPaymentList>(R"({"limit": 1})");
    EXPECT_EQ(list.toJson().dump(), R"({"limit":1,"offset":null,"total":null})");
    EXPECT_EQ(readFailure<ShopPaymentList>(R"({"rows": ["x"]})"), "rows[0]: expected an object, got a text");
}
