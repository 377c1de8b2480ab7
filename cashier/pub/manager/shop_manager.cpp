/*
 * Answers how the shop works from two kinds of state: fields held here, some loaded from the local
 * repository and refilled after login, and the business configuration fetched through an installed
 * source at each question. The two fill methods turn a shop order detail into those fields and
 * store the shop type and clear-table mode as they go. The agreement getters take the country of
 * the current locale, choose a path for it and put the configured host in front. Sources and the
 * edition flag are process-wide, so they can be set before the instance exists.
 */
#include "pub/manager/shop_manager.h"

#include "net/local/local_repository.h"
#include "pub/constants/flag_codes.h"
#include "pub/constants/payment_kinds.h"
#include "pub/constants/shop_type.h"
#include "pub/entity/shop_config/shop_order_rules.h"
#include "pub/log/unset_seam_log.h"
#include "utils/deployment_config.h"

namespace {
// The setting lives in a function-local static, built on first use, so a setter may run at any
// point of start-up without depending on the initialization order of other files. The three
// accessors below work the same way.
ShopManager::ConfigSource &configSource()
{
    static ShopManager::ConfigSource source;
    return source;
}
ShopManager::PaymentsSource &paymentsSource()
{
    static ShopManager::PaymentsSource source;
    return source;
}
ShopManager::LocaleSource &localeSource()
{
    static ShopManager::LocaleSource source;
    return source;
}
bool &pelkanEdition()
{
    static bool pelkan = false;
    return pelkan;
}

QString latin(const char *text) { return QString::fromLatin1(text); }
} // namespace

QString toString(ShopBusinessModeType mode)
{
    return mode == ShopBusinessModeType::dinner ? QStringLiteral("ShopBusinessModeType.dinner")
                                                : QStringLiteral("ShopBusinessModeType.fastFood");
}

// Reads the stored values at construction, so the local repository has to be ready before the
// first call of instance(). The decimal point, credit switch and home-screen mode are not read
// here; they keep their defaults until the fill after login.
ShopManager::ShopManager()
    : _shopType(localRepository().readShopType()),
      _clearTableType(localRepository().readClearTableType()),
      _frontOpen(localRepository().readFrontCamera())
{
}

ShopManager &ShopManager::instance()
{
    // Allocated once and never deleted, so the object stays valid for code that still runs while
    // statics are being destroyed at exit.
    static ShopManager *_instance = new ShopManager();
    return *_instance;
}

ShopManager &shopManager() { return ShopManager::instance(); }

void ShopManager::setConfigSource(ConfigSource source) { configSource() = std::move(source); }
void ShopManager::setPaymentsSource(PaymentsSource source) { paymentsSource() = std::move(source); }
void ShopManager::setLocaleSource(LocaleSource source) { localeSource() = std::move(source); }
void ShopManager::setPelkanEdition(bool pelkan) { pelkanEdition() = pelkan; }

// Asks the source anew each time and keeps no copy, so the switches below follow a changed
// configuration at once. An unset source is logged and gives the same result as a shop without
// configuration.
std::optional<ShopBusiConfigDto> ShopManager::_config() const
{
    if (!configSource())
        UnsetSeamLog::once(QStringLiteral("ShopManager.configSource"));
    return configSource() ? configSource()() : std::nullopt;
}

bool ShopManager::isAdvancePayShop() const { return _shopType == ShopType::payFirst; }
bool ShopManager::isAfterPayShop() const { return _shopType == ShopType::payAfter; }
bool ShopManager::isMixedPayShop() const { return _shopType == ShopType::mixed; }
bool ShopManager::isMixedPayShopFast() const
{
    // Needs both the stored shop type and the current home-screen mode: in a mixed shop exactly
    // one of this and isMixedPayShopDinner() is true, in any other shop both are false.
    return isMixedPayShop() && _shopBusinessModeType == ShopBusinessModeType::fastFood;
}
bool ShopManager::isMixedPayShopDinner() const
{
    return isMixedPayShop() && _shopBusinessModeType == ShopBusinessModeType::dinner;
}
bool ShopManager::isAutoMoneyUnit() const { return decimalPoint == Flag::yes; }
bool ShopManager::isCredit() const { return _creditStatus == Flag::yes; }
bool ShopManager::isHandoverShift() const { return ShopOrderRules::isOn(_config(), &ShopBusiConfigDto::handoverShiftFlag); }
bool ShopManager::useFrontCamera() const { return _frontOpen == Flag::yes; }

