#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"
#include "net/repository/goods_edit_api.h"

using namespace repotest;

namespace {

const OperationTable &goodsEditOperations()
{
    static const OperationTable table = {
        AREA_OP(GoodsEditApi, createGoods, createGoods(a.text("data"))),
        AREA_OP(GoodsEditApi, createGoodsWithLoading, createGoods(a.text("data"), a.b("showLoading"))),
        AREA_OP(GoodsEditApi, createGoodsFromMap, createGoods(a.j("data").value_or(json()), a.b("showLoading"))),
        AREA_OP(GoodsEditApi, modifyGoods, modifyGoods(a.text("data"))),
        AREA_OP(GoodsEditApi, deleteGoods, deleteGoods(a.t("spuId"))),
        AREA_OP(GoodsEditApi, shelfGoods, shelfGoods(a.t("spuId"), a.t("shelfType"))),
        AREA_OP(GoodsEditApi, goodsBatchSort, goodsBatchSort(a.text("data"))),
        AREA_OP(GoodsEditApi, skuVariablePrice, skuVariablePrice(a.t("spuId"), a.t("skuId"), a.t("salePrice"))),
        AREA_OP(GoodsEditApi, createGoodsPackage, createGoodsPackage(a.j("data").value_or(json()))),
        AREA_OP(GoodsEditApi, modifyGoodsPackage, modifyGoodsPackage(a.j("data").value_or(json()))),
        AREA_OP(GoodsEditApi, excelCreateGoods, excelCreateGoods(a.t("excelUrl"))),
        AREA_OP(GoodsEditApi, createGoodsGroup, createGoodsGroup(a.t("groupName"))),
        AREA_OP(GoodsEditApi, modifyGoodsGroup, modifyGoodsGroup(a.t("groupId"), a.t("groupName"))),
        AREA_OP(GoodsEditApi, deleteGoodsGroup, deleteGoodsGroup(a.t("groupId"))),
        AREA_OP(GoodsEditApi, modifyGoodsUnit, modifyGoodsUnit(a.t("unitId"), a.t("unitRules"), a.t("unitName"))),
        AREA_OP(GoodsEditApi, createAttachGroup, createAttachGroup(a.t("attachGroupName"))),
        AREA_OP(GoodsEditApi, createAttachOption, createAttachOption(a.t("attachGroupId"), a.t("attachName"), a.t("attachPrice"))),
        AREA_OP(GoodsEditApi, createGoodsMethod, createGoodsMethod(a.t("methodGroupName"))),
        AREA_OP(GoodsEditApi, createMethodOption, createMethodOption(a.t("methodGroupId"), a.t("methodName"), a.t("methodPrice"))),
        AREA_OP(GoodsEditApi, listSkuStockNotNull, listSkuStockNotNull()),
        AREA_OP(GoodsEditApi, querySkuStockInfo, querySkuStockInfo(a.t("skuId"), a.t("spuId"))),
        AREA_OP(GoodsEditApi, setStockInfo, setStockInfo(a.text("data"))),
        AREA_OP(GoodsEditApi, replaceJDShop, replaceJDShop(a.t("jdMerchId"))),
        AREA_OP(GoodsEditApi, batchCreateMtGoods, batchCreateMtGoods()),
        AREA_OP(GoodsEditApi, batchCreateElemGoods, batchCreateElemGoods()),
        AREA_OP(GoodsEditApi, batchCreateJdGoods, batchCreateJdGoods()),
    };
    return table;
}

const bool kGoodsEditCasesAdded = addCaseTable({"net/repository/goods_edit", &goodsEditOperations, nullptr, nullptr});

} // namespace
