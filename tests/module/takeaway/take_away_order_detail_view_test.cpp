// The takeaway order detail pane on the real list and detail controllers and the fake merchant
// server: what it shows of a detail (stamp, title, amounts and their breakdowns by platform, the
// sections that only some orders have, the fallbacks without a detail), the action bar's styles and
// presses, the empty state, the pane's own controller, and its pictures in both languages.
#include "recording_permission_gate.h"
#include "take_away_page_fixture.h"

#include "module/takeaway/take_away_detail_logic.h"
#include "module/takeaway/take_away_order_detail_state.h"
#include "pub/entity/takeaway/take_away_detail_list.h"
#include "pub/ext/int_formating.h"

namespace take_away_order_detail_view_test {

using take_away_page::kCounts;
using take_away_page::kList;
using take_away_page::kNow;
using take_away_page::TakeAwayPageTest;
using Json = nlohmann::ordered_json;
const QString kDetail = QStringLiteral("shop/tessaryBusi/v1/orderH5Detail");
constexpr int kOwner = 9135;

Json items(std::initializer_list<std::pair<const char *, int>> rows)
{
    Json out = Json::array();
    for (const auto &[name, amt] : rows)
        out.push_back({{"name", name}, {"amt", amt}});
    return out;
}

// A full detail of a Meituan order in `state`.
Json fullDetail(const char *state, const char *platform = "1")
{
    return {{"busiOrderId", "B1"}, {"deliveryOrderId", "MT2406031805"}, {"daySeq", "12"},
            {"deliveryType", platform}, {"deliveryStatus", state}, {"orderTime", "2024-06-03 18:05:09"},
            {"deliveryTime", "2024-06-03 18:45:00"}, {"businessTime", "2024-06-03"},
            {"orderAmount", 4200}, {"feeList", items({{"餐盒费", 200}, {"配送费", 500}})},
            {"orderDiscountAmount", 600}, {"discountList", items({{"满减", 600}})},
            {"totalAmount", 3600}, {"payDiscountAmount", 100}, {"payDiscountList", items({{"支付立减", 100}})},
            {"payAmountList", items({{"在线支付", 3500}})}, {"refundAmount", 0}, {"refundList", items({{"退款", 0}})},
            {"orderIncome", 3150}, {"orderIncomeList", items({{"平台服务费", -450}})},
            {"remark", ""},
            {"userDeliveryVO", {{"userName", "王先生"}, {"userPhone", "138****0000"}, {"address", "科技园南区 8 栋 1201"}}},
            {"deliverVO", {{"deliverService", "美团专送"}, {"deliverPhone", "139****1111"}, {"deliverName", "李师傅"}}},
            {"goodsDetailVOList", Json::array({{{"spuName", "宫保鸡丁"}, {"skuNum", 1}, {"totalPrice", "2800"}, {"salePrice", "2800"}},
                                               {{"spuName", "米饭"}, {"skuNum", 2}, {"totalPrice", "400"}, {"salePrice", "400"}}})}};
}

OrderDetail::Detail detailOf(const Json &json) { return OrderDetail::Detail::fromJson(json).value(); }
TakeAwayInfo rowOf(const Json &json) { return TakeAwayInfo::fromJson(json).value(); }

QString str(const QVariant &v) { return v.toString(); }

// The amount row `id` of a pane.
QVariantMap amount(const QVariantMap &pane, const char *id)
{
    for (const QVariant &row : pane.value(QStringLiteral("amounts")).toList())
        if (row.toMap().value(QStringLiteral("id")) == QLatin1String(id))
            return row.toMap();
    return {};
}

// What the pane reads off a detail, without a view: stamp by state and tab, platform title,
// breakdowns by platform, sections by record and state, fallbacks.
TEST(TakeAwayOrderDetailText, StampTitleAmountsAndSections)
{
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    const struct { const char *state; const char *refund; const char *filter; const char *icon; } stamps[] = {
        {"0", "", "0", "daijiedan_status_icon.png"},
        {"1", "", "1", "daichucan_status_icon.png"},
        {"2", "", "1", "peicanzhong_status_icon.png"},
        {"3", "", "2", "daipeisong_status_icon.png"},
        {"4", "", "3", "peisongzhong_status_icon.png"},
        {"5", "", "", "yiwancheng_status_icon.png"},
        {"6", "", "", "yiwancheng_status_icon.png"},
        {"7", "", "", "order_cancelled_label_icon.png"},
        {"9", "", "", "daijiedan_status_icon.png"},
        {"8", "0", "0", "daichuli_status_icon.png"},
        {"8", "1", "", "order_refunded_label_icon.png"},
        {"8", "5", "", "daichuli_status_icon.png"},
        // On the refund tab every order is stamped by its refund state, whatever its own state.
        {"6", "2", "8", "yijujue_status_icon.png"},
        {"3", "", "8", "daichuli_status_icon.png"},
    };
    for (const auto &c : stamps) {
        Json json = fullDetail(c.state);
        json["refundStatus"] = c.refund;
        const OrderDetail::Detail d = detailOf(json);
        EXPECT_EQ(TakeAwayOrderDetailText::stampIcon(&d, QString::fromLatin1(c.filter)), QString::fromLatin1(c.icon))
            << c.state << "/" << c.refund << "/" << c.filter;
    }
    EXPECT_EQ(TakeAwayOrderDetailText::stampIcon(nullptr, QStringLiteral("1")), QStringLiteral("daijiedan_status_icon.png"));
    EXPECT_EQ(TakeAwayOrderDetailText::stampIcon(nullptr, QStringLiteral("8")), QStringLiteral("daichuli_status_icon.png"));

    const TakeAwayInfo row = rowOf({{"busiOrderId", "B1"}, {"orderTime", "2024-06-03 18:05:09"}});
    // Platform titles; only Meituan and Taobao itemise their refund and revenue.
    const struct { const char *platform; const char *title; bool itemised; } platforms[] = {
        {"1", "美团外卖   #12", true}, {"2", "淘宝闪购   #12", true},
        {"3", "抖音外卖   #12", false}, {"4", "京东外卖   #12", false}, {"x", "京东外卖   #12", false}};
    for (const auto &c : platforms) {
        const OrderDetail::Detail d = detailOf(fullDetail("3", c.platform));
        const QVariantMap pane = TakeAwayOrderDetailText::pane(&d, &row, QStringLiteral("3"));
        EXPECT_EQ(str(pane.value("title")), QString::fromUtf8(c.title)) << c.platform;
        EXPECT_EQ(amount(pane, "refund").value("list").toList().size(), c.itemised ? 1 : 0) << c.platform;
        EXPECT_EQ(amount(pane, "income").value("list").toList().size(), c.itemised ? 1 : 0) << c.platform;
        EXPECT_EQ(amount(pane, "orderAmount").value("list").toList().size(), 2) << c.platform;
    }

    const OrderDetail::Detail d = detailOf(fullDetail("3"));
    QVariantMap pane = TakeAwayOrderDetailText::pane(&d, &row, QStringLiteral("3"));
    EXPECT_FALSE(pane.value("empty").toBool());
    // Payable and paid show the same amount; only the second has a breakdown. Minus where a deduction.
    EXPECT_EQ(str(amount(pane, "payable").value("amount")), IntFormating::currencyFormatWithDef(3600));
    EXPECT_EQ(str(amount(pane, "paid").value("amount")), IntFormating::currencyFormatWithDef(3600));
    EXPECT_TRUE(amount(pane, "payable").value("list").toList().isEmpty());
    EXPECT_EQ(amount(pane, "paid").value("list").toList().size(), 1);
    const struct { const char *id; bool minus; } signs[] = {{"orderAmount", false}, {"discount", true}, {"payable", false},
                                                           {"payDiscount", true}, {"paid", false}, {"refund", true},
                                                           {"income", false}};
    for (const auto &c : signs)
        EXPECT_EQ(amount(pane, c.id).value("minus").toBool(), c.minus) << c.id;
    EXPECT_EQ(pane.value("rider").toList().size(), 3);
    EXPECT_EQ(pane.value("rider").toList().at(2).toMap().value("value"), QStringLiteral("李师傅"));
    EXPECT_TRUE(pane.value("refund").toList().isEmpty());
    EXPECT_EQ(str(pane.value("remark")), QStringLiteral("--"));
    EXPECT_EQ(str(pane.value("platformOrderId")), QStringLiteral("MT2406031805"));

    // Waiting for acceptance: no rider even with a rider record. A refund request has its rows.
    Json waiting = fullDetail("0");
    waiting["deliverRefundVO"] = {{"reason", "不想要了"}, {"time", "2024-06-03 18:20:00"}};
    const OrderDetail::Detail w = detailOf(waiting);
    pane = TakeAwayOrderDetailText::pane(&w, &row, QStringLiteral("0"));
    EXPECT_TRUE(pane.value("rider").toList().isEmpty());
    ASSERT_EQ(pane.value("refund").toList().size(), 3);
    EXPECT_EQ(pane.value("refund").toList().at(0).toMap().value("value"), QStringLiteral("不想要了"));
    EXPECT_EQ(pane.value("refund").toList().at(2).toMap().value("value"), QStringLiteral("--"));

    // No detail loaded: the row's number and time, the JD title, "--" amounts, no rider or refund.
    pane = TakeAwayOrderDetailText::pane(nullptr, &row, QStringLiteral("1"));
    EXPECT_EQ(str(pane.value("title")), QStringLiteral("京东外卖   #--"));
    EXPECT_EQ(str(pane.value("shopOrderId")), QStringLiteral("B1"));
    EXPECT_EQ(str(pane.value("orderTime")), QStringLiteral("2024-06-03 18:05:09"));
    EXPECT_EQ(str(pane.value("platformOrderId")), QStringLiteral("--"));
    EXPECT_EQ(str(amount(pane, "orderAmount").value("amount")), QString());
    EXPECT_TRUE(amount(pane, "orderAmount").value("list").toList().isEmpty());
    EXPECT_TRUE(pane.value("rider").toList().isEmpty());
    EXPECT_EQ(pane.value("customer").toList().at(0).toMap().value("value"), QStringLiteral("--"));
    // No selection: nothing but the empty state.
    EXPECT_TRUE(TakeAwayOrderDetailText::pane(&d, nullptr, QStringLiteral("1")).value("empty").toBool());
}

class TakeAwayOrderDetailViewTest : public TakeAwayPageTest {
protected:
    TakeAwayOrderDetailViewTest()
        : TakeAwayPageTest({{"0", 1}, {"1", 2}, {"8", 1}}, kOwner)
    {
    }
    void reply(const Json &listRows, const Json &detail)
    {
        server.setReply(kList, FakeReply::envelope("00", QString(), Json{{"rows", listRows}, {"total", listRows.size()}}));
        server.setReply(kDetail, FakeReply::envelope("00", QString(), Json{{"detail", detail}}));
    }
    // The pane shows the loaded detail of order `id`.
    bool detailShown(const char *id)
    {
        return harness->waitFor([&] {
            TakeAwayDetailLogic *logic = TakeAwayDetailLogic::to();
            return logic && logic->detail() && logic->detail()->busiOrderId == QString::fromLatin1(id)
                   && text("takeAwayDetailShopOrderId").endsWith(QString::fromLatin1(id));
        });
    }
    QString text(const char *name) const { return TakeAwayPageTest::text(harness->find(QString::fromLatin1(name))); }
};

Json listRow(const char *id, const char *status, const char *platform)
{
    return {{"busiOrderId", id}, {"daySeq", "12"}, {"status", status}, {"deliveryType", platform},
            {"orderTime", "2024-06-03 18:05:09"}, {"deliveryTime", "2024-06-03 18:45:00"},
            {"userName", "王先生"}, {"userPhone", "138****0000"}, {"realAmt", "36.00"}};
}

// A pending Meituan order: its header, stamp and amounts; the fee row opens, the payable row does
// not; two buttons, the first light, which refuses the order.
// A Douyin order's refund row stays shut though its detail carries a breakdown.
TEST_F(TakeAwayOrderDetailViewTest, PendingOrderShowsItsDetailAndButtons)
{
    reply(Json::array({listRow("B1", "0", "1")}), fullDetail("0"));
    show();
    ASSERT_TRUE(detailShown("B1"));
    EXPECT_EQ(text("takeAwayDetailTitle"), QStringLiteral("美团外卖   #12"));
    EXPECT_EQ(text("takeAwayDetailPlatformOrderId"), QStringLiteral("外卖平台订单号：MT2406031805"));
    EXPECT_EQ(text("takeAwayDetailDeliveryTime"), QStringLiteral("期望送达时间：2024-06-03 18:45:00"));
    EXPECT_EQ(harness->find(QStringLiteral("takeAwayDetailStamp"))->property("name").toString(),
              QStringLiteral("assets/images/zh/daijiedan_status_icon.png"));
    EXPECT_FALSE(harness->find(QStringLiteral("takeAwayDetailRider"))->isVisible()) << "waiting orders have no rider";
    QQuickItem *remark = harness->find(QStringLiteral("takeAwayDetailRemark"));
    EXPECT_EQ(remark->property("text").toString(), QStringLiteral("--"));
    EXPECT_EQ(remark->property("horizontalAlignment").toInt(), int(Qt::AlignRight));

    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("takeAwayDetailButton_1")) != nullptr; }));
    EXPECT_EQ(text("takeAwayDetailButton_0") == QStringLiteral("<missing>"), false);
    EXPECT_EQ(harness->find(QStringLiteral("takeAwayDetailButton_0"))->property("color").value<QColor>(), QColor(Theme::accentTint()));
    EXPECT_EQ(harness->find(QStringLiteral("takeAwayDetailButton_1"))->property("color").value<QColor>(), QColor(Theme::accent()));
    EXPECT_EQ(harness->find(QStringLiteral("takeAwayDetailButton_2")), nullptr);

    QQuickItem *fees = harness->find(QStringLiteral("takeAwayAmount_orderAmount"));
    ASSERT_TRUE(harness->click(QmlHarness::findIn(fees, QStringLiteral("orderDetailAmountTap"))));
    EXPECT_TRUE(fees->property("expanded").toBool());
    QQuickItem *payable = harness->find(QStringLiteral("takeAwayAmount_payable"));
    ASSERT_TRUE(harness->click(QmlHarness::findIn(payable, QStringLiteral("orderDetailAmountTap"))));
    EXPECT_FALSE(payable->property("expanded").toBool());

    // The light button is position 0 of the row: refusing the order, behind its permission.
    RecordingPermissionGate gate;
    gate.grant = false;
    StaffPermissionHelper::setGate(&gate);
    ASSERT_TRUE(harness->click(QStringLiteral("takeAwayDetailButton_0")));
    ASSERT_TRUE(harness->waitFor([&] { return !gate.asked.isEmpty(); }));
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::orderOrderDisagreeOrder});
    StaffPermissionHelper::setGate(nullptr);

    Json douyin = fullDetail("3", "3");
    douyin["busiOrderId"] = "B2";
    reply(Json::array({listRow("B2", "3", "3")}), douyin);
    QCoro::waitFor(list().fetchApi(true));
    ASSERT_TRUE(detailShown("B2"));
    QQuickItem *refund = harness->find(QStringLiteral("takeAwayAmount_refund"));
    EXPECT_EQ(QmlHarness::findIn(refund, QStringLiteral("orderDetailAmountArrow"))->opacity(), 0.0);
    ASSERT_TRUE(harness->click(QmlHarness::findIn(refund, QStringLiteral("orderDetailAmountTap"))));
    EXPECT_FALSE(refund->property("expanded").toBool());
    EXPECT_TRUE(harness->find(QStringLiteral("takeAwayDetailRider"))->isVisible());
    noWarnings();
}

