/*
 * Ties each record of the goods SPU detail to its JSON keys through one field table per record,
 * and answers the few questions that need more than reading a field. The tables nest: the reply
 * holds a detail, the detail holds SKUs, properties, groups and images, and these hold their own
 * records, so reading or writing the outer record goes through the inner tables. Amounts that
 * travel as texts stay texts in the records and are turned into numbers only when asked for. The
 * tables also carry the copying of a SKU, which writes it out and reads it back.
 */
#include "pub/entity/goods/goods_spu_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/codes/num_selection_type.h"

using entity::RecordMeta;
using entity::Style;

namespace {

// A fen amount or count carried as a decimal integer text; 0 when absent or not a whole number.
qint64 wholeNumberOr0(const std::optional<QString> &text)
{
    // An absent text, an empty one and one that is no integer all end as 0, so a caller cannot
    // tell them from a real "0". For example " 150 " gives 150, "1.5" gives 0 and "-50" stays -50.
    if (!text)
        return 0;
    bool ok = false;
    const qint64 value = text->trimmed().toLongLong(&ok);
    // A number too large for 64 bits also leaves ok false and becomes 0 instead of wrapping round.
    return ok ? value : 0;
}

} // namespace

namespace goods_spu {

qint64 BoxInfo::boxPriceFen() const
{
    // The text already counts fen, so nothing is scaled: "300" is 300 fen.
    return wholeNumberOr0(boxPrice);
}

qint64 BoxInfo::boxCount() const
{
    // The count is kept under the key "spuNumber"; a text such as "2.0" is not whole and counts as
    // 0 boxes.
    return wholeNumberOr0(spuNumber);
}

CASHIER_RECORD_IMPL(BoxInfo)
{
    // Built on the first call and kept until the program ends, as are the other tables here.
    static const RecordMeta m("BoxInfo", Style::handWritten, {
        CASHIER_FIELD(boxId), CASHIER_FIELD(boxPrice), CASHIER_FIELD(boxName), CASHIER_FIELD(spuNumber),
    });
    return m;
}

qint64 MethodList::methodPriceFen() const
{
    // A practice without a price and one with an unreadable price both cost 0.
    return wholeNumberOr0(methodPrice);
}

CASHIER_RECORD_IMPL(MethodList)
{
    static const RecordMeta m("MethodList", Style::handWritten, {
        CASHIER_FIELD(methodId), CASHIER_FIELD(methodName), CASHIER_FIELD(methodPrice), CASHIER_FIELD(isDefault),
    });
    return m;
}

SkuList SkuList::copy() const
{
    // The copy holds just what the field table writes and reads, so a member missing from that
    // table would be lost here. If the written form cannot be read back, the plain member-wise
    // copy is returned instead, whose Qt lists share their data until one side changes.
    auto again = SkuList::fromJson(toJson());
    return again ? std::move(*again) : *this;
}

CASHIER_RECORD_IMPL(SkuList)
{
    // Reading and writing follow different orders: "skuPropertyList" is read before "vipPrice" but
    // written after it. A new kept field belongs in both lists, since copy() depends on its being
    // written. "unitName" is absent from the write order because no member holds it.
    static const RecordMeta m = RecordMeta("SkuList", Style::handWritten, {
        CASHIER_FIELD(addPrice), CASHIER_FIELD(isDefault), CASHIER_FIELD(salePrice), CASHIER_FIELD(skuId),
        CASHIER_FIELD(skuName), CASHIER_FIELD(skuNum), CASHIER_FIELD(spuAttachList), CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuMethodList), CASHIER_FIELD(spuType), CASHIER_FIELD(status),
        CASHIER_FIELD(skuPropertyList), CASHIER_FIELD(vipPrice), CASHIER_FIELD(latestStockNum),
        CASHIER_FIELD(boxInfo), CASHIER_FIELD(isSupplyOnTime), CASHIER_FIELD(marketingTags),
        CASHIER_FIELD(isVariablePrice), CASHIER_FIELD(languageSkuName), CASHIER_FIELD(multiSkuLanguageList),
        CASHIER_FIELD(skuBarcode), CASHIER_FIELD(isFixedPrice),
        // Read (it must be a text when present) but not kept.
        entity::checkedTextField("unitName"),
    }).withWriteOrder({"addPrice", "isDefault", "salePrice", "skuId", "skuName", "skuNum", "spuAttachList",
                       "spuId", "spuMethodList", "spuType", "status", "vipPrice", "skuPropertyList",
                       "latestStockNum", "boxInfo", "isSupplyOnTime", "marketingTags", "isVariablePrice",
                       "languageSkuName", "multiSkuLanguageList", "skuBarcode", "isFixedPrice"})
      .withUnsharedLists();
    return m;
}

} // namespace goods_spu

