#include "module/app_bar/app_bar_wiring.h"

#include "module/app_bar/app_bar_dialogs.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/config/selling_dialogs.h"
#include "pub/provider/coupon_providers.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/provider/quick_pay_quick_payment_list_notifier.h"

void AppBarWiring::registerControllers()
{
    AppBarDialogs::add();
    // The selling core's voucher flow syncs the data through the title bar's dialog.
    SellingDialogs::setSynDataOpener([]() -> QCoro::Task<> {
        NoDialogInputs inputs;
        co_await DialogUtils::open(AppBarDialogs::synData, std::move(inputs));
    });
}

void AppBarWiring::install()
{
    registerControllers();
    SellingShellHooks &hooks = SellingShellHooks::current();
    hooks.saveQuickPaymentList = [](QList<PayTypeInfo> list) {
        QuickPayQuickPaymentListNotifier::instance().saveQuickPaymentList(std::move(list));
    };
    // The voucher state: the data sync's switch and the shop's voucher methods.
    hooks.updateCouponEnable = [](bool on) { CouponEnable::couponEnableProvider().setState(on); };
    hooks.updateNewCouponType = [](QList<PayTypeInfo> methods) {
        CouponTypeList::couponTypeListProvider().updateNewCouponType(coupon_providers::voucherMethods(methods));
    };
}
