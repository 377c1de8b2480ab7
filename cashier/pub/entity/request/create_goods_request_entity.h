#pragma once

// The request of creating and of modifying a goods item, with its variants, practice groups
// and add-on groups. Prices are fen; the flags "isPrint", "changeDiscount" and "isShowInPhone" are
// 1 or 0.

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace query_goods_detail {
struct SalePropertyList;
struct AttachSpuList;
struct AttachVos;
struct MethodGroupList;
struct MethodLists;
} // namespace query_goods_detail
namespace list_attach_group {
struct AttachVos;
} // namespace list_attach_group
namespace list_goods_method_group {
struct MethodLists;
} // namespace list_goods_method_group

// One variant (SKU) of the goods; "isVariablePrice" is always written as null. The sale price is
// never absent (0 when nothing gave one); the refill and default flags are 1 or 0.
struct RequestSaleProperty {
    std::optional<QString> propertyName;
    std::optional<qint64> salePrice = 0;
    std::optional<qint64> vipPrice;
    std::optional<qint64> basePrice;
    std::optional<QString> spuBarcode;
    std::optional<QString> propertyId;
    std::optional<QString> valueId;
    std::optional<entity::Number> latestStockNum;
    std::optional<qint64> isAutoLoad;
    std::optional<qint64> isDefault;
    std::optional<qint64> crossedPrice;
    std::optional<entity::Number> latestAutoLoadNum;
    std::optional<QString> autoLoadTime;
    std::optional<QString> regularReleaseStockTime;
    std::optional<QStringList> packageStrList;
    std::optional<QString> isRegularReleaseStock;
    std::optional<QString> skuBarcode;

    RequestSaleProperty() = default;
    explicit RequestSaleProperty(qint64 salePrice_) : salePrice(salePrice_) {}
    // A variant of the goods detail: no sale price is 0, the flags' texts "1"/"0" read as numbers
    // (a text that is no number counts as absent).
    static RequestSaleProperty fromGoods(const query_goods_detail::SalePropertyList &sku);

    CASHIER_RECORD(RequestSaleProperty)
};

// One practice group of the goods. The order of the groups and of their practices is the order of
// the lists; "sortNum" carries no position.
struct RequestMethodGroup {
    struct Method {
        std::optional<QString> methodId;
        std::optional<QString> methodName;
        std::optional<qint64> price; // fen
        // The library practice's "methodGoodsNum"; none for a practice loaded from the goods.
        std::optional<qint64> sortNum;
        // None for a practice taken from the library until it is toggled.
        std::optional<QString> isDefault;

        // A practice of the goods detail: no price is 0, no default mark "0", no "sortNum".
        static Method fromGoods(const query_goods_detail::MethodLists &practice);
        // A practice of the shop's library: its price text read as whole fen, "isDefault" absent.
        static Method fromLibrary(const list_goods_method_group::MethodLists &practice);

        CASHIER_RECORD(Method)
    };

    std::optional<QString> methodGroupId;
    std::optional<QString> methodGroupName;
    std::optional<QString> isRequired;
    std::optional<QString> isMultipleSelection;
    std::optional<QList<Method>> methodLists;

    // A group of the goods detail: an absent id or name is an empty text, absent rules "0".
    static RequestMethodGroup fromGoods(const query_goods_detail::MethodGroupList &group);
    // A library group new to the goods, with the chosen practices: required, one practice only.
    static RequestMethodGroup fromLibrary(QString methodGroupId, QString methodGroupName, QList<Method> practices);

    CASHIER_RECORD(RequestMethodGroup)
};

// One add-on group of the goods. The order of the groups and of their add-ons is the order of the
// lists; "sortNum" carries no position.
struct RequestAttachSpu {
    struct Attach {
        std::optional<QString> attachName;
        std::optional<QString> attachPrice; // whole fen in decimal digits, as the add-on lists give it
        std::optional<QString> attachSpuId;
        std::optional<QString> sortNum; // the add-on's SKU id
        std::optional<QString> isDefault;

        // An add-on of the goods detail (no default mark: "0").
        static Attach fromGoods(const query_goods_detail::AttachVos &addOn);
        // An add-on of the shop's library (no default mark: "0").
        static Attach fromLibrary(const list_attach_group::AttachVos &addOn);

        CASHIER_RECORD(Attach)
    };

    std::optional<QString> attachGroupId;
    std::optional<QString> attachGroupName;
    std::optional<QString> isRequired;
    std::optional<QString> isRepeatSelection;
    std::optional<QList<Attach>> attachVos;

    // A group of the goods detail: absent rules "0".
    static RequestAttachSpu fromGoods(const query_goods_detail::AttachSpuList &group);
    // A library group new to the goods, with the chosen add-ons: optional, repeatable.
    static RequestAttachSpu fromLibrary(QString attachGroupId, QString attachGroupName, QList<Attach> addOns);

    CASHIER_RECORD(RequestAttachSpu)
};

// Every key is written every time; "sortNum" and "createUser" always as null.
struct CreateGoodsRequestEntity {
    std::optional<QString> spuName;
    std::optional<QString> merchId; // the logged-in user's, "" without a login record
    std::optional<QString> shopId;  // the logged-in user's, "" without a login record
    std::optional<QString> groupId;
    std::optional<QString> goodsUnitId;
    std::optional<QStringList> spuTags; // tag ids
    std::optional<qint64> isPrint;
    std::optional<QStringList> printArea; // stall ids
    std::optional<QString> spuPinyinCode;
    std::optional<qint64> changeDiscount;
    std::optional<qint64> isShowInPhone;
    std::optional<qint64> saleMinNum;
    std::optional<QString> description;
    std::optional<QStringList> spuImage; // image addresses
    std::optional<qint64> status; // 1 listed for sale, 2 not listed
    std::optional<QString> spuBoxNum;
    std::optional<QString> boxId;
    std::optional<qint64> spuType; // 2 weighed goods
    std::optional<double> saleMinWeight;
    std::optional<QString> spuId; // of the goods being modified; null when creating
    std::optional<QList<RequestSaleProperty>> salePropertyList;
    std::optional<qint64> saleMaxNum;
    std::optional<QList<RequestMethodGroup>> methodGroupList;
    std::optional<QList<RequestAttachSpu>> attachSpuList;
    std::optional<QString> isVariablePrice;
    std::optional<QString> isFixedPrice;

    CreateGoodsRequestEntity() = default;
    // Listed for sale ("status" 1), with the logged-in user's merchant and shop.
    CreateGoodsRequestEntity(std::optional<QString> spuName, std::optional<QString> groupId,
                             std::optional<QString> goodsUnitId,
                             std::optional<QList<RequestSaleProperty>> salePropertyList);

    CASHIER_RECORD(CreateGoodsRequestEntity)
};

// The request body: the JSON text of the request's map.
QString createGoodsRequestEntityToJson(const CreateGoodsRequestEntity &request);