CASHIER_RECORD_IMPL(SpuMethod)
{
    static const RecordMeta m("SpuMethod", Style::handWritten, {
        CASHIER_FIELD(methodGroupId), CASHIER_FIELD(methodGroupName), CASHIER_FIELD(selectType),
        CASHIER_FIELD(isMultipleSelection), CASHIER_FIELD(isRequired), CASHIER_FIELD(methodLists),
    });
    return m;
}

CASHIER_RECORD_IMPL(AttachVos)
{
    // The add-on's prices are integers here, while the record of the same name in
    // list_attach_group keeps its price as a text; the namespace keeps the two types apart.
    static const RecordMeta m("AttachVos", Style::handWritten, {
        CASHIER_FIELD(isDefault), CASHIER_FIELD(salePrice), CASHIER_FIELD(skuId), CASHIER_FIELD(skuName),
        CASHIER_FIELD(spuId), CASHIER_FIELD(vipPrice),
    });
    return m;
}

CASHIER_RECORD_IMPL(SpuAttachList)
{
    static const RecordMeta m("SpuAttachList", Style::handWritten, {
        CASHIER_FIELD(attachGroupId), CASHIER_FIELD(attachGroupName), CASHIER_FIELD(isRequired),
        CASHIER_FIELD(isRepeatSelection), CASHIER_FIELD(attachVos),
    });
    return m;
}

CASHIER_RECORD_IMPL(SkuPropertyList)
{
    static const RecordMeta m("SkuPropertyList", Style::handWritten, {
        CASHIER_FIELD(isDefault), CASHIER_FIELD(isRequired), CASHIER_FIELD(merchId), CASHIER_FIELD(propId),
        CASHIER_FIELD(propName), CASHIER_FIELD(propPrice), CASHIER_FIELD(propType), CASHIER_FIELD(propValue),
        CASHIER_FIELD(skuId), CASHIER_FIELD(sortNum), CASHIER_FIELD(spuId), CASHIER_FIELD(valueId),
        CASHIER_FIELD(valueType),
    });
    return m;
}

CASHIER_RECORD_IMPL(SpuPropertyValueList)
{
    static const RecordMeta m("SpuPropertyValueList", Style::handWritten, {
        CASHIER_FIELD(isDefault), CASHIER_FIELD(merchId), CASHIER_FIELD(propId), CASHIER_FIELD(propPrice),
        CASHIER_FIELD(vipPrice), CASHIER_FIELD(latestStockNum), CASHIER_FIELD(propValue), CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuPropValId), CASHIER_FIELD(valueId),
    });
    return m;
}

CASHIER_RECORD_IMPL(SpuPropertyList)
{
    static const RecordMeta m("SpuPropertyList", Style::handWritten, {
        CASHIER_FIELD(isRequired), CASHIER_FIELD(merchId), CASHIER_FIELD(propId), CASHIER_FIELD(propName),
        CASHIER_FIELD(propType), CASHIER_FIELD(sortNum), CASHIER_FIELD(spuId), CASHIER_FIELD(spuPropId),
        CASHIER_FIELD(spuPropertyValueList), CASHIER_FIELD(valueType),
    });
    return m;
}

qint64 OptionalGroupList::mostChoices() const
{
    // Only a range choice looks at "maxCheckNum". With "maxCheckNum" "5" and checkNum 2, a range
    // gives 5 and another selection type gives 2.
    if (numSelectionType == NumSelectionType::range && maxCheckNum) {
        bool ok = false;
        const qint64 most = maxCheckNum->trimmed().toLongLong(&ok);
        // A text that is no whole number falls through to checkNum, but a readable "0" is returned
        // as it is.
        if (ok)
            return most;
    }
    return checkNum.value_or(0);
}

CASHIER_RECORD_IMPL(OptionalGroupList)
{
    static const RecordMeta m("OptionalGroupList", Style::handWritten, {
        CASHIER_FIELD(checkNum), CASHIER_FIELD(packageSetId), CASHIER_FIELD(packageSetName),
        CASHIER_FIELD(skuList), CASHIER_FIELD(skuNum), CASHIER_FIELD(isRepeatSelection),
        CASHIER_FIELD(maxCheckNum), CASHIER_FIELD(numSelectionType),
    });
    return m;
}

