// The login, store, staff, country, device and setting replies: a round trip over recorded replies
// through the envelope (golden files under tests/data/entity/), then each record's own rules.
#include "pub/entity/base/base_result.h"
#include "pub/entity/device/account_modify_weigh_confirm_result.h"
#include "pub/entity/device/add_device_entity.h"
#include "pub/entity/device/check_password_result.h"
#include "pub/entity/device/devices_info.h"
#include "pub/entity/device/get_shop_config_entity.h"
#include "pub/entity/device/new_create_ali_sts_token_entity.h"
#include "pub/entity/device/operation_log_entity.h"
#include "pub/entity/device/query_secondary_screen_config.h"
#include "pub/entity/device/universal_string_return_entity.h"
#include "pub/entity/device/update_version_data.h"
#include "pub/entity/login/encrypt_key.h"
#include "pub/entity/login/key_and_random.h"
#include "pub/entity/login/login_request_entity.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/entity/store/list_available_countries_entity.h"
#include "pub/entity/store/query_business_time_range_entity.h"
#include "pub/entity/store/query_country_code_entity.h"
#include "pub/entity/store/query_store_detail_entity.h"
#include "pub/entity/store/query_store_entity.h"
#include "pub/entity/store/query_store_sms_config_entity.h"
#include "pub/entity/store/staff_list_entity.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;
using golden_reply::readOk;

namespace {

// The recorded replies of these records lie directly under tests/data/entity/.
template <class T>
void replyRoundTrip(const char *typeName) { golden_reply::roundTrip<T>("", typeName); }

using golden_reply::readFailure;

} // namespace

TEST(ReplyRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    replyRoundTrip<LoginResponseEntity>("LoginResponseEntity");
    replyRoundTrip<KeyAndRandom>("KeyAndRandom");
    replyRoundTrip<EncryptKey>("EncryptKey");
    replyRoundTrip<QueryStoreEntity>("QueryStoreEntity");
    replyRoundTrip<QueryStoreDetailEntity>("QueryStoreDetailEntity");
    replyRoundTrip<QueryStoreSmsConfigEntity>("QueryStoreSmsConfigEntity");
    replyRoundTrip<StaffListEntity>("StaffListEntity");
    replyRoundTrip<ListAvailableCountriesEntity>("ListAvailableCountriesEntity");
    replyRoundTrip<QueryCountryCodeEntity>("QueryCountryCodeEntity");
    replyRoundTrip<QueryBusinessTimeRangeEntity>("QueryBusinessTimeRangeEntity");
    replyRoundTrip<UpdateVersionData>("UpdateVersionData");
    replyRoundTrip<DevicesInfo>("DevicesInfo");
    replyRoundTrip<AddDeviceEntity>("AddDeviceEntity");
    replyRoundTrip<QuerySecondaryScreenConfig>("QuerySecondaryScreenConfig");
    replyRoundTrip<GetShopConfigEntity>("GetShopConfigEntity");
    replyRoundTrip<NewCreateAliStsTokenEntity>("NewCreateAliStsTokenEntity");
    replyRoundTrip<UniversalStringReturnEntity>("UniversalStringReturnEntity");
    replyRoundTrip<CheckPasswordResult>("CheckPasswordResult");
    replyRoundTrip<OperationLogEntity>("OperationLogEntity");
}

TEST(ReplyRecords, TheFactoryHasARowForEachReplyRecord)
{
    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name :
         {"LoginResponseEntity", "KeyAndRandom", "EncryptKey", "QueryStoreEntity", "QueryStoreDetailEntity",
          "QueryStoreSmsConfigEntity", "StaffListEntity", "ListAvailableCountriesEntity",
          "QueryCountryCodeEntity", "QueryBusinessTimeRangeEntity", "UpdateVersionData", "DevicesInfo",
          "AddDeviceEntity", "QuerySecondaryScreenConfig", "GetShopConfigEntity",
          "NewCreateAliStsTokenEntity", "UniversalStringReturnEntity", "CheckPasswordResult",
          "OperationLogEntity"}) {
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    }
    // Requests and nested records are read by their owners, not by the factory.
    EXPECT_FALSE(names.contains("LoginRequestEntity"));
    EXPECT_FALSE(names.contains("StaffInfo"));
    EXPECT_FALSE(names.contains("Detail"));
}

// ---- login --------------------------------------------------------------------------------------

