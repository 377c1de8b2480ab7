/*
 * Sends the changes made to goods, groups, units, add-ons, stock and platform links. Each method
 * pairs an entry of the operation table with a body and passes both to one of three helpers, whose
 * task it returns. The helper decides what the caller learns: recordOrNull gives the reply's
 * record or nothing, succeeded gives a bool, and post keeps the failure too. Bodies are either
 * built here field by field or arrive complete from the caller, and in the second case no ids are
 * added.
 */
#include "net/repository/goods_edit_api.h"
#include "net/repository/repository_support.h"

using namespace netrepo;

namespace {

namespace op {
// goods and set meals
const Operation createGoods{"shop/goodsManage/v1/createGoodsNew", F(true, false)};
const Operation modifyGoods{"shop/goodsManage/v1/modifyGoods", F(true, true)};
const Operation deleteGoods{"shop/goodsManage/v1/deleteGoods", F(true, true)};
const Operation shelfGoods{"shop/goodsManage/v1/shelfGoods", F(true, true)};
const Operation goodsBatchSort{"shop/goodsManage/v1/goodsBatchSort", F(true, true)};
const Operation skuVariablePrice{"/shop/goodsManage/v1/skuVariablePrice", F(true, true)};
const Operation createGoodsPackage{"shop/goodsManage/v1/createGoodsPackage", F(true, true)};
const Operation modifyGoodsPackage{"shop/goodsManage/v1/modifyGoodsPackage", F(true, true)};
const Operation excelCreateGoods{"shop/goodsManage/v1/excelCreateGoodsV2", F(true, true)};
// groups, units, add-ons and practices
const Operation createGoodsGroup{"shop/goodsManage/v1/createGoodsGroup", F(true, true)};
const Operation modifyGoodsGroup{"shop/goodsManage/v1/modifyGoodsGroup", F(true, true)};
const Operation deleteGoodsGroup{"shop/goodsManage/v1/deleteGoodsGroup", F(true, true)};
const Operation modifyGoodsUnit{"shop/goodsManage/v1/modifyGoodsUnit", F(true, true)};
// These four leave the second flag off, unlike the group and unit calls above; the first stays on,
// so a failure is still toasted.
const Operation createAttachGroup{"shop/goodsManage/v1/createAttachGroup", F(true, false)};
const Operation createAttachOption{"shop/goodsManage/v1/createAttachOption", F(true, false)};
const Operation createGoodsMethod{"shop/goodsManage/v1/createGoodsMethod", F(true, false)};
const Operation createMethodOption{"shop/goodsManage/v1/createMethodOption", F(true, false)};
// stock settings
const Operation listSkuStockNotNull{"shop/goodsManage/v1/listSkuStockNotNull", F(true, true)};
const Operation querySkuStockInfo{"shop/goodsManage/v1/querySkuStockInfo", F(true, true)};
const Operation setStockInfo{"shop/goodsManage/v1/setStockInfo", F(true, true)};
// delivery-platform goods; the Meituan and JD copies report their failures to the caller only
const Operation replaceJDShop{"shop/goodsManage/v1/replaceJDShop", F(true, true)};
const Operation batchCreateMtGoods{"shop/goodsManage/v1/batchCreateMtGoods", F(false, false)};
// The first flag is what has a failure toasted. It is on here and off for the two neighbours, so
// their callers must report a failure themselves.
const Operation batchCreateElemGoods{"shop/goodsManage/v1/batchCreateElemGoods", F(true, false)};
const Operation batchCreateJdGoods{"shop/goodsManage/v1/batchCreateJdGoods", F(false, false)};
} // namespace op

// Starts the body of requests that concern the logged-in merchant's shop; callers chain their own
// fields onto it. The result is returned by value, moved out of the temporary that the chain works
// on, so no reference to that temporary outlives the statement. Calls that must not send both ids
// start from a plain Body() instead.
Body goodsEditLoginBody() { return std::move(Body().merchId().shopId()); }

} // namespace

// ---- goods and set meals -------------------------------------------------------------------------

QCoro::Task<std::optional<CreateGoodsEntity>> GoodsEditApi::createGoods(QString requestJson, bool showLoading)
{
    // The table entry is const and shared, so withLoading supplies the operation for this one call
    // and leaves the entry as it is. The text must already be complete, ids included.
    return recordOrNull<CreateGoodsEntity>(op::createGoods, requestJson, withLoading(op::createGoods, showLoading));
}