// No order in the list: "no data" only, no bar. The pane brings its own detail controller when
// none is registered and removes it when it goes away; it leaves a registered one in place.
TEST_F(TakeAwayOrderDetailViewTest, EmptyListAndThePanesOwnController)
{
    reply(Json::array(), Json::object());
    setCounts({{"0", 1}});
    show();
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("takeAwayDetailNoData"))->isVisible(); }));
    EXPECT_EQ(text("takeAwayDetailNoData"), QStringLiteral("暂无数据"));
    EXPECT_FALSE(harness->find(QStringLiteral("takeAwayDetailBar"))->isVisible());
    EXPECT_FALSE(harness->find(QStringLiteral("takeAwayDetailContent"))->isVisible());
    harness.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(TakeAwayDetailLogic::typeName);
    registry.releaseOwner(ControllerRegistry::appOwner);
    ASSERT_FALSE(registry.contains(type));
    {
        TakeAwayOrderDetailState own;
        EXPECT_TRUE(own.ownsLogic());
        EXPECT_TRUE(registry.contains(type));
        ASSERT_NE(own.logic(), nullptr);
    }
    EXPECT_FALSE(registry.contains(type));
    registry.put(type, QString(), kOwner);
    {
        TakeAwayOrderDetailState borrowed;
        EXPECT_FALSE(borrowed.ownsLogic());
        EXPECT_EQ(borrowed.logic(), registry.find(type));
    }
    EXPECT_TRUE(registry.contains(type));
}

