#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/goods/goods_attaches.h"
#include "pub/entity/order/amount_row.h"
#include "pub/entity/order/practice_line.h"

#include <QString>
#include <optional>

// The records of the order-detail reply that other order replies share.

// One fee entry of an order.
struct FeeList : AmountRow {
    CASHIER_RECORD(FeeList)
};

// One practice line attached to a goods line; prices and amounts are fen.
struct MethodList : PracticeLine {
    CASHIER_RECORD(MethodList)
};

// One breakdown row of an order amount (fees, discounts, income, payments, refunds); amounts are fen.
struct DetailItemInfo : AmountRow {
    CASHIER_RECORD(DetailItemInfo)
};

// The detail of one order: amounts with their breakdown rows, goods lines, payments and, for
// delivery-platform orders, the rider, the customer and the refund request.
struct OrderDetail {
    // Rider of a delivery-platform order.
    struct DeliverVO {
        std::optional<QString> deliverPhone;
        std::optional<QString> deliverName;
        std::optional<QString> deliverService;

        CASHIER_RECORD(DeliverVO)
    };

    // Customer and address of a delivery.
    struct UserDeliveryVO {
        std::optional<QString> address;
        std::optional<QString> userName;
        std::optional<QString> userPhone;

        CASHIER_RECORD(UserDeliveryVO)
    };

    // Customer refund request of a delivery-platform order.
    struct DeliverRefundVO {
        std::optional<QString> reason;
        std::optional<QString> time;
        std::optional<QString> result;

        CASHIER_RECORD(DeliverRefundVO)
    };

    // One payment of the order. Amounts are texts in the major unit, as displayed; a "paymentAmount"
    // beginning with "-" is a refund row.
    struct PaymentNameVoList {
        std::optional<QString> paymentName;
        std::optional<QString> paymentNameId;
        std::optional<QString> paymentAmount;
        // "6": member balance.
        std::optional<QString> payType;
        std::optional<QString> paySurplus;
        std::optional<QString> payDiscountAmount;
        std::optional<QString> payAmount;
        std::optional<bool> showMemberPayDetail;

        // A refund row: its shown amount begins with "-" (an empty amount is none).
        bool isRefundRow() const;
        // "payAmount" in fen: its decimal value ("0" when empty or not a number) times 100, cut
        // toward zero.
        qint64 payAmountFen() const;

        CASHIER_RECORD(PaymentNameVoList)
    };

    // The fields of a set-meal item, fixed or optional.
    struct SetMealItem {
        std::optional<qint64> goodPrice;
        std::optional<QList<GoodsAttaches>> goodsAttaches;
        std::optional<QList<GoodsMethod>> goodsMethod;
        std::optional<double> goodsWeight;
        std::optional<QString> isPackage;
        std::optional<qint64> itemId;
        std::optional<qint64> num;
        std::optional<QString> remark;
        std::optional<qint64> salePrice;
        std::optional<QString> skuId;
        std::optional<QString> skuName;
        std::optional<QString> spuId;
        std::optional<QString> spuType;
        std::optional<QString> produceMethod;
        std::optional<QString> addSupplies;
        std::optional<QString> languageSkuName;
    };

    // A fixed item of a set meal.
    struct FixedSkuList : SetMealItem {
        CASHIER_RECORD(FixedSkuList)
    };

    // A chosen optional item of a set meal: the keys of a fixed item after its packing box.
    struct OptionalSkuList : SetMealItem {
        std::optional<QString> boxName;
        std::optional<qint64> boxPrice;
        std::optional<qint64> boxSpuNum;

        CASHIER_RECORD(OptionalSkuList)
    };

