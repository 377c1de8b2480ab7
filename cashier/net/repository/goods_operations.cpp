/*
 * Reads the goods catalogue from the merchant server. Most methods put the login ids and their
 * filters into a Body, pair it with an entry of the operation table and return the task of
 * recordOrNull or post. listGoodsCatalogue takes another path: it sends the listGoodsNew request
 * with default options but supplies its own reader, which turns the reply into a compact catalogue
 * and falls back to the ordinary records when the direct reading does not work.
 */
#include "net/repository/goods_api.h"

#include "net/repository/repository_support.h"
#include "pub/entity/goods/goods_catalogue.h"

using namespace netrepo;

namespace {

namespace op {
const Operation queryGoodsSpu{"shop/goodsSearch/v1/queryGoodsSpu", F(true, false)};
// Same path as queryGoodsSpu; only the first flag differs, which keeps a failure from being
// toasted.
const Operation queryGoodsSpuNet{"shop/goodsSearch/v1/queryGoodsSpu", F(false, false)};
const Operation getListGoodsSpuNet{"shop/goodsSearch/v1/listGoodsSpu", F(false, false)};
const Operation getGoodsListSpuBySkuOrSpu{"shop/goodsSearch/v1/listGoodsSpuBySkuOrSpu", F(true, false)};
// Used by both listGoodsNew and listGoodsCatalogue, so a change to the path or flags affects both.
const Operation listGoodsNew{"shop/goodsManage/v1/listGoodsNew", F(true, true)};
const Operation listGoodsGroup{"shop/goodsManage/v1/listGoodsGroup", F(false, false)};
const Operation listGoodsUnit{"shop/goodsManage/v1/listGoodsUnit", F(false, false)};
const Operation listGoodsTag{"shop/goodsManage/v1/listGoodsTag", F(false, false)};
const Operation listGoodsBox{"shop/goodsManage/v1/listGoodsBox", F(false, false)};
const Operation listPackageSet{"shop/goodsManage/v1/listPackageSet", F(true, true)};
const Operation listAttachGroup{"shop/goodsManage/v1/listAttachGroup", F(false, false)};
const Operation listGoodsMethodGroup{"shop/goodsManage/v1/listGoodsMethodGroup", F(false, false)};
const Operation packageGoodsSelectionList{"shop/goodsManage/v1/listSkuSelection", F(true, true)};
// Not toasted on failure, unlike queryGoodsPackage below, so an empty result is the caller's only
// sign.
const Operation queryGoodsDetail{"shop/goodsManage/v1/queryGoodsDetail", F(false, true)};
const Operation queryGoodsPackage{"shop/goodsManage/v1/queryGoodsPackage", F(true, true)};
} // namespace op

} // namespace

QCoro::Task<std::optional<GoodsSpuEntity>> GoodsApi::queryGoodsSpu(Text spuId)
{
    return recordOrNull<GoodsSpuEntity>(
        op::queryGoodsSpu, Body().merchId().shopId().text("spuId", spuId).fixed("source", "2"));
}

QCoro::Task<std::optional<GoodsSpuEntity>> GoodsApi::queryGoodsSpuNet(Text spuId)
{
    // Keep these fields in step with queryGoodsSpu: the two are meant to differ in how a failure
    // is shown, not in what is asked.
    return recordOrNull<GoodsSpuEntity>(
        op::queryGoodsSpuNet, Body().merchId().shopId().text("spuId", spuId).fixed("source", "2"));
}

QCoro::Task<std::optional<ListGoodsSpu>> GoodsApi::getListGoodsSpuNet(Text groupId)
{
    // Without an argument groupId is nullopt, and the request then names no particular group.
    return recordOrNull<ListGoodsSpu>(
        op::getListGoodsSpuNet, Body().merchId().shopId().text("groupId", groupId).fixed("source", "2"));
}

QCoro::Task<NetResult<ListGoodsSpuBySkuOrSpu>>
GoodsApi::getGoodsListSpuBySkuOrSpu(std::optional<QStringList> skuIdList, std::optional<QStringList> spuIdList)
{
    return post<ListGoodsSpuBySkuOrSpu>(
        op::getGoodsListSpuBySkuOrSpu,
        Body().merchId().shopId().texts("skuIdList", skuIdList).texts("spuIdList", spuIdList));
}

namespace {
// Builds the body for both readings of the goods list, so they ask the server the same thing. With
// default options, notReturnPackage and source are nullopt and isQueryStallRel is "2".
RequestBody listGoodsNewBody(const GoodsApi::ListGoodsNewOptions &options)
{
    return Body()
        .merchId()
        .shopId()
        .text("notReturnPackage", options.notReturnPackage)
        .text("source", options.source)
        .text("isQueryStallRel", options.isQueryStallRel);
}
} // namespace

QCoro::Task<NetResult<ListGoodsInfo>> GoodsApi::listGoodsNew(ListGoodsNewOptions options)
{
    return post<ListGoodsInfo>(op::listGoodsNew, listGoodsNewBody(options));
}

