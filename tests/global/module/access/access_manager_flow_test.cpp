// The goods-storage page as a shop manager uses it, through the program's wiring with only the
// merchant server faked and the permission gate answering from the staff's rights: open the
// management tab, search by name, select an order and take two of its lines out with a waiter.

#include "access_page_fixture.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

class AccessManagerFlowTest : public AccessPageTest {};

} // namespace

TEST_F(AccessManagerFlowTest, SearchSelectAndTakeTwoLinesOutWithAWaiter)
{
    grant({"goodsStoreQuery", "goodsStoreTakeOut"});
    storage.orderRows = Json::array({FakeStorageReplies::order("o1", "1", "Wang Li"), FakeStorageReplies::order("o2", "1", "Wang Fang")});
    storage.lineRows["o1"] = Json::array({FakeStorageReplies::line("a", "精酿啤酒", "4")});
    storage.lineRows["o2"] = Json::array({FakeStorageReplies::line("b", "精酿啤酒", "6"),
                                          FakeStorageReplies::line("c", "干红葡萄酒", "0"),
                                          FakeStorageReplies::line("d", "威士忌", "2", "支")});
    openManagement();

    // The search field reloads a second after the last key.
    const int lists = requests(FakeStorageReplies::orders);
    ASSERT_TRUE(harness->typeText(harness->find(QStringLiteral("accessSearchInput")), QStringLiteral("Wang")));
    EXPECT_EQ(requests(FakeStorageReplies::orders), lists);
    clock.advance(AccessManagerMainLogic::searchQuietMs);
    ASSERT_TRUE(harness->waitFor([&] { return requests(FakeStorageReplies::orders) == lists + 1; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastBody(FakeStorageReplies::orders)["searchKey"], "Wang");

    tap("accessOrderCard_1");
    ASSERT_TRUE(settled());
    ASSERT_EQ(manager()->selectStoreOrder()->storeOrderId, QStringLiteral("o2"));
    tap("accessTakeOutButton");
    ASSERT_TRUE(shown("accessTakeoutRow_1"));
    tap("accessTakeoutRow_0");
    tap("accessTakeoutRow_1");
    tap("accessTakeoutMinus_0");
    // The waiter as the staff dialog hands it back.
    StaffInfo waiter;
    waiter.staffId = QStringLiteral("w-7");
    waiter.staffName = QStringLiteral("小李");
    manager()->changeSelectStaffInfo(waiter);
    const int before = requests(FakeStorageReplies::orders);
    tap("accessTakeoutConfirm");
    ASSERT_TRUE(gone("accessTakeoutGoodsView"));
    EXPECT_TRUE(toastTexts().contains(Messages::text("tips_get_success")));
    const Json sent = lastBody(FakeStorageReplies::takeOut);
    EXPECT_EQ(sent["storeOrderId"], "o2");
    EXPECT_EQ(sent["staffId"], "w-7");
    EXPECT_EQ(sent["isPrintTakeoutTicket"], "1");
    EXPECT_EQ(sent["storeSkuList"], Json::parse(R"([{"skuName":"精酿啤酒","takeOutNum":"5","storeSkuId":"b"},
                                                     {"skuName":"威士忌","takeOutNum":"2","storeSkuId":"d"}])"));
    // The reloaded list selects its first order again.
    ASSERT_TRUE(harness->waitFor([&] { return requests(FakeStorageReplies::orders) > before; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(manager()->selectIndex(), 0);
    EXPECT_EQ(manager()->selectStoreOrder()->storeOrderId, QStringLiteral("o1"));
    EXPECT_FALSE(manager()->takeOutStaff());
}
