/*
 * Checks the holder of the login record: remembered users, role text, avatar and shop answers, the
 * steps of a logout, and the ids that cart requests take from it. The tests write through the real
 * settings store and replace hooks, server, routes and clock with fakes where a logout needs them.
 * Some saves are started without being awaited, so tests run the event loop before they read the
 * store. Logout ends with a delay on the application clock, which the tests move by hand. Fakes
 * have to be in place before the call that uses them.
 */
#include "pub/manager/services_wiring.h"
#include "pub/manager/user_info_manager.h"

#include "session_test_fakes.h"

#include "fake_clock.h"
#include "temp_home.h"

#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/net_ui_hooks.h"
#include "pub/manager/add_device_manager.h"
#include "pub/manager/common_data_manager.h"
#include "pub/entity/cart/cart_record_hooks.h"
#include "pub/entity/cart/request_goods_calculate.h"
#include "pub/entity/request/request_first_pay.h"
#include "pub/service/cache_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

// Records the routes that would replace the whole page stack. Its destructor uninstalls without
// looking at who is installed, so keep only one alive at a time.
class RouteRecorder : public NetUiHooks {
public:
    QStringList replaced;
    RouteRecorder() { NetUiHooks::install(this); }
    ~RouteRecorder() override { NetUiHooks::install(nullptr); }
    void replaceAllWith(const QString &route) override { replaced << route; }
};

// An entry with just a name and a shop; tests that need ciphertext or the remember switch set them
// afterwards.
LoginRequestEntity request(const QString &name, const QString &shopId)
{
    LoginRequestEntity entry(QStringLiteral("1"));
    entry.loginName = name;
    entry.shopId = shopId;
    return entry;
}

// Role ids and role names are given separately so that a record can have one without the other,
// which the role text treats differently.
LoginResponseEntity response(std::optional<QString> logo, std::optional<QStringList> roleIds = std::nullopt,
                             std::optional<QStringList> roleNames = std::nullopt)
{
    LoginResponseEntity r;
    r.userLogo = std::move(logo);
    r.roleIds = std::move(roleIds);
    // No names leaves the roles absent, while an empty list makes them present and empty.
    if (roleNames) {
        QList<Roles> roles;
        for (const QString &name : *roleNames) {
            Roles role;
            role.roleName = name;
            roles << role;
        }
        r.roles = roles;
    }
    return r;
}

class UserInfoManagerTest : public ::testing::Test {
protected:
    // The settings store has to be open before a test writes a user list or the manager reads one.
    void SetUp() override { QCoro::waitFor(SpManager::getInstance()); }
    TempHome home;
};

} // namespace

TEST_F(UserInfoManagerTest, RememberedUsersAreReadBackSkippingUnusableEntriesAndKeptOnePerLoginName)
{
    // Written before this test first uses the manager, which then loads it. Of the four entries,
    // the empty object and the one whose loginName is a number are dropped, leaving anna and bob
    // in their stored order.
    QCoro::waitFor(SpManager::putObjectList(QString::fromLatin1(SpKeys::userList),
                                            {SpManager::Json::object(), request("anna", "S1").toJson(),
                                             SpManager::Json{{"loginName", 42}}, request("bob", "S1").toJson()}));
    UserInfoManager &users = UserInfoManager::instance();
    ASSERT_EQ(users.userList().size(), 2);
    EXPECT_EQ(users.userList()[0].loginName, "anna");

    // Has to come before addUserInfo: the new entry has no avatar of its own and gets the one from
    // the current login record.
    users.saveLoginInfo(response(QStringLiteral("https://img.example/a.png")));
    // The same name replaces the old entry and goes to the end: [anna S1, bob] becomes [bob, anna
    // S2], so the size stays 2 and the last user is the latest login.
    users.addUserInfo(request("anna", "S2"));
    // addUserInfo is not awaited; running the event loop lets its save reach the store before it
    // is read.
    QCoreApplication::processEvents();
    ASSERT_EQ(users.userList().size(), 2);
    EXPECT_EQ(users.getLastUserInfo()->loginName, "anna");
    EXPECT_EQ(users.getLastUserInfo()->shopId, "S2");
    EXPECT_EQ(users.getLastUserInfo()->userLogo, "https://img.example/a.png");

    const auto stored = SpManager::getObjectList(QString::fromLatin1(SpKeys::userList));
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 2u);
    EXPECT_EQ((*stored)[0]["loginName"], "bob");
    EXPECT_EQ((*stored)[1]["loginName"], "anna");
    EXPECT_EQ((*stored)[1]["userLogo"], "https://img.example/a.png");

    // Removing is not saved until the caller saves; a position outside the list changes nothing.
    users.removeUserInfoByIndex(5);
    // Takes out bob, now at the front. Memory then holds 1 entry and the store still 2, until
    // saveUserInfo brings both to 1.
    users.removeUserInfoByIndex(0);
    EXPECT_EQ(users.userList().size(), 1);
    EXPECT_EQ(SpManager::getObjectList(QString::fromLatin1(SpKeys::userList))->size(), 2u);
    QCoro::waitFor(users.saveUserInfo());
    EXPECT_EQ(SpManager::getObjectList(QString::fromLatin1(SpKeys::userList))->size(), 1u);
    users.userListClear();
    // An empty list has no last user, and the answer is absent instead of a blank entry.
    EXPECT_EQ(users.getLastUserInfo(), std::nullopt);
}

