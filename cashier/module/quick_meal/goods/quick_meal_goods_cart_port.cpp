#include "module/quick_meal/goods/quick_meal_goods_cart_port.h"

#include "module/config/cart_ports.h"
#include "pub/log/unset_seam_log.h"

QuickMealGoodsCartPort::Hooks &QuickMealGoodsCartPort::hooks()
{
    static Hooks installed;
    return installed;
}

QCoro::Task<> QuickMealGoodsCartPort::addGoodsToShoppingTrolley(std::optional<qint64> stock, SpuList goods)
{
    const AddGoods add = hooks().addGoodsToShoppingTrolley;
    if (!add) {
        UnsetSeamLog::once(QStringLiteral("QuickMealGoodsCartPort.addGoodsToShoppingTrolley"));
        co_return;
    }
    co_await add(stock, std::move(goods));
}

QList<GoodsInfo> QuickMealGoodsCartPort::cartLines()
{
    if (!hooks().cartLines) {
        UnsetSeamLog::once(QStringLiteral("QuickMealGoodsCartPort.cartLines"));
        return {};
    }
    return hooks().cartLines();
}

SeamEntries QuickMealGoodsCartPort::seamEntries()
{
    return {{QStringLiteral("QuickMealGoodsCartPort.addGoodsToShoppingTrolley"), bool(hooks().addGoodsToShoppingTrolley)},
            {QStringLiteral("QuickMealGoodsCartPort.cartLines"), bool(hooks().cartLines)}};
}
