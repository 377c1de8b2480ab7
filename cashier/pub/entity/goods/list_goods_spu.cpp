/*
 * Ties the members of the goods catalogue records to their JSON keys, one record description per
 * type. Data nests as reply, group, goods, package entry: ListGoodsSpu holds GoodsSpuTotal rows,
 * whose spuList holds SpuList tiles, which may hold PackageList entries. The tile's scalar keys
 * are stated once in a field group that SpuList and PackageList share. Beside the descriptions
 * stand the constructors for goods and groups built in the program, and the merge of ids into a
 * tile.
 */
#include "pub/entity/goods/list_goods_spu.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

using entity::RecordMeta;
using entity::Style;

namespace {

// The scalar keys of a goods tile (GoodsTile), in reading order.
CASHIER_FIELD_GROUP(goodsTileScalarFields)
{
    // A key added here reaches both records that use the group; SpuList also names its keys in a
    // write order, so a new key belongs there as well.
    return {
        CASHIER_FIELD(groupId),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(saleEndTime),
        CASHIER_FIELD(saleMaxNum),
        CASHIER_FIELD(saleMinNum),
        CASHIER_FIELD(saleStartTime),
        CASHIER_FIELD(counterDiscount),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(sortNum),
        CASHIER_FIELD(spuDefSalePrice),
        CASHIER_FIELD(spuDefSkuId),
        CASHIER_FIELD(spuDefVipPrice),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuImage),
        CASHIER_FIELD(spuName),
        CASHIER_FIELD(spuPinyinCode),
        CASHIER_FIELD(status),
        CASHIER_FIELD(unitName),
        CASHIER_FIELD(latestStockNum),
        CASHIER_FIELD(spuType),
        CASHIER_FIELD(saleMinWeight),
        CASHIER_FIELD(isSupplyOnTime).orDefault(""),
    };
}

} // namespace

CASHIER_RECORD_IMPL(PackageList)
{
    // A function-local static is built once, on the first call, and the language makes concurrent
    // first callers wait for it.
    static const RecordMeta m("PackageList", Style::handWritten, goodsTileScalarFields<RecordSelf>());
    return m;
}

// Designated initializers must follow the order in which GoodsTile declares its members, so a
// reordering there has to be repeated here. The five qint64 parameters from saleMaxNum_ to
// spuDefVipPrice_ are neighbours of one type: swapped arguments still compile.
SpuList::SpuList(std::optional<QString> counterDiscount_, std::optional<QString> groupId_,
                 std::optional<qint64> saleMaxNum_, std::optional<qint64> saleMinNum_,
                 std::optional<qint64> sortNum_, std::optional<qint64> spuDefSalePrice_,
                 std::optional<qint64> spuDefVipPrice_, std::optional<QString> spuId_,
                 std::optional<QString> spuName_, std::optional<QString> spuType_,
                 std::optional<QString> status_, std::optional<QString> unitName_, Extras extras)
    : GoodsTile{.groupId = std::move(groupId_),
                .merchId = std::move(extras.merchId),
                .saleEndTime = std::move(extras.saleEndTime),
                .saleMaxNum = saleMaxNum_,
                .saleMinNum = saleMinNum_,
                .saleStartTime = std::move(extras.saleStartTime),
                .counterDiscount = std::move(counterDiscount_),
                .shopId = std::move(extras.shopId),
                .sortNum = sortNum_,
                .spuDefSalePrice = spuDefSalePrice_,
                .spuDefSkuId = std::move(extras.spuDefSkuId),
                .spuDefVipPrice = spuDefVipPrice_,
                .spuId = std::move(spuId_),
                .spuImage = std::move(extras.spuImage),
                .spuName = std::move(spuName_),
                .spuPinyinCode = std::move(extras.spuPinyinCode),
                .status = std::move(status_),
                .unitName = std::move(unitName_),
                .latestStockNum = extras.latestStockNum,
                .spuType = std::move(spuType_),
                .saleMinWeight = extras.saleMinWeight,
                .isSupplyOnTime = std::move(extras.isSupplyOnTime)},
      packageList(std::move(extras.packageList)),
      tagAndGroupIdList(std::move(extras.tagAndGroupIdList)),
      marketingTags(std::move(extras.marketingTags)),
      sizeType(std::move(extras.sizeType)),
      spuThumbnail(std::move(extras.spuThumbnail)),
      languageSpuName(std::move(extras.languageSpuName)),
      multiSpuLanguageList(std::move(extras.multiSpuLanguageList)),
      taxRate(std::move(extras.taxRate)),
      badgeNum(extras.badgeNum)
{
}