TEST_F(UserInfoManagerTest, RoleTextFollowsTheCurrentLoginRecord)
{
    UserInfoManager &users = UserInfoManager::instance();
    EXPECT_EQ(users.getLoginRoles(), "无");
    users.saveLoginInfo(response(std::nullopt, QStringList{"1", "2"}, QStringList{"A", "B"}));
    EXPECT_EQ(users.getLoginRoles(), "A/B");
    // Asked twice on the same record, since the names must not be joined onto the earlier text
    // again.
    EXPECT_EQ(users.getLoginRoles(), "A/B");
    // A new record has to replace the text built for the previous one; a text kept across logins
    // would still say "A/B".
    users.saveLoginInfo(response(std::nullopt, QStringList{"3"}, QStringList{"Cashier"}));
    EXPECT_EQ(users.getLoginRoles(), "Cashier");
    // Ids without role records give an empty text, not the placeholder.
    users.saveLoginInfo(response(std::nullopt, QStringList{"3"}));
    EXPECT_EQ(users.getLoginRoles(), "");
    users.saveLoginInfo(response(std::nullopt, QStringList{}, QStringList{}));
    EXPECT_EQ(users.getLoginRoles(), "");
    // Missing role ids alone bring the placeholder back, even though a role name is present.
    users.saveLoginInfo(response(std::nullopt, std::nullopt, QStringList{"A"}));
    EXPECT_EQ(users.getLoginRoles(), "无");
}

TEST_F(UserInfoManagerTest, AvatarQuestions)
{
    UserInfoManager &users = UserInfoManager::instance();
    // Before any login the avatar is an empty text and counts as unusable.
    EXPECT_EQ(users.getUserLogo(), "");
    EXPECT_TRUE(users.isUserLogoErr());
    const struct {
        std::optional<QString> logo;
        bool err;
    } cases[] = {
        {std::nullopt, true},
        {QStringLiteral(""), true},
        {QStringLiteral("https://img.example/u/null/pic.png"), true},
        {QStringLiteral("null"), true},
        {QStringLiteral("https://img.example/u/1/pic.png"), false},
        {QStringLiteral("http://[bad"), true},
    };
    for (const auto &c : cases) {
        users.saveLoginInfo(response(c.logo));
        EXPECT_EQ(users.isUserLogoErr(), c.err) << c.logo.value_or("<none>").toStdString();
        // The address is returned as stored even when it was judged unusable, so callers have to
        // ask isUserLogoErr first.
        EXPECT_EQ(users.getUserLogo(), c.logo.value_or(QString()));
    }
}