bool ShopManager::isEnableAreaCustomView() const { return ShopOrderRules::isOn(_config(), &ShopBusiConfigDto::isEnableAreaCustomView); }
bool ShopManager::isAutoOpenTable() const { return ShopOrderRules::isOn(_config(), &ShopBusiConfigDto::autoOpenTable); }
bool ShopManager::isOpenAABill() const { return ShopOrderRules::isOn(_config(), &ShopBusiConfigDto::isOpenAABill); }
bool ShopManager::isOpenInvoice() const { return ShopOrderRules::isOn(_config(), &ShopBusiConfigDto::electronicInvoice); }
bool ShopManager::isEnableReverseOrder() const { return ShopOrderRules::isOn(_config(), &ShopBusiConfigDto::reverseFlag); }
bool ShopManager::isGoodsTaxFlag() const { return ShopOrderRules::isOn(_config(), &ShopBusiConfigDto::goodsTaxFlag); }
bool ShopManager::isBeiJinZoneTimeByCountryCode(const QString &code) const
{
    return ShopOrderRules::isUtc8Zone(code);
}

// Scans the payment list in its own order and stops at the first match, so with two member methods
// the earlier one wins. The entry is returned by value because the list is a temporary that ends
// with the loop.
std::optional<PayTypeInfo> ShopManager::getMemberInfo() const
{
    if (!paymentsSource()) {
        UnsetSeamLog::once(QStringLiteral("ShopManager.paymentsSource"));
        return std::nullopt;
    }
    for (const PayTypeInfo &p : paymentsSource()())
        if (p.paymentType == PaymentType::memberBalance)
            return p;
    return std::nullopt;
}

namespace {
std::optional<LocaleCode> currentLocale()
{
    // An installed source has the last word: when it returns no locale, the stored codes are not
    // consulted.
    if (localeSource())
        return localeSource()();
    const QString language = localRepository().readLanguageCode();
    // The language decides whether a locale exists at all; a stored country without a language is
    // ignored, while a language without a country gives a locale with whatever readCountryCode()
    // returns.
    if (language.isEmpty())
        return std::nullopt;
    return LocaleCode{language, localRepository().readCountryCode()};
}
} // namespace

QString ShopManager::getLanguage() const { return LocaleUtils::getLanguage(currentLocale()); }

// Gives the country in the form the page choice compares with: upper case, and empty when there is
// no locale. "us" becomes "US" and gets the US page; an empty result matches no listed country and
// ends at the fallback page.
QString ShopManager::_localeCountry() const
{
    const auto locale = currentLocale();
    if (!locale)
        return QString();
    QString country = locale->countryCode.toUpper();
    // BU is the withdrawn ISO 3166 code of the country now coded MM, so both spellings give one
    // result.
    if (country == QLatin1String("BU"))
        country = QStringLiteral("MM");
    return country;
}

QCoro::Task<> ShopManager::saveShopType(QString code)
{
    // The copy into memory comes before the move, which may leave the parameter empty. It also
    // precedes the first suspension, so code asking for the shop type during the write already
    // sees the new value.
    _shopType = code;
    co_await localRepository().saveShopType(std::move(code));
}

QCoro::Task<> ShopManager::saveClearTableType(QString code)
{
    _clearTableType = code;
    co_await localRepository().saveClearTableType(std::move(code));
}

QCoro::Task<bool> ShopManager::fillShopTypeAfterLogin(ShopOrderDetailInfo detail)
{
    // Everything is read from the reply before the first suspension: nothing refers into the
    // coroutine's parameter afterwards.
    const std::optional<ShopBusiConfigDto> config = detail.shopBusiConfigDto;
    // These values are plain copies worked out up front; the code after the await uses only them.
    const QString shopType = ShopOrderRules::shopType(config);
    const QString point = ShopOrderRules::moneyUnit(config);
    co_await saveShopType(shopType);
    // Set once the write has finished, whereas _shopType already changed inside saveShopType().
    decimalPoint = point;
    // Two modes only: whatever businessMode() does not call dinner opens as fast food.
    _shopBusinessModeType = ShopOrderRules::businessMode(shopType) == BusinessMode::dinner
                                ? ShopBusinessModeType::dinner
                                : ShopBusinessModeType::fastFood;
    // The check comes last and only reports: the type has been stored and the fields above
    // assigned whichever way it turns out.
    co_return ShopOrderRules::isKnownShopType(shopType);
}

QCoro::Task<> ShopManager::fillRestAfterLogin(ShopOrderDetailInfo detail)
{
    const std::optional<ShopBusiConfigDto> config = detail.shopBusiConfigDto;
    const QString clearTableType = ShopOrderRules::clearTableType(config);
    // A reply without shop detail passes no country code, and isUtc8Zone() decides what that
    // means.
    const bool utc8 = ShopOrderRules::isUtc8Zone(detail.shopDetail ? detail.shopDetail->countryCode : std::nullopt);
    const QString creditStatus = ShopOrderRules::creditStatus(config);
    co_await saveClearTableType(clearTableType);
    // The flag is the negation of the zone test: a UTC+8 shop gives false, which is also its
    // initial value.
    isNotBeiJinZoneTime = !utc8;
    _creditStatus = creditStatus;
}

// --- agreement pages ---------------------------------------------------------------------------