TEST(LoginRecords, AFreshRequestWritesTheConstructorsValues)
{
    const LoginRequestEntity request(QStringLiteral("1"));
    EXPECT_EQ(request.toJson().dump(),
              R"({"loginName":null,"loginPwd":null,"loginType":"1","platCode":"CASHIER","shopId":null,)"
              R"("appDeviceId":null,"appDeviceType":null,"appId":"QKCSH","appOs":null,"appOsVer":null,)"
              R"("appVer":null,"encryptedCode":null,"userLogo":null,"rememberPsw":false,)"
              R"("countryDialCode":"","resourceCode":""})");
}

TEST(LoginRecords, RememberedEntriesReadWithTheirDefaults)
{
    struct Case {
        const char *stored;
        const char *written; // or "fail: ..."
    };
    const Case cases[] = {
        // No dial code and a dial code read alike: it is never read back, and written as "".
        {R"({"loginName": "13800000000", "loginType": "1", "countryDialCode": "852"})",
         R"({"loginName":"13800000000","loginPwd":"","loginType":"1","platCode":null,"shopId":"",)"
         R"("appDeviceId":null,"appDeviceType":null,"appId":null,"appOs":null,"appOsVer":null,"appVer":null,)"
         R"("encryptedCode":"","userLogo":null,"rememberPsw":false,"countryDialCode":"","resourceCode":""})"},
        {R"({"loginName": "13800000000", "loginType": "1"})",
         R"({"loginName":"13800000000","loginPwd":"","loginType":"1","platCode":null,"shopId":"",)"
         R"("appDeviceId":null,"appDeviceType":null,"appId":null,"appOs":null,"appOsVer":null,"appVer":null,)"
         R"("encryptedCode":"","userLogo":null,"rememberPsw":false,"countryDialCode":"","resourceCode":""})"},
        // Without a login type the entry is an account login ("" is not "2").
        {R"({"rememberPsw": null, "platCode": "CASHIER", "userLogo": "u.png"})",
         R"({"loginName":"","loginPwd":"","loginType":"","platCode":"CASHIER","shopId":"",)"
         R"("appDeviceId":null,"appDeviceType":null,"appId":null,"appOs":null,"appOsVer":null,"appVer":null,)"
         R"("encryptedCode":"","userLogo":"u.png","rememberPsw":false,"countryDialCode":"","resourceCode":""})"},
        {R"({"rememberPsw": "true"})", "fail: rememberPsw: expected a boolean, got a text"},
        {R"({"loginPwd": 123456})", "fail: loginPwd: expected a text, got an integer"},
        {R"([])", "fail: expected an object, got a list"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        auto r = LoginRequestEntity::fromJson(Json::parse(c.stored));
        EXPECT_EQ(r ? r->toJson().dump() : "fail: " + r.error().toString().toStdString(), c.written);
        if (r) {
            EXPECT_FALSE(r->countryDialCode);
        }
    }
}

TEST(LoginRecords, TextFormsAndTheirLogForms)
{
    LoginRequestEntity request(QStringLiteral("2"));
    request.loginName = "13800000000";
    request.loginPwd = "ENCRYPTED-PWD";
    request.encryptedCode = "ENCRYPTED-CODE";
    EXPECT_EQ(request.toString(),
              "LoginRequestEntity{userLogo: null, _loginName: 13800000000, _loginPwd: ENCRYPTED-PWD, "
              "_loginType: 2, _shopId: null, _encryptedCode: ENCRYPTED-CODE, _resourceCode: null}");
    const QString safe = request.toLogString();
    EXPECT_FALSE(safe.contains("ENCRYPTED"));
    EXPECT_TRUE(safe.contains("_loginPwd: ***"));

    const auto reply = readOk<LoginResponseEntity>(
        R"({"accessToken": "tok-123", "roleIds": ["r1"], "roles": [{"roleName": "店长"}], "userId": "U7",)"
        R"( "shopList": [], "timeZone": "Asia/Shanghai"})");
    EXPECT_EQ(reply.toString(),
              "LoginResponseEntity{_accessToken: tok-123, _forceUpdatePwd: null, _lastLoginTime: null, "
              "_merchId: null, _merchType: null,  _roleIds: [r1], _roles: [Roles{_adminFlag: null, "
              "_merchId: null, _roleId: null, _roleName: 店长, _shopId: null}], _shopId: null, _shopList: [], "
              "_userAlias: null, _userId: U7, _userLogo: null, _userName: null, _userType: null}");
    EXPECT_FALSE(reply.toLogString().contains("tok-123"));

    PowerList power;
    power.resourceList = QList<ResourceList>{ResourceList{"m", "code", "id", "name", "1"}};
    EXPECT_EQ(power.toString(), "PowerList{_resourceList: [ResourceList{_menuId: m, _resourceCode: code, "
                                "_resourceId: id, _resourceName: name, _resourceType: 1}], _retCode: null, "
                                "_retMsg: null}");
    const KeyAndRandom key{"pk", "rid", "42"};
    EXPECT_EQ(key.toString(), "KeyAndRandom{_publicKey: pk, _randomId: rid, _randomNum: 42}");
    EXPECT_EQ(EncryptKey().toString(), "EncryptKey{_algorithm: , _encryptKey: }");
}

TEST(LoginRecords, ReplyListsAndThePermissionRecord)
{
    const auto bare = readOk<LoginResponseEntity>(R"({"retCode": "00"})");
    ASSERT_TRUE(bare.roleIds);
    EXPECT_TRUE(bare.roleIds->isEmpty());
    EXPECT_FALSE(bare.roles);
    const Json written = bare.toJson();
    EXPECT_EQ(written.at("roleIds"), Json::array());
    EXPECT_FALSE(written.contains("roles"));
    EXPECT_FALSE(written.contains("shopList"));
    EXPECT_TRUE(written.at("powerList").is_null());

    const auto emptyPower = readOk<LoginResponseEntity>(R"({"powerList": {}, "roles": []})");
    ASSERT_TRUE(emptyPower.powerList);
    EXPECT_FALSE(emptyPower.powerList->resourceList);
    EXPECT_EQ(emptyPower.toJson().at("powerList").dump(), R"({"retCode":null,"retMsg":null})");
    EXPECT_EQ(emptyPower.toJson().at("roles"), Json::array());

    EXPECT_EQ(readFailure<LoginResponseEntity>(R"({"userId": 7})"), "userId: expected a text, got an integer");
    EXPECT_EQ(readFailure<LoginResponseEntity>(R"({"roleIds": "r1"})"), "roleIds: expected a list of texts, got a text");
    EXPECT_EQ(readFailure<LoginResponseEntity>(R"({"powerList": []})"), "powerList: expected an object, got a list");
    EXPECT_EQ(readFailure<LoginResponseEntity>(R"({"powerList": {"resourceList": [{"resourceCode": 1}]}})"),
              "powerList.resourceList[0].resourceCode: expected a text, got an integer");

    // The permission gate stores resource lists as JSON and reads them back element by element.
    const Json stored = ResourceList{"m", "order_refund", "id", "退款", "1"}.toJson();
    EXPECT_EQ(stored.dump(), R"({"menuId":"m","resourceCode":"order_refund","resourceId":"id","resourceName":"退款","resourceType":"1"})");
    EXPECT_EQ(readOk<ResourceList>(stored.dump().c_str()).resourceCode, "order_refund");
}

TEST(LoginRecords, EncryptKeyRequiresBothKeys)
{
    EXPECT_EQ(readFailure<EncryptKey>(R"({"algorithm": "RSA"})"), "encryptKey: required value is missing");
    EXPECT_EQ(readFailure<EncryptKey>(R"({"algorithm": null, "encryptKey": "k"})"), "algorithm: required value is null");
    EXPECT_EQ(readFailure<EncryptKey>(R"({"algorithm": "RSA", "encryptKey": 1})"), "encryptKey: expected a text, got an integer");
    EXPECT_EQ(readOk<EncryptKey>(R"({"algorithm": "RSA", "encryptKey": "k"})").toLogString(),
              "EncryptKey{_algorithm: RSA, _encryptKey: ***}");
}

// ---- store, staff, countries --------------------------------------------------------------------

TEST(StoreRecords, AbsentRowsStayEmptyAndAreNotWritten)
{
    const auto list = readOk<QueryStoreEntity>(R"({"retCode": "00", "total": 0})");
    EXPECT_FALSE(list.rows);
    EXPECT_EQ(list.toJson().dump(), R"({"limit":null,"offset":null,"retCode":"00","retMsg":null,"total":0})");
    const auto empty = readOk<StaffListEntity>(R"({"rows": []})");
    ASSERT_TRUE(empty.rows);
    EXPECT_TRUE(empty.rows->isEmpty());
    EXPECT_FALSE(readOk<ListAvailableCountriesEntity>(R"({"retCode": "00"})").countryVoList);
}

TEST(StoreRecords, ScalarTypesOfTheStoreReplies)
{
    struct Case {
        const char *json;
        const char *outcome;
    };
    const Case cases[] = {
        {R"({"rows": [{"surplusNum": 1.5}]})", "rows[0].surplusNum: expected a text, got a real"},
        {R"({"rows": [{"storeNum": "2"}]})", "rows[0].storeNum: expected a number, got a text"},
        {R"({"rows": [{"storeNum": 2, "takeOutNum": 0.5}], "limit": 10.0})", "read"},
        {R"({"rows": {}})", "rows: expected a list of objects, got an object"},
        {R"({"rows": [[]]})", "rows[0]: expected an object, got a list"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(readFailure<QueryStoreDetailEntity>(c.json), c.outcome);
    }
    // Numbers keep their kind; integers are read by value, a fraction fails.
    const auto detail = readOk<QueryStoreDetailEntity>(R"({"limit": 10.0, "rows": [{"storeNum": 2}]})");
    EXPECT_EQ(detail.toJson().at("limit").dump(), "10.0");
    EXPECT_EQ(detail.toJson().at("rows")[0].at("storeNum").dump(), "2");
    EXPECT_EQ(readOk<QueryStoreEntity>(R"({"rows": [{"createTime": 100.0}]})").rows->at(0).createTime, 100);
    EXPECT_EQ(readFailure<QueryStoreEntity>(R"({"rows": [{"createTime": 100.5}]})"),
              "rows[0].createTime: expected an integer, got a real with a fraction");
    EXPECT_EQ(readFailure<ListAvailableCountriesEntity>(R"({"countryVoList": [{"phoneNumLength": "11"}]})"),
              "countryVoList[0].phoneNumLength: expected an integer, got a text");
}

TEST(StoreRecords, StaffMadeByTheProgramAndSelectionMarks)
{
    const StaffInfo all(QStringLiteral("全部"));
    const Json written = all.toJson();
    for (const auto &[key, value] : written.items()) {
        if (key != "staffName") {
            EXPECT_TRUE(value.is_null()) << key;
        }
    }
    EXPECT_EQ(written.at("staffName"), "全部");
    EXPECT_TRUE(written.at("roleIds").is_null());
    EXPECT_EQ(StaffInfo(QStringLiteral("李四"), QStringLiteral("sf1")).toJson().at("staffId"), "sf1");

    StaffInfo read = readOk<StaffInfo>(R"({"staffId": "sf1", "isChosen": true})");
    EXPECT_FALSE(read.isChosen);
    ASSERT_TRUE(read.roleIds);
    EXPECT_TRUE(read.roleIds->isEmpty());
    read.isChosen = true;
    EXPECT_FALSE(read.toJson().contains("isChosen"));
}

TEST(StoreRecords, SelectedCountryIsStoredAsItsMap)
{
    const auto country = readOk<CountryVoList>(
        R"({"countryCode": "MO", "countryName": "中国澳门", "countryDialCode": "853", "phoneNumLength": 8})");
    const auto back = CountryVoList::fromJson(Json::parse(country.toJson().dump()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->countryDialCode, "853");
    EXPECT_EQ(back->phoneNumLength, 8);
}

// ---- device, version, settings ------------------------------------------------------------------

TEST(DeviceRecords, VersionComparison)
{
    struct Case {
        const char *candidate;
        const char *running;
        bool newer;
    };
    const Case cases[] = {
        {"v2.10.0", "2.9.9", true},   {"2.1", "2.1.0", false},   {"2.1.0", "2.1.0", false},
        {"2.1.0", "2.1", true},       {"v3", "v2.99.99", true},  {"2.0.9", "2.1.0", false},
        {"2.1.0.7", "2.1.0.6", true}, {"1.0.0", "v1.0.1", false}, {"2.x.1", "2.0.0", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.candidate) + " vs " + c.running);
        EXPECT_EQ(UpdateVersionData::isNewerVersion(c.candidate, c.running), c.newer);
    }
    UpdateVersionData::Detail detail;
    EXPECT_FALSE(detail.isNewerThan("1.0.0"));
    detail.versionName = "";
    EXPECT_FALSE(detail.isNewerThan("1.0.0"));
    detail.versionName = "1.0.1";
    EXPECT_TRUE(detail.isNewerThan("1.0.0"));
}

TEST(DeviceRecords, RepliesWithoutDetail)
{
    const auto added = readOk<AddDeviceEntity>(R"({"retCode": "00"})");
    EXPECT_FALSE(added.detail);
    EXPECT_FALSE(added.toJson().contains("detail"));
    EXPECT_FALSE(readOk<DevicesInfo>(R"({"retCode": "00", "detail": null})").detail);
    EXPECT_EQ(readFailure<DevicesInfo>(R"({"detail": "x"})"), "detail: expected an object, got a text");
    EXPECT_FALSE(readOk<OperationLogEntity>(R"({"retCode": "00"})").rows);
}

TEST(DeviceRecords, CustomerScreenSettings)
{
    struct Case {
        const char *detail;
        const char *outcome; // written map or failure
    };
    const Case cases[] = {
        {R"({"orderImage": ["a"]})",
         R"({"orderCarouselStyle":null,"orderContentTransparency":null,"orderDisplayType":null,)"
         R"("orderImageSwitchingTime":null,"showOrderImage":[],"showUnOrderImage":[],"unOrderImageSwitchingTime":null})"},
        {R"({"orderImage": [1], "unOrderImage": [], "showOrderImage": null, "showUnOrderImage": ["b"]})",
         R"({"orderCarouselStyle":null,"orderContentTransparency":null,"orderDisplayType":null,)"
         R"("orderImageSwitchingTime":null,"showOrderImage":[],"showUnOrderImage":["b"],"unOrderImageSwitchingTime":null})"},
        {R"({"orderImage": "a"})", "orderImage: expected a list, got a text"},
        {R"({"unOrderImage": {}})", "unOrderImage: expected a list, got an object"},
        {R"({"showOrderImage": "a"})", "showOrderImage: expected a list of texts, got a text"},
        {R"({"orderContentTransparency": 50.5})", "orderContentTransparency: expected an integer, got a real with a fraction"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.detail);
        auto r = ConfigDetail::fromJson(Json::parse(c.detail));
        EXPECT_EQ(r ? r->toJson().dump() : r.error().toString().toStdString(), c.outcome);
    }
    EXPECT_EQ(ConfigDetail().orderContentOpacityPercent(), 100);

    // What the main window sends, the customer window reads back whole.
    const auto reply = readOk<QuerySecondaryScreenConfig>(
        R"({"detail": {"orderCarouselStyle": "1", "orderContentTransparency": 80, "orderDisplayType": "3",)"
        R"( "orderImageSwitchingTime": "2", "showOrderImage": ["a"], "showUnOrderImage": ["b", "c"],)"
        R"( "unOrderImageSwitchingTime": "3"}})");
    ASSERT_TRUE(reply.detail);
    const Json sent = reply.detail->toJson();
    auto received = ConfigDetail::fromJson(Json::parse(sent.dump()));
    ASSERT_TRUE(received);
    EXPECT_EQ(received->toJson(), sent);
    EXPECT_EQ(received->showUnOrderImage, QStringList({"b", "c"}));
    EXPECT_EQ(received->orderContentOpacityPercent(), 80);
}

TEST(DeviceRecords, SecretsOfTheDeviceRepliesStayOutOfLogTexts)
{
    const auto sts = readOk<NewCreateAliStsTokenEntity>(
        R"({"accessId": "STS.id", "accessSecret": "sts-secret", "securityToken": "sts-token", "region": "r"})");
    const QString safe = sts.toLogString();
    EXPECT_FALSE(safe.contains("sts-secret"));
    EXPECT_FALSE(safe.contains("sts-token"));
    EXPECT_FALSE(safe.contains("STS.id"));
    EXPECT_TRUE(safe.contains("region: r"));
    const auto check = readOk<CheckPasswordResult>(R"({"detail": {"token": "pay-token"}})");
    EXPECT_EQ(check.detail->token, "pay-token");
    EXPECT_EQ(check.toJson().dump(), R"({"detail":{"token":"pay-token"},"retCode":null,"retMsg":null})");
    EXPECT_FALSE(check.toLogString().contains("pay-token"));
}

TEST(DeviceRecords, AFailureReplyKeepsTheServerCodeWhenItsPayloadDoesNotFit)
{
    auto r = BaseResult<UniversalStringReturnEntity>::retFromJson(
        Json::parse(R"({"retCode": "GCGM0009", "retMsg": "同步中", "detail": {"x": 1}})"));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().retCode, "GCGM0009");
    EXPECT_EQ(r.error().retMsg, "同步中");
    EXPECT_EQ(r.error().error.toString(), "detail: expected a text, got an object");

    auto fits = BaseResult<UniversalStringReturnEntity>::retFromJson(Json::parse(R"({"retCode": "GCGM0009"})"));
    ASSERT_TRUE(fits && fits->data);
    EXPECT_EQ(fits->data->retCode, "GCGM0009");
}

TEST(ReplyRecords, ModifyWeighResultCarriesTheLineAndTicksTheProductionTicket)
{
    GoodsInfo line;
    line.itemId = QStringLiteral("i1");
    line.num = 1;
    const AccountModifyWeighConfirmResult ticked{line};
    EXPECT_TRUE(ticked.isPrintProductionTicket) << "the dialog's option starts ticked";
    EXPECT_EQ(ticked.weighedGoods.itemId, QStringLiteral("i1"));
    const AccountModifyWeighConfirmResult unticked{line, false};
    EXPECT_FALSE(unticked.isPrintProductionTicket);
}
