/*
 * Gives callers one set of selling dialogs behind an interface. SellingDialogs::current answers
 * the installed replacement or else the built-in set, which passes each question on to DialogUtils
 * or VoucherDialogOpeners. The data-sync dialog goes through a separate opener that has to be set
 * first; until then a request for it is logged and ends at once.
 */
#include "module/config/selling_dialogs.h"

#include "module/config/voucher_dialog_openers.h"
#include "pub/log/unset_seam_log.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/pay_dialogs.h"

#include <QVariant>

namespace {

std::function<QCoro::Task<>()> &synDataOpener()
{
    static std::function<QCoro::Task<>()> open;
    return open;
}

class ProgramSellingDialogs final : public SellingDialogs {
public:
    QCoro::Task<> iKnow(QString message) override
    {
        PayDialogs::MessageInputs inputs;
        inputs.message = message;
        co_await DialogUtils::open(PayDialogs::iKnow, std::move(inputs));
    }
    QCoro::Task<std::optional<qint64>> voucherCount(AfterCouponPrepareEntity prepared, PayTypeInfo payType) override
    {
        // The voucher-first question picks only the count: no cart lines yet.
        QList<GoodsInfo> noLines;
        // No count comes back both when the dialog closed without one and when no opener is
        // installed; the caller cannot tell the two apart.
        co_return co_await VoucherDialogOpeners::showAfterInformation(std::move(prepared), std::move(payType),
                                                                      std::move(noLines), true);
    }
    QCoro::Task<std::optional<bool>> cancelOverlay(QString title, QString message, QString confirmLabel,
                                                   QString cancelLabel) override
    {
        // The target takes message, confirm label, title, cancel label, which is not this method's
        // order. All four are strings, so a swap would compile and show the wrong texts.
        co_return co_await DialogUtils::showCancelOverlayDialog(message, confirmLabel, title, cancelLabel);
    }
    QCoro::Task<bool> cancel(QString title, QString message, QString confirmLabel) override
    {
        co_return co_await DialogUtils::showCancelDialog(message, confirmLabel, title);
    }
    QCoro::Task<> synData() override
    {
        if (!synDataOpener()) {
            UnsetSeamLog::once(QStringLiteral("SellingDialogs.synData"));
            co_return;
        }
        co_await synDataOpener()();
    }
};

SellingDialogs *&installed()
{
    static SellingDialogs *dialogs = nullptr;
    return dialogs;
}

} // namespace

SellingDialogs &SellingDialogs::current()
{
    static ProgramSellingDialogs program;
    // Decided on each call, so a reference kept from an earlier call does not follow a later
    // install.
    return installed() ? *installed() : program;
}

// Only the pointer is stored: the caller keeps ownership and must keep the object alive until
// another or nullptr is installed.
void SellingDialogs::install(SellingDialogs *dialogs) { installed() = dialogs; }

void SellingDialogs::setSynDataOpener(std::function<QCoro::Task<>()> open) { synDataOpener() = std::move(open); }

SeamEntries SellingDialogs::seamEntries()
{
    return {{QStringLiteral("SellingDialogs"), installed() != nullptr},
            {QStringLiteral("SellingDialogs.synData"), bool(synDataOpener())}};
}