TEST_F(UserInfoManagerTest, ShopQuestionsAnswerFromTheShopRecords)
{
    UserInfoManager &users = UserInfoManager::instance();
    EXPECT_EQ(users.shopId(), std::nullopt);
    EXPECT_EQ(users.getShopLogo(), "");
    EXPECT_FALSE(users.isOpenEmployeeCommission());
    EXPECT_FALSE(users.depositRequiredOpenTable());

    ShopDetail detail;
    detail.shopId = QStringLiteral("S1");
    detail.countryCode = QStringLiteral("CN");
    // Builds one annex record; the type code decides whether it can serve as the shop logo.
    auto annex = [](const char *type, std::optional<QString> path) {
        ShopAnnexVos a;
        a.annexType = QString::fromLatin1(type);
        a.annexPath = std::move(path);
        return a;
    };
    // Type "05" marks the logo, and the first one wins: "/a" is skipped for its type, "/logo1" is
    // taken, "/logo2" is ignored.
    detail.shopAnnexVos = QList{annex("01", QStringLiteral("/a")), annex("05", QStringLiteral("/logo1")),
                                annex("05", QStringLiteral("/logo2"))};
    users.setShopDetail(detail);
    EXPECT_EQ(users.shopId(), "S1");
    EXPECT_EQ(users.getCountryCode(), "CN");
    EXPECT_EQ(users.getShopLogo(), "/logo1");
    // Without a "05" entry the logo is an empty text; an annex of another type does not stand in
    // for it.
    detail.shopAnnexVos = QList{annex("01", QStringLiteral("/a"))};
    users.setShopDetail(detail);
    EXPECT_EQ(users.getShopLogo(), "");

    ShopBusiConfigDto config;
    config.isOpenEmployeeCommission = QStringLiteral("1");
    config.depositRequiredOpenTable = QStringLiteral("1");
    config.isOpenDeposit = QStringLiteral("0");
    config.paperVoucherNoRequired = QStringLiteral("1");
    users.setShopBusiConfigDto(config);
    EXPECT_TRUE(users.isOpenEmployeeCommission());
    EXPECT_FALSE(users.isOpenEarnestMoney());
    EXPECT_FALSE(users.depositRequiredOpenTable()); // needs deposits switched on as well
    EXPECT_TRUE(users.paperVoucherNoRequired());
    // With both switches at "1" the answer turns true; above, the same requirement had no effect
    // while isOpenDeposit was "0".
    config.isOpenDeposit = QStringLiteral("1");
    users.setShopBusiConfigDto(config);
    EXPECT_TRUE(users.depositRequiredOpenTable());
}

TEST_F(UserInfoManagerTest, LoginCleanUpRunsInItsFixedOrderAndLeavesTheRecord)
{
    RecordingSessionHooks hooks;
    UserInfoManager &users = UserInfoManager::instance();
    users.saveLoginInfo(response(QStringLiteral("https://img.example/a.png")));
    // Cached beforehand so that the lookup after the clean-up can show the goods cache was
    // emptied.
    CacheService::instance().addGoodsDetailByMap(QStringLiteral("p"), GoodsSpuEntityDetail{});
    users.loginOutClear();
    // The whole list is compared, so an added, missing or moved step fails the test. The kitchen
    // display is disposed of although it was never started, and the fast food cart is not part of
    // this clean-up.
    EXPECT_EQ(hooks.steps, (QStringList{"connectionMonitor.stop", "scale.anchor0", "mqtt.logOutAndClear",
                                        "member.emptyNoFire", "member.coupon", "member.clear", "memberConfig.reset",
                                        "kds.dispose"}));
    EXPECT_EQ(CacheService::instance().queryGoodsDetailByMap(QStringLiteral("p")), nullptr);
    EXPECT_TRUE(users.loginResponse().has_value());
}