QCoro::Task<std::optional<CreateGoodsEntity>> GoodsEditApi::createGoods(Json data, bool showLoading)
{
    // Differs from the text overload only in how the body is made: the map was taken by value, so
    // it can be moved into the request instead of copied.
    return recordOrNull<CreateGoodsEntity>(op::createGoods, RequestBody(std::move(data)),
                                           withLoading(op::createGoods, showLoading));
}

QCoro::Task<bool> GoodsEditApi::modifyGoods(QString requestJson)
{
    // The reply is reduced to a bool, so the caller cannot tell one refusal from another. Use
    // post, as deleteGoods does, where the reason matters.
    return succeeded<PlainBaseResult>(op::modifyGoods, requestJson);
}

QCoro::Task<NetResult<PlainBaseResult>> GoodsEditApi::deleteGoods(Text spuId)
{
    return post<PlainBaseResult>(op::deleteGoods, goodsEditLoginBody().text("spuId", spuId));
}

QCoro::Task<bool> GoodsEditApi::shelfGoods(Text spuId, Text shelfType)
{
    // For example, shelfGoods("81", "2") sends the merchant and shop ids, spuId "81" and shelfType
    // "2", which takes the goods off sale. The shelfType is not checked here.
    return succeeded<PlainBaseResult>(op::shelfGoods,
                                      goodsEditLoginBody().text("spuId", spuId).text("shelfType", shelfType));
}

QCoro::Task<bool> GoodsEditApi::goodsBatchSort(QString requestJson)
{
    // The order of the goods is whatever the caller wrote into the text; nothing is sorted or
    // completed on the way.
    return succeeded<PlainBaseResult>(op::goodsBatchSort, requestJson);
}

QCoro::Task<bool> GoodsEditApi::skuVariablePrice(Text spuId, Text skuId, Text salePrice)
{
    // Only the goods, the SKU and the price are sent, without merchant or shop id. The price is
    // not converted here, so 12.50 yuan must arrive as "1250".
    return succeeded<PlainBaseResult>(
        op::skuVariablePrice, Body().text("spuId", spuId).text("skuId", skuId).text("salePrice", salePrice));
}

QCoro::Task<std::optional<CreatGoodsPackageData>> GoodsEditApi::createGoodsPackage(Json data)
{
    // The caller gets the record of the new set meal, or nothing after a failure;
    // modifyGoodsPackage instead hands back the failure itself.
    return recordOrNull<CreatGoodsPackageData>(op::createGoodsPackage, RequestBody(std::move(data)));
}

QCoro::Task<NetResult<PlainBaseResult>> GoodsEditApi::modifyGoodsPackage(Json data)
{
    return post<PlainBaseResult>(op::modifyGoodsPackage, RequestBody(std::move(data)));
}

QCoro::Task<std::optional<ExcelCreateGoodsEntity>> GoodsEditApi::excelCreateGoods(Text excelUrl)
{
    // The spreadsheet must be uploaded first, because only its address is sent, not its contents.
    return recordOrNull<ExcelCreateGoodsEntity>(op::excelCreateGoods, goodsEditLoginBody().text("excelUrl", excelUrl));
}

// ---- groups, units, add-ons and practices ----------------------------------------------------------

QCoro::Task<bool> GoodsEditApi::createGoodsGroup(Text groupName)
{
    // Built from Body() and not goodsEditLoginBody(), which would add a shop id to a group that
    // belongs to the whole merchant.
    return succeeded<PlainBaseResult>(op::createGoodsGroup, Body().merchId().text("groupName", groupName));
}

QCoro::Task<bool> GoodsEditApi::modifyGoodsGroup(Text groupId, Text groupName)
{
    return succeeded<PlainBaseResult>(op::modifyGoodsGroup,
                                      Body().merchId().text("groupId", groupId).text("groupName", groupName));
}

QCoro::Task<bool> GoodsEditApi::deleteGoodsGroup(Text groupId)
{
    // Sends the id alone; whether goods still belong to the group is not looked at here, so a page
    // that cares must ask first.
    return succeeded<PlainBaseResult>(op::deleteGoodsGroup, Body().merchId().text("groupId", groupId));
}