QString ShopManager::agreementHost()
{
    QString host = DeploymentConfig::instance().value(QStringLiteral("agreement/host"),
                                                      QStringLiteral("https://h5.tessary.example"));
    // The paths appended to the host begin with a slash, so trailing ones are removed here,
    // however many there are: a value ending in "//" loses both. An empty value ends the loop at
    // once and stays empty.
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

namespace {
// Paths of one page for "CN", "US", "HK", "ES" and any other country.
struct PagePaths {
    // The page tables fill this aggregate by position, so their literals must keep the order cn,
    // us, hk, es, other; a swap would compile and send a country to another one's page.
    const char *cn;
    const char *us;
    const char *hk;
    const char *es;
    const char *other;
};

QString pick(const QString &country, const PagePaths &p)
{
    // Starts with the fallback, so an empty or unlisted country still gets a page. The comparison
    // is case-sensitive and relies on the upper-case result of _localeCountry().
    const char *path = p.other;
    if (country == QLatin1String("CN"))
        path = p.cn;
    else if (country == QLatin1String("US"))
        path = p.us;
    else if (country == QLatin1String("HK"))
        path = p.hk;
    else if (country == QLatin1String("ES"))
        path = p.es;
    return ShopManager::agreementHost() + latin(path);
}

// Builds the address from folder, page name and language suffix instead of a table. For
// "cashierUserProjectPolicy" and "US" the file is cashierUserProjectPolicy_enus.html, in qk_oem
// for the OEM edition and in qk_sass_new otherwise. "CN" keeps an empty suffix but still follows
// the edition.
QString policyPage(const QString &country, const char *page)
{
    const bool oem = pelkanEdition();
    const QString folder = oem ? QStringLiteral("/agreements/qk_oem/") : QStringLiteral("/agreements/qk_sass_new/");
    QString suffix;
    if (country == QLatin1String("US"))
        suffix = QStringLiteral("_enus");
    else if (country == QLatin1String("HK"))
        suffix = QStringLiteral("_zhhanttw");
    else if (country == QLatin1String("ES"))
        suffix = QStringLiteral("_spanish");
    else if (country != QLatin1String("CN"))
        return ShopManager::agreementHost() + QStringLiteral("/agreements/qk_sass_new/") + latin(page) +
               QStringLiteral(".html");
    return ShopManager::agreementHost() + folder + latin(page) + suffix + QStringLiteral(".html");
}
} // namespace

QString ShopManager::getSdkUrl() const
{
    static const PagePaths p{"/agreements/qk_sass_new/cashierSDK.html", "/agreements/qk_sass_new/cashierSDK_enus.html",
                             "/agreements/qk_sass_new/cashierSDK_zhhanttw.html",
                             "/agreements/qk_sass_new/cashierSDK_spanish.html", "/agreements/qk_sass_new/cashierSDK.html"};
    return pick(_localeCountry(), p);
}

QString ShopManager::getInformationListUrl() const
{
    static const PagePaths p{"/agreements/qk_sass_new/cashierInfoCollectList.html",
                             "/agreements/qk_sass_new/cashierInfoCollectList_enus.html",
                             "/agreements/qk_sass_new/cashierInfoCollectList_zhhanttw.html",
                             "/agreements/qk_sass_new/cashierInfoCollectList_spanish.html",
                             "/agreements/qk_sass_new/cashierInfoCollectList.html"};
    return pick(_localeCountry(), p);
}

QString ShopManager::getPolicyZhaiyaoUrl() const { return policyPage(_localeCountry(), "cashierUserProjectPolicySm"); }

QString ShopManager::getPolicyUrl() const { return policyPage(_localeCountry(), "cashierUserProjectPolicy"); }

QString ShopManager::getAgreeUrl() const
{
    const QString country = _localeCountry();
    // The edition matters for this one country only; every other combination goes through the
    // table below.
    if (country == QLatin1String("US") && pelkanEdition())
        return agreementHost() + QStringLiteral("/agreements/qk_sass_new/userServiceAgreeCashierDorrel_enus.html");
    static const PagePaths p{"/agreements/qk_saas/userServiceAgreeCashier.html",
                             "/agreements/qk_saas/userServiceAgreeCashier_enus.html",
                             "/agreements/qk_saas/userServiceAgreeCashier_zhhanttw.html",
                             "/agreements/qk_sass_new/userServiceAgreeCashierDorrel_spanish.html",
                             "/agreements/qk_saas/userServiceAgreeCashier.html"};
    return pick(country, p);
}

SeamEntries ShopManager::seamEntries()
{
    // The first two names equal those logged when the source is missing, so a log line can be
    // matched with its entry here.
    return {{QStringLiteral("ShopManager.configSource"), bool(configSource())},
            {QStringLiteral("ShopManager.paymentsSource"), bool(paymentsSource())},
            {QStringLiteral("ShopManager.localeSource"), bool(localeSource())}};
}