TEST_F(UserInfoManagerTest, OwnLogoutAsksTheServerCleansUpAndReturnsToLoginHalfASecondLater)
{
    // Clock and fakes are declared before the task, so they are destroyed after it and outlive
    // anything it may still call.
    FakeClock clock;
    // Must be set before loginOut, or the delay would not follow the clock that the test moves.
    AppClock::setSource(&clock);
    RecordingSessionHooks hooks;
    ScriptedSessionServer server;
    RouteRecorder routes;
    // The services' steps of the logout clean-up, as the program's wiring installs them.
    ServicesWiring::installClearSteps();
    UserInfoManager &users = UserInfoManager::instance();
    // From here to the coupon, the test puts in place the state a logout has to undo: the login
    // flag, a running device registration and a coupon for table T1.
    CommonDataManager::instance().saveIsLogin(true);
    AddDeviceManager::instance().startGetDeviceId();
    // Without this, the later check that registration has stopped could pass simply because it
    // never started.
    ASSERT_TRUE(AddDeviceManager::instance().isRegistering());
    CouponInfoWithTable voucher;
    voucher.tableId = QStringLiteral("T1");
    CacheService::instance().setCouponListWithTable({voucher});

    // The argument true adds the clearing of the fast food cart, which comes before all other
    // steps. The task is held, not waited for, because its delay ends only when the test advances
    // the clock.
    auto task = users.loginOut(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(hooks.steps.first(), "fastFood.clearCart");
    EXPECT_EQ(server.calls, (QStringList{"loginOut"}));
    EXPECT_TRUE(hooks.steps.contains("kds.dispose"));
    EXPECT_FALSE(CommonDataManager::instance().isLogin());
    EXPECT_FALSE(AddDeviceManager::instance().isRegistering());
    EXPECT_TRUE(CacheService::instance().getCouponListByTableId(QStringLiteral("T1")).isEmpty());

    // At 499 ms nothing has been routed; one more makes 500 and the login page replaces
    // everything, so the delay is neither shorter nor longer.
    clock.advance(499);
    EXPECT_TRUE(routes.replaced.isEmpty());
    clock.advance(1);
    EXPECT_EQ(routes.replaced, (QStringList{"/login"}));
    // Taken back while the local clock still exists, so nothing later reads time from a destroyed
    // object.
    AppClock::setSource(nullptr);
}

TEST_F(UserInfoManagerTest, LogoutOutsideTheViewTreeLeavesTheFastFoodCart)
{
    FakeClock clock;
    AppClock::setSource(&clock);
    RecordingSessionHooks hooks;
    ScriptedSessionServer server;
    RouteRecorder routes;
    // Called without the argument, so the first recorded step is already the connection monitor
    // and the cart is not touched.
    auto task = UserInfoManager::instance().loginOut();
    QCoreApplication::processEvents();
    clock.advance(500);
    EXPECT_EQ(hooks.count("fastFood.clearCart"), 0);
    EXPECT_EQ(hooks.steps.first(), "connectionMonitor.stop");
    EXPECT_EQ(routes.replaced, (QStringList{"/login"}));
    AppClock::setSource(nullptr);
}

// The cart records take their shop and merchant ids from the logged-in user, at the moment a request
// is built, and ask the goods cache about missing choices.
TEST_F(UserInfoManagerTest, CartRecordsReadTheLoginAndTheGoodsCache)
{
    // Installed before the first request is built, because the requests ask for their ids through
    // these answers in their constructors.
    ServicesWiring::installRepositoryAnswers();
    const RequestFirstPay beforeLogin({.amount = 100});
    EXPECT_FALSE(beforeLogin.shopId);

    LoginResponseEntity login;
    login.shopId = QStringLiteral("S3");
    login.merchId = QStringLiteral("M3");
    UserInfoManager::instance().saveLoginInfo(login);
    // Only the table is given; shop and merchant come from the login record saved just above.
    const RequestGoodsCalculate calculation({.tableId = QStringLiteral("T1")});
    EXPECT_EQ(calculation.shopId, QStringLiteral("S3"));
    EXPECT_EQ(calculation.merchId, QStringLiteral("M3"));
    EXPECT_FALSE(beforeLogin.shopId) << "a request keeps the ids it was built with";

    AttachVos egg;
    egg.skuId = QStringLiteral("egg");
    SpuAttachList group;
    // "1" makes the group required, so a cart line with no choice from it has something missing.
    group.isRequired = QStringLiteral("1");
    group.attachVos = QList{egg};
    GoodsSpuEntityDetail detail;
    detail.spuAttachList = QList{group};
    GoodsInfo line;
    line.skuId = QStringLiteral("K1");
    line.spuId = QStringLiteral("P1");
    // The cache has no detail for P1 yet, so a missing choice cannot be known and no tag is shown.
    EXPECT_FALSE(line.isShowAttachTag()) << "not cached yet";
    // Stored under P1, the spuId of the line, which is how the line finds its required group.
    CacheService::instance().addGoodsDetailByMap(QStringLiteral("P1"), detail);
    EXPECT_TRUE(line.isShowAttachTag());
    // The chosen item has the sku id "egg", which belongs to the required group, so the
    // requirement is met and the tag disappears.
    line.attachList = QList{AttachInfo(QStringLiteral("蛋"), 100, QStringLiteral("egg"), std::nullopt)};
    EXPECT_FALSE(line.isShowAttachTag());
    // Removes the installed answers so that cart records in later tests do not ask this login and
    // cache.
    CartRecordHooks::reset();
}

TEST_F(UserInfoManagerTest, WithoutRememberPasswordNoLoginCiphertextStaysInTheSettingsFile)
{
    // Reads the file itself instead of asking the manager, because the test is about what is on
    // disk. A file that cannot be opened gives an empty text.
    const auto fileText = [] {
        QFile f(SpManager::preferencesFilePath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    // A file written by an older version: the ciphertext of two logins, one of which remembers
    // its password.
    LoginRequestEntity anna = request("anna", "S1");
    anna.loginPwd = "ENC-PWD-A";
    anna.encryptedCode = "ENC-CODE-A";
    // carl differs from anna in the remember switch, which is what decides whether ciphertext may
    // stay in the file.
    LoginRequestEntity carl = request("carl", "S1");
    carl.loginPwd = "ENC-PWD-C";
    carl.rememberPsw = true;
    QCoro::waitFor(SpManager::putObjectList(QString::fromLatin1(SpKeys::userList), {anna.toJson(), carl.toJson()}));
    // Shows that the file can be read and holds the ciphertext; otherwise the checks for its
    // absence would also pass on an empty text.
    ASSERT_TRUE(fileText().contains(QStringLiteral("ENC-PWD-A")));

    // First use of the manager in this test: it loads the list and starts rewriting the file
    // without anna's ciphertext, which the event loop then completes.
    UserInfoManager &users = UserInfoManager::instance();
    QCoreApplication::processEvents();
    EXPECT_FALSE(fileText().contains(QStringLiteral("ENC-PWD-A")));
    EXPECT_FALSE(fileText().contains(QStringLiteral("ENC-CODE-A")));
    EXPECT_TRUE(fileText().contains(QStringLiteral("ENC-PWD-C"))) << "a remembered password stays";
    // For this run the user can still log in again with one tap.
    ASSERT_EQ(users.userList().size(), 2);
    // Only the stored copy is stripped; the entry in memory keeps its password.
    EXPECT_EQ(users.userList()[0].loginPwd, "ENC-PWD-A");

    // A new login is remembered without its ciphertext.
    LoginRequestEntity bob = request("bob", "S1");
    bob.loginPwd = "ENC-PWD-B";
    bob.encryptedCode = "ENC-CODE-B";
    // bob is new and goes to the end, so he is both the last stored record and the last user
    // below.
    users.addUserInfo(bob);
    QCoreApplication::processEvents();
    const QString text = fileText();
    EXPECT_TRUE(text.contains(QStringLiteral("bob")));
    EXPECT_FALSE(text.contains(QStringLiteral("ENC-PWD-B")));
    EXPECT_FALSE(text.contains(QStringLiteral("ENC-CODE-B")));
    const auto stored = SpManager::getObjectList(QString::fromLatin1(SpKeys::userList));
    ASSERT_TRUE(stored && stored->size() == 3u);
    auto read = LoginRequestEntity::fromJson(stored->back());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->loginPwd, QString()) << "read back as no password";
    // Store and memory differ on purpose: the record read back has an empty password, while the
    // one held for this run still has "ENC-PWD-B".
    EXPECT_EQ(users.getLastUserInfo()->loginPwd, "ENC-PWD-B");
}
