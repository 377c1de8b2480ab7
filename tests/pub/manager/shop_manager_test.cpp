/*
 * Checks what the shop manager answers about shop type, configuration flags, member payment, time
 * zone, language and agreement pages. The fixture feeds it through three callbacks that read the
 * fixture's own fields, so a test assigns a field and the next question sees it. Other values sit
 * in the manager itself and are either set directly or filled by fillShopTypeAfterLogin followed
 * by fillRestAfterLogin, which also write to the local repository. The first test reads starting
 * values and therefore needs a manager that has not been filled yet.
 */
#include "pub/manager/shop_manager.h"

#include "net/local/local_repository.h"
#include "temp_home.h"

#include <gtest/gtest.h>
#include <QCoro/QCoroTask>

namespace {

struct ShopManagerTest : ::testing::Test {
    TempHome home;
    void SetUp() override
    {
        // Preferences must be open before the fills store anything. A fatal failure here keeps the
        // test body from running.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        // The callbacks capture the fixture and read its field when they are called, so a value
        // assigned later in a test still counts.
        ShopManager::setConfigSource([this] { return config; });
        ShopManager::setPaymentsSource([this] { return payments; });
        ShopManager::setLocaleSource([this] { return locale; });
    }
    void TearDown() override
    {
        // The callbacks point into this fixture, which is destroyed after the test; left in place,
        // the next question would read a dead object. The edition switch is static too and would
        // carry over into the next test.
        ShopManager::setConfigSource({});
        ShopManager::setPaymentsSource({});
        ShopManager::setLocaleSource({});
        ShopManager::setPelkanEdition(false);
    }
    std::optional<ShopBusiConfigDto> config;
    QList<PayTypeInfo> payments;
    std::optional<LocaleCode> locale;
};

// An argument left out makes that field absent while both records around it stay present, so the
// fills are tested against missing fields, not missing records.
ShopOrderDetailInfo detailWith(std::optional<QString> businessModel, std::optional<QString> clearTable = std::nullopt,
                               std::optional<QString> country = std::nullopt)
{
    ShopOrderDetailInfo d;
    d.shopBusiConfigDto = ShopBusiConfigDto{};
    d.shopBusiConfigDto->businessModel = businessModel;
    d.shopBusiConfigDto->clearTableType = clearTable;
    d.shopDetail = ShopDetail{};
    d.shopDetail->countryCode = country;
    return d;
}

TEST_F(ShopManagerTest, BeforeAnyLoginEveryQuestionHasItsDefault)
{
    ShopManager &m = shopManager();
    EXPECT_FALSE(m.isAdvancePayShop());
    EXPECT_FALSE(m.isAfterPayShop());
    EXPECT_FALSE(m.isMixedPayShop());
    EXPECT_FALSE(m.isMixedPayShopFast());
    EXPECT_FALSE(m.isMixedPayShopDinner());
    // Automatic is the default for the money unit; it stays true until a decimal setting is given.
    EXPECT_TRUE(m.isAutoMoneyUnit());
    EXPECT_FALSE(m.isCredit());
    EXPECT_FALSE(m.useFrontCamera());
    // No business configuration held yet: every configuration question is false.
    EXPECT_FALSE(m.isEnableAreaCustomView());
    EXPECT_FALSE(m.isAutoOpenTable());
    EXPECT_FALSE(m.isOpenAABill());
    EXPECT_FALSE(m.isOpenInvoice());
    EXPECT_FALSE(m.isEnableReverseOrder());
    EXPECT_FALSE(m.isGoodsTaxFlag());
    EXPECT_EQ(m._shopBusinessModeType, ShopBusinessModeType::fastFood);
    EXPECT_EQ(toString(m._shopBusinessModeType), "ShopBusinessModeType.fastFood");
    // The locale source has no value here, and the language then falls back to "cn".
    EXPECT_EQ(m.getLanguage(), "cn");
}

TEST_F(ShopManagerTest, ShopTypeQuestionsByCodeAndMode)
{
    // The code alone decides between advance, after and mixed payment; the mode matters only for
    // code "3", where it separates fast food from dinner. Code "2" in dinner mode is therefore not
    // a mixed dinner shop.
    struct Case {
        const char *code;
        ShopBusinessModeType mode;
        bool advance, after, mixed, mixedFast, mixedDinner;
    };
    // Codes are compared exactly: " 1" with a leading space is not "1", and "4" or an empty code
    // matches no type, so all five answers are false.
    const Case cases[] = {
        {"1", ShopBusinessModeType::fastFood, true, false, false, false, false},
        {"2", ShopBusinessModeType::dinner, false, true, false, false, false},
        {"3", ShopBusinessModeType::fastFood, false, false, true, true, false},
        {"3", ShopBusinessModeType::dinner, false, false, true, false, true},
        {"4", ShopBusinessModeType::dinner, false, false, false, false, false},
        {"", ShopBusinessModeType::fastFood, false, false, false, false, false},
        {" 1", ShopBusinessModeType::fastFood, false, false, false, false, false},
    };
    ShopManager &m = shopManager();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        m._shopType = QString::fromLatin1(c.code);
        m._shopBusinessModeType = c.mode;
        EXPECT_EQ(m.isAdvancePayShop(), c.advance);
        EXPECT_EQ(m.isAfterPayShop(), c.after);
        EXPECT_EQ(m.isMixedPayShop(), c.mixed);
        EXPECT_EQ(m.isMixedPayShopFast(), c.mixedFast);
        EXPECT_EQ(m.isMixedPayShopDinner(), c.mixedDinner);
    }
}

