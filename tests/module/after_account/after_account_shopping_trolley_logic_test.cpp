// The checkout cart: the table from the route, the clamped selection, batch marks of lines and
// set-meal items, the count rule, select-all and the add-on and practice texts.
#include "checkout_fixture.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"

#include <QJsonDocument>

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

GoodsInfo cartLine(const char *name, const char *type = "0", std::optional<qint64> num = 1)
{
    GoodsInfo line;
    line.skuName = QString::fromUtf8(name);
    line.spuType = QString::fromLatin1(type);
    line.num = num;
    line.price = 1000;
    return line;
}

SubGoodsInfo cartItem(const char *name)
{
    SubGoodsInfo item;
    item.skuName = QString::fromUtf8(name);
    return item;
}

// A set meal with two fixed items and one optional one.
GoodsInfo cartSetMeal()
{
    GoodsInfo meal = cartLine("套餐", "3", 2);
    meal.fixedSkuList = QList<SubGoodsInfo>{cartItem("饭"), cartItem("汤")};
    meal.optionalSkuList = QList<SubGoodsInfo>{cartItem("茶")};
    return meal;
}

struct CheckoutCartTest : CheckoutTest {
    void fill(QList<GoodsInfo> lines)
    {
        cart->updateAddGoods(QStringLiteral("B12"), 1000, std::move(lines), 900, std::nullopt);
    }
    int marksOf(const GoodsInfo &line) const
    {
        int marks = line.selected == true ? 1 : 0;
        for (const auto *list : {&line.fixedSkuList, &line.optionalSkuList})
            if (*list)
                for (const SubGoodsInfo &item : **list)
                    marks += item.selected == true ? 1 : 0;
        return marks;
    }
};

} // namespace

