#pragma once

// The ground of the fast-food goods browser tests: the goods browser fixture (fake merchant
// server, fake clock, goods cache), the fast-food goods state emptied, and a recording cart behind
// the browser's cart port that keeps lines and reports their counts as the fast-food cart does.

#include "module/cashier/goods_browser_fixture.h"

#include "module/quick_meal/goods/quick_meal_goods_browser_state.h"
#include "module/quick_meal/goods/quick_meal_goods_cart_port.h"
#include "module/quick_meal/goods/quick_meal_goods_notifier.h"
#include "module/quick_meal/goods/quick_meal_main_utils.h"

namespace quickmeal {

using goodsbrowser::goodsJson;
using goodsbrowser::groupJson;
using goodsbrowser::json;

// The fast-food cart as the browser sees it: every tapped goods becomes a line of quantity 1 (or
// raises the line of the same goods) and its count change reaches the goods-by-group state.
struct RecordingQuickMealCart final : QuickMealGoodsCartPort {
    struct Added {
        std::optional<qint64> stock;
        SpuList goods;
    };
    QList<Added> added;
    QList<GoodsInfo> lines;

    void install() { QuickMealGoodsCartPort::setCurrent(this); }
    static void uninstall() { QuickMealGoodsCartPort::setCurrent(nullptr); }

    QCoro::Task<> addGoodsToShoppingTrolley(std::optional<qint64> stock, SpuList goods) override
    {
        add(stock, std::move(goods));
        co_return;
    }
    QList<GoodsInfo> cartLines() const override { return lines; }

    void add(std::optional<qint64> stock, SpuList goods)
    {
        added.push_back({stock, goods});
        const QString spuId = goods.spuId.value_or(QString());
        // The groups' own id of the goods: the first real group that lists it.
        QString groupId = goods.groupId.value_or(QString());
        if (groupId.isEmpty() && QuickMealGoodsNotifier::instance().value())
            for (const auto &group : *QuickMealGoodsNotifier::instance().value()) {
                if (group->group.groupId == std::optional<QString>(Messages::text(QStringLiteral("all"))) || !group->spuList)
                    continue;
                if (std::any_of(group->spuList->cbegin(), group->spuList->cend(),
                                [&](const auto &g) { return g->spuId == std::optional<QString>(spuId); })) {
                    groupId = group->group.groupId.value_or(QString());
                    break;
                }
            }
        bool raised = false;
        for (GoodsInfo &line : lines)
            if (line.spuId == std::optional<QString>(spuId)) {
                line.num = line.num.value_or(0) + 1;
                groupId = line.groupId.value_or(QString());
                raised = true;
                break;
            }
        if (!raised) {
            GoodsInfo line;
            line.spuId = spuId;
            line.groupId = groupId;
            line.num = 1;
            lines.push_back(line);
        }
        QuickMealGoodsNotifier::instance().updateGoodsSpuTotalItem(TabBarBadgeEvent(false, 1, true, spuId, groupId));
    }
    void line(const char *spuId, const char *groupId, qint64 num)
    {
        GoodsInfo l;
        l.spuId = QString::fromLatin1(spuId);
        l.groupId = QString::fromLatin1(groupId);
        l.num = num;
        lines.push_back(l);
    }
};

class QuickMealGoodsTest : public goodsbrowser::GoodsBrowserTest {
protected:
    QuickMealGoodsTest() : GoodsBrowserTest("quick_meal") {}
    void SetUp() override
    {
        GoodsBrowserTest::SetUp();
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::fastFood;
        QuickMealGoodsNotifier::instance().setValueForTest(std::nullopt);
        QuickMealSingleLinePageIndexNotifier::instance().setValue(0);
        quickCart.install();
    }
    void TearDown() override
    {
        RecordingQuickMealCart::uninstall();
        QuickMealGoodsNotifier::instance().setValueForTest(std::nullopt);
        GoodsBrowserTest::TearDown();
    }

    static const QuickMealGoodsNotifier::Groups &groups()
    {
        static const QuickMealGoodsNotifier::Groups none;
        const auto &value = QuickMealGoodsNotifier::instance().value();
        return value ? *value : none;
    }
    static QStringList groupIds()
    {
        QStringList out;
        for (const auto &g : groups())
            out << g->group.groupId.value_or(QStringLiteral("<none>"));
        return out;
    }
    static QStringList goodsIds(int group)
    {
        QStringList out;
        if (group < groups().size() && groups().at(group)->spuList)
            for (const auto &g : *groups().at(group)->spuList)
                out << g->spuId.value_or(QStringLiteral("<none>"));
        return out;
    }
    // The count of the first goods with that id in the group at `group`; -1 when it is not there.
    static qint64 countOf(int group, const char *spuId)
    {
        if (group >= groups().size() || !groups().at(group)->spuList)
            return -1;
        for (const auto &g : *groups().at(group)->spuList)
            if (g->spuId == std::optional<QString>(QString::fromLatin1(spuId)))
                return g->badgeNum.value_or(0);
        return -1;
    }
    // Lets the recount run its 20 ms steps on the fake clock.
    void runRecount()
    {
        for (int i = 0; i < 20; ++i) {
            clock.advance(UpdateGoodsSpuTotalItemNotifier::stepMs);
            settle();
        }
    }

    RecordingQuickMealCart quickCart;
};

} // namespace quickmeal
