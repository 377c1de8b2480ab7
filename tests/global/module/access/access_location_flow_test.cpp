// The goods-storage page's staff and location dialogs as a shop manager uses them, through the
// program's wiring with only the merchant server faked and the permission gate answering from the
// staff's rights: the take-out's waiter picked and cleared in the choice dialog, and a location
// added, renamed and deleted in the location manager, the order list's location filter following.

#include "access_page_fixture.h"
#include "merchant_replies.h"

#include "module/access/location/select_staff_location_logic.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

// Walks through the staff choice and the location manager by taps and typed text, and checks that
// the dialogs work on the one controller the page keeps in the registry. A choice or change made
// in a dialog has to come out in the manager: the waiter in takeOutStaff, the locations in
// locationTitles. Many of these results arrive after the dialog has closed, so the tests wait for
// them instead of reading them at once.
class AccessLocationFlowTest : public AccessPageTest {
protected:
    void SetUp() override
    {
        AccessPageTest::SetUp();
        grant({"goodsStoreQuery", "goodsStoreTakeOut", "goodsStoreSettingLocal"});
        // Status "1" with 4 left is what lets the take-out dialog open.
        storage.orderRows = Json::array({FakeStorageReplies::order("o1", "1")});
        storage.lineRows["o1"] = Json::array({FakeStorageReplies::line("a", "精酿啤酒", "4")});
        // Rows follow this order, so row 1 in the choice is s2.
        storage.staffRows = Json::array({FakeStorageReplies::staff("s1", "小王"), FakeStorageReplies::staff("s2", "小李")});
        storage.storeRows = Json::array({FakeStorageReplies::store("L1", "吧台")});
    }
    // Both parts are asked again on each try: no merchant reply may be pending, and the events
    // must have settled.
    bool answered() { return harness->waitFor([&] { return merchantRepliesPending() == 0 && harness->settleEvents(); }); }
    // Puts the title for all locations in front, as the filter shows it: one location gives two
    // titles. The list is taken by value, so the caller's stays as it was.
    QStringList filter(QStringList names) const
    {
        names.prepend(Messages::text("access_allStorageLocations"));
        return names;
    }
};

} // namespace

TEST_F(AccessLocationFlowTest, TheTakeOutsWaiterIsTickedInTheChoiceAndUntickingClearsIt)
{
    openManagement();
    // The cast gives null both when nothing is registered under the name and when it is another
    // type.
    SelectStaffLocationLogic *page = qobject_cast<SelectStaffLocationLogic *>(
        ControllerRegistry::instance().find(QString::fromLatin1(SelectStaffLocationLogic::typeName)));
    ASSERT_NE(page, nullptr) << "the page keeps the choice's controller";
    tap("accessTakeOutButton");
    ASSERT_TRUE(shown("accessTakeoutGoodsView"));

    tap("accessTakeoutWaiter");
    ASSERT_TRUE(shown("selectStaffLocationRow_1"));
    EXPECT_EQ(harness->find(QStringLiteral("selectStaffLocationDialog"))->property("logic").value<QObject *>(), page)
        << "the choice works on the page's controller";
    // The same dialog has an add button, which stays in the item tree but is hidden while staff
    // are chosen.
    EXPECT_FALSE(harness->find(QStringLiteral("selectStaffLocationAdd"))->isVisible());
    tap("selectStaffLocationRow_1");
    tap("selectStaffLocationConfirm");
    ASSERT_TRUE(gone("selectStaffLocationDialog"));
    // The label may change after the dialog is gone, so it is waited for; once it shows the name,
    // the manager's waiter is read directly.
    ASSERT_TRUE(harness->waitFor([&] { return textOf("accessTakeoutWaiterName") == QStringLiteral("小李 >"); }));
    ASSERT_TRUE(manager()->takeOutStaff());
    EXPECT_EQ(manager()->takeOutStaff()->staffId, QStringLiteral("s2"));

    // The choice opens on the waiter chosen; unticking and confirming leaves none.
    tap("accessTakeoutWaiter");
    ASSERT_TRUE(shown("selectStaffLocationRow_1"));
    // A tick is known by its picture: the item's name property holds the path of the image shown.
    EXPECT_EQ(harness->find(QStringLiteral("selectStaffLocationTick_1"))->property("name").toString(),
              QStringLiteral("assets/images/check_icon.png"));
    // A second tap on the ticked row unticks it. Confirm then accepts an empty choice and clears
    // the waiter, where the take-out's own confirm refuses when no line is ticked.
    tap("selectStaffLocationRow_1");
    tap("selectStaffLocationConfirm");
    ASSERT_TRUE(gone("selectStaffLocationDialog"));
    ASSERT_TRUE(harness->waitFor([&] { return textOf("accessTakeoutWaiterName") == QStringLiteral(" >"); }));
    EXPECT_FALSE(manager()->takeOutStaff());
}

