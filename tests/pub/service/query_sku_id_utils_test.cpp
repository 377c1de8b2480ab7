/*
 * Picks what is preselected when goods are put in the cart: the SKU, its methods and add-ons, and
 * the items of a set meal. Small builders make the catalogue records, each test passes them to the
 * static functions of QuerySkuIdUtils and compares what comes back. No cache, clock or server
 * takes part, so the answers depend on the arguments alone. Nothing to pick is an absent value for
 * a SKU or for set-meal items, but an empty list for methods.
 */
#include "pub/service/query_sku_id_utils.h"

#include <gtest/gtest.h>

namespace {

using goods_spu::SkuList;

SkuList sku(const char *id, const char *isDefault, std::optional<qint64> stock)
{
    SkuList s;
    s.skuId = QString::fromLatin1(id);
    s.isDefault = QString::fromLatin1(isDefault);
    // Without a figure latestStockNum stays unset, which is a different case from a stock of 0.
    if (stock)
        s.latestStockNum = entity::Number(*stock);
    return s;
}

// The sku() builder always sets an id, so no value here means that no SKU was chosen.
std::optional<QString> pick(QList<SkuList> skus)
{
    const auto chosen = QuerySkuIdUtils::queryDefaultsSkuId(std::optional(std::move(skus)));
    return chosen ? chosen->skuId : std::nullopt;
}

// The price is text, as in the catalogue record, which is why it can be absent or not a whole
// number.
goods_spu::MethodList method(const char *id, const char *isDefault, std::optional<QString> price)
{
    goods_spu::MethodList m;
    m.methodId = QString::fromLatin1(id);
    m.methodName = QStringLiteral("m") + QString::fromLatin1(id);
    m.isDefault = QString::fromLatin1(isDefault);
    m.methodPrice = std::move(price);
    return m;
}

} // namespace

