#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"

using namespace repotest;

namespace {

const OperationTable &goodsEditOperations()
{
    static const OperationTable table = {
        OP(createGoods, createGoods(a.text("data"))),
        OP(createGoodsWithLoading, createGoods(a.text("data"), a.b("showLoading"))),
        OP(createGoodsFromMap, createGoods(a.j("data").value_or(json()), a.b("showLoading"))),
        OP(modifyGoods, modifyGoods(a.text("data"))),
        OP(deleteGoods, deleteGoods(a.t("spuId"))),
        OP(shelfGoods, shelfGoods(a.t("spuId"), a.t("shelfType"))),
        OP(goodsBatchSort, goodsBatchSort(a.text("data"))),
        OP(skuVariablePrice, skuVariablePrice(a.t("spuId"), a.t("skuId"), a.t("salePrice"))),
        OP(createGoodsPackage, createGoodsPackage(a.j("data").value_or(json()))),
        OP(modifyGoodsPackage, modifyGoodsPackage(a.j("data").value_or(json()))),
        OP(excelCreateGoods, excelCreateGoods(a.t("excelUrl"))),
        OP(createGoodsGroup, createGoodsGroup(a.t("groupName"))),
        OP(modifyGoodsGroup, modifyGoodsGroup(a.t("groupId"), a.t("groupName"))),
        OP(deleteGoodsGroup, deleteGoodsGroup(a.t("groupId"))),
        OP(modifyGoodsUnit, modifyGoodsUnit(a.t("unitId"), a.t("unitRules"), a.t("unitName"))),
        OP(createAttachGroup, createAttachGroup(a.t("attachGroupName"))),
        OP(createAttachOption, createAttachOption(a.t("attachGroupId"), a.t("attachName"), a.t("attachPrice"))),
        OP(createGoodsMethod, createGoodsMethod(a.t("methodGroupName"))),
        OP(createMethodOption, createMethodOption(a.t("methodGroupId"), a.t("methodName"), a.t("methodPrice"))),
        OP(listSkuStockNotNull, listSkuStockNotNull()),
        OP(querySkuStockInfo, querySkuStockInfo(a.t("skuId"), a.t("spuId"))),
        OP(setStockInfo, setStockInfo(a.text("data"))),
        OP(replaceJDShop, replaceJDShop(a.t("jdMerchId"))),
        OP(batchCreateMtGoods, batchCreateMtGoods()),
        OP(batchCreateElemGoods, batchCreateElemGoods()),
        OP(batchCreateJdGoods, batchCreateJdGoods()),
    };
    return table;
}

const bool kGoodsEditCasesAdded = addCaseTable({"net/repository/goods_edit", &goodsEditOperations, nullptr, nullptr});

} // namespace
