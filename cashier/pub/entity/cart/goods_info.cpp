/*
 * Works out what a cart line still has to ask the customer, what it costs, and how it travels as
 * JSON. The missing-choice checks compare the line's choices with the goods detail taken from
 * CartRecordHooks. Prices are built locally from the line, its add-ons, practices and set-meal
 * items until the server's sums in statisticGoods replace them. The voucher fields live both on
 * the line and in its pass-through record: reading copies them from the record to the line, while
 * writing and setPassThroughFiled copy them the other way.
 */
#include "pub/entity/cart/goods_info.h"
#include "utils/json_guard.h"

#include "pub/constants/flag_codes.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/cart/cart_record_hooks.h"
#include "pub/entity/codes/spu_type.h"
#include "utils/decimal_utils.h"

#include <QSet>

// ---- missing choices ----------------------------------------------------------------------------

namespace cart_tags {

namespace {

// An unset flag compares unequal to the value, so a group without the flag counts as optional.
bool isRequired(const std::optional<QString> &flag) { return flag == Flag::yes; }

// Walks the required groups of `groups`: true at the first one that has no entries or none of
// whose entry ids is among `chosen`.
template <class Group, class EntryIds>
bool lacksRequired(const std::optional<QList<Group>> &groups, const QSet<QString> &chosen, EntryIds entryIds)
{
    // Goods without any groups have nothing to ask.
    if (!groups || groups->isEmpty())
        return false;
    for (const Group &group : *groups) {
        if (!isRequired(group.isRequired))
            continue;
        const std::optional<QStringList> ids = entryIds(group);
        // A required group whose entry list is absent counts as lacking, and so does one with an
        // empty list, which finds no match below.
        if (!ids)
            return true;
        bool found = false;
        for (const QString &id : *ids) {
            if (chosen.contains(id)) {
                found = true;
                break;
            }
        }
        // One chosen entry satisfies a group. With required groups {1, 2} and {5}, the choices {2}
        // fail at the second group, while {2, 5} pass both.
        if (!found)
            return true;
    }
    return false;
}

} // namespace

// Tells whether the goods leave no property to choose. Only the first property is looked at: it
// must offer exactly one value, so two values, or an absent value list, make the goods not simple.
// Goods without properties are simple.
bool isSimpleSpuProperty(const std::optional<QList<SpuPropertyList>> &properties)
{
    if (!properties || properties->isEmpty())
        return true;
    const auto &values = properties->first().spuPropertyValueList;
    return values && values->size() == 1;
}

bool lacksProperty(const GoodsSpuEntityDetail *detail, const std::optional<QString> &skuId)
{
    // A line with a SKU has its property choice behind it, whatever the detail says.
    if (skuId)
        return false;
    // Without a cached detail the properties count as absent, which is simple, so the answer is
    // false and nothing is asked.
    return !isSimpleSpuProperty(detail ? detail->spuPropertyList : std::nullopt);
}

// True while some required practice group of the goods has none of its entries among the line's
// methods.
bool lacksRequiredMethod(const GoodsSpuEntityDetail *detail, const std::optional<QList<MethodInfo>> &methods)
{
    // Goods that are not cached can't be checked, so the line is not marked as lacking a choice.
    if (!detail)
        return false;
    QSet<QString> chosen;
    // Absent methods leave the set empty, so the first required group then reports a missing
    // choice.
    if (methods)
        for (const MethodInfo &m : *methods)
            chosen.insert(m.methodId.value_or(QString()));
    // The entry ids are fetched by a callable because practice groups and add-on groups keep them
    // in different members; none tells lacksRequired that the group has no entry list at all.
    return lacksRequired(detail->spuMethodList, chosen, [](const SpuMethod &group) -> std::optional<QStringList> {
        if (!group.methodLists)
            return std::nullopt;
        QStringList ids;
        for (const goods_spu::MethodList &m : *group.methodLists)
            ids << m.methodId.value_or(QString());
        return ids;
    });
}

// Same check as for practices, but add-ons are matched by skuId, since an add-on is itself a SKU.
// How many of it were chosen plays no part.
bool lacksRequiredAttach(const GoodsSpuEntityDetail *detail, const std::optional<QList<AttachInfo>> &attaches)
{
    if (!detail)
        return false;
    QSet<QString> chosen;
    if (attaches)
        for (const AttachInfo &a : *attaches)
            chosen.insert(a.skuId.value_or(QString()));
    return lacksRequired(detail->spuAttachList, chosen, [](const SpuAttachList &group) -> std::optional<QStringList> {
        if (!group.attachVos)
            return std::nullopt;
        QStringList ids;
        for (const AttachVos &a : *group.attachVos)
            ids << a.skuId.value_or(QString());
        return ids;
    });
}

} // namespace cart_tags

