#include "module/after_account/after_account_dinner_ready_alert_logic.h"

#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/discount_type.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/entity/codes/wait_status.h"
#include "module/after_account/after_account_dialogs.h"
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "module/after_payment_home/table/table_open_utils.h"
#include "module/config/cart_line_text.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {

AfterAccountShoppingTrolleyLogic *alertCart()
{
    return AfterAccountShoppingTrolleyLogic::isRegistered() ? AfterAccountShoppingTrolleyLogic::to() : nullptr;
}

} // namespace

AfterAccountShoppingTrolleyDinnerReadyAlertLogic::AfterAccountShoppingTrolleyDinnerReadyAlertLogic(QObject *parent)
    : QObject(parent)
{
}

QList<GoodsInfo> AfterAccountShoppingTrolleyDinnerReadyAlertLogic::waitCallGoodsList() const
{
    QList<GoodsInfo> held;
    if (AfterAccountShoppingTrolleyLogic *cart = alertCart())
        for (const GoodsInfo &line : cart->goodsList)
            if (line.waitStatus == WaitStatus::heldUntilCalled)
                held << line;
    return held;
}

QString AfterAccountShoppingTrolleyDinnerReadyAlertLogic::getAttach(const std::optional<QList<AttachInfo>> &attaches,
                                                                    qint64 count) const
{
    return AfterAccountShoppingTrolleyLogic::getAttach(attaches, count);
}

std::optional<QString>
AfterAccountShoppingTrolleyDinnerReadyAlertLogic::getMethod(const std::optional<QList<MethodInfo>> &methods) const
{
    return AfterAccountShoppingTrolleyLogic::getMethod(methods);
}

QVariantList AfterAccountShoppingTrolleyDinnerReadyAlertLogic::rows() const
{
    QVariantList out;
    for (const GoodsInfo &line : waitCallGoodsList()) {
        QVariantMap row;
        row[QStringLiteral("goodsName")] = line.skuName.value_or(QString());
        row[QStringLiteral("quantityText")] =
            QStringLiteral("*") + (line.spuType == SpuType::weighed ? cart_line_text::weight(line.goodsWeight.value_or(0.0))
                                                                      : QString::number(line.num.value_or(0)));
        row[QStringLiteral("methodText")] = getMethod(line.methodList).value_or(QString());
        row[QStringLiteral("attachText")] =
            line.attachList && !line.attachList->isEmpty() ? getAttach(line.attachList, line.num.value_or(0)) : QString();
        row[QStringLiteral("remark")] = line.remark.value_or(QString());
        row[QStringLiteral("isPackage")] = line.isPackage == Flag::yes;
        row[QStringLiteral("gift")] =
            line.cashierGoodsDiscount && line.cashierGoodsDiscount->discountType == DiscountType::gift;
        row[QStringLiteral("showAttachTag")] = line.isShowAttachTag();
        row[QStringLiteral("showMethodTag")] = line.isShowMethodTag();
        row[QStringLiteral("showPropertyTag")] = line.isShowProPertyTag();
        QVariantList subs;
        const qint64 parent = line.num.value_or(1);
        const auto addItems = [&](const std::optional<QList<SubGoodsInfo>> &items) {
            for (const SubGoodsInfo &item : items.value_or(QList<SubGoodsInfo>())) {
                QVariantMap sub;
                sub[QStringLiteral("goodsName")] = item.languageSkuName && !item.languageSkuName->isEmpty()
                                                       ? *item.languageSkuName
                                                       : item.skuName.value_or(QString());
                sub[QStringLiteral("quantityText")] = QStringLiteral("*") + QString::number(item.num.value_or(1) * parent);
                sub[QStringLiteral("methodText")] =
                    item.methodList && !item.methodList->isEmpty() ? getMethod(item.methodList).value_or(QString()) : QString();
                sub[QStringLiteral("attachText")] =
                    item.attachList && !item.attachList->isEmpty() ? getAttach(item.attachList, parent) : QString();
                sub[QStringLiteral("showAttachTag")] = item.isShowAttachTag();
                sub[QStringLiteral("showMethodTag")] = item.isShowMethodTag();
                sub[QStringLiteral("showPropertyTag")] = item.isShowProPertyTag();
                subs << sub;
            }
        };
        addItems(line.fixedSkuList);
        addItems(line.optionalSkuList);
        row[QStringLiteral("subs")] = subs;
        out << row;
    }
    return out;
}

QCoro::Task<std::optional<bool>> AfterPaymentDialogUtils::showAfterAccountShoppingTrolleyDinnerReadyAlert()
{
    NoDialogInputs inputs;
    co_return co_await DialogUtils::open(AfterAccountDialogs::dinnerReadyAlert, std::move(inputs));
}

#include "moc_after_account_dinner_ready_alert_logic.cpp"