TEST_F(ShopManagerTest, ConfigurationFlagsAreOnOnlyForOne)
{
    using Field = std::optional<QString> ShopBusiConfigDto::*;
    using Question = bool (ShopManager::*)() const;
    // Pairs each configuration field with the question that reads it. Six flags with six values
    // give 36 checks, and a new flag needs just one more row.
    const std::pair<Field, Question> flags[] = {
        {&ShopBusiConfigDto::isEnableAreaCustomView, &ShopManager::isEnableAreaCustomView},
        {&ShopBusiConfigDto::autoOpenTable, &ShopManager::isAutoOpenTable},
        {&ShopBusiConfigDto::isOpenAABill, &ShopManager::isOpenAABill},
        {&ShopBusiConfigDto::electronicInvoice, &ShopManager::isOpenInvoice},
        {&ShopBusiConfigDto::reverseFlag, &ShopManager::isEnableReverseOrder},
        {&ShopBusiConfigDto::goodsTaxFlag, &ShopManager::isGoodsTaxFlag},
    };
    // Only the exact text "1" switches a flag on. "11" would catch a comparison by prefix, and "2"
    // one that accepts anything but zero.
    const std::pair<std::optional<QString>, bool> values[] = {
        {std::nullopt, false}, {QString(), false}, {QStringLiteral("0"), false},
        {QStringLiteral("1"), true}, {QStringLiteral("11"), false}, {QStringLiteral("2"), false}};
    for (const auto &[field, question] : flags) {
        for (const auto &[value, expected] : values) {
            // A fresh record each round leaves just one field set, so a question that reads the
            // wrong field answers false for "1" and fails.
            config = ShopBusiConfigDto{};
            (*config).*field = value;
            EXPECT_EQ((shopManager().*question)(), expected) << (value ? value->toStdString() : "absent");
        }
    }
}

TEST_F(ShopManagerTest, CreditDecimalAndCameraSwitches)
{
    ShopManager &m = shopManager();
    m._creditStatus = "1";
    EXPECT_TRUE(m.isCredit());
    // "2" is off as well, so credit is not simply "anything but zero".
    m._creditStatus = "2";
    EXPECT_FALSE(m.isCredit());
    // A concrete number of decimals switches the automatic unit off.
    m.decimalPoint = "2";
    EXPECT_FALSE(m.isAutoMoneyUnit());
    m._frontOpen = "1";
    EXPECT_TRUE(m.useFrontCamera());
}

TEST_F(ShopManagerTest, BeijingTimeCountriesAreExactAlpha3Codes)
{
    ShopManager &m = shopManager();
    for (const char *code : {"CHN", "HKG", "TWN", "MAC", "SGP", "MYS", "PHL", "MNG", "BRN"})
        EXPECT_TRUE(m.isBeiJinZoneTimeByCountryCode(QString::fromLatin1(code))) << code;
    // The match is case-sensitive and wants three letters: "chn" and the two-letter "CN" are both
    // refused although "CHN" is accepted.
    for (const char *code : {"chn", "", "JPN", "CN", "USA"})
        EXPECT_FALSE(m.isBeiJinZoneTimeByCountryCode(QString::fromLatin1(code))) << code;
}