// These members fetch the cached detail and hand it to the overload that takes a pointer. The
// temporary shared_ptr keeps the detail alive until the call returns, so an overload must not
// store the pointer, and it must accept null for goods that are not cached.
bool SubGoodsInfo::isShowProPertyTag() const { return isShowProPertyTag(CartRecordHooks::cachedDetail(spuId).get()); }
bool SubGoodsInfo::isShowMethodTag() const { return isShowMethodTag(CartRecordHooks::cachedDetail(spuId).get()); }
bool SubGoodsInfo::isShowAttachTag() const { return isShowAttachTag(CartRecordHooks::cachedDetail(spuId).get()); }
bool GoodsInfo::isShowProPertyTag() const { return isShowProPertyTag(CartRecordHooks::cachedDetail(spuId).get()); }
bool GoodsInfo::isShowMethodTag() const { return isShowMethodTag(CartRecordHooks::cachedDetail(spuId).get()); }
bool GoodsInfo::isShowAttachTag() const { return isShowAttachTag(CartRecordHooks::cachedDetail(spuId).get()); }

// ---- amounts --------------------------------------------------------------------------------------

qint64 GoodsInfo::getAttachPrice(const std::optional<QList<AttachInfo>> &attaches)
{
    // An add-on without a count is taken once, and one without a price is free: 200 taken twice
    // plus 150 with no count gives 550.
    qint64 sum = 0;
    if (attaches)
        for (const AttachInfo &a : *attaches)
            sum += a.price.value_or(0) * a.num.value_or(1);
    return sum;
}

qint64 GoodsInfo::getMethodPrice(const std::optional<QList<MethodInfo>> &methods)
{
    // Practices carry no count, so each adds its price once; an unset price adds nothing.
    qint64 sum = 0;
    if (methods)
        for (const MethodInfo &m : *methods)
            sum += m.price.value_or(0);
    return sum;
}

namespace {

// One set meal's share of the items: each item's count times its extra charge and its choices.
qint64 itemsUnitAmount(const std::optional<QList<SubGoodsInfo>> &items)
{
    // Choices are made per item, so the count multiplies them too. An item taken twice with an
    // extra charge of 300, a practice of 100 and an add-on of 50 gives 2 * 450 = 900. An unset
    // count means one.
    qint64 sum = 0;
    if (items)
        for (const SubGoodsInfo &item : *items)
            sum += item.num.value_or(1)
                   * (item.addPrice.value_or(0) + GoodsInfo::getMethodPrice(item.methodList)
                      + GoodsInfo::getAttachPrice(item.attachList));
    return sum;
}

} // namespace

