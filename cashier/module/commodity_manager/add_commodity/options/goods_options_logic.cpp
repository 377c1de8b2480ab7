/*
 * Holds the price and toast helpers that both option controllers inherit, delegating to
 * AddCommodityLogic so that prices follow the goods editor's rules.
 */
#include "module/commodity_manager/add_commodity/options/goods_options_logic.h"

#include "intl/messages.h"
#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "utils/app_toast.h"

QVariantMap GoodsOptionsLogic::filterPrice(const QString &oldText, const QString &newText, int caret) const
{
    return AddCommodityLogic::filterText(QStringLiteral("[0-9.]"), true, oldText, newText, caret);
}

QString GoodsOptionsLogic::fenText(const QString &yuan)
{
    // An empty text skips the conversion and stays empty, while "2.5" becomes "250".
    return yuan.isEmpty() ? QString() : QString::number(AddCommodityLogic::yuanToFen(yuan));
}

void GoodsOptionsLogic::centerToast(const char *key) { AppToast::showToastCenter(Messages::text(key)); }

#include "moc_goods_options_logic.cpp"
