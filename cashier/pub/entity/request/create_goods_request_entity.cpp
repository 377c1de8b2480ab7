#include "pub/entity/request/create_goods_request_entity.h"

#include "pub/entity/base/record_meta.h"
#include "pub/entity/cart/cart_record_hooks.h"
#include "pub/entity/codes/goods_option_rule.h"
#include "pub/entity/goods/list_attach_group_entity.h"
#include "pub/entity/goods/list_goods_method_group_entity.h"
#include "pub/entity/goods/query_goods_detail_entity.h"

namespace {
QString ruleOrOff(const std::optional<QString> &code) { return code.value_or(QString(GoodsOptionRule::off)); }
} // namespace

CreateGoodsRequestEntity::CreateGoodsRequestEntity(std::optional<QString> spuName_, std::optional<QString> groupId_,
                                                   std::optional<QString> goodsUnitId_,
                                                   std::optional<QList<RequestSaleProperty>> salePropertyList_)
    : spuName(std::move(spuName_)), groupId(std::move(groupId_)), goodsUnitId(std::move(goodsUnitId_)), status(1),
      salePropertyList(std::move(salePropertyList_))
{
    const std::optional<LoginResponseEntity> login = CartRecordHooks::currentLogin();
    merchId = login ? login->merchId.value_or(QString()) : QString();
    shopId = login ? login->shopId.value_or(QString()) : QString();
}

namespace {
std::optional<qint64> flagNumber(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 value = text->trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}
} // namespace

RequestSaleProperty RequestSaleProperty::fromGoods(const query_goods_detail::SalePropertyList &sku)
{
    RequestSaleProperty p(sku.salePrice.value_or(0));
    p.propertyName = sku.propertyName;
    p.vipPrice = sku.vipPrice;
    p.basePrice = sku.basePrice;
    p.spuBarcode = sku.spuBarcode;
    p.propertyId = sku.propertyId;
    p.valueId = sku.valueId;
    p.latestStockNum = sku.latestStockNum;
    p.isAutoLoad = flagNumber(sku.isAutoLoad);
    p.isDefault = flagNumber(sku.isDefault);
    p.crossedPrice = sku.crossedPrice;
    p.latestAutoLoadNum = sku.latestAutoLoadNum;
    p.autoLoadTime = sku.autoLoadTime;
    p.regularReleaseStockTime = sku.regularReleaseStockTime;
    p.packageStrList = sku.packageStrList;
    p.isRegularReleaseStock = sku.isRegularReleaseStock;
    p.skuBarcode = sku.skuBarcode;
    return p;
}

RequestMethodGroup::Method RequestMethodGroup::Method::fromGoods(const query_goods_detail::MethodLists &practice)
{
    Method m;
    m.methodId = practice.methodId;
    m.methodName = practice.methodName;
    m.price = practice.methodPrice.value_or(0);
    m.isDefault = ruleOrOff(practice.isDefault);
    return m;
}

RequestMethodGroup::Method RequestMethodGroup::Method::fromLibrary(const list_goods_method_group::MethodLists &practice)
{
    Method m;
    m.methodId = practice.methodId;
    m.methodName = practice.methodName;
    // A price that is not a whole number of fen counts as free rather than as a wrong amount.
    bool ok = false;
    const qint64 price = practice.methodPrice.value_or(QString()).trimmed().toLongLong(&ok);
    m.price = ok ? price : 0;
    m.sortNum = practice.methodGoodsNum;
    return m;
}

RequestMethodGroup RequestMethodGroup::fromGoods(const query_goods_detail::MethodGroupList &group)
{
    RequestMethodGroup g;
    g.methodGroupId = group.methodGroupId.value_or(QString());
    g.methodGroupName = group.methodGroupName.value_or(QString());
    g.isRequired = ruleOrOff(group.isRequired);
    g.isMultipleSelection = ruleOrOff(group.isMultipleSelection);
    QList<Method> practices;
    for (const query_goods_detail::MethodLists &practice : group.methodLists.value_or(QList<query_goods_detail::MethodLists>()))
        practices << Method::fromGoods(practice);
    g.methodLists = practices;
    return g;
}

RequestMethodGroup RequestMethodGroup::fromLibrary(QString methodGroupId, QString methodGroupName, QList<Method> practices)
{
    RequestMethodGroup g;
    g.methodGroupId = std::move(methodGroupId);
    g.methodGroupName = std::move(methodGroupName);
    g.isRequired = QString(GoodsOptionRule::on);
    g.isMultipleSelection = QString(GoodsOptionRule::off);
    g.methodLists = std::move(practices);
    return g;
}

namespace {
// The goods detail and the library list an add-on with the same keys.
template <class AddOn>
RequestAttachSpu::Attach attachOf(const AddOn &addOn)
{
    RequestAttachSpu::Attach a;
    a.attachName = addOn.attachName;
    a.attachPrice = addOn.attachPrice;
    a.attachSpuId = addOn.attachSpuId;
    a.sortNum = addOn.attachSkuId;
    a.isDefault = ruleOrOff(addOn.isDefault);
    return a;
}
} // namespace

RequestAttachSpu::Attach RequestAttachSpu::Attach::fromGoods(const query_goods_detail::AttachVos &addOn)
{
    return attachOf(addOn);
}

RequestAttachSpu::Attach RequestAttachSpu::Attach::fromLibrary(const list_attach_group::AttachVos &addOn)
{
    return attachOf(addOn);
}