TEST_F(ShopManagerTest, MemberPaymentIsTheFirstOfKindThree)
{
    // The payment list is still empty, so there is no member payment to return.
    EXPECT_FALSE(shopManager().getMemberInfo());
    PayTypeInfo cash, first, second;
    cash.paymentType = "1";
    first.paymentType = "3";
    first.id = "a";
    second.paymentType = "3";
    second.id = "b";
    // The order matters: cash is skipped for its type "1", then "a" is taken, and "b" is never the
    // answer although its type fits too.
    payments = {cash, first, second};
    ASSERT_TRUE(shopManager().getMemberInfo());
    EXPECT_EQ(shopManager().getMemberInfo()->id, "a");
}

TEST_F(ShopManagerTest, FillAfterLoginDefaultsAndStores)
{
    ShopManager &m = shopManager();
    // No business model: pay first, fast food; no clear-table type: automatic; no country: outside.
    EXPECT_TRUE(QCoro::waitFor(m.fillShopTypeAfterLogin(detailWith(std::nullopt))));
    // The second step gets the same detail as the first, as it would after one login.
    QCoro::waitFor(m.fillRestAfterLogin(detailWith(std::nullopt)));
    EXPECT_EQ(m._shopType, "1");
    EXPECT_EQ(m._shopBusinessModeType, ShopBusinessModeType::fastFood);
    EXPECT_EQ(m._clearTableType, "2");
    EXPECT_TRUE(m.isNotBeiJinZoneTime);
    // The detail carries no credit status at all, and the fill turns that into "0".
    EXPECT_EQ(m._creditStatus, "0");
    // The repository holds the values chosen as defaults, not the absent ones that came in.
    EXPECT_EQ(localRepository().readShopType(), "1");
    EXPECT_EQ(localRepository().readClearTableType(), "2");

    EXPECT_TRUE(QCoro::waitFor(m.fillShopTypeAfterLogin(detailWith("3"))));
    // Type "3" starts in dinner mode, so the shop now answers as a mixed dinner shop.
    EXPECT_EQ(m._shopBusinessModeType, ShopBusinessModeType::dinner);
    QCoro::waitFor(m.fillRestAfterLogin(detailWith("3", "1", "CHN")));
    // "CHN" is one of the Beijing time countries, so the flag that the missing country had set is
    // cleared again.
    EXPECT_FALSE(m.isNotBeiJinZoneTime);
    EXPECT_EQ(localRepository().readClearTableType(), "1");

    // An unknown shop type is refused but stays stored.
    EXPECT_FALSE(QCoro::waitFor(m.fillShopTypeAfterLogin(detailWith("4"))));
    // The type is written before it is judged, so "4" replaces the stored "3" even though the fill
    // answers false.
    EXPECT_EQ(localRepository().readShopType(), "4");
    // The mode was dinner after the previous fill, so this shows that a refused type still sets it
    // back to fast food.
    EXPECT_EQ(m._shopBusinessModeType, ShopBusinessModeType::fastFood);
}