    // One goods line of the order; prices are fen as texts.
    struct GoodsDetailVoList {
        std::optional<QString> addSupplies;
        // "dicountPrice" is the key as the server spells it.
        std::optional<QString> dicountPrice;
        std::optional<QString> goodsId;
        std::optional<QString> incomeAmount;
        std::optional<QList<MethodList>> methodList;
        std::optional<QString> payPrice;
        std::optional<QString> produceMethod;
        std::optional<QString> propertyValue;
        std::optional<QString> refundAmount;
        std::optional<QString> remark;
        std::optional<QString> salePrice;
        std::optional<qint64> skuNum;
        std::optional<QString> spuName;
        std::optional<QString> totalPrice;
        std::optional<QString> skuWeight;
        // "2" weighed goods, "3" set meal.
        std::optional<QString> spuType;
        std::optional<QList<FixedSkuList>> fixedSkuList;
        std::optional<QList<OptionalSkuList>> optionalSkuList;
        std::optional<QString> isPackage;
        std::optional<QString> isRefund;
        // Always a list after reading (empty when absent).
        std::optional<QStringList> tagList;
        std::optional<QString> isFreeGoods;
        std::optional<QString> languageSpuName;
        std::optional<qint64> amountWithTax;
        std::optional<qint64> amountWithoutTax;

        CASHIER_RECORD(GoodsDetailVoList)
    };

    struct Detail {
        std::optional<QString> busiOrderId;
        std::optional<QList<DetailItemInfo>> discountList;
        std::optional<QList<DetailItemInfo>> feeList;
        std::optional<QList<GoodsDetailVoList>> goodsDetailVOList;
        std::optional<qint64> guestNum;
        // Pick-up number.
        std::optional<QString> no;
        std::optional<qint64> orderAmount;
        std::optional<qint64> orderDiscountAmount;
        std::optional<qint64> orderIncome;
        std::optional<QList<DetailItemInfo>> orderIncomeList;
        std::optional<QList<DetailItemInfo>> totalAmountList;
        std::optional<QString> orderTime;
        std::optional<qint64> payAmount;
        std::optional<qint64> refundAmount;
        std::optional<QList<DetailItemInfo>> payAmountList;
        std::optional<qint64> payDiscountAmount;
        std::optional<QList<DetailItemInfo>> payDiscountList;
        std::optional<QString> paySource;
        std::optional<QString> payTime;
        std::optional<QList<DetailItemInfo>> refundList;
        std::optional<QString> remark;
        // "1" dine-in, "2" self pick-up, "3" takeaway, "4" delivery, "5" dine-in packed.
        std::optional<QString> serviceType;
        std::optional<QString> shopName;
        std::optional<QString> source;
        // "0"/"1" unpaid, "2" cancelled, "3" paid, "4" refunded, "5" delivered, "6" completed.
        std::optional<QString> status;
        std::optional<QString> tableCode;
        std::optional<qint64> totalAmount;
        std::optional<QString> userMobile;
        std::optional<QString> userName;
        std::optional<DeliverVO> deliverVO;
        std::optional<UserDeliveryVO> userDeliveryVO;
        std::optional<QString> deliveryOrderId;
        std::optional<QString> refundStatus;
        std::optional<QString> oldStatus;
        std::optional<DeliverRefundVO> deliverRefundVO;
        std::optional<QString> daySeq;
        std::optional<QString> deliveryTime;
        std::optional<QString> deliveryType;
        std::optional<QString> deliveryStatus;
        std::optional<QList<PaymentNameVoList>> paymentNameVoList;
        std::optional<QString> countryDialCode;
        std::optional<QString> orderName;
        std::optional<bool> isSelfDelivery;
        std::optional<QString> cardType;
        std::optional<QString> cardNo;
        std::optional<QString> orderFlag;
        // "1" pay-first checkout, "2" pay-later (table) checkout.
        std::optional<QString> checkoutType;
        std::optional<qint64> taxAmount;
        std::optional<QString> languageSkuName;
        std::optional<QString> vipName;
        std::optional<QString> businessTime;
        std::optional<QString> checkoutTime;
        std::optional<QString> electronicInvoice;
        std::optional<QString> showOrderSource;
        std::optional<bool> isShowPrintRefund;
        std::optional<bool> isSelectRefundGoods;

        // The payments that a refund has to split among: every payment but the refund rows. An
        // order refunded more than once carries one refund row per refund; all of them are left out.
        QList<PaymentNameVoList> paymentsForRefund() const;
        // A refund of an order paid in more than one way is refused ("combination pay"): two or
        // more payments, and more than one left after the refund rows are left out.
        bool isCombinationPayForRefund() const;
        // What can still be refunded: totalAmount − refundAmount in fen, empty ones counting 0.
        qint64 refundableAmount() const;

        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(OrderDetail)
};
