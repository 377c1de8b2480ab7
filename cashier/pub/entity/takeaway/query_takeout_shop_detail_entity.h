#pragma once

#include "pub/entity/base/reply_shapes.h"

// One platform's takeaway shop as the settings tab of the takeaway page shows it. Fields the tab does
// not show are carried and written back.
struct QueryTakeoutShopDetail {
    // Eleme cooking time; always written, null when there is none.
    struct OrderCookingTimeConfig {
        std::optional<qint64> commitTime; // minutes
        CASHIER_RECORD(OrderCookingTimeConfig)
    };

    struct DouYinTakeoutConfig {
        // Accepting hours of one weekday.
        struct OrderAcceptTime {
            std::optional<QString> timeEnd;
            std::optional<QString> timeStart;
            std::optional<QString> weekDayStr;
            CASHIER_RECORD(OrderAcceptTime)
        };

        std::optional<QString> deliveryBusinessModes; // "1" platform delivery, else the merchant's
        std::optional<QString> deliveryMinPrice;
        std::optional<QString> estimatedCookingTime;
        std::optional<QString> orderAcceptLimit;      // orders per hour
        std::optional<QList<OrderAcceptTime>> orderAcceptTime;
        std::optional<QString> statusMerchantSettings; // "1" accepting orders
        CASHIER_RECORD(DouYinTakeoutConfig)
    };

    // JD settings: all nine texts are required, so a JD block that lacks one fails the whole reply.
    struct JdTakeoutConfigVo {
        std::optional<QString> carrierNo;   // "2938" the merchant delivers
        std::optional<QString> closeStatus; // "0" open, "1" closed
        std::optional<QString> isAutoOrder;
        std::optional<QString> orderAging;  // delivery time limit, minutes
        std::optional<QString> regularFlag; // "1" immediate, "2" scheduled
        std::optional<QString> serviceTimeEnd1;
        std::optional<QString> serviceTimeStart1;
        std::optional<QString> supportInvoice;
        std::optional<QString> yn;
        CASHIER_RECORD(JdTakeoutConfigVo)
    };

    std::optional<QString> address;
    std::optional<QString> createUser;
    std::optional<qint64> createTime;
    std::optional<QString> invoiceDescription;
    std::optional<qint64> invoiceMinPrice;
    std::optional<QString> invoiceSupport;
    std::optional<QString> isOnline;
    std::optional<QString> isOpen;          // "1" open, "3" closed (Meituan, Eleme)
    std::optional<QString> latitude;
    std::optional<QString> longitude;
    std::optional<QString> merchId;
    std::optional<QString> name;
    std::optional<QString> noticeInfo;
    std::optional<QString> openTime;
    std::optional<QString> phone;
    std::optional<QString> pictureUrl;
    std::optional<QString> preBook;
    std::optional<QString> preBookMaxDays;
    std::optional<QString> preBookMinDays;
    std::optional<qint64> shippingFee;
    std::optional<QString> shopId;
    std::optional<QString> status;
    std::optional<QString> tagName;
    std::optional<QString> thirdShopType;
    std::optional<QString> acceptOrderType; // "1" automatic, "2" manual
    std::optional<QString> thirdTakeoutShopId;
    std::optional<QString> timeSelect;
    std::optional<entity::Json> servingTime; // Eleme business hours: a JSON list of any values
    std::optional<QString> onlineRefund;
    std::optional<QString> contractTypeName;
    std::optional<OrderCookingTimeConfig> orderCookingTimeConfig;
    std::optional<QString> goodsSynTime;
    std::optional<DouYinTakeoutConfig> douYinTakeoutConfig;
    std::optional<JdTakeoutConfigVo> jdTakeoutConfigVO;

    CASHIER_RECORD(QueryTakeoutShopDetail)
};

// Reply of "shop/shopManage/v1/queryTakeoutShopDetail".
struct QueryTakeoutShopDetailEntity {
    CASHIER_DETAIL_MEMBERS(QueryTakeoutShopDetail, qint64)
    CASHIER_RECORD(QueryTakeoutShopDetailEntity)
};
