#pragma once

#include "net/repository/server_area.h"

struct CreatGoodsPackageData;
struct CreateGoodsEntity;
struct ExcelCreateGoodsEntity;
struct ListSkuStockNotNullEntity;
struct QuerySkuStockInfoEntity;
struct UniversalStringReturnEntity;

// Goods editing, stock settings and delivery-platform goods on the merchant server.
class GoodsEditApi : public ServerAreaOf<GoodsEditApi> {
public:
    virtual ~GoodsEditApi() = default;

    // requestJson: the JSON text of a CreateGoodsRequestEntity; data: the map the temporary goods
    // dialog builds. Both are sent unchanged.
    virtual QCoro::Task<std::optional<CreateGoodsEntity>> createGoods(QString requestJson, bool showLoading = false);
    virtual QCoro::Task<std::optional<CreateGoodsEntity>> createGoods(Json data, bool showLoading = false);
    virtual QCoro::Task<bool> modifyGoods(QString requestJson);
    virtual QCoro::Task<NetResult<PlainBaseResult>> deleteGoods(Text spuId);
    // shelfType: "1" puts the goods on sale, "2" takes them off.
    virtual QCoro::Task<bool> shelfGoods(Text spuId, Text shelfType);
    // requestJson: the JSON text of a GoodsBatchSortRequestEntity.
    virtual QCoro::Task<bool> goodsBatchSort(QString requestJson);
    // salePrice: the price in fen as a decimal text.
    virtual QCoro::Task<bool> skuVariablePrice(Text spuId, Text skuId, Text salePrice);
    // data: the set meal's map, sent unchanged.
    virtual QCoro::Task<std::optional<CreatGoodsPackageData>> createGoodsPackage(Json data);
    virtual QCoro::Task<NetResult<PlainBaseResult>> modifyGoodsPackage(Json data);
    // excelUrl: where upload put the spreadsheet.
    virtual QCoro::Task<std::optional<ExcelCreateGoodsEntity>> excelCreateGoods(Text excelUrl);
    // Groups belong to the merchant: no shop id is sent.
    virtual QCoro::Task<bool> createGoodsGroup(Text groupName);
    virtual QCoro::Task<bool> modifyGoodsGroup(Text groupId, Text groupName);
    virtual QCoro::Task<bool> deleteGoodsGroup(Text groupId);
    virtual QCoro::Task<bool> modifyGoodsUnit(Text unitId, Text unitRules, Text unitName);
    virtual QCoro::Task<NetResult<PlainBaseResult>> createAttachGroup(Text attachGroupName);
    virtual QCoro::Task<NetResult<PlainBaseResult>> createAttachOption(Text attachGroupId, Text attachName,
                                                                       Text attachPrice);
    virtual QCoro::Task<NetResult<PlainBaseResult>> createGoodsMethod(Text methodGroupName);
    virtual QCoro::Task<NetResult<PlainBaseResult>> createMethodOption(Text methodGroupId, Text methodName,
                                                                       Text methodPrice);
    virtual QCoro::Task<std::optional<ListSkuStockNotNullEntity>> listSkuStockNotNull();
    virtual QCoro::Task<std::optional<QuerySkuStockInfoEntity>> querySkuStockInfo(Text skuId, Text spuId);
    // requestJson: the JSON text of a RequestSetStockInfoEntity.
    virtual QCoro::Task<NetResult<PlainBaseResult>> setStockInfo(QString requestJson);
    // jdMerchId: the merchant id on the JD platform.
    virtual QCoro::Task<bool> replaceJDShop(Text jdMerchId);
    // Copy the goods of the shop's Meituan, Eleme or JD store into the catalogue. Only Eleme's
    // failure is toasted; the other two leave it to the caller.
    virtual QCoro::Task<NetResult<UniversalStringReturnEntity>> batchCreateMtGoods();
    virtual QCoro::Task<NetResult<UniversalStringReturnEntity>> batchCreateElemGoods();
    virtual QCoro::Task<NetResult<UniversalStringReturnEntity>> batchCreateJdGoods();
};