TEST_F(AccessLocationFlowTest, LocationsAddedRenamedAndDeletedInTheManagerReachTheOrderListsFilter)
{
    openManagement();
    EXPECT_EQ(manager()->locationTitles(), filter({"吧台"}));
    QObject *page = ControllerRegistry::instance().find(QString::fromLatin1(SelectStaffLocationLogic::typeName));
    ASSERT_NE(page, nullptr);
    // Looks the view up at each call and does not check for null, so it may be called only while
    // that dialog is open.
    const auto logicOf = [&](const char *view) {
        return harness->find(QString::fromLatin1(view))->property("logic").value<QObject *>();
    };
    tap("accessLocationManageButton");
    ASSERT_TRUE(shown("accessLocationRow_0"));
    EXPECT_EQ(logicOf("accessLocationManagerDialog"), page) << "the manager works on the page's controller";

    tap("accessLocationManagerAdd");
    ASSERT_TRUE(shown("addLocationDialog"));
    EXPECT_EQ(logicOf("addLocationDialog"), page) << "and so does the dialog it opens";
    ASSERT_TRUE(harness->typeText(harness->find(QStringLiteral("addLocationField")), QStringLiteral("酒窖")));
    tap("addLocationConfirm");
    ASSERT_TRUE(gone("addLocationDialog"));
    ASSERT_TRUE(shown("accessLocationRow_1"));
    // The new row can be there before the replies have all come; the titles below are read once,
    // without waiting, and need this.
    ASSERT_TRUE(answered());
    EXPECT_EQ(manager()->locationTitles(), filter({"吧台", "酒窖"}));

    tap("accessLocationEdit_0");
    ASSERT_TRUE(shown("addLocationDialog"));
    // Rename uses the same dialog as add. The field is emptied first so that the typed text is the
    // whole new name and is not joined to an old one.
    harness->find(QStringLiteral("addLocationField"))->setProperty("text", QString());
    ASSERT_TRUE(harness->typeText(harness->find(QStringLiteral("addLocationField")), QStringLiteral("前台")));
    tap("addLocationConfirm");
    ASSERT_TRUE(gone("addLocationDialog"));
    // A renamed location keeps its place: the first title changes and the second stays.
    ASSERT_TRUE(harness->waitFor([&] { return manager()->locationTitles() == filter({"前台", "酒窖"}); }));

    tap("accessLocationDelete_1");
    // Deleting asks first, and the location goes only after the alert's confirm.
    ASSERT_TRUE(shown("alertConfirm"));
    tap("alertConfirm");
    ASSERT_TRUE(gone("alertDialog"));
    ASSERT_TRUE(harness->waitFor([&] { return manager()->locationTitles() == filter({"前台"}); }));
    // One location is left and takes row 0, so row 1 must disappear from the open manager as well
    // as from the filter.
    ASSERT_TRUE(gone("accessLocationRow_1"));
    tap("accessLocationManagerClose");
    ASSERT_TRUE(gone("accessLocationManagerDialog"));
}