TEST_F(CheckoutCartTest, TheTableComesFromTheRouteInEveryForm)
{
    const TableInfo table = checkoutTable();
    struct Case {
        const char *what;
        QVariantMap arguments;
        bool hasTable;
    };
    QVariantMap asJson;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(table.toJson().dump()));
    asJson = doc.toVariant().toMap();
    const std::vector<Case> cases = {
        {"shared table", {{QStringLiteral("tableKey"), QVariant::fromValue(std::make_shared<TableInfo>(table))}}, true},
        {"record", {{QStringLiteral("tableKey"), QVariant::fromValue(table)}}, true},
        {"JSON under tableKey", {{QStringLiteral("tableKey"), asJson}}, true},
        {"the arguments are the table", asJson, true},
        {"a map without tableKey", {{QStringLiteral("addMealKey"), true}}, false},
        {"no arguments", {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        AfterAccountShoppingTrolleyLogic logic;
        logic.onInit(c.arguments);
        const std::shared_ptr<TableInfo> got = logic.table();
        ASSERT_EQ(got != nullptr, c.hasTable);
        if (got) {
            EXPECT_EQ(got->codeDesc, QStringLiteral("C12"));
            EXPECT_EQ(logic.tableCode(), QStringLiteral("C12"));
        }
    }
    // The guests change on the table itself; without a table nothing happens.
    AfterAccountShoppingTrolleyLogic none;
    none.updatePeopleNum(5);
    EXPECT_EQ(none.table(), nullptr);
}

TEST_F(CheckoutCartTest, TheSelectedLineIsClampedIntoTheLines)
{
    open();
    EXPECT_FALSE(cart->getSelectGoods());
    fill({cartLine("一"), cartLine("二"), cartLine("三")});
    cart->selectPosValue = 5;
    EXPECT_EQ(cart->getSelectGoods()->skuName, QStringLiteral("三"));
    cart->setSelectPos(-1);
    EXPECT_EQ(cart->getSelectGoods()->skuName, QStringLiteral("一"));

    // A split order selects among the lines of the bill the switcher shows (the last one when the
    // index is past the end).
    BillData first;
    first.goodsList = QList<GoodsInfo>{cartLine("甲")};
    BillData second;
    second.goodsList = QList<GoodsInfo>{cartLine("乙"), cartLine("丙")};
    AaPayProviders::instance().setBillModelList({first, second});
    AaPayProviders::instance().setBillSwitchBarIndex(7);
    AaPayProviders::instance().setAaPayBillFlag(true);
    cart->selectPosValue = 1;
    EXPECT_EQ(cart->getSelectGoods()->skuName, QStringLiteral("丙"));
    AaPayProviders::instance().setBillModelList({});
    EXPECT_FALSE(cart->getSelectGoods());
}

TEST_F(CheckoutCartTest, ATapSelectsAndTellsTheCustomerScreenAnItemTapDoesNot)
{
    open();
    fill({cartLine("一"), cartSetMeal()});
    int panelRefreshes = 0;
    QObject::connect(cart.get(), &AfterAccountShoppingTrolleyLogic::panelRefresh, [&] { ++panelRefreshes; });
    cart->setSelectPos(1);
    EXPECT_EQ(screen, QStringList{QStringLiteral("goodsIndex")});
    EXPECT_EQ(screenArgs.last().value(QStringLiteral("selectedIndex")).toInt(), 1);
    cart->setSubSelectPos(1, 2);
    EXPECT_EQ(screen.size(), 1);
    EXPECT_EQ(cart->subSelectPos, 2);
    EXPECT_EQ(panelRefreshes, 2);
    cart->setSelectPos(0);
    EXPECT_FALSE(cart->subSelectPos);

    // In batch mode an item tap changes nothing.
    cart->batchOperation();
    cart->setSubSelectPos(1, 1);
    EXPECT_EQ(cart->selectPosValue, 0);
    EXPECT_FALSE(cart->subSelectPos);
}

TEST_F(CheckoutCartTest, BatchMarksOfASetMealAndTheCount)
{
    open();
    fill({cartSetMeal(), cartLine("鱼")});
    cart->batchOperation();
    cart->setSelectPos(0);
    EXPECT_EQ(marksOf(cart->goodsList[0]), 4);
    EXPECT_EQ(cart->selectNumValue, 1);
    cart->setSelectPos(0);
    EXPECT_EQ(marksOf(cart->goodsList[0]), 0);
    EXPECT_EQ(cart->selectNumValue, 0);

    // The count of a marked set meal: all items marked count 1, otherwise each marked item counts.
    struct Case {
        int itemsMarked;
        int count;
    };
    for (const Case &c : std::vector<Case>{{3, 1}, {2, 2}, {1, 1}, {0, 0}}) {
        GoodsInfo meal = cartSetMeal();
        meal.selected = true;
        int k = 0;
        for (auto *list : {&meal.fixedSkuList, &meal.optionalSkuList})
            for (SubGoodsInfo &item : **list)
                item.selected = k++ < c.itemsMarked ? std::optional<bool>(true) : std::nullopt;
        fill({meal});
        cart->inBatchOperationSelectNum();
        EXPECT_EQ(cart->selectNumValue, c.count) << c.itemsMarked;
    }

    // Leaving batch mode unmarks the lines but keeps the items' marks.
    fill({cartSetMeal(), cartLine("鱼")});
    cart->setSelectPos(0);
    cart->setSelectPos(1);
    EXPECT_EQ(cart->selectNumValue, 2);
    EXPECT_TRUE(cart->inBatchOperationAllSelectValue);
    cart->batchOperation();
    EXPECT_FALSE(cart->inBatchOperationValue);
    EXPECT_FALSE(cart->goodsList[0].selected);
    EXPECT_FALSE(cart->goodsList[1].selected);
    EXPECT_EQ(marksOf(cart->goodsList[0]), 3);
    EXPECT_FALSE(cart->inBatchOperationAllSelectValue);
}

TEST_F(CheckoutCartTest, SelectAllAndTheUnmarkedTest)
{
    open();
    // An empty cart: nothing changes, and it counts as all marked.
    cart->batchOperation();
    cart->setInBatchOperationAllSelect(true);
    EXPECT_FALSE(cart->inBatchOperationAllSelectValue);
    EXPECT_FALSE(cart->inBatchOperationIsHaveNotSelectGoods());

    fill({cartSetMeal(), cartLine("鱼"), cartLine("虾")});
    cart->setInBatchOperationAllSelect(true);
    EXPECT_EQ(marksOf(cart->goodsList[0]), 4);
    EXPECT_EQ(cart->selectNumValue, 3);
    EXPECT_TRUE(cart->inBatchOperationAllSelectValue);
    // A set meal with one unmarked item is unmarked, whatever its own mark.
    cart->goodsList[0].optionalSkuList->first().selected.reset();
    EXPECT_TRUE(cart->inBatchOperationIsHaveNotSelectGoods());
    cart->setInBatchOperationAllSelect(false);
    EXPECT_EQ(marksOf(cart->goodsList[0]) + marksOf(cart->goodsList[1]) + marksOf(cart->goodsList[2]), 0);
    EXPECT_EQ(cart->selectNumValue, 0);

    // A reload keeps batch mode and the selection.
    cart->selectPosValue = 2;
    fill({cartLine("鱼")});
    EXPECT_TRUE(cart->inBatchOperationValue);
    EXPECT_EQ(cart->selectPosValue, 2);
}

TEST_F(CheckoutCartTest, AddOnAndPracticeTexts)
{
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    AttachInfo a;
    a.name = QStringLiteral("A");
    a.num = 2;
    AttachInfo b;
    b.name = QStringLiteral("B");
    b.num = 1;
    AttachInfo noCount;
    noCount.name = QStringLiteral("C");
    const QString label = Messages::text(QStringLiteral("flavouring")) + QLatin1Char(':');
    EXPECT_EQ(AfterAccountShoppingTrolleyLogic::getAttach(QList{a, b}, 3), label + QStringLiteral("A * 6,B * 3"));
    EXPECT_EQ(AfterAccountShoppingTrolleyLogic::getAttach(QList{noCount}, 2), label + QStringLiteral("C * 2"));
    EXPECT_EQ(AfterAccountShoppingTrolleyLogic::getAttach(std::nullopt, 2), QString());
    EXPECT_EQ(AfterAccountShoppingTrolleyLogic::getAttach(QList<AttachInfo>{}, 2), QString());
    MethodInfo hot;
    hot.name = QStringLiteral("辣");
    MethodInfo cold;
    cold.name = QStringLiteral("冰");
    EXPECT_EQ(AfterAccountShoppingTrolleyLogic::getMethod(QList{hot, cold}),
              Messages::text(QStringLiteral("methodWork")) + QStringLiteral(":辣,冰"));
    EXPECT_FALSE(AfterAccountShoppingTrolleyLogic::getMethod(QList<MethodInfo>{}));

    // The rows: a weighed line shows its weight, set-meal items their count times the portions,
    // and a held line's items the wait tag.
    open();
    GoodsInfo weighed = cartLine("鲈鱼", "2");
    weighed.goodsWeight = 0.5;
    GoodsInfo meal = cartSetMeal();
    meal.waitStatus = QStringLiteral("0");
    meal.fixedSkuList->first().num = 2;
    fill({weighed, meal});
    const QVariantList rows = cart->rows();
    EXPECT_EQ(rows[0].toMap().value(QStringLiteral("quantityText")).toString(), QStringLiteral("*0.5"));
    const QVariantList items = rows[1].toMap().value(QStringLiteral("subs")).toList();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].toMap().value(QStringLiteral("quantityText")).toString(), QStringLiteral("*4"));
    EXPECT_EQ(items[2].toMap().value(QStringLiteral("quantityText")).toString(), QStringLiteral("*2"));
    EXPECT_TRUE(items[1].toMap().value(QStringLiteral("waitStatus")).toBool());
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CheckoutCartTest);
