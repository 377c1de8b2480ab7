// The staff and location choice and the location dialogs opened through their entries on the
// dialog stage against the fake merchant server, with the controllers' factories as the goods
// storage's own wiring installs them: what they list and tick, what they send, when they close, and their pictures at
// 1920 x 1080 in both languages.
#include "dialog_stage_fixture.h"
#include "fake_storage_replies.h"
#include "merchant_replies.h"

#include "module/access/access_dialogs.h"
#include "module/access/location/select_staff_location_logic.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "shared_process.h"

#include <QPointer>

namespace {

// Drives the real dialogs by item name and checks three sides of each action: what the stage
// shows, what the shared controller signals or holds, and which requests the server recorded. The
// server answers from the storage member, so a test changes the outcome by changing that member
// before it acts.
class LocationDialogsTest : public FeatureStageTest {
protected:
    LocationDialogsTest() : FeatureStageTest("access") {}
    void SetUp() override
    {
        FeatureStageTest::SetUp();
        // The record goes into the process-wide user info singleton, so it is written again before
        // each case instead of relying on what an earlier case left there.
        LoginResponseEntity record;
        record.shopId = QStringLiteral("S1");
        record.merchId = QStringLiteral("M1");
        UserInfoManager::instance().saveLoginInfo(record);
        // The order matters: the tests address rows by index, so s2 is row 1 and L3 is row 2
        // throughout.
        storage.staffRows = Json::array({FakeStorageReplies::staff("s1", "小王"), FakeStorageReplies::staff("s2", "小李"),
                                         FakeStorageReplies::staff("s3", "Alexandra")});
        storage.storeRows = Json::array({FakeStorageReplies::store("L1", "吧台"), FakeStorageReplies::store("L2", "酒窖"),
                                         FakeStorageReplies::store("L3", "二楼包间柜")});
        // L1 has three goods adding up to 4.25, as the one without a quantity counts nothing. L2
        // has a single item of 1.5, so a switch between the two shows both in the number of cards
        // and in the total.
        storage.storeGoods["L1"] = Json::array({FakeStorageReplies::goods("精酿啤酒", "4"),
                                                FakeStorageReplies::goods("干红葡萄酒 750ml", "0.25"),
                                                FakeStorageReplies::goods("威士忌", std::nullopt, "支")});
        storage.storeGoods["L2"] = Json::array({FakeStorageReplies::goods("黄酒", "1.5")});
        // The reply is worked out when the request arrives, so changes a test makes to storage
        // halfway through take effect from the next request on.
        server.setResponder([this](const CapturedRequest &r) { return storage.respond(r); });
    }
    // The controller the dialogs share; the page keeps one, here the first dialog opened makes it
    // and hands it to those it opens. The topmost location dialog's.
    SelectStaffLocationLogic *logic() const
    {
        // The order is from the top of the stack down: the add dialog can lie over the choice or
        // the manager, and the detail over the manager. Whichever is found first is the one the
        // user would be working in.
        for (const char *view : {"addLocationDialog", "accessLocationDetailDialog", "selectStaffLocationDialog",
                                 "accessLocationManagerDialog"})
            if (QQuickItem *item = harness->find(QString::fromLatin1(view)))
                return qobject_cast<SelectStaffLocationLogic *>(item->property("logic").value<QObject *>());
        // With no location dialog on the stage the result is null. Callers use it directly, so
        // they first wait for a row or card of the dialog.
        return nullptr;
    }
    // Opens the location dialog of that entry name as the storage page's screens do, away from
    // the page.
    void open(const char *entry, QVariantMap values = {})
    {
        // The name picks one of three typed entries, each with its own inputs. A name that matches
        // none fails the assertion in the last branch, which leaves this helper but not the
        // calling test.
        const QString name = QString::fromLatin1(entry);
        if (name == AccessDialogs::selectStaffLocation.name()) {
            AccessDialogs::SelectStaffLocationInputs inputs;
            // A caller that leaves out selectType gets the default of the inputs. Left out
            // staffInfo or storeInfo becomes an empty map, which means nothing is chosen
            // beforehand.
            inputs.selectType = values.value(QStringLiteral("selectType"), inputs.selectType).toString();
            inputs.staffInfo = values.value(QStringLiteral("staffInfo")).toMap();
            inputs.storeInfo = values.value(QStringLiteral("storeInfo")).toMap();
            DialogUtils::present(AccessDialogs::selectStaffLocation, inputs);
        } else if (name == AccessDialogs::addLocation.name()) {
            AccessDialogs::AddLocationInputs inputs;
            inputs.storeInfo = values.value(QStringLiteral("storeInfo")).toMap();
            DialogUtils::present(AccessDialogs::addLocation, inputs);
        } else {
            ASSERT_EQ(name, AccessDialogs::locationManager.name());
            DialogUtils::present(AccessDialogs::locationManager, AccessDialogs::StaffLocationInputs{});
        }
        // This lets the opening begin but does not wait for the lists, which come by request.
        // Tests therefore follow open() with rows() or shown().
        harness->processEvents();
    }
    // Events are settled only once no reply is pending, because a reply can itself start another
    // request or change the layout. Needed before a picture is taken or a request count is used as
    // a baseline.
    bool answered() { return harness->waitFor([&] { return merchantRepliesPending() == 0 && harness->settleEvents(); }); }
    // Checks the exact count with two lookups: for n = 3, item 2 must exist and item 3 must not.
    // This relies on names numbered from zero without gaps, and it cannot express an empty list,
    // since n = 0 would look for item -1.
    bool rows(const char *prefix, int n)
    {
        return harness->waitFor([&] {
            return harness->find(QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(n - 1))
                && !harness->find(QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(n));
        });
    }
    // A missing item and a hidden one both give false. An item inside a hidden parent counts as
    // hidden too, because Qt Quick reports the effective visibility.
    bool visible(const char *name) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        return item && item->isVisible();
    }
    // A missing row gives an empty string, which equals neither icon, so comparing with the
    // unticked icon also proves that the row is there.
    QString tickOf(int row) const
    {
        QQuickItem *tick = harness->find(QStringLiteral("selectStaffLocationTick_%1").arg(row));
        return tick ? tick->property("name").toString() : QString();
    }
    int requests(const char *path) const { return int(server.requestsTo(QString::fromLatin1(path)).size()); }