RequestAttachSpu RequestAttachSpu::fromGoods(const query_goods_detail::AttachSpuList &group)
{
    RequestAttachSpu g;
    g.attachGroupId = group.attachGroupId;
    g.attachGroupName = group.attachGroupName;
    g.isRequired = ruleOrOff(group.isRequired);
    g.isRepeatSelection = ruleOrOff(group.isRepeatSelection);
    QList<Attach> addOns;
    for (const query_goods_detail::AttachVos &addOn : group.attachVos.value_or(QList<query_goods_detail::AttachVos>()))
        addOns << Attach::fromGoods(addOn);
    g.attachVos = addOns;
    return g;
}

RequestAttachSpu RequestAttachSpu::fromLibrary(QString attachGroupId, QString attachGroupName, QList<Attach> addOns)
{
    RequestAttachSpu g;
    g.attachGroupId = std::move(attachGroupId);
    g.attachGroupName = std::move(attachGroupName);
    g.isRequired = QString(GoodsOptionRule::off);
    g.isRepeatSelection = QString(GoodsOptionRule::on);
    g.attachVos = std::move(addOns);
    return g;
}

QString createGoodsRequestEntityToJson(const CreateGoodsRequestEntity &request)
{
    return QString::fromStdString(request.toJson().dump());
}

CASHIER_RECORD_IMPL(RequestSaleProperty)
{
    static const entity::RecordMeta m = entity::RecordMeta("RequestSaleProperty", entity::Style::handWritten, {
        CASHIER_FIELD(propertyName),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(vipPrice),
        CASHIER_FIELD(basePrice),
        CASHIER_FIELD(spuBarcode),
        CASHIER_FIELD(propertyId),
        CASHIER_FIELD(valueId),
        CASHIER_FIELD(latestStockNum),
        CASHIER_FIELD(isAutoLoad),
        CASHIER_FIELD(isDefault),
        CASHIER_FIELD(crossedPrice),
        CASHIER_FIELD(latestAutoLoadNum),
        CASHIER_FIELD(autoLoadTime),
        CASHIER_FIELD(regularReleaseStockTime),
        CASHIER_FIELD(packageStrList),
        CASHIER_FIELD(isRegularReleaseStock),
        entity::constantField("isVariablePrice", nullptr),
        CASHIER_FIELD(skuBarcode),
    });
    return m;
}

CASHIER_RECORD_IMPL(RequestMethodGroup::Method)
{
    static const entity::RecordMeta m = entity::RecordMeta("Method", entity::Style::handWritten, {
        CASHIER_FIELD(methodId),
        CASHIER_FIELD(methodName),
        CASHIER_FIELD(price),
        CASHIER_FIELD(sortNum),
        CASHIER_FIELD(isDefault),
    });
    return m;
}

CASHIER_RECORD_IMPL(RequestMethodGroup)
{
    static const entity::RecordMeta m = entity::RecordMeta("RequestMethodGroup", entity::Style::handWritten, {
        CASHIER_FIELD(methodGroupId),
        CASHIER_FIELD(methodGroupName),
        CASHIER_FIELD(isRequired),
        CASHIER_FIELD(isMultipleSelection),
        CASHIER_FIELD(methodLists).writeEmptyAs(entity::Json::array()),
    });
    return m;
}

CASHIER_RECORD_IMPL(RequestAttachSpu::Attach)
{
    static const entity::RecordMeta m = entity::RecordMeta("Attach", entity::Style::handWritten, {
        CASHIER_FIELD(attachName),
        CASHIER_FIELD(attachPrice),
        CASHIER_FIELD(attachSpuId),
        CASHIER_FIELD(sortNum),
        CASHIER_FIELD(isDefault),
    });
    return m;
}

CASHIER_RECORD_IMPL(RequestAttachSpu)
{
    static const entity::RecordMeta m = entity::RecordMeta("RequestAttachSpu", entity::Style::handWritten, {
        CASHIER_FIELD(attachGroupId),
        CASHIER_FIELD(attachGroupName),
        CASHIER_FIELD(isRequired),
        CASHIER_FIELD(isRepeatSelection),
        CASHIER_FIELD(attachVos).writeEmptyAs(entity::Json::array()),
    });
    return m;
}

CASHIER_RECORD_IMPL(CreateGoodsRequestEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("CreateGoodsRequestEntity", entity::Style::handWritten, {
        CASHIER_FIELD(spuName),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(groupId),
        CASHIER_FIELD(goodsUnitId),
        CASHIER_FIELD(spuTags),
        CASHIER_FIELD(isPrint),
        CASHIER_FIELD(printArea),
        CASHIER_FIELD(spuPinyinCode),
        CASHIER_FIELD(changeDiscount),
        CASHIER_FIELD(isShowInPhone),
        CASHIER_FIELD(saleMinNum),
        CASHIER_FIELD(description),
        CASHIER_FIELD(spuImage),
        CASHIER_FIELD(status),
        entity::constantField("sortNum", nullptr),
        entity::constantField("createUser", nullptr),
        CASHIER_FIELD(spuBoxNum),
        CASHIER_FIELD(boxId),
        CASHIER_FIELD(spuType),
        CASHIER_FIELD(saleMinWeight),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(salePropertyList).writeEmptyAs(nullptr),
        CASHIER_FIELD(saleMaxNum),
        CASHIER_FIELD(methodGroupList).writeEmptyAs(entity::Json::array()),
        CASHIER_FIELD(attachSpuList).writeEmptyAs(entity::Json::array()),
        CASHIER_FIELD(isVariablePrice),
        CASHIER_FIELD(isFixedPrice),
    });
    return m;
}