// The amount to show for the whole line, from the first of three sources that applies: the
// server's sums, the weight, or quantity times unit price. For a weighed line of 0.5 at 1999 the
// product 999.5 is cut to 999, and add-ons and practices are then added once.
qint64 GoodsInfo::getShowPrice() const
{
    // Once the server has calculated the cart its sums win.
    if (statisticGoods && statisticGoods->allOriginalPriceSum) {
        // An unset discount total counts as no discount. With an original sum of 3000 and a show
        // sum of 2500, a discount total of 500 gives 2500, and a total of 0 gives 3000.
        if (statisticGoods->allDiscountPriceTotalSum.value_or(0) == 0)
            return *statisticGoods->allOriginalPriceSum;
        return statisticGoods->allShowPriceSum.value_or(0);
    }
    // A weighed line is priced by its weight alone (the exact product cut toward zero), whatever its
    // quantity.
    if (spuType == SpuType::weighed)
        return getAttachPrice(attachList)
               + weighedAmountFen(shortestDecimalText(goodsWeight.value_or(0.0)), price.value_or(0))
               + getMethodPrice(methodList);
    // This must stay below the weighed case, which gives an amount without a quantity.
    if (!num)
        return 0;
    // Everything here is for one unit: a price of 2000, add-ons of 300 and set-meal items worth
    // 200 make 2500, so a quantity of 3 comes to 7500. The items' own counts are already inside
    // itemsUnitAmount.
    const qint64 unit = price.value_or(0) + getAttachPrice(attachList) + getMethodPrice(methodList)
                        + itemsUnitAmount(fixedSkuList) + itemsUnitAmount(optionalSkuList);
    return *num * unit;
}

// The price before discount, given only when it differs from the shown one, so a value here means
// there are two prices to tell apart. Before the server has calculated the cart there is none.
std::optional<qint64> GoodsInfo::getOriginalPrice() const
{
    if (!statisticGoods || !statisticGoods->allOriginalPriceSum)
        return std::nullopt;
    const qint64 original = *statisticGoods->allOriginalPriceSum;
    // When the discount total is 0 or unset, getShowPrice returns this very sum, so an
    // undiscounted line ends here.
    if (original == getShowPrice())
        return std::nullopt;
    return original;
}

// ---- constructors ---------------------------------------------------------------------------------

AttachInfo::AttachInfo(std::optional<QString> name_, std::optional<qint64> price_, std::optional<QString> skuId_,
                       std::optional<QString> spuId_)
    : skuId(std::move(skuId_)), spuId(std::move(spuId_)), name(std::move(name_)), num(1), price(price_)
{
}

// Takes no count, unlike an add-on, which starts with a count of 1.
MethodInfo::MethodInfo(std::optional<QString> methodId_, std::optional<QString> name_, std::optional<qint64> price_)
    : methodId(std::move(methodId_)), name(std::move(name_)), price(price_)
{
}

// The arguments arrive by value so that their texts and lists can be moved into the record. A
// member added to Args has no effect until it is also taken over here.
SubGoodsInfo::SubGoodsInfo(Args args)
    : skuId(std::move(args.skuId)), spuId(std::move(args.spuId)), skuName(std::move(args.skuName)), num(args.num),
      addPrice(args.addPrice), packageSetId(std::move(args.packageSetId)),
      languageSkuName(std::move(args.languageSkuName)), multiSkuLanguageList(std::move(args.multiSkuLanguageList))
{
}

// Names match between Args and the record except for tagIdList, which fills tagAndGroupIdList. The
// pass-through record is not part of Args; it is attached afterwards with setPassThroughFiled,
// which needs the voucher fields set here.
GoodsInfo::GoodsInfo(Args args)
    : skuId(std::move(args.skuId)), itemId(std::move(args.itemId)), skuName(std::move(args.skuName)),
      spuId(std::move(args.spuId)), groupId(std::move(args.groupId)), num(args.num), spuType(std::move(args.spuType)),
      price(args.price), vipPrice(args.vipPrice), goodsWeight(args.goodsWeight), unitName(std::move(args.unitName)),
      attachList(std::move(args.attachList)), methodList(std::move(args.methodList)), saleMinNum(args.saleMinNum),
      saleMaxNum(args.saleMaxNum), latestStockNum(args.latestStockNum), spuImage(std::move(args.spuImage)),
      remark(std::move(args.remark)), tagAndGroupIdList(std::move(args.tagIdList)),
      isVariablePrice(std::move(args.isVariablePrice)), taxRate(std::move(args.taxRate)),
      verificationRecordId(std::move(args.verificationRecordId)), languageSkuName(std::move(args.languageSkuName)),
      multiSkuLanguageList(std::move(args.multiSkuLanguageList)), languageSpuName(std::move(args.languageSpuName)),
      isPackageCouponDeduction(std::move(args.isPackageCouponDeduction)),
      multiSpuLanguageList(std::move(args.multiSpuLanguageList)), isFixedPrice(std::move(args.isFixedPrice))
{
}

