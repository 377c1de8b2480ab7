#include "module/advance_payment_home/logic/advance_bill_services.h"

#include "utils/common_utils.h"

#include "module/ems_pay/quenvi_utils.h"
#include "intl/messages.h"
#include "net/network_repository.h"
#include "pub/manager/user_info_manager.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_clock.h"

#include <QPointer>

#include <memory>

namespace {

void notOwned(const char *call)
{
    UnsetSeamLog::once(QStringLiteral("AdvanceBillServices.") + QString::fromLatin1(call));
}

AdvanceBillServices *&installed()
{
    static AdvanceBillServices *services = nullptr;
    return services;
}

// One open scan wait dialog: its loading dialog, the road's actions and the bus subscription.
struct ScanWait {
    DialogHandle dialog;
    ScanPayWaitActions actions;
    EventSubscription subscription;
    int round = 0; // a new `waiting` or `timeout` ends the polling of the round before
    bool done = false;
};

void endWait(const std::shared_ptr<ScanWait> &wait)
{
    wait->done = true;
    wait->subscription.cancel();
}

QCoro::Task<> pollWaiting(std::shared_ptr<ScanWait> wait, PayRowsInfo row, int round)
{
    for (int i = 0; i < ProgramAdvanceBillServices::maxPolls; ++i) {
        if (wait->done || wait->round != round)
            co_return;
        const auto query = wait->actions.query;
        const bool settled = co_await query(row);
        if (wait->done || wait->round != round)
            co_return;
        if (settled) {
            // A settled payment closed the dialog through the bill (paid row) or the failed
            // dialog; the loading dialog goes if it is still there.
            if (wait->dialog.isOpen())
                wait->dialog.close();
            endWait(wait);
            co_return;
        }
        co_await AppClock::sleep(ProgramAdvanceBillServices::pollMs);
    }
    LogWork::writeLog(QStringLiteral("先付扫码支付等待超时，保留待确认支付"), LogErrorType::payLog);
}

} // namespace

AdvanceBillServices &AdvanceBillServices::current()
{
    static ProgramAdvanceBillServices program;
    return installed() ? *installed() : program;
}

void AdvanceBillServices::install(AdvanceBillServices *services) { installed() = services; }

QCoro::Task<bool> AdvanceBillServices::earnestMoneyConsumption(qint64 remain, bool isQuickMeal)
{
    (void)remain, (void)isQuickMeal;
    notOwned("earnestMoneyConsumption");
    co_return false;
}

std::optional<TessaryDepositList> AdvanceBillServices::chosenDeposit()
{
    notOwned("chosenDeposit");
    return std::nullopt;
}

QCoro::Task<bool> AdvanceBillServices::orderBindDeposit(QString busiOrderId, QString depositId)
{
    (void)busiOrderId, (void)depositId;
    notOwned("orderBindDeposit");
    co_return false;
}

QCoro::Task<bool> AdvanceBillServices::earnestMoneyConsumptionRefund(QList<TessaryDepositList> deposits)
{
    (void)deposits;
    notOwned("earnestMoneyConsumptionRefund");
    co_return false;
}

std::optional<QString> AdvanceBillServices::depositRefundMethod() { return std::nullopt; }
std::optional<bool> AdvanceBillServices::printEarnestRefundTicket() { return std::nullopt; }

void AdvanceBillServices::startPayVoicePlay(qint64 amount, VoicePlayPayType kind)
{
    (void)amount, (void)kind;
    notOwned("startPayVoicePlay");
}

void AdvanceBillServices::showOpenShiftDialog() { notOwned("showOpenShiftDialog"); }

void AdvanceBillServices::cardTerminalPay(const QString &amount)
{
    (void)amount;
    notOwned("cardTerminalPay");
}

DialogHandle AdvanceBillServices::showWaitPayDialog2(ScanPayWaitActions actions)
{
    (void)actions;
    notOwned("showWaitPayDialog2");
    return {};
}

void ProgramAdvanceBillServices::cardTerminalPay(const QString &amount) { quenviUtils().startPay(amount); }

void ProgramAdvanceBillServices::cardTerminalClean() { quenviUtils().clean(); }

DialogHandle ProgramAdvanceBillServices::showWaitPayDialog2(ScanPayWaitActions actions)
{
    auto wait = std::make_shared<ScanWait>();
    wait->actions = std::move(actions);
    DialogHandle handle;
    DialogUtils::showLoadingDialog(Messages::text(QStringLiteral("paymentInProgress")), false, &handle);
    wait->dialog = handle;
    std::weak_ptr<ScanWait> weak = wait;
    wait->subscription = EventBusUtil::listen<WaitScanPayDialogEvent>([wait](const WaitScanPayDialogEvent &event) {
        if (wait->done)
            return;
        const int round = ++wait->round;
        if (event.status == ScanWaitStatus::waiting) {
            pollWaiting(wait, event.row, round);
        } else if (event.status == ScanWaitStatus::timeout) {
            // The payment may have gone through: the cashier checks it from the bill.
            LogWork::writeLog(QStringLiteral("先付扫码支付网络异常，等待收银员确认"), LogErrorType::payLog);
            if (wait->dialog.isOpen())
                wait->dialog.close();
            endWait(wait);
        }
    });
    // A dialog the road closed itself (failed submission) ends the wait.
    AppClock::singleShot(ProgramAdvanceBillServices::pollMs * ProgramAdvanceBillServices::maxPolls * 2, nullptr,
                         [weak] {
                             if (auto w = weak.lock())
                                 endWait(w);
                         });
    return handle;
}

QCoro::Task<bool> OpenShiftCheck::isOpenShift()
{
    // One shift rule for every checkout; the open-shift dialog is the one installed for all of them.
    co_return co_await CommonUtils::isOpenShift();
}