namespace {
// A success is read straight from the reply's text into the catalogue, and the text goes at once;
// any other reply, or one that does not read that way, is read as its records are, so that its
// failure (or its odd values) read as they always did.
NetResult<GoodsCatalogue> readGoodsCatalogue(ApiClientManager &manager, ApiClientManager::RawResult &&raw,
                                             const QString &path, const RequestNetOptions &options)
{
    // Only a reply that arrived and is still unparsed text can take the direct route; a failed
    // request or an already parsed reply goes to the record reading below.
    if (raw && !raw->json) {
        QByteArray &body = raw->reply.body;
        // The view points into the reply's own bytes without copying them, so body must stay
        // unchanged until this call returns.
        std::optional<GoodsCatalogue> catalogue =
            GoodsCatalogue::fromSuccessReplyText(std::string_view(body.constData(), std::size_t(body.size())));
        // When the text cannot be read directly, nothing has been cleared yet, and the fallback
        // below still finds the whole reply in raw.
        if (catalogue) {
            // Releases the text before the result travels on, so a large reply and its catalogue
            // are not both held. This relies on the catalogue keeping no view into body.
            body = QByteArray();
            return NetValue<GoodsCatalogue>(std::move(catalogue));
        }
    }
    // raw is given away here and must not be used afterwards.
    NetResult<ListGoodsInfo> records = ApiClientManager::readReply<ListGoodsInfo>(manager, std::move(raw), path, options);
    if (!records)
        return std::unexpected(std::move(records.error()));
    // A success without data leaves this empty. The caller then gets a successful result holding
    // no catalogue, which is not the same as a failure and has to be checked separately.
    std::optional<GoodsCatalogue> catalogue;
    if (records->has_value())
        catalogue = GoodsCatalogue::fromRecords(**records);
    return NetValue<GoodsCatalogue>(std::move(catalogue));
}
} // namespace

QCoro::Task<NetResult<GoodsCatalogue>> GoodsApi::listGoodsCatalogue()
{
    // readGoodsCatalogue is passed as the function that turns the raw reply into the result, in
    // place of the record reading that post<ListGoodsInfo> asks for. The body is built from
    // default options, so this always covers the shop's goods without caller filters.
    return ApiClientManager::instance().requestRead<NetResult<GoodsCatalogue>>(
        QString::fromLatin1(op::listGoodsNew.path),
        listGoodsNewBody(ListGoodsNewOptions()),
        op::listGoodsNew.flags, true, &readGoodsCatalogue);
}

QCoro::Task<std::optional<ListGoodsGroupEntity>> GoodsApi::listGoodsGroup()
{
    return recordOrNull<ListGoodsGroupEntity>(op::listGoodsGroup, Body().merchId().shopId());
}

QCoro::Task<std::optional<ListGoodsUnitEntity>> GoodsApi::listGoodsUnit(std::optional<qint64> unitType)
{
    // unitType is optional and is passed on even when empty, leaving the choice of units open.
    return recordOrNull<ListGoodsUnitEntity>(op::listGoodsUnit, Body().merchId().shopId().number("unitType", unitType));
}

QCoro::Task<std::optional<ListGoodsTagEntity>> GoodsApi::listGoodsTag()
{
    return recordOrNull<ListGoodsTagEntity>(op::listGoodsTag, Body().merchId().shopId());
}

QCoro::Task<std::optional<ListGoodsBoxEntity>> GoodsApi::listGoodsBox()
{
    return recordOrNull<ListGoodsBoxEntity>(op::listGoodsBox, Body().merchId().shopId());
}

QCoro::Task<std::optional<ListPackageSetEntity>> GoodsApi::listPackageSet()
{
    return recordOrNull<ListPackageSetEntity>(op::listPackageSet, Body().merchId().shopId());
}

QCoro::Task<std::optional<ListAttachGroupEntity>> GoodsApi::listAttachGroup()
{
    return recordOrNull<ListAttachGroupEntity>(op::listAttachGroup, Body().merchId().shopId());
}

QCoro::Task<std::optional<ListGoodsMethodGroupEntity>> GoodsApi::listGoodsMethodGroup()
{
    return recordOrNull<ListGoodsMethodGroupEntity>(op::listGoodsMethodGroup, Body().merchId().shopId());
}

QCoro::Task<std::optional<PackageGoodsSelectionList>> GoodsApi::packageGoodsSelectionList(std::optional<QStringList> spuTypeList)
{
    // Asks for a single page: offset 0 and limit 999 request entries 1 to 999 and no later ones.
    // No login ids are put in the body.
    return recordOrNull<PackageGoodsSelectionList>(
        op::packageGoodsSelectionList,
        Body().fixed("limit", "999").fixed("offset", "0").texts("spuType", spuTypeList));
}

QCoro::Task<NetResult<PackageGoodsSelectionList>>
GoodsApi::packageGoodsSelectionListResult(std::optional<QStringList> spuTypeList)
{
    // The body must match packageGoodsSelectionList; post is used here so that the failure
    // survives.
    return post<PackageGoodsSelectionList>(
        op::packageGoodsSelectionList,
        Body().fixed("limit", "999").fixed("offset", "0").texts("spuType", spuTypeList));
}

QCoro::Task<std::optional<QueryGoodsDetailEntity>> GoodsApi::queryGoodsDetail(Text spuId)
{
    return recordOrNull<QueryGoodsDetailEntity>(op::queryGoodsDetail, Body().text("spuId", spuId));
}

QCoro::Task<std::optional<QueryGoodsPackageEntity>> GoodsApi::queryGoodsPackage(Text spuId)
{
    return recordOrNull<QueryGoodsPackageEntity>(op::queryGoodsPackage, Body().text("spuId", spuId));
}