// Attaches the record with the line's voucher fields stamped over whatever it brought, even where
// the line has none. Set those two fields on the line before calling this.
void GoodsInfo::setPassThroughFiled(PassThroughFiled record)
{
    record.isPackageCouponDeduction = isPackageCouponDeduction;
    record.verificationRecordId = verificationRecordId;
    passThroughFiled = std::move(record);
}

// ---- field tables ---------------------------------------------------------------------------------

CASHIER_RECORD_IMPL(DiscountGoodsInfo)
{
    static const entity::RecordMeta m("DiscountGoodsInfo", entity::Style::handWritten, {
        CASHIER_FIELD(allDiscountPriceSum),
        CASHIER_FIELD(allDiscountPriceTotalSum),
        CASHIER_FIELD(allOriginalPriceSum),
        CASHIER_FIELD(allRealPriceSum),
        CASHIER_FIELD(allVipPriceSum),
        CASHIER_FIELD(discountTypeDesc),
        CASHIER_FIELD(groupId),
        CASHIER_FIELD(name),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(uuid),
    });
    return m;
}

CASHIER_RECORD_IMPL(DiscountInfo)
{
    static const entity::RecordMeta m("DiscountInfo", entity::Style::handWritten, {
        CASHIER_FIELD(discountPrice),
        CASHIER_FIELD(discountPriceTotal),
        CASHIER_FIELD(discountRemark),
        CASHIER_FIELD(discountType),
        CASHIER_FIELD(discountTypeDesc),
        CASHIER_FIELD(uniqueId),
        CASHIER_FIELD(goodsList),
        CASHIER_FIELD(originalPrice),
        CASHIER_FIELD(prePrice),
        CASHIER_FIELD(realPrice),
        CASHIER_FIELD(sort),
    });
    return m;
}

CASHIER_RECORD_IMPL(AttachInfo)
{
    // Both price and num matter to getAttachPrice; the remaining amounts are only carried.
    static const entity::RecordMeta m("AttachInfo", entity::Style::handWritten, {
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(discountPriceTotal),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(name),
        CASHIER_FIELD(prePrice),
        CASHIER_FIELD(realPrice),
        CASHIER_FIELD(discountPrice),
        CASHIER_FIELD(num),
        CASHIER_FIELD(price),
        CASHIER_FIELD(originalPrice),
        CASHIER_FIELD(vipPrice),
        CASHIER_FIELD(discountList),
    });
    return m;
}

CASHIER_RECORD_IMPL(MethodInfo)
{
    // Has no num entry, in line with getMethodPrice, which counts each practice once.
    static const entity::RecordMeta m("MethodInfo", entity::Style::handWritten, {
        CASHIER_FIELD(methodId),
        CASHIER_FIELD(name),
        CASHIER_FIELD(price),
        CASHIER_FIELD(vipPrice),
        CASHIER_FIELD(prePrice),
        CASHIER_FIELD(originalPrice),
        CASHIER_FIELD(realPrice),
        CASHIER_FIELD(discountPriceTotal),
        CASHIER_FIELD(discountPrice),
        CASHIER_FIELD(discountList),
    });
    return m;
}

CASHIER_RECORD_IMPL(CashierGoodsDiscount)
{
    static const entity::RecordMeta m("CashierGoodsDiscount", entity::Style::handWritten, {
        CASHIER_FIELD(discountType),
        CASHIER_FIELD(goodsRate),
        CASHIER_FIELD(goodsReduceAmt),
        CASHIER_FIELD(remark),
    });
    return m;
}