TEST_F(ShopManagerTest, AgreementPagesByLocaleCountryAndEdition)
{
    // The host is asked from the manager, so the table below holds paths only and does not depend
    // on which host is used.
    const QString host = ShopManager::agreementHost();
    // Language and country are either both given or both null; null stands for no interface
    // locale.
    struct Case {
        const char *language, *country;
        bool pelkan;
        const char *agree, *policy, *summary, *sdk, *info;
    };
    // The locale picks the ending: none for zh-CN, _zhhanttw for zh-HK, _enus for en-US, _spanish
    // for en-ES. The edition moves policy and summary to qk_oem for en-US and zh-CN, and the
    // agreement for en-US only; SDK and information pages do not react to it. zh-TW with the
    // edition on and a missing locale both get the plain zh-CN pages. The folders qk_saas and
    // qk_sass_new are spelled differently on purpose of the expected addresses, so do not unify
    // them.
    const Case cases[] = {
        {"zh", "CN", false, "/agreements/qk_saas/userServiceAgreeCashier.html",
         "/agreements/qk_sass_new/cashierUserProjectPolicy.html", "/agreements/qk_sass_new/cashierUserProjectPolicySm.html",
         "/agreements/qk_sass_new/cashierSDK.html", "/agreements/qk_sass_new/cashierInfoCollectList.html"},
        {"zh", "HK", false, "/agreements/qk_saas/userServiceAgreeCashier_zhhanttw.html",
         "/agreements/qk_sass_new/cashierUserProjectPolicy_zhhanttw.html",
         "/agreements/qk_sass_new/cashierUserProjectPolicySm_zhhanttw.html",
         "/agreements/qk_sass_new/cashierSDK_zhhanttw.html",
         "/agreements/qk_sass_new/cashierInfoCollectList_zhhanttw.html"},
        {"en", "US", false, "/agreements/qk_saas/userServiceAgreeCashier_enus.html",
         "/agreements/qk_sass_new/cashierUserProjectPolicy_enus.html",
         "/agreements/qk_sass_new/cashierUserProjectPolicySm_enus.html", "/agreements/qk_sass_new/cashierSDK_enus.html",
         "/agreements/qk_sass_new/cashierInfoCollectList_enus.html"},
        {"en", "US", true, "/agreements/qk_sass_new/userServiceAgreeCashierDorrel_enus.html",
         "/agreements/qk_oem/cashierUserProjectPolicy_enus.html", "/agreements/qk_oem/cashierUserProjectPolicySm_enus.html",
         "/agreements/qk_sass_new/cashierSDK_enus.html", "/agreements/qk_sass_new/cashierInfoCollectList_enus.html"},
        {"en", "ES", false, "/agreements/qk_sass_new/userServiceAgreeCashierDorrel_spanish.html",
         "/agreements/qk_sass_new/cashierUserProjectPolicy_spanish.html",
         "/agreements/qk_sass_new/cashierUserProjectPolicySm_spanish.html",
         "/agreements/qk_sass_new/cashierSDK_spanish.html", "/agreements/qk_sass_new/cashierInfoCollectList_spanish.html"},
        {"zh", "TW", true, "/agreements/qk_saas/userServiceAgreeCashier.html",
         "/agreements/qk_sass_new/cashierUserProjectPolicy.html", "/agreements/qk_sass_new/cashierUserProjectPolicySm.html",
         "/agreements/qk_sass_new/cashierSDK.html", "/agreements/qk_sass_new/cashierInfoCollectList.html"},
        {"zh", "CN", true, "/agreements/qk_saas/userServiceAgreeCashier.html",
         "/agreements/qk_oem/cashierUserProjectPolicy.html", "/agreements/qk_oem/cashierUserProjectPolicySm.html",
         "/agreements/qk_sass_new/cashierSDK.html", "/agreements/qk_sass_new/cashierInfoCollectList.html"},
        {nullptr, nullptr, false, "/agreements/qk_saas/userServiceAgreeCashier.html",
         "/agreements/qk_sass_new/cashierUserProjectPolicy.html", "/agreements/qk_sass_new/cashierUserProjectPolicySm.html",
         "/agreements/qk_sass_new/cashierSDK.html", "/agreements/qk_sass_new/cashierInfoCollectList.html"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.country ? c.country : "none") + (c.pelkan ? " pelkan" : ""));
        // The country is read only when a language is given, which is why a row must not set one
        // without the other.
        locale = c.language ? std::optional<LocaleCode>(LocaleCode{QString::fromLatin1(c.language),
                                                                   QString::fromLatin1(c.country)})
                            : std::nullopt;
        // Set in every round because the switch is static and would otherwise keep the value of
        // the previous row.
        ShopManager::setPelkanEdition(c.pelkan);
        const ShopManager &m = shopManager();
        EXPECT_EQ(m.getAgreeUrl(), host + c.agree);
        EXPECT_EQ(m.getPolicyUrl(), host + c.policy);
        EXPECT_EQ(m.getPolicyZhaiyaoUrl(), host + c.summary);
        EXPECT_EQ(m.getSdkUrl(), host + c.sdk);
        EXPECT_EQ(m.getInformationListUrl(), host + c.info);
    }
}

TEST_F(ShopManagerTest, LanguageCodeFollowsTheInterfaceLocale)
{
    locale = LocaleCode{"en", "US"};
    // Compared with the helper and then with a fixed text; the first check alone would pass
    // whatever the helper returned.
    EXPECT_EQ(shopManager().getLanguage(), LocaleUtils::getLanguage(locale));
    EXPECT_EQ(shopManager().getLanguage(), "en");
}

} // namespace
