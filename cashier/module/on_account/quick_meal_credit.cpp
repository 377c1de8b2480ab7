#include "module/on_account/quick_meal_credit.h"

#include "pub/log/unset_seam_log.h"
#include "pub/widget/dialog/pay/checkout_ports.h"

namespace on_account {
namespace {
QuickMealCheckoutPort *port()
{
    QuickMealCheckoutPort *quick = CheckoutPorts::quickMealCheckout();
    if (!quick)
        UnsetSeamLog::once(QStringLiteral("CheckoutPorts.quickMealCheckout.onAccount"));
    return quick;
}
} // namespace

std::optional<SearchShopCreditUserEntity> quickMealSearchReply()
{
    QuickMealCheckoutPort *quick = port();
    return quick ? quick->creditSearchReply() : std::nullopt;
}

std::optional<CreditDetail> quickMealSelectCreditDetail()
{
    QuickMealCheckoutPort *quick = port();
    return quick ? quick->selectCreditDetail() : std::nullopt;
}

void quickMealChangeSelectCreditDetail(const std::optional<CreditDetail> &detail)
{
    if (QuickMealCheckoutPort *quick = port())
        quick->changeSelectCreditDetail(detail);
}

QCoro::Task<bool> quickMealSearchShopCreditUser(QString telTail)
{
    QuickMealCheckoutPort *quick = port();
    if (!quick)
        co_return false;
    co_return co_await quick->searchShopCreditUser(std::move(telTail));
}

void quickMealRestartOnAccountPay(const PayTypeInfo &method)
{
    if (QuickMealCheckoutPort *quick = port())
        quick->restartOnAccountPay(method);
}
} // namespace on_account