CASHIER_RECORD_IMPL(StatisticGoods)
{
    // getShowPrice and getOriginalPrice treat the cart as calculated as soon as
    // allOriginalPriceSum is set, so a reply without that key leaves the local price in force.
    static const entity::RecordMeta m("StatisticGoods", entity::Style::handWritten, {
        CASHIER_FIELD(allOriginalPriceSum),
        CASHIER_FIELD(allDiscountPriceTotalSum),
        CASHIER_FIELD(allRealPriceSum),
        CASHIER_FIELD(allGoodsNum),
        CASHIER_FIELD(allShowPriceSum),
    });
    return m;
}

// Because the voucher fields are left out when empty, a line without a voucher writes a
// pass-through object that doesn't mention them.
CASHIER_RECORD_IMPL(PassThroughFiled)
{
    // The group lists read absent as empty lists and are always written; the voucher fields only
    // when they hold a value.
    static const entity::RecordMeta m("PassThroughFiled", entity::Style::handWritten, {
        CASHIER_FIELD(isMust),
        CASHIER_FIELD(verificationRecordId).omitWhenEmpty(),
        CASHIER_FIELD(isPackageCouponDeduction).omitWhenEmpty(),
        CASHIER_FIELD(attachGroupIdList),
        CASHIER_FIELD(methodGroupIdList),
    });
    return m;
}

CASHIER_RECORD_IMPL(SubGoodsInfo)
{
    // An item of a set meal has an extra charge, addPrice, in place of a price of its own;
    // itemsUnitAmount adds it to the meal's price.
    static const entity::RecordMeta m("SubGoodsInfo", entity::Style::handWritten, {
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(skuName),
        CASHIER_FIELD(num),
        CASHIER_FIELD(addPrice),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(packageSetId),
        CASHIER_FIELD(attachList),
        CASHIER_FIELD(methodList),
        CASHIER_FIELD(waitStatus),
        CASHIER_FIELD(selected),
        CASHIER_FIELD(languageSkuName),
        CASHIER_FIELD(multiSkuLanguageList),
    });
    return m;
}

namespace {

// Shared by the lookup, the error paths and the writer, so that they can't drift apart.
constexpr std::string_view kPassThroughKey = "passThroughFiled";

// Returns false in every case, so that a caller can report the error and leave in one statement.
bool failPassThrough(entity::ReadError &error, const QString &message)
{
    error.path = QString::fromLatin1(kPassThroughKey.data(), qsizetype(kPassThroughKey.size()));
    error.message = message;
    return false;
}

// "passThroughFiled" comes as an object or as a text holding one. When it is there, the line's
// voucher fields are the record's, also where the record has none.
bool readPassThrough(const entity::Json &value, void *record, entity::ReadError &error)
{
    // The cast holds only because this hook is attached to the GoodsInfo table; on another
    // record's table it would be undefined behaviour.
    auto &line = *static_cast<GoodsInfo *>(record);
    const auto found = value.find(std::string(kPassThroughKey));
    // With the key absent or null, the line keeps the voucher fields it has, and this is no error.
    if (found == value.end() || found->is_null())
        return true;
    // Declared outside the branch because object may point to it until the end of the function.
    entity::Json decoded;
    const entity::Json *object = &*found;
    if (found->is_string()) {
        bool tooDeep = false;
        decoded = JsonGuard::parseOrDiscarded(found->get_ref<const std::string &>(), tooDeep);
        // Checked before the general failure so that text nested too deeply gets its own message.
        if (tooDeep)
            return failPassThrough(error, JsonGuard::tooDeepText());
        if (decoded.is_discarded())
            return failPassThrough(error, QStringLiteral("expected an object or a text holding one, got a text that is no JSON"));
        // A text holding "null" is treated like a null value: nothing to read and no error.
        if (decoded.is_null())
            return true;
        object = &decoded;
    }
    // Text is decoded only once, so a text that holds another text is turned away here, as are
    // arrays and numbers.
    if (!object->is_object())
        return failPassThrough(error, QStringLiteral("expected an object or a text holding one"));
    PassThroughFiled passThrough;
    // Reads into a local record, so a failure leaves the line's voucher fields and its earlier
    // pass-through record untouched.
    if (!entity::RecordIo::read(*object, &passThrough, PassThroughFiled::meta(), error)) {
        const QString key = QString::fromLatin1(kPassThroughKey.data(), qsizetype(kPassThroughKey.size()));
        // Puts the key in front so that the path starts from the line: an error at "isMust"
        // becomes "passThroughFiled.isMust", and one at the record itself becomes just the key.
        error.path = error.path.isEmpty() ? key : key + QLatin1Char('.') + error.path;
        return false;
    }
    // The two fields must be copied before the record is moved away below. An unset one clears the
    // line's value.
    line.verificationRecordId = passThrough.verificationRecordId;
    line.isPackageCouponDeduction = passThrough.isPackageCouponDeduction;
    line.passThroughFiled = std::move(passThrough);
    return true;
}

// Written last, carrying the line's current voucher fields.
void writePassThrough(const void *record, entity::Json &out)
{
    const auto &line = *static_cast<const GoodsInfo *>(record);
    // A line without a pass-through record gets no key at all, not a null one.
    if (!line.passThroughFiled)
        return;
    // Works on a copy because the line is const here; the voucher fields are then refreshed, since
    // the line's may have changed after the record was read or set.
    PassThroughFiled passThrough = *line.passThroughFiled;
    passThrough.verificationRecordId = line.verificationRecordId;
    passThrough.isPackageCouponDeduction = line.isPackageCouponDeduction;
    // The key is made in place: moving a temporary string into the entry trips g++ 12's bounds
    // check at -O2 (a false -Warray-bounds on the short-string copy).
    entity::Json value = passThrough.toJson();
    // Appends straight to the vector under the ordered map, which skips its check for an existing
    // key. So out must already be an object, and the field table must not have written this key
    // itself; get_ref throws if out has another type.
    out.get_ref<entity::Json::object_t &>().Container::emplace_back(kPassThroughKey, std::move(value));
}

} // namespace