void SpuList::setTagAndGroupIdList(const QStringList &ids)
{
    // Unset and empty lists are treated alike, and the given ids are taken as they come, repeats
    // included: ["a", "a"] into an empty list stays ["a", "a"].
    if (!tagAndGroupIdList || tagAndGroupIdList->isEmpty()) {
        tagAndGroupIdList = ids;
        return;
    }
    // contains() looks at the growing list, so an id repeated within ids is added once: ["1", "2"]
    // merged with ["2", "3", "3"] gives ["1", "2", "3"]. Ids already held stay.
    for (const QString &id : ids) {
        if (!tagAndGroupIdList->contains(id))
            tagAndGroupIdList->append(id);
    }
}

// Reading and writing differ in order: the joined list ends with the two constants, while the
// write order puts isSimpleSpu between shopId and sortNum, and isFixedPrice before taxRate. Its 32
// names are the 22 shared keys, the 8 of this type and the 2 constants.
CASHIER_RECORD_IMPL(SpuList)
{
    // "isSimpleSpu" and "isFixedPrice" are always written as null: nothing in a tile carries them.
    static const RecordMeta m = RecordMeta("SpuList", Style::handWritten, entity::joinFields({
        goodsTileScalarFields<RecordSelf>(), {
            CASHIER_FIELD(packageList), CASHIER_FIELD(tagAndGroupIdList), CASHIER_FIELD(marketingTags),
            CASHIER_FIELD(sizeType), CASHIER_FIELD(spuThumbnail), CASHIER_FIELD(languageSpuName),
            CASHIER_FIELD(multiSpuLanguageList), CASHIER_FIELD(taxRate),
            entity::constantField("isSimpleSpu", nullptr), entity::constantField("isFixedPrice", nullptr),
        }})).withWriteOrder({"groupId", "merchId", "saleEndTime", "saleMaxNum", "saleMinNum", "saleStartTime",
                       "counterDiscount", "shopId", "isSimpleSpu", "sortNum", "spuDefSalePrice", "spuDefSkuId",
                       "spuDefVipPrice", "spuId", "spuImage", "spuName", "spuPinyinCode", "status", "unitName",
                       "latestStockNum", "spuType", "saleMinWeight", "isSupplyOnTime", "packageList",
                       "tagAndGroupIdList", "marketingTags", "sizeType", "spuThumbnail", "languageSpuName",
                       "multiSpuLanguageList", "isFixedPrice", "taxRate"});
    return m;
}

// spuList is always set here, even to an empty list, whereas a default-made group leaves it unset.
GoodsSpuTotal::GoodsSpuTotal(std::optional<QString> groupId_, std::optional<QString> groupName_,
                             QList<SpuList> spuList_, std::optional<QString> groupType_)
    : groupId(std::move(groupId_)),
      groupName(std::move(groupName_)),
      groupType(std::move(groupType_)),
      spuList(std::move(spuList_))
{
}

// A goods the reader refuses (a price that is no whole fen, a goods that is no record) is left out of
// its group, and logged: the selling cache never holds it, so it is not sold at all, not at a price
// of 0; the group's other goods are synced.
CASHIER_RECORD_IMPL(GoodsSpuTotal)
{
    static const RecordMeta m("GoodsSpuTotal", Style::handWritten, {
        CASHIER_FIELD(createTime), CASHIER_FIELD(groupAliasName), CASHIER_FIELD(groupId), CASHIER_FIELD(groupName),
        CASHIER_FIELD(groupType), CASHIER_FIELD(icon), CASHIER_FIELD(merchId), CASHIER_FIELD(showType),
        CASHIER_FIELD(sortNum), CASHIER_FIELD(image), CASHIER_FIELD(spuList).dropUnreadableElements(), CASHIER_FIELD(status),
        CASHIER_FIELD(languageGroupName),
    });
    return m;
}

CASHIER_RECORD_IMPL(ListGoodsSpu)
{
    // rows has no dropUnreadableElements(), so that leniency is asked for goods within a group,
    // not for whole groups.
    static const RecordMeta m("ListGoodsSpu", Style::handWritten, {
        CASHIER_FIELD(limit), CASHIER_FIELD(offset), CASHIER_FIELD(rows), CASHIER_FIELD(total),
    });
    return m;
}
// The reply alone gets a factory row; groups, goods and package entries are reached through its
// fields.
CASHIER_FACTORY_ROW(ListGoodsSpu);