// A default with stock is taken first, the last one if there are several. Failing that it is the
// first SKU with stock, so A 0, B 0 and C 2 give C although B is the default. If none has stock
// and none is a default, the first of the list is taken.
TEST(QuerySkuIdUtilsTest, DefaultSku)
{
    const struct {
        const char *name;
        QList<SkuList> skus;
        std::optional<QString> expected;
    } cases[] = {
        {"default out of stock falls back to the first, which has stock",
         {sku("A", "0", 3), sku("B", "1", 0)}, QStringLiteral("A")},
        {"default out of stock, first out of stock: the first with stock",
         {sku("A", "0", 0), sku("B", "1", 0), sku("C", "0", 2)}, QStringLiteral("C")},
        {"two defaults in stock: the later wins", {sku("A", "1", 1), sku("B", "1", 1), sku("C", "0", 1)}, QStringLiteral("B")},
        {"all out of stock, none default: the first", {sku("A", "0", 0), sku("B", "0", 0)}, QStringLiteral("A")},
        {"no stock figure counts as in stock", {sku("A", "0", 0), sku("B", "1", std::nullopt)}, QStringLiteral("B")},
        {"empty", {}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pick(c.skus), c.expected) << c.name;
    EXPECT_EQ(QuerySkuIdUtils::queryDefaultsSkuId(std::nullopt), std::nullopt);
}

TEST(QuerySkuIdUtilsTest, DefaultMethodsAndAddOns)
{
    SpuMethod group;
    // Methods 1, 3 and 4 are defaults and 2 is left out. "200" becomes 200, while "1.5" and the
    // absent price both become 0 and keep their methods in the result.
    group.methodLists = QList{method("1", "1", QStringLiteral("200")), method("2", "0", QStringLiteral("300")),
                              method("3", "1", QStringLiteral("1.5")), method("4", "1", std::nullopt)};
    goods_spu::MethodList noId = method("5", "1", QStringLiteral("7"));
    noId.methodId.reset();
    noId.methodName.reset();
    SpuMethod second;
    second.methodLists = QList{noId};
    // The middle group has no method list and must not stop the walk: three methods from the first
    // group and one from the last make 4.
    const auto methods = QuerySkuIdUtils::queryDefaultsMethod(QList{group, SpuMethod{}, second});
    ASSERT_EQ(methods.size(), 4);
    EXPECT_EQ(methods[0].methodId, "1");
    EXPECT_EQ(methods[0].name, "m1");
    EXPECT_EQ(methods[0].price, 200);
    EXPECT_EQ(methods[1].price, 0); // a price with a decimal point
    EXPECT_EQ(methods[2].price, 0);
    // An absent id or name comes out as the text "null", not as an absent or empty value.
    EXPECT_EQ(methods[3].methodId, "null");
    EXPECT_EQ(methods[3].name, "null");
    EXPECT_TRUE(QuerySkuIdUtils::queryDefaultsMethod(std::nullopt).isEmpty());

    AttachVos a1;
    a1.isDefault = QStringLiteral("1");
    a1.skuId = QStringLiteral("x1");
    a1.skuName = QStringLiteral("egg");
    a1.salePrice = 150;
    AttachVos a2 = a1;
    a2.isDefault = QStringLiteral("0");
    AttachVos a3 = a1;
    a3.skuId = QStringLiteral("x3");
    a3.salePrice.reset();
    SpuAttachList attachGroup;
    attachGroup.attachVos = QList{a1, a2, a3};
    const auto attaches = QuerySkuIdUtils::queryDefaultsAttach(QList{attachGroup});
    // a2 is dropped as no default; a3 stays despite its missing price, which becomes 0. Each
    // add-on is counted once.
    ASSERT_EQ(attaches.size(), 2);
    EXPECT_EQ(attaches[0].name, "egg");
    EXPECT_EQ(attaches[0].num, 1);
    EXPECT_EQ(attaches[0].price, 150);
    EXPECT_EQ(attaches[1].price, 0);
}

TEST(QuerySkuIdUtilsTest, SetMealItems)
{
    // An empty list of items gives no value, not an empty list.
    EXPECT_EQ(QuerySkuIdUtils::queryFixedSkuList(QList<FixedSkuList>{}), std::nullopt);
    FixedSkuList fixed;
    fixed.skuId = QStringLiteral("f1");
    fixed.skuNum = 2;
    fixed.addPrice = 100;
    SpuMethod methods;
    methods.methodLists = QList{method("9", "1", QStringLiteral("50"))};
    fixed.spuMethodList = QList{methods};
    const auto items = QuerySkuIdUtils::queryFixedSkuList(QList{fixed});
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1);
    // A fixed item takes its count from skuNum and needs no default mark. It belongs to no choice
    // group, so its packageSetId stays unset.
    EXPECT_EQ(items->at(0).num, 2);
    EXPECT_EQ(items->at(0).addPrice, 100);
    EXPECT_EQ(items->at(0).packageSetId, std::nullopt);
    EXPECT_EQ(items->at(0).methodList->size(), 1);

    auto choice = [](const char *id, const char *isDefault, qint64 stock, const char *supply, const char *status) {
        SkuList s = sku(id, isDefault, stock);
        s.isSupplyOnTime = QString::fromLatin1(supply);
        s.status = QString::fromLatin1(status);
        return s;
    };
    OptionalGroupList group;
    group.packageSetId = QStringLiteral("G1");
    // An optional item has to pass four conditions, and each of the later choices breaks one: o2
    // has no stock, o3 has supply "2", o4 has status "2" and o5 is no default. Only o1 is left.
    group.skuList = QList{choice("o1", "1", 5, "1", "1"), choice("o2", "1", 0, "1", "1"), choice("o3", "1", 5, "2", "1"),
                          choice("o4", "1", 5, "1", "2"), choice("o5", "0", 5, "1", "1")};
    const auto optional = QuerySkuIdUtils::queryOptionalSkuList(QList{group});
    ASSERT_TRUE(optional);
    ASSERT_EQ(optional->size(), 1);
    EXPECT_EQ(optional->at(0).skuId, "o1");
    EXPECT_EQ(optional->at(0).num, 1);
    // The group's id goes onto the item, which ties the choice to its group.
    EXPECT_EQ(optional->at(0).packageSetId, "G1");

    // A group whose default choice is out of stock gives nothing: none rather than an empty list.
    group.skuList = QList{choice("o2", "1", 0, "1", "1")};
    EXPECT_EQ(QuerySkuIdUtils::queryOptionalSkuList(QList{group}), std::nullopt);
}
