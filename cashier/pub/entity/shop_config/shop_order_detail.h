#pragma once

// The ordering configuration of a shop: profile, business configuration, shifts, service fees,
// must-order rules, delivery fees and business hours.

#include "pub/entity/base/record_io.h"
#include "pub/entity/goods/multi_language_list.h"
#include "pub/entity/shop_config/shop_shifts.h"

// One attached file of the shop; "annexType" "05" marks the logo.
struct ShopAnnexVos {
    std::optional<QString> annexPath;
    std::optional<QString> annexType;
    std::optional<QString> merchId;
    std::optional<QString> recordId;
    std::optional<QString> shopId;
    std::optional<QString> status;
    CASHIER_RECORD(ShopAnnexVos)
};

struct ShopDetail {
    std::optional<QString> areaCode;
    std::optional<QString> businessCode;
    std::optional<QString> businessStatus;
    std::optional<QString> cityCode;
    std::optional<qint64> createTime;
    std::optional<QString> describeInfo;
    std::optional<QString> detAddress;
    std::optional<qint64> expireTime;
    std::optional<QString> linkEmail;
    std::optional<QString> linkMan;
    std::optional<QString> linkPhone;
    std::optional<QString> lngLat;
    std::optional<QString> merchId;
    std::optional<QString> pictures;
    std::optional<QString> provCode;
    std::optional<qint64> registerTime;
    std::optional<QString> remark;
    std::optional<QString> servicePhone;
    std::optional<QList<ShopAnnexVos>> shopAnnexVos;
    std::optional<QString> shopId;
    std::optional<QString> shopName;
    std::optional<QString> status;
    std::optional<qint64> updateTime;
    std::optional<QString> updateUser;
    std::optional<QString> countryCode;
    std::optional<QString> currencySymbol;

    // The "annexPath" of the first attached file of type "05"; "" when there is none.
    QString logoPath() const;

    CASHIER_RECORD(ShopDetail)
};

// One business period.
struct TimeList {
    std::optional<QString> endTime;
    std::optional<QString> id;
    std::optional<QString> isCrossDay;
    std::optional<QString> periodName;
    std::optional<QString> startTime;
    CASHIER_RECORD(TimeList)
};

struct BusinessTimeDto {
    std::optional<QString> friday;
    std::optional<QString> groupId;
    std::optional<QString> monday;
    std::optional<QString> saturday;
    std::optional<QString> sunday;
    std::optional<QString> thursday;
    std::optional<QList<TimeList>> timeList;
    std::optional<QString> tuesday;
    std::optional<QString> wednesday;
    CASHIER_RECORD(BusinessTimeDto)
};

// One delivery fee step.
struct ShopDeliveryFees {
    std::optional<QString> deliveryId;
    std::optional<QString> status;
    std::optional<qint64> deliveryFee;
    std::optional<qint64> deliveryMaxDistance;
    std::optional<qint64> deliveryMinDistance;
    CASHIER_RECORD(ShopDeliveryFees)
};

// One service fee of a table: per guest ("1"), fixed ("2") or a percentage of the goods amount ("3").
struct ServiceFeeVoList {
    std::optional<qint64> fee;
    std::optional<QString> serviceFeeId;
    std::optional<QString> serviceFeeName;
    std::optional<QString> serviceFeeType;

    // The fee in fen, cut toward zero: per guest times `guestCount`, the fixed amount, or "fee" per
    // cent of `goodsAmountFen`; 0 for any other type or without "fee".
    qint64 amountFen(qint64 guestCount, qint64 goodsAmountFen) const;

    CASHIER_RECORD(ServiceFeeVoList)
};

// One goods item of a must-order rule.
struct GoodsDefaultSkuDto {
    // Packing box of the goods; price and count are whole numbers here.
    struct BoxInfo {
        std::optional<QString> boxId;
        std::optional<qint64> boxPrice;
        std::optional<QString> boxName;
        std::optional<qint64> spuNumber;
        CASHIER_RECORD(BoxInfo)
    };

