#pragma once

// What the program derives from the shop's ordering configuration: shop type and business mode, the
// defaults of absent settings, the time-zone decision and the must-order lines of a new order.

#include "pub/entity/shop_config/shop_order_detail.h"

enum class BusinessMode : std::uint8_t { fastFood, dinner };

// The goods item of a must-order rule and how many of it a new order takes.
struct MustOrderLine {
    GoodsDefaultSkuDto item;
    qint64 quantity = 1;
    qint64 boxPriceFen = 0; // price of one box, 0 without a box
    qint64 boxCount = 0;    // goods per box, 0 without a box
};

class ShopOrderRules {
public:
    // The shop type: "businessModel", "1" (pay-first) when the configuration or the key is absent.
    static QString shopType(const std::optional<ShopBusiConfigDto> &config);
    // "1" pay-first, "2" pay-after, "3" mixed; any other text (the empty one too) is unknown to this
    // version of the program.
    static bool isKnownShopType(const QString &shopType);
    // Dinner for pay-after and mixed shops, fast food otherwise.
    static BusinessMode businessMode(const QString &shopType);
    // Table clearing after checkout: "1" manual, "2" automatic (the default).
    static QString clearTableType(const std::optional<ShopBusiConfigDto> &config);
    // "1" (the default): amounts in the shop's automatic money unit.
    static QString moneyUnit(const std::optional<ShopBusiConfigDto> &config);
    // "1": on-account payment in use; "0" when absent.
    static QString creditStatus(const std::optional<ShopBusiConfigDto> &config);
    // How counter orders are identified; "" when absent.
    static QString cashierOrderWay(const std::optional<ShopBusiConfigDto> &config);
    // "1": the goods grids offer a temporary goods tile; "" when absent.
    static QString isAddTemporarySpu(const std::optional<ShopBusiConfigDto> &config);
    // A flag of the configuration: on only when its text is "1"; off without a configuration.
    static bool isOn(const std::optional<ShopBusiConfigDto> &config,
                     std::optional<QString> ShopBusiConfigDto::*flag);
    // Whether a shop in the country of this ISO 3166 three-letter code counts as being in UTC+8.
    static bool isUtc8Zone(const std::optional<QString> &countryCode);

    // Channel texts of the must-order rules.
    static constexpr const char *fastChannel = "POS_FAST";   // pay-first counter and fast food
    static constexpr const char *tableChannel = "POS_TABLE"; // dine-in by table

    // The lines that the must-order rules put into a new order of `channel`, in rule order: only
    // active rules ("status" "1") with goods that list the channel; one of each goods when
    // "openTableRule" is "2", `guestCount` of each otherwise.
    static QList<MustOrderLine> mustOrderLines(const std::optional<QList<MustEatVoList>> &rules,
                                               const QString &channel, qint64 guestCount = 1);
};
