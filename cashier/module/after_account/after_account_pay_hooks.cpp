#include "module/after_account/after_account_pay_hooks.h"

#include "pub/log/unset_seam_log.h"

AfterAccountPayHooks &AfterAccountPayHooks::instance()
{
    static AfterAccountPayHooks hooks;
    return hooks;
}

namespace {
void notBuilt(const char *seam) { UnsetSeamLog::once(QStringLiteral("AfterAccountPayHooks.") + QString::fromLatin1(seam)); }
} // namespace

void AfterAccountPayHooks::installDefaults()
{
    AfterAccountPayHooks &h = instance();
    if (!h.earnestMoneyConsumption)
        h.earnestMoneyConsumption = [](qint64, QString) -> QCoro::Task<bool> {
            notBuilt("earnestMoneyConsumption");
            co_return false;
        };
    if (!h.earnestMoneyConsumptionCancel)
        h.earnestMoneyConsumptionCancel = [](QString, QString) -> QCoro::Task<bool> {
            notBuilt("earnestMoneyConsumptionCancel");
            co_return false;
        };
    if (!h.earnestMoneyConsumptionRefund)
        h.earnestMoneyConsumptionRefund =
            [](QList<TessaryDepositList>) -> QCoro::Task<std::optional<AfterAccountPayHooks::DepositRefund>> {
            notBuilt("earnestMoneyConsumptionRefund");
            co_return std::nullopt;
        };
    if (!h.startPayVoicePlay)
        h.startPayVoicePlay = [](qint64, QString) { notBuilt("startPayVoicePlay"); };
    if (!h.chooseOnAccount)
        h.chooseOnAccount =
            [](PayTypeInfo, qint64, QString) -> QCoro::Task<std::optional<AfterAccountPayHooks::OnAccountChoice>> {
            notBuilt("chooseOnAccount");
            co_return std::nullopt;
        };
    if (!h.deleteCreditDetailEntity)
        h.deleteCreditDetailEntity = [](QString) { notBuilt("deleteCreditDetailEntity"); };
    if (!h.voucherVerification)
        h.voucherVerification = [](PayTypeInfo, std::optional<QString>) { notBuilt("voucherVerification"); };
    if (!h.loginMember)
        h.loginMember = [] { notBuilt("loginMember"); };
    if (!h.discountEntry)
        h.discountEntry = [](QString) { notBuilt("discountEntry"); };
    if (!h.activityTap)
        h.activityTap = [](QString) { notBuilt("activityTap"); };
    if (!h.showWaitPayDialog2)
        h.showWaitPayDialog2 = [](PendingCall, PendingCall) {
            notBuilt("showWaitPayDialog2");
            return false;
        };
}