    std::optional<QString> groupId;
    std::optional<QString> merchId;
    std::optional<qint64> saleMaxNum;
    std::optional<qint64> saleMinNum;
    std::optional<qint64> salePrice;
    std::optional<QString> shopId;
    std::optional<QString> skuId;
    std::optional<QString> spuId;
    std::optional<QString> spuImage;
    std::optional<QString> spuName;
    std::optional<QString> spuPinyinCode;
    std::optional<QString> spuThumbnail;
    std::optional<QString> spuType;
    std::optional<QString> status;
    std::optional<QString> unitName;
    std::optional<qint64> vipPrice;
    std::optional<BoxInfo> boxInfo;
    std::optional<QString> isVariablePrice;
    std::optional<QString> languageSpuName;
    std::optional<QList<MultiLanguageList>> multiSpuLanguageList;
    std::optional<QString> isFixedPrice;

    CASHIER_RECORD(GoodsDefaultSkuDto)
};

// One must-order rule: goods put into every new order of the rule's channels.
struct MustEatVoList {
    std::optional<QString> foundedType;
    std::optional<QList<GoodsDefaultSkuDto>> goodsDefaultSkuDTO;
    std::optional<QString> isAddCart;
    std::optional<QString> merchId;
    std::optional<QString> openTableId;
    std::optional<QString> openTableName;
    std::optional<QString> openTableType;
    std::optional<QString> openTableRule;
    std::optional<QString> shopId;
    std::optional<QString> status;
    std::optional<QStringList> channelList; // [] when the reply has none

    CASHIER_RECORD(MustEatVoList)
};

// The business configuration. A flag is on only when its text is "1".
struct ShopBusiConfigDto {
    std::optional<QString> onlinePayment;
    std::optional<QString> serialNumResetTime;
    std::optional<QString> lowestOrdAmt;
    std::optional<QString> shiftWorkModel;
    std::optional<QString> businessModel;
    std::optional<QString> clearTableType;
    std::optional<QString> hallFoodPackage;
    std::optional<QString> hallFoodOrdRemark;
    std::optional<qint64> maxDeliveryFee;
    std::optional<qint64> minDeliveryFee;
    std::optional<QString> autoPutZeroChannel;
    std::optional<QString> packageFeeModel;
    std::optional<QString> autoPutZeroModel;
    std::optional<QString> shiftWork;
    std::optional<QString> settlementTime;
    std::optional<QString> attachCanSale;
    std::optional<QString> shiftPrintSet;
    std::optional<QString> businessType;
    std::optional<QString> scanCodeStatus;
    std::optional<QString> packageFee;
    std::optional<QString> cashierOrderWay;
    std::optional<QString> handoverShiftFlag;
    std::optional<QString> handoverModel;
    std::optional<QString> handoverType;
    std::optional<QString> handoverShiftPrint;
    std::optional<QString> notFinishedOrderFlag;
    std::optional<QString> takeOutStatisticsFlag;
    std::optional<QString> autoCashBoxFlag;
    std::optional<QString> isAddTemporarySpu;
    std::optional<QString> goodsTaxFlag;
    std::optional<QString> goodsTaxRule;
    std::optional<QString> isEnableAreaCustomView;
    std::optional<QString> autoOpenTable;
    std::optional<QString> isOpenEmployeeCommission;
    std::optional<QString> consumeCouponBeforeOrderFlag;
    std::optional<QString> reverseFlag;
    std::optional<QString> isOpenAABill;
    std::optional<QString> decimalPoint;
    std::optional<QString> isOpenDeposit;
    std::optional<QString> depositRequiredOpenTable;
    std::optional<QString> paperVoucherNoRequired;
    std::optional<QString> electronicInvoice;
    std::optional<QString> creditStatus;

    CASHIER_RECORD(ShopBusiConfigDto)
};

struct ShopOrderDetailInfo {
    std::optional<BusinessTimeDto> businessTimeDto;
    std::optional<QString> codeDesc;
    std::optional<QList<MustEatVoList>> mustEatVoList;
    std::optional<QList<ServiceFeeVoList>> serviceFeeVoList;
    std::optional<ShopBusiConfigDto> shopBusiConfigDto;
    std::optional<QList<ShopDeliveryFees>> shopDeliveryFees;
    std::optional<ShopDetail> shopDetail;
    std::optional<QList<ShopShifts>> shopShifts;
    CASHIER_RECORD(ShopOrderDetailInfo)
};

// The reply of "shop/shopManage/v1/shopOrderDetail" and "shop/shopManage/v1/shopDetailByTableId".
struct ShopOrderDetail {
    std::optional<ShopOrderDetailInfo> detail;
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<qint64> total;
    CASHIER_RECORD(ShopOrderDetail)
};