    static constexpr const char *kPictures = "module/access";
    static constexpr const char *kTicked = "assets/images/check_icon.png";
    static constexpr const char *kUnticked = "assets/images/no_check_icon.png";
    FakeStorageReplies storage;
};

using Languages = std::pair<const char *, const char *>;
constexpr Languages kLanguages[] = {{"zh", "CN"}, {"en", "US"}};

} // namespace

// The first part runs once per language for titles, ticks and pictures. The table after it does
// not load again and so runs on the stage of the last language, which is why it compares ids and
// no texts.
TEST_F(LocationDialogsTest, TheChoiceTicksTheCallersEntryTogglesByRowAndConfirmHandsOverTheTickOrNone)
{
    for (const auto &[language, country] : kLanguages) {
        load(language, country);
        // Type "0" lists staff and type "1" lists locations. The caller's entry is matched by id:
        // s2 is the second row, so the tick is expected on row 1.
        open("showSelectStaffLocationDialog", {{"selectType", "0"}, {"staffInfo", QVariantMap{{"staffId", "s2"}}}});
        ASSERT_TRUE(rows("selectStaffLocationRow_", 3));
        EXPECT_EQ(textOf("selectStaffLocationCloseTitle"), Messages::text("access_selectServer"));
        EXPECT_EQ(tickOf(1), QString::fromLatin1(kTicked));
        EXPECT_EQ(tickOf(0), QString::fromLatin1(kUnticked));
        EXPECT_FALSE(visible("selectStaffLocationAdd")) << "staff cannot be added here";
        ASSERT_TRUE(answered());
        snapshotIn(kPictures, "SelectStaffLocationDialog_staff", language, country);
        tap("selectStaffLocationClose");
        ASSERT_TRUE(gone("selectStaffLocationDialog"));

        open("showSelectStaffLocationDialog", {{"selectType", "1"}, {"storeInfo", QVariantMap{{"storeId", "L3"}}}});
        ASSERT_TRUE(rows("selectStaffLocationRow_", 3));
        EXPECT_EQ(textOf("selectStaffLocationCloseTitle"), Messages::text("access_selectStorageLocation"));
        EXPECT_EQ(tickOf(2), QString::fromLatin1(kTicked));
        EXPECT_TRUE(visible("selectStaffLocationAdd"));
        ASSERT_TRUE(answered());
        snapshotIn(kPictures, "SelectStaffLocationDialog_location", language, country);
        tap("selectStaffLocationCancel");
        ASSERT_TRUE(gone("selectStaffLocationDialog"));
    }

    // Tapping moves or clears the tick; confirm hands over what is ticked, or none.
    struct Case {
        const char *name;
        std::vector<int> taps;
        // No value here means that confirm hands over an empty choice, not that it stays silent.
        std::optional<const char *> confirmed;
    };
    // In the last case s2 starts ticked, the first tap on row 2 moves the tick to s3 and the
    // second clears it. The result is none; the tick does not fall back to s2.
    const Case cases[] = {
        {"untouched", {}, "s2"},
        {"another row", {0}, "s1"},
        {"the ticked row again", {1}, std::nullopt},
        {"away and back", {2, 2}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open("showSelectStaffLocationDialog", {{"selectType", "0"}, {"staffInfo", QVariantMap{{"staffId", "s2"}}}});
        ASSERT_TRUE(rows("selectStaffLocationRow_", 3));
        // The outer optional records whether the signal came at all, the inner one is the choice
        // it carried. With a single optional, "confirmed none" and "never confirmed" would look
        // the same.
        std::optional<std::optional<StaffInfo>> confirmed;
        // The connection can be made only now, as the controller is reached through the open
        // dialog. The slot writes to a variable of this round, so it is disconnected before the
        // round ends.
        const auto connection = QObject::connect(logic(), &SelectStaffLocationLogic::staffConfirmed,
                                                 [&](const std::optional<StaffInfo> &staff) { confirmed = staff; });
        for (int row : c.taps)
            tap(QStringLiteral("selectStaffLocationRow_%1").arg(row).toLatin1().constData());
        tap("selectStaffLocationConfirm");
        ASSERT_TRUE(gone("selectStaffLocationDialog"));
        QObject::disconnect(connection);
        // There is no wait for the signal here: it has to have been sent by the time the dialog is
        // gone.
        ASSERT_TRUE(confirmed);
        // Both sides become an optional id. The id inside the staff record is optional as well, so
        // a record without one would compare equal to no choice.
        EXPECT_EQ(*confirmed ? (*confirmed)->staffId : std::nullopt,
                  c.confirmed ? std::optional<QString>(QString::fromLatin1(*c.confirmed)) : std::nullopt);
    }
    // Cancel hands over nothing.
    open("showSelectStaffLocationDialog", {{"selectType", "1"}});
    ASSERT_TRUE(rows("selectStaffLocationRow_", 3));
    bool stored = false;
    QObject::connect(logic(), &SelectStaffLocationLogic::storeConfirmed, [&] { stored = true; });
    // A row is ticked first, so that Cancel has a choice it could wrongly hand over.
    tap("selectStaffLocationRow_0");
    tap("selectStaffLocationCancel");
    ASSERT_TRUE(gone("selectStaffLocationDialog"));
    EXPECT_FALSE(stored);
}

TEST_F(LocationDialogsTest, AddingFromTheChoiceRefusesAnEmptyNameSendsBlanksAsTypedAndTheListShowsTheNewLocation)
{
    for (const auto &[language, country] : kLanguages) {
        load(language, country);
        // Without a location the dialog is the add form. With an id and a name, as further down,
        // it becomes the rename form with another title and the old name already in the field.
        open("showAddLocationDialog");
        ASSERT_TRUE(shown("addLocationDialog"));
        EXPECT_EQ(textOf("addLocationCloseTitle"), Messages::text("access_addStorageLocation"));
        snapshotIn(kPictures, "AddLocationDialog_add", language, country);
        tap("addLocationClose");
        ASSERT_TRUE(gone("addLocationDialog"));
        open("showAddLocationDialog", {{"storeInfo", QVariantMap{{"storeId", "L2"}, {"storeName", "酒窖"}}}});
        ASSERT_TRUE(shown("addLocationDialog"));
        EXPECT_EQ(textOf("addLocationCloseTitle"), Messages::text("access_editStorageLocation"));
        EXPECT_EQ(textOf("addLocationField"), QStringLiteral("酒窖"));
        snapshotIn(kPictures, "AddLocationDialog_rename", language, country);
        tap("addLocationCancel");
        ASSERT_TRUE(gone("addLocationDialog"));
    }

    open("showSelectStaffLocationDialog", {{"selectType", "1"}});
    ASSERT_TRUE(rows("selectStaffLocationRow_", 3));
    // The add dialog now lies over the choice, and both work on the same controller. That is how
    // the list underneath gets its fourth row later without being reopened.
    tap("selectStaffLocationAdd");
    ASSERT_TRUE(shown("addLocationDialog"));
    tap("addLocationConfirm");
    // Comparing the whole list, not just its last entry, shows that this is the first and only
    // toast so far.
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("access_inputStorageLocation")});
    EXPECT_TRUE(visible("addLocationDialog"));
    EXPECT_EQ(requests(FakeStorageReplies::createStore), 0);
    // Two blanks are not an empty name: the text is not trimmed, so it passes the check and must
    // reach the server and the new row as exactly two blanks.
    ASSERT_TRUE(harness->typeText(harness->find(QStringLiteral("addLocationField")), QStringLiteral("  ")));
    tap("addLocationConfirm");
    ASSERT_TRUE(gone("addLocationDialog"));
    EXPECT_EQ(lastBody(FakeStorageReplies::createStore)["storeName"], "  ");
    ASSERT_TRUE(rows("selectStaffLocationRow_", 4));
    EXPECT_EQ(textOf("selectStaffLocationName_3"), QStringLiteral("  "));
    tap("selectStaffLocationClose");
    ASSERT_TRUE(gone("selectStaffLocationDialog"));

    // A refused rename closes the dialog and reloads nothing.
    storage.refuse << QString::fromLatin1(FakeStorageReplies::modifyStore);
    open("showAddLocationDialog", {{"storeInfo", QVariantMap{{"storeId", "L2"}, {"storeName", "酒窖"}}}});
    ASSERT_TRUE(shown("addLocationDialog"));
    // Lets the requests made on opening finish first. One arriving after the count below would
    // look like a reload caused by the rename.
    ASSERT_TRUE(answered());
    const int lists = requests(FakeStorageReplies::stores);
    ASSERT_TRUE(harness->typeText(harness->find(QStringLiteral("addLocationField")), QStringLiteral("地下室")));
    tap("addLocationConfirm");
    ASSERT_TRUE(gone("addLocationDialog"));
    EXPECT_EQ(lastBody(FakeStorageReplies::modifyStore)["storeId"], "L2");
    // The dialog can be gone before the message is up, so the toast is waited for. Once it shows,
    // the refusal has been handled and the unchanged list count below means something.
    EXPECT_TRUE(harness->waitFor([&] { return toastTexts().contains(QStringLiteral("refused")); }));
    EXPECT_EQ(requests(FakeStorageReplies::stores), lists);
}

