#include "module/scanner/blind_scan_handler.h"

#include "global/currency_symbol.h"
#include "intl/messages.h"
#include "net/local/local_repository.h"
#include "pub/ext/int_formating.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QCoro/QCoroTask>

namespace {

QCoro::Task<> confirmThenPay(qint64 amount, QString code, std::function<void(const QString &, qint64)> pay)
{
    const QString money = CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(amount);
    DialogAlertOptions options;
    options.title = Messages::text(QString::fromLatin1("blind_scan_payment"));
    options.positiveDes = Messages::text(QString::fromLatin1("queRen"));
    options.negativeDes = Messages::text(QString::fromLatin1("cancel"));
    DialogAction confirm([](const DialogHandle &alert) { alert.close(true); });
    const QStringList arguments{money};
    const QString message = Messages::text(QString::fromLatin1("blind_scan_payment_confirm_dialog"), arguments);
    const std::optional<QVariant> answer = co_await DialogUtils::showAlertDialog(message, confirm, options);
    if (answer && answer->toBool())
        pay(code, amount);
}

} // namespace

namespace BlindScanHandler {

void handlePaymentCode(qint64 amount, const QString &code, std::function<void(const QString &, qint64)> pay)
{
    if (!pay)
        return;
    if (LocalRepository::instance().readBlindScanPaymentMode() == QLatin1String("direct")) {
        pay(code, amount);
        return;
    }
    confirmThenPay(amount, code, std::move(pay));
}

} // namespace BlindScanHandler
