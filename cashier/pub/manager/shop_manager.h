#pragma once

#include "utils/seam_entry.h"

#include "pub/entity/goods/list_goods_spu.h"
#include "pub/entity/shop_config/shop_order_detail.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "utils/locale_utils.h"

#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The home screen that is showing: the pay-first counter / fast-food screen, or the tables.
enum class ShopBusinessModeType { fastFood, dinner };
// "ShopBusinessModeType.fastFood" / "ShopBusinessModeType.dinner".
QString toString(ShopBusinessModeType mode);

// How the shop works, asked by every selling screen. Holds the shop type, clear-table mode, current
// home-screen mode and a few switches of its own, and answers the rest from the shop's business
// configuration that the session keeps after login. Makes no server call.
class ShopManager {
public:
    // Where the business configuration and the shop's payment methods come from (the session's
    // managers). Without a source the configuration counts as absent and the list as empty.
    using ConfigSource = std::function<std::optional<ShopBusiConfigDto>()>;
    using PaymentsSource = std::function<QList<PayTypeInfo>()>;
    // The current interface locale; by default the stored "languageCode" / "countryCode" (none
    // while no language code is stored).
    using LocaleSource = std::function<std::optional<LocaleCode>()>;

    static ShopManager &instance();

    static void setConfigSource(ConfigSource source);
    static void setPaymentsSource(PaymentsSource source);
    static void setLocaleSource(LocaleSource source);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
    // The edition flag that picks the OEM agreement pages (false in the delivered edition).
    static void setPelkanEdition(bool pelkan);

    // --- values of its own ---
    QString _shopType;
    QString _clearTableType;
    QString decimalPoint = QStringLiteral("1");
    bool isNotBeiJinZoneTime = false;
    QString _frontOpen;
    QString _creditStatus = QStringLiteral("0");
    ShopBusinessModeType _shopBusinessModeType = ShopBusinessModeType::fastFood;
    std::optional<bool> isSwitchBusinessMode;
    std::optional<QList<GoodsSpuTotal>> switchGoodsList;
    const QStringList beiJinZoneCountryCodes{
        QStringLiteral("CHN"), QStringLiteral("HKG"), QStringLiteral("TWN"), QStringLiteral("MAC"), QStringLiteral("SGP"),
        QStringLiteral("MYS"), QStringLiteral("PHL"), QStringLiteral("MNG"), QStringLiteral("BRN")};

    // --- questions ---
    bool isAdvancePayShop() const;
    bool isAfterPayShop() const;
    bool isMixedPayShop() const;
    bool isMixedPayShopFast() const;
    bool isMixedPayShopDinner() const;
    bool isAutoMoneyUnit() const;
    bool isCredit() const;
    // Shift handover is on: money is taken only in an open shift.
    bool isHandoverShift() const;
    bool useFrontCamera() const;
    bool isEnableAreaCustomView() const;
    bool isAutoOpenTable() const;
    bool isOpenAABill() const;
    bool isOpenInvoice() const;
    bool isEnableReverseOrder() const;
    bool isGoodsTaxFlag() const;
    bool isBeiJinZoneTimeByCountryCode(const QString &code) const;

    // The first shop payment method of kind "3" (member payment), or none.
    std::optional<PayTypeInfo> getMemberInfo() const;
    // The server's language code of the interface locale ("cn" when none is set).
    QString getLanguage() const;

    // Set memory at once, then store the code; complete when the write is done.
    QCoro::Task<> saveShopType(QString code);
    QCoro::Task<> saveClearTableType(QString code);

    // Fills the shop type, decimal point and home-screen mode from a shop order detail after login.
    // False (nothing more changed) when the shop type is none of "1", "2", "3".
    QCoro::Task<bool> fillShopTypeAfterLogin(ShopOrderDetailInfo detail);
    // The rest of the fill after login: clear-table mode, time-zone flag and credit switch.
    QCoro::Task<> fillRestAfterLogin(ShopOrderDetailInfo detail);

    // --- agreement pages of the interface locale ---
    QString getAgreeUrl() const;
    QString getPolicyUrl() const;
    QString getPolicyZhaiyaoUrl() const;
    QString getSdkUrl() const;
    QString getInformationListUrl() const;
    // The host the agreement paths go to: deployment key "agreement/host".
    static QString agreementHost();

private:
    ShopManager();
    std::optional<ShopBusiConfigDto> _config() const;
    QString _localeCountry() const;
};

// The process-wide instance.
ShopManager &shopManager();