CASHIER_RECORD_IMPL(GoodsInfo)
{
    // The fields appear in three separate lists, all of which need a look when one is added. The
    // write order differs from the table, for example in placing unitName before saleMinWeight,
    // and it leaves out isNDiscount, verificationRecordId and passThroughFiled. The text form
    // names them all, with an underscore in front of the member name except for num, which is
    // "_goodsNum". The verificationRecordId is read from the line's own key but goes out only
    // inside the pass-through record.
    static const entity::RecordMeta m = entity::RecordMeta("GoodsInfo", entity::Style::handWritten, {
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(uniqueId),
        CASHIER_FIELD(itemId),
        CASHIER_FIELD(skuName),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(groupId),
        CASHIER_FIELD(num),
        CASHIER_FIELD(attachAndMethodStr),
        CASHIER_FIELD(spuType),
        CASHIER_FIELD(price),
        CASHIER_FIELD(realPrice),
        CASHIER_FIELD(vipPrice),
        CASHIER_FIELD(fixedSkuList),
        CASHIER_FIELD(optionalSkuList),
        CASHIER_FIELD(isPackage),
        CASHIER_FIELD(boxId),
        CASHIER_FIELD(boxName),
        CASHIER_FIELD(boxPrice),
        CASHIER_FIELD(boxSpuNum),
        CASHIER_FIELD(goodsWeight),
        CASHIER_FIELD(saleMinWeight),
        CASHIER_FIELD(unitName),
        CASHIER_FIELD(attachList),
        CASHIER_FIELD(methodList),
        CASHIER_FIELD(discountList),
        CASHIER_FIELD(cashierGoodsDiscount),
        CASHIER_FIELD(statisticGoods),
        CASHIER_FIELD(saleMinNum),
        CASHIER_FIELD(saleMaxNum),
        CASHIER_FIELD(latestStockNum),
        CASHIER_FIELD(rowsIndex),
        CASHIER_FIELD(spuImage),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(isNDiscount).readOnly(),
        CASHIER_FIELD(tagAndGroupIdList),
        CASHIER_FIELD(isVariablePrice),
        CASHIER_FIELD(waitStatus),
        CASHIER_FIELD(selected),
        CASHIER_FIELD(taxRate),
        CASHIER_FIELD(verificationRecordId).readOnly(),
        CASHIER_FIELD(goodsId),
        CASHIER_FIELD(taxAmount),
        CASHIER_FIELD(languageSkuName),
        CASHIER_FIELD(multiSkuLanguageList),
        CASHIER_FIELD(languageSpuName),
        CASHIER_FIELD(isPackageCouponDeduction),
        CASHIER_FIELD(multiSpuLanguageList),
        CASHIER_FIELD(isFixedPrice),
        // Read and written by the hooks below only.
        CASHIER_FIELD(passThroughFiled).readOnly().writeOnly(),
    }).withWriteOrder({
        "skuId", "uniqueId", "itemId", "skuName", "spuId", "groupId", "num", "attachAndMethodStr", "spuType", "price",
        "realPrice", "vipPrice", "fixedSkuList", "optionalSkuList", "isPackage", "boxId", "boxName", "boxPrice",
        "boxSpuNum", "goodsWeight", "unitName", "saleMinWeight", "attachList", "methodList", "discountList",
        "cashierGoodsDiscount", "statisticGoods", "saleMinNum", "saleMaxNum", "latestStockNum", "rowsIndex",
        "spuImage", "remark", "tagAndGroupIdList", "isVariablePrice", "waitStatus", "selected", "taxRate",
        "taxAmount", "isPackageCouponDeduction", "goodsId", "languageSkuName", "multiSkuLanguageList",
        "languageSpuName", "multiSpuLanguageList", "isFixedPrice",
    }).withTextForm({
        {"_skuId", "skuId"}, {"_uniqueId", "uniqueId"}, {"_itemId", "itemId"}, {"_skuName", "skuName"},
        {"_spuId", "spuId"}, {"_groupId", "groupId"}, {"_goodsNum", "num"},
        {"_attachAndMethodStr", "attachAndMethodStr"}, {"_spuType", "spuType"}, {"_price", "price"},
        {"_realPrice", "realPrice"}, {"_vipPrice", "vipPrice"}, {"_fixedSkuList", "fixedSkuList"},
        {"_optionalSkuList", "optionalSkuList"}, {"_isPackage", "isPackage"}, {"_boxId", "boxId"},
        {"_boxName", "boxName"}, {"_boxPrice", "boxPrice"}, {"_boxSpuNum", "boxSpuNum"},
        {"_goodsWeight", "goodsWeight"}, {"_saleMinWeight", "saleMinWeight"}, {"_unitName", "unitName"},
        {"_attachList", "attachList"}, {"_methodList", "methodList"}, {"_discountList", "discountList"},
        {"_cashierGoodsDiscount", "cashierGoodsDiscount"}, {"_statisticGoods", "statisticGoods"},
        {"_saleMinNum", "saleMinNum"}, {"_saleMaxNum", "saleMaxNum"}, {"_latestStockNum", "latestStockNum"},
        {"_rowsIndex", "rowsIndex"}, {"_spuImage", "spuImage"}, {"_remark", "remark"},
        {"_isNDiscount", "isNDiscount"}, {"_tagAndGroupIdList", "tagAndGroupIdList"},
        {"_isVariablePrice", "isVariablePrice"}, {"_waitStatus", "waitStatus"}, {"_selected", "selected"},
        {"_taxRate", "taxRate"}, {"_verificationRecordId", "verificationRecordId"}, {"_goodsId", "goodsId"},
        {"_taxAmount", "taxAmount"}, {"_languageSkuName", "languageSkuName"},
        {"_multiSkuLanguageList", "multiSkuLanguageList"}, {"_languageSpuName", "languageSpuName"},
        {"_isPackageCouponDeduction", "isPackageCouponDeduction"},
        {"_multiSpuLanguageList", "multiSpuLanguageList"}, {"_isFixedPrice", "isFixedPrice"},
        {"_passThroughFiled", "passThroughFiled"},
    }).withReadHook(&readPassThrough).withWriteHook(&writePassThrough);
    return m;
}