CASHIER_RECORD_IMPL(FixedSkuList)
{
    // Unlike SkuList, a fixed item keeps its "unitName", so the name is written out again.
    static const RecordMeta m("FixedSkuList", Style::handWritten, {
        CASHIER_FIELD(addPrice), CASHIER_FIELD(salePrice), CASHIER_FIELD(skuId), CASHIER_FIELD(skuName),
        CASHIER_FIELD(skuNum), CASHIER_FIELD(spuAttachList), CASHIER_FIELD(spuId), CASHIER_FIELD(spuMethodList),
        CASHIER_FIELD(spuType), CASHIER_FIELD(status), CASHIER_FIELD(latestStockNum), CASHIER_FIELD(vipPrice),
        CASHIER_FIELD(boxInfo), CASHIER_FIELD(unitName), CASHIER_FIELD(isSupplyOnTime),
        CASHIER_FIELD(languageSkuName), CASHIER_FIELD(multiSkuLanguageList), CASHIER_FIELD(skuBarcode),
    });
    return m;
}

CASHIER_RECORD_IMPL(SpuImageList)
{
    static const RecordMeta m("SpuImageList", Style::handWritten, {
        CASHIER_FIELD(entityId), CASHIER_FIELD(imgId), CASHIER_FIELD(imgType), CASHIER_FIELD(imgUrl),
        CASHIER_FIELD(merchId), CASHIER_FIELD(sortNum),
    });
    return m;
}

bool GoodsSpuEntityDetail::hasSeveralSpecifications() const
{
    // The emptiness test must come before first(), which may not be called on an empty list.
    if (!spuPropertyList || spuPropertyList->isEmpty())
        return false;
    const auto &values = spuPropertyList->first().spuPropertyValueList;
    // Only the first property decides: with one value there and three in the second property the
    // answer is false. A property without a value list counts as offering no choice.
    return values && values->size() > 1;
}

CASHIER_RECORD_IMPL(GoodsSpuEntityDetail)
{
    // The box is read first; it is written after "unitId".
    static const RecordMeta m = RecordMeta("GoodsSpuEntityDetail", Style::handWritten, {
        CASHIER_FIELD(boxInfo), CASHIER_FIELD(merchId), CASHIER_FIELD(groupId), CASHIER_FIELD(skuList),
        CASHIER_FIELD(sortNum), CASHIER_FIELD(spuAttachList), CASHIER_FIELD(spuId), CASHIER_FIELD(spuImageList),
        CASHIER_FIELD(spuImageUrl), CASHIER_FIELD(spuMethodList), CASHIER_FIELD(spuName),
        CASHIER_FIELD(spuPinyinCode), CASHIER_FIELD(spuPropertyList), CASHIER_FIELD(spuThumbnailUrl),
        CASHIER_FIELD(status), CASHIER_FIELD(unitId), CASHIER_FIELD(spuType), CASHIER_FIELD(fixedSkuList),
        CASHIER_FIELD(optionalGroupList), CASHIER_FIELD(unitName), CASHIER_FIELD(unitRules),
        CASHIER_FIELD(isVariablePrice), CASHIER_FIELD(taxRate), CASHIER_FIELD(languageSpuName),
        CASHIER_FIELD(multiSpuLanguageList), CASHIER_FIELD(isFixedPrice),
    }).withWriteOrder({"merchId", "groupId", "skuList", "sortNum", "spuAttachList", "spuId", "spuImageList",
                       "spuImageUrl", "spuMethodList", "spuName", "spuPinyinCode", "spuPropertyList",
                       "spuThumbnailUrl", "status", "unitId", "boxInfo", "spuType", "fixedSkuList",
                       "optionalGroupList", "unitName", "unitRules", "isVariablePrice", "taxRate",
                       "languageSpuName", "multiSpuLanguageList", "isFixedPrice"});
    return m;
}

CASHIER_RECORD_IMPL(GoodsSpuEntity)
{
    // The goods itself sits in "detail", which is optional, so a caller has to check it before
    // use; the other fields are plain counters beside it.
    static const RecordMeta m("GoodsSpuEntity", Style::handWritten, {
        CASHIER_FIELD(detail), CASHIER_FIELD(limit), CASHIER_FIELD(offset), CASHIER_FIELD(total),
    });
    return m;
}
// Only the whole reply is registered; the records inside it are reached through its fields.
CASHIER_FACTORY_ROW(GoodsSpuEntity);