// A pending order's detail and a refund-tab order's detail with its refund request, in both languages.
TEST_F(TakeAwayOrderDetailViewTest, PendingAndRefundDetailsInBothLanguages)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        Json pending = fullDetail("0");
        pending["remark"] = "少放辣，不要香菜，送到门口请打电话";
        reply(Json::array({listRow("B1", "0", "1"), listRow("B3", "0", "3")}), pending);
        show(language, country);
        ASSERT_TRUE(detailShown("B1"));
        picture("take_away_pending_detail", language, country);
        noWarnings();

        Json refunding = fullDetail("8", "2");
        refunding["busiOrderId"] = "B5";
        refunding["refundStatus"] = "0";
        refunding["refundAmount"] = 1200;
        refunding["refundList"] = items({{"宫保鸡丁", 1200}});
        refunding["deliverRefundVO"] = {{"reason", "商品少送"}, {"time", "2024-06-03 18:30:00"}, {"result", ""}};
        Json row = listRow("B5", "8", "2");
        row["refundStatus"] = "0";
        reply(Json::array({row}), refunding);
        ASSERT_TRUE(harness->click(QStringLiteral("takeAwayStatusTab_4")));
        ASSERT_TRUE(settled());
        ASSERT_TRUE(detailShown("B5"));
        // The refund section lies below the goods: scroll it into view for the picture.
        QQuickItem *content = harness->find(QStringLiteral("takeAwayDetailContent"));
        ASSERT_NE(content, nullptr);
        ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("takeAwayDetailRefund"))->isVisible(); }));
        ASSERT_TRUE(harness->settleScene());
        content->setProperty("contentY", std::max(0.0, content->property("contentHeight").toReal() - content->height()));
        picture("take_away_refund_detail", language, country);
        noWarnings();
        harness.reset();
        ControllerRegistry::instance().releaseOwner(ControllerRegistry::appOwner);
        putList();
    }
}

} // namespace take_away_order_detail_view_test