QCoro::Task<bool> GoodsEditApi::modifyGoodsUnit(Text unitId, Text unitRules, Text unitName)
{
    // unitType and source are constants, so a caller cannot reach units of another type through
    // this method. Neither the merchant nor the shop id is sent.
    return succeeded<PlainBaseResult>(op::modifyGoodsUnit, Body()
                                                               .fixed("unitType", "2")
                                                               .text("unitId", unitId)
                                                               .text("unitRules", unitRules)
                                                               .text("unitName", unitName)
                                                               .fixed("source", "1"));
}

QCoro::Task<NetResult<PlainBaseResult>> GoodsEditApi::createAttachGroup(Text attachGroupName)
{
    // Creates the group without any options. Each option is added by its own createAttachOption
    // call, which needs the group's id, so the group has to exist first.
    return post<PlainBaseResult>(op::createAttachGroup, goodsEditLoginBody().text("attachGroupName", attachGroupName));
}

QCoro::Task<NetResult<PlainBaseResult>> GoodsEditApi::createAttachOption(Text attachGroupId, Text attachName,
                                                                         Text attachPrice)
{
    // The price is forwarded as the text it came as, with no conversion or range check.
    return post<PlainBaseResult>(op::createAttachOption, goodsEditLoginBody()
                                                             .text("attachGroupId", attachGroupId)
                                                             .text("attachName", attachName)
                                                             .text("attachPrice", attachPrice));
}

QCoro::Task<NetResult<PlainBaseResult>> GoodsEditApi::createGoodsMethod(Text methodGroupName)
{
    return post<PlainBaseResult>(op::createGoodsMethod, goodsEditLoginBody().text("methodGroupName", methodGroupName));
}

QCoro::Task<NetResult<PlainBaseResult>> GoodsEditApi::createMethodOption(Text methodGroupId, Text methodName,
                                                                         Text methodPrice)
{
    // Follows the same order as the add-ons: createGoodsMethod comes first, since methodGroupId
    // must name an existing group.
    return post<PlainBaseResult>(op::createMethodOption, goodsEditLoginBody()
                                                             .text("methodGroupId", methodGroupId)
                                                             .text("methodName", methodName)
                                                             .text("methodPrice", methodPrice));
}

// ---- stock settings ----------------------------------------------------------------------------------

QCoro::Task<std::optional<ListSkuStockNotNullEntity>> GoodsEditApi::listSkuStockNotNull()
{
    // spuType is named explicitly as null rather than left out of the chain, and the method offers
    // no way to narrow the list by type.
    return recordOrNull<ListSkuStockNotNullEntity>(op::listSkuStockNotNull, goodsEditLoginBody().null("spuType"));
}

QCoro::Task<std::optional<QuerySkuStockInfoEntity>> GoodsEditApi::querySkuStockInfo(Text skuId, Text spuId)
{
    // The SKU comes first in this parameter list, the reverse of skuVariablePrice. Both ids are
    // Text, so the compiler will not notice if they are swapped.
    return recordOrNull<QuerySkuStockInfoEntity>(op::querySkuStockInfo,
                                                 goodsEditLoginBody().text("skuId", skuId).text("spuId", spuId));
}

QCoro::Task<NetResult<PlainBaseResult>> GoodsEditApi::setStockInfo(QString requestJson)
{
    return post<PlainBaseResult>(op::setStockInfo, requestJson);
}

// ---- delivery-platform goods -------------------------------------------------------------------------

QCoro::Task<bool> GoodsEditApi::replaceJDShop(Text jdMerchId)
{
    // Two different merchants are involved: jdMerchId is the one on the JD platform, while our
    // side is identified by the shop id alone.
    return succeeded<PlainBaseResult>(op::replaceJDShop, Body().shopId().text("jdMerchId", jdMerchId));
}

QCoro::Task<NetResult<UniversalStringReturnEntity>> GoodsEditApi::batchCreateMtGoods()
{
    // All three copies send just the merchant and shop ids, so the operation alone decides which
    // platform's store is copied.
    return post<UniversalStringReturnEntity>(op::batchCreateMtGoods, goodsEditLoginBody());
}

QCoro::Task<NetResult<UniversalStringReturnEntity>> GoodsEditApi::batchCreateElemGoods()
{
    return post<UniversalStringReturnEntity>(op::batchCreateElemGoods, goodsEditLoginBody());
}

QCoro::Task<NetResult<UniversalStringReturnEntity>> GoodsEditApi::batchCreateJdGoods()
{
    return post<UniversalStringReturnEntity>(op::batchCreateJdGoods, goodsEditLoginBody());
}
