#include "module/on_account/on_account_payment.h"

#include "intl/messages.h"
#include "module/on_account/on_account_dialog_states.h"
#include "module/on_account/on_account_dialogs.h"
#include "module/on_account/quick_meal_credit.h"
#include "module/on_account/search_on_account_logic.h"
#include "pub/constants/flag_codes.h"
#include "pub/log/unset_seam_log.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/checkout_ports.h"

namespace on_account {
namespace {

std::optional<CreditDetail> chosenCustomer(Checkout checkout)
{
    return checkout == Checkout::quickMeal ? quickMealSelectCreditDetail()
                                           : SearchOnAccountLogic::to()->selectCreditDetail();
}

std::optional<SearchShopCreditUserEntity> lastReply(Checkout checkout)
{
    return checkout == Checkout::quickMeal ? quickMealSearchReply()
                                           : SearchOnAccountLogic::to()->searchShopCreditUserEntity();
}

void restart(Checkout checkout, const PayTypeInfo &method)
{
    switch (checkout) {
    case Checkout::quickMeal:
        quickMealRestartOnAccountPay(method);
        return;
    case Checkout::payFirst:
        if (AdvanceBillPort *bill = CheckoutPorts::advanceBill())
            bill->restartOnAccountPay(method);
        else
            UnsetSeamLog::once(QStringLiteral("CheckoutPorts.advanceBill.restartOnAccountPay"));
        return;
    case Checkout::dineIn:
        if (AfterAccountCashierPort *dineIn = CheckoutPorts::afterAccountCashier())
            dineIn->restartOnAccountPay(method);
        else
            UnsetSeamLog::once(QStringLiteral("CheckoutPorts.afterAccountCashier.restartOnAccountPay"));
        return;
    case Checkout::orderPay:
        if (OrderPayPort *order = CheckoutPorts::orderPay())
            order->restartOnAccountPay(method);
        else
            UnsetSeamLog::once(QStringLiteral("CheckoutPorts.orderPay.restartOnAccountPay"));
        return;
    }
}

QCoro::Task<> showNotFound(Checkout checkout, PayTypeInfo method)
{
    DialogAction again = [checkout, method](const DialogHandle &alert) {
        alert.close();
        restart(checkout, method);
    };
    co_await DialogUtils::showCustomAlertDialog(Messages::text(QStringLiteral("credit_notFoundCreditAmount")),
                                                QStringLiteral("assets/images/icon_query_timeout.png"), again,
                                                Messages::text(QStringLiteral("credit_reenter")),
                                                Messages::text(QStringLiteral("credit_searchCrediter")));
}

} // namespace

QCoro::Task<std::optional<Choice>> choose(Checkout checkout, PayTypeInfo method, qint64 due,
                                          std::optional<QString> tableId)
{
    const bool quick = checkout == Checkout::quickMeal;
    bool search = true;
    if (checkout == Checkout::dineIn) {
        const std::optional<CreditDetail> remembered = SearchOnAccountLogic::to()->getCreditDetailEntityByTableId(tableId);
        SearchOnAccountLogic::to()->changeSelect(remembered);
        search = !remembered;
    } else {
        search = !chosenCustomer(checkout);
    }

    if (search) {
        OnAccountDialogs::SearchInputs searchInputs;
        searchInputs.type = QString(OnAccountSearchMode::search);
        searchInputs.isFromQuickMeal = quick;
        const std::optional<QString> digits = co_await DialogUtils::open(OnAccountDialogs::search, std::move(searchInputs));
        if (!digits)
            co_return std::nullopt;
        bool answered = false;
        if (quick)
            answered = co_await quickMealSearchShopCreditUser(*digits);
        else
            answered = co_await SearchOnAccountLogic::to()->searchShopCreditUser(*digits);
        if (!answered)
            co_return std::nullopt; // the repository has toasted the failure
        const std::optional<SearchShopCreditUserEntity> reply = lastReply(checkout);
        const QList<CreditDetail> found = reply && reply->detail ? *reply->detail : QList<CreditDetail>();
        if (found.isEmpty()) {
            co_await showNotFound(checkout, method);
            co_return std::nullopt;
        }
        OnAccountDialogs::SelectInputs pickInputs;
        pickInputs.isFromQuickMeal = quick;
        const std::optional<QVariantMap> picked = co_await DialogUtils::open(OnAccountDialogs::selectCustomer, std::move(pickInputs));
        if (!picked) {
            // Closed without a choice (Esc, the close mark): the customer the search preselected is
            // not chosen either, as after its cancel; the next payment asks again.
            if (quick)
                quickMealChangeSelectCreditDetail(std::nullopt);
            else
                SearchOnAccountLogic::to()->changeSelect(std::nullopt);
            co_return std::nullopt;
        }
        // The pick list closes with the customer it chose; the one of the reply stands for it.
        const std::optional<CreditDetail> answer = creditDetailFromMap(QVariant(*picked));
        if (answer && answer->creditUserId) {
            std::optional<CreditDetail> match = answer;
            for (const CreditDetail &d : found)
                if (d.creditUserId == answer->creditUserId)
                    match = d;
            if (quick)
                quickMealChangeSelectCreditDetail(match);
            else
                SearchOnAccountLogic::to()->changeSelect(match);
        }
    }

    const std::optional<CreditDetail> customer = chosenCustomer(checkout);
    if (!customer)
        co_return std::nullopt;
    OnAccountDialogs::AmountInputs amountInputs;
    amountInputs.payableAmount = due;
    amountInputs.payTypeInfo = QString::fromStdString(method.toJson().dump());
    amountInputs.isFromQuickMeal = quick;
    const std::optional<qint64> amount = co_await DialogUtils::open(OnAccountDialogs::amount, std::move(amountInputs));
    if (!amount)
        co_return std::nullopt;
    Choice choice;
    choice.amount = *amount;
    choice.creditUserId = customer->creditUserId.value_or(QString());
    if (customer->needPassword == Flag::yes) {
        OnAccountDialogs::SearchInputs passwordInputs;
        passwordInputs.type = QString(OnAccountSearchMode::password);
        passwordInputs.isFromQuickMeal = quick;
        choice.token = co_await DialogUtils::open(OnAccountDialogs::search, std::move(passwordInputs));
        if (!choice.token)
            co_return std::nullopt;
    }
    co_return choice;
}

} // namespace on_account