TEST_F(LocationDialogsTest, TheManagerListsRenamesDeletesAfterTheQuestionAndOpensTheDetailOnThePickedLocation)
{
    for (const auto &[language, country] : kLanguages) {
        load(language, country);
        open("showAccessLocationManagerDialog");
        ASSERT_TRUE(rows("accessLocationRow_", 3));
        EXPECT_EQ(textOf("accessLocationName_2"), QStringLiteral("二楼包间柜"));
        ASSERT_TRUE(answered());
        snapshotIn(kPictures, "AccessLocationManagerDialog", language, country);

        // The goods action of the third row opens the detail on the picked (first) location.
        tap("accessLocationGoods_2");
        // The row of the goods action does not choose the location. The controller starts at index
        // 0, so L1 with its three goods appears although the third row was tapped.
        ASSERT_TRUE(rows("accessLocationCard_", 3));
        ASSERT_TRUE(rows("accessLocationGoodsCard_", 3));
        ASSERT_TRUE(answered());
        EXPECT_EQ(textOf("accessLocationSummary"), logic()->summaryText());
        // 4 plus 0.25 plus a missing quantity gives 4.25. Only the end is compared because the
        // words before it depend on the language.
        EXPECT_TRUE(textOf("accessLocationSummary").endsWith(QStringLiteral("4.25")));
        EXPECT_EQ(textOf("accessLocationGoodsRemaining_0"), Messages::text("access_remainingAvailable") + QStringLiteral(":4"));
        snapshotIn(kPictures, "AccessLocationDetailDialog", language, country);
        tap("accessLocationCard_1");
        // Waiting for exactly one card also waits for L1's second and third card to go, so the
        // total read next belongs to L2.
        ASSERT_TRUE(rows("accessLocationGoodsCard_", 1));
        EXPECT_TRUE(textOf("accessLocationSummary").endsWith(QStringLiteral("1.5")));
        tap("accessLocationDetailClose");
        ASSERT_TRUE(gone("accessLocationDetailDialog"));
        // Reopened from any row, the detail keeps the location picked last.
        tap("accessLocationGoods_0");
        // A single goods card can only be L2's, since L1 has three. The index is kept by the
        // controller of the manager, which is still open.
        ASSERT_TRUE(rows("accessLocationGoodsCard_", 1));
        EXPECT_EQ(logic()->selectIndex(), 1);
        tap("accessLocationDetailClose");
        ASSERT_TRUE(gone("accessLocationDetailDialog"));
        // Closing the manager also ends its controller. The next language depends on that: it
        // expects the detail to start on the first location again, not on index 1.
        tap("accessLocationManagerClose");
        ASSERT_TRUE(gone("accessLocationManagerDialog"));
    }

    open("showAccessLocationManagerDialog");
    ASSERT_TRUE(rows("accessLocationRow_", 3));
    tap("accessLocationEdit_1");
    ASSERT_TRUE(shown("addLocationDialog"));
    EXPECT_EQ(textOf("addLocationField"), QStringLiteral("酒窖"));
    QQuickItem *field = harness->find(QStringLiteral("addLocationField"));
    // The field already holds the old name. Emptying it first makes the submitted name exactly the
    // typed one.
    field->setProperty("text", QString());
    ASSERT_TRUE(harness->typeText(field, QStringLiteral("地下室")));
    tap("addLocationConfirm");
    ASSERT_TRUE(gone("addLocationDialog"));
    ASSERT_TRUE(harness->waitFor([&] { return textOf("accessLocationName_1") == QStringLiteral("地下室"); }));

    // Cancel keeps the location; "determine" deletes it.
    for (const bool confirm : {false, true}) {
        // Both rounds use row 0: the cancelled round leaves L1 in place, so the second one asks
        // about the same location. One delete request after both rounds therefore proves that
        // Cancel sent none.
        tap("accessLocationDelete_0");
        ASSERT_TRUE(shown("alertDialog"));
        EXPECT_EQ(textOf("alertContent"), Messages::text("access_whetherDelete"));
        tap(confirm ? "alertConfirm" : "alertCancel");
        ASSERT_TRUE(gone("alertDialog"));
        ASSERT_TRUE(answered());
    }
    EXPECT_EQ(requests(FakeStorageReplies::deleteStore), 1);
    EXPECT_EQ(lastBody(FakeStorageReplies::deleteStore)["storeId"], "L1");
    ASSERT_TRUE(rows("accessLocationRow_", 2));
    // With L1 gone the renamed L2 moves up to row 0.
    EXPECT_EQ(textOf("accessLocationName_0"), QStringLiteral("地下室"));

    tap("accessLocationManagerAdd");
    ASSERT_TRUE(shown("addLocationDialog"));
    // The same controller has just served a rename, yet the form must open as an add form, without
    // anything left from that edit.
    EXPECT_EQ(textOf("addLocationCloseTitle"), Messages::text("access_addStorageLocation"));
    tap("addLocationClose");
    ASSERT_TRUE(gone("addLocationDialog"));
}

