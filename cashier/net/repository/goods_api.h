/*
 * Declares the read side of the goods catalogue: each method sends one query and gives back a
 * task. Two result styles run through it: an optional record, where a failure is just an empty
 * value, and a NetResult, which also carries the failure to the caller. Pick the second when the
 * page has to show or act on the refusal.
 */
#pragma once

#include "net/repository/server_area.h"

// Forward declarations are enough for the return types here, but code that awaits a result needs
// the header that defines its type.
class GoodsCatalogue;
struct GoodsSpuEntity;
struct ListAttachGroupEntity;
struct ListGoodsBoxEntity;
struct ListGoodsGroupEntity;
struct ListGoodsInfo;
struct ListGoodsMethodGroupEntity;
struct ListGoodsSpu;
struct ListGoodsSpuBySkuOrSpu;
struct ListGoodsTagEntity;
struct ListGoodsUnitEntity;
struct ListPackageSetEntity;
struct PackageGoodsSelectionList;
struct QueryGoodsDetailEntity;
struct QueryGoodsPackageEntity;

struct RepositoryListGoodsNewOptions {
    std::optional<QString> notReturnPackage;
    std::optional<QString> source;
    // Applies unless the caller overrides it, so a default-built options object still names this
    // field while the other two stay empty.
    std::optional<QString> isQueryStallRel = QStringLiteral("2");
};

// The merchant server's goods catalogue: queries and search.
class GoodsApi : public ServerAreaOf<GoodsApi> {
public:
    virtual ~GoodsApi() = default;

    virtual QCoro::Task<std::optional<GoodsSpuEntity>> queryGoodsSpu(Text spuId);
    // Sends the same request as queryGoodsSpu, but its failure is not toasted, so the caller has
    // to deal with an empty result.
    virtual QCoro::Task<std::optional<GoodsSpuEntity>> queryGoodsSpuNet(Text spuId);
    virtual QCoro::Task<std::optional<ListGoodsSpu>> getListGoodsSpuNet(Text groupId = std::nullopt);
    // Either list may be absent; both are passed on as given, with no check that at least one was
    // supplied.
    virtual QCoro::Task<NetResult<ListGoodsSpuBySkuOrSpu>>
    getGoodsListSpuBySkuOrSpu(std::optional<QStringList> skuIdList, std::optional<QStringList> spuIdList);
    using ListGoodsNewOptions = RepositoryListGoodsNewOptions;
    virtual QCoro::Task<NetResult<ListGoodsInfo>> listGoodsNew(ListGoodsNewOptions options = {});
    // The same call with no options, its reply read into the compact catalogue of the commodity
    // page (a whole shop's goods).
    virtual QCoro::Task<NetResult<GoodsCatalogue>> listGoodsCatalogue();
    virtual QCoro::Task<std::optional<ListGoodsGroupEntity>> listGoodsGroup();
    virtual QCoro::Task<std::optional<ListGoodsUnitEntity>> listGoodsUnit(std::optional<qint64> unitType);
    virtual QCoro::Task<std::optional<ListGoodsTagEntity>> listGoodsTag();
    virtual QCoro::Task<std::optional<ListGoodsBoxEntity>> listGoodsBox();
    virtual QCoro::Task<std::optional<ListPackageSetEntity>> listPackageSet();
    virtual QCoro::Task<std::optional<ListAttachGroupEntity>> listAttachGroup();
    virtual QCoro::Task<std::optional<ListGoodsMethodGroupEntity>> listGoodsMethodGroup();
    virtual QCoro::Task<std::optional<PackageGoodsSelectionList>>
    packageGoodsSelectionList(std::optional<QStringList> spuTypeList = std::nullopt);
    // The same request, with the server's refusal kept for the page that shows it.
    virtual QCoro::Task<NetResult<PackageGoodsSelectionList>>
    packageGoodsSelectionListResult(std::optional<QStringList> spuTypeList = std::nullopt);
    virtual QCoro::Task<std::optional<QueryGoodsDetailEntity>> queryGoodsDetail(Text spuId);
    virtual QCoro::Task<std::optional<QueryGoodsPackageEntity>> queryGoodsPackage(Text spuId);
};
