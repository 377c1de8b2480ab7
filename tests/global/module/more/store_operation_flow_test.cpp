// The store operation section through the program's wiring: a mixed shop switched to dine-in
// (the request, the fast-food cart emptied, the stored shop type, the table screen alone after the
// pause), and the same mode saved again (a toast, no request).
#include "more_flow_fixture.h"

#include "module/more/set_up_main_logic.h"
#include "module/more/store_operation_setup_logic.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "net/local/sp_keys.h"
#include "pub/widget/navigation/controller_registry.h"

namespace store_operation_flow_test {

// Drives the store operation section through the running program and checks what a save changes.
// The fixture walks from the more page to the section and picks up its controller from the
// registry, and the cases then tap cards and the save button. Choosing a card only alters the
// controller; saving first asks the permission gate, then sends one request to the path below and
// updates the stored shop type, the shop state and the route. Time moves only as the test advances
// it, so the pause before the table screen can be checked to the millisecond.
constexpr auto orderConfigPath = "shop/shopManage/v1/shopOrderConfig";

class StoreOperationFlowTest : public MoreFlowTest {
protected:
    void openSection()
    {
        AppNavigator::instance().push(QStringLiteral("/moreView"));
        ASSERT_TRUE(showsNow("moreView"));
        ASSERT_TRUE(tapOnScreen("moreTile_set_setup"));
        ASSERT_TRUE(showsNow("storeOperationSetupView"));
        // Looked up afresh on every opening, so the test reads the controller registered now and
        // not one from an earlier load.
        logic = qobject_cast<StoreOperationSetupLogic *>(
            ControllerRegistry::instance().find(QString::fromLatin1(StoreOperationSetupLogic::typeName)));
        ASSERT_NE(logic, nullptr);
    }
    // Requests add up over the whole test, so a later count of 1 still means the first save's
    // request and no other.
    QList<CapturedRequest> sent() const { return server.requestsTo(QString::fromLatin1(orderConfigPath)); }
    StoreOperationSetupLogic *logic = nullptr;
};

// The value and the business type cross over: dine-in is 2 and 1, fast food 1 and 2, and only
// mixed has 3 for both. Swapping the two fields would therefore fail on the first two rows.
TEST(StoreOperationTypes, eachChoiceCarriesItsCodesRouteAndMode)
{
    QStringList rows;
    for (const auto &i : StoreOperationTypes::all())
        rows << QStringLiteral("%1 %2 %3 %4 %5").arg(QString::fromLatin1(i.titleKey), i.value, i.businessType, i.homeRoute,
                                                       toString(i.mode));
    EXPECT_EQ(rows, (QStringList{
                        "set_store_operation_dinner_title 2 1 /table ShopBusinessModeType.dinner",
                        "set_store_operation_snack_title 1 2 /home ShopBusinessModeType.fastFood",
                        "set_store_operation_mixed_title 3 3 /table ShopBusinessModeType.dinner",
                    }));
}

TEST_F(StoreOperationFlowTest, aMixedShopSwitchedToDineInOpensTheTablesAloneAndSavingAgainSendsNothing)
{
    // Has to be stored before the root loads, since the section is expected to open on the stored
    // type; 3 is the mixed value.
    QCoro::waitFor(localRepository().saveShopType(QStringLiteral("3")));
    server.setReply(QString::fromLatin1(orderConfigPath), FakeReply::envelope("00", "修改成功"));
    QuickMealCartState::instance().changeRemark(QStringLiteral("少辣"));
    // Nothing is saved in this loop, so the shop is still mixed for the load that follows it.
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        loadRoot(language, country);
        openSection();
        EXPECT_EQ(logic->type(), StoreOperationType::mixed);
        picture("store_operation", language, country);
        AppNavigator::instance().replaceAll(QStringLiteral("/notFound"));
        harness->processEvents();
        harness.reset();
    }
    loadRoot();
    openSection();
    ASSERT_TRUE(tapOnScreen("storeOperationCard_set_store_operation_dinner_title"));
    EXPECT_EQ(logic->type(), StoreOperationType::dinner);
    EXPECT_TRUE(sent().isEmpty()) << "a tap only chooses";

    gate.grant = false;
    ASSERT_TRUE(tapOnScreen("storeOperationSave"));
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::settingBusinessWayUpdate});
    EXPECT_TRUE(sent().isEmpty());

    gate.grant = true;
    ASSERT_TRUE(tapOnScreen("storeOperationSave"));
    ASSERT_TRUE(until([&] { return localRepository().readShopType() == QStringLiteral("2"); }));
    ASSERT_EQ(sent().size(), 1);
    const auto body = nlohmann::ordered_json::parse(sent().first().bodyText().toStdString());
    EXPECT_EQ(body["group"], "MO");
    // Compared as text, so the key order counts too; dine-in sends its value 2 as businessModel
    // and its type 1 as businessType.
    EXPECT_EQ(body["shopBusiConfigRequest"].dump(), R"({"businessModel":"2","businessType":"1"})");
    EXPECT_EQ(QuickMealCartState::instance().remark(), QString()) << "the fast-food cart was emptied";
    EXPECT_EQ(ShopManager::instance()._shopType, QStringLiteral("2"));
    EXPECT_EQ(ShopManager::instance()._shopBusinessModeType, ShopBusinessModeType::dinner);
    EXPECT_EQ(ShopManager::instance().isSwitchBusinessMode, std::optional<bool>(false));
    ASSERT_FALSE(toasts.toasts.empty());
    EXPECT_EQ(toasts.toasts.back().message, QStringLiteral("修改成功"));

    after(StoreOperationSetupLogic::homeDelayMs - 1);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/setUpMain"));
    after(1);
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/table"); }));
    EXPECT_EQ(routes(), QStringList{"/table"});

    // Reopened on the stored dine-in mode: saving it again only says so.
    AppNavigator::instance().replaceAll(QStringLiteral("/login"));
    harness->processEvents();
    openSection();
    EXPECT_EQ(logic->type(), StoreOperationType::dinner);
    ASSERT_TRUE(tapOnScreen("storeOperationSave"));
    // The success toast is still in the list, so the wait looks for the new message, not merely
    // for a toast.
    ASSERT_TRUE(until([&] {
        return !toasts.toasts.empty() && toasts.toasts.back().message == Messages::text("set_store_operation_type_not_change_tips");
    }));
    EXPECT_TRUE(toasts.toasts.back().center);
    EXPECT_EQ(sent().size(), 1);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/setUpMain"));
}

} // namespace store_operation_flow_test