// Opened away from the page, the first location dialog makes the controller, the dialogs it opens
// work on that one, and it goes with the dialog; the app-wide registry never holds it.
TEST_F(LocationDialogsTest, AwayFromThePageTheFirstDialogsControllerIsSharedByThoseItOpensAndGoesWithIt)
{
    load("zh", "CN");
    const QString type = QString::fromLatin1(SelectStaffLocationLogic::typeName);
    open("showAccessLocationManagerDialog");
    ASSERT_TRUE(rows("accessLocationRow_", 3));
    // A QPointer turns null by itself when the object is destroyed, which is what the last check
    // of this test reads.
    QPointer<SelectStaffLocationLogic> own = logic();
    ASSERT_FALSE(own.isNull());
    EXPECT_EQ(ControllerRegistry::instance().find(type), nullptr);
    struct Case {
        const char *action;
        const char *view;
        const char *close;
    };
    const Case cases[] = {
        {"accessLocationGoods_0", "accessLocationDetailDialog", "accessLocationDetailClose"},
        {"accessLocationManagerAdd", "addLocationDialog", "addLocationClose"},
        {"accessLocationEdit_1", "addLocationDialog", "addLocationCancel"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        tap(c.action);
        ASSERT_TRUE(shown(c.view));
        // The property is read from the named view itself, not through logic(), so that it is
        // certain which dialog holds the controller.
        EXPECT_EQ(harness->find(QString::fromLatin1(c.view))->property("logic").value<QObject *>(), own.data());
        ASSERT_TRUE(answered());
        tap(c.close);
        ASSERT_TRUE(gone(c.view));
    }
    EXPECT_EQ(ControllerRegistry::instance().find(type), nullptr);
    tap("accessLocationManagerClose");
    ASSERT_TRUE(gone("accessLocationManagerDialog"));
    // Objects released with deleteLater go only when their deferred delete event is delivered.
    // Sending those events here makes the check below independent of when the event loop would do
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(own.isNull()) << "the dialog's controller outlived it";
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(LocationDialogsTest);
