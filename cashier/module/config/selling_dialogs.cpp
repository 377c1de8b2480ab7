#include "module/config/selling_dialogs.h"

#include "module/config/voucher_dialog_openers.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QVariant>

namespace {

class ProgramSellingDialogs final : public SellingDialogs {
public:
    QCoro::Task<> iKnow(QString message) override
    {
        DialogArgs args;
        args.values.insert(QStringLiteral("message"), message);
        co_await DialogUtils::showIKnowDialog(std::move(args));
    }
    QCoro::Task<std::optional<qint64>> voucherCount(AfterCouponPrepareEntity prepared, PayTypeInfo payType) override
    {
        // The voucher-first question picks only the count: no cart lines yet.
        QList<GoodsInfo> noLines;
        co_return co_await VoucherDialogOpeners::showAfterInformation(std::move(prepared), std::move(payType),
                                                                      std::move(noLines), true);
    }
    QCoro::Task<std::optional<bool>> cancelOverlay(QString title, QString message, QString confirmLabel,
                                                   QString cancelLabel) override
    {
        co_return co_await DialogUtils::showCancelOverlayDialog(message, confirmLabel, title, cancelLabel);
    }
    QCoro::Task<bool> cancel(QString title, QString message, QString confirmLabel) override
    {
        co_return co_await DialogUtils::showCancelDialog(message, confirmLabel, title);
    }
    QCoro::Task<> synData() override { co_await DialogUtils::showSynDataDialog(); }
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
    return installed() ? *installed() : program;
}

void SellingDialogs::install(SellingDialogs *dialogs) { installed() = dialogs; }

SeamEntries SellingDialogs::seamEntries()
{
    return {{QStringLiteral("SellingDialogs"), installed() != nullptr}};
}
