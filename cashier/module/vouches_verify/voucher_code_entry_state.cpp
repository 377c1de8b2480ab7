/*
 * Turns raw field edits into one voucher code and gives it out through `handedOver`. The scan
 * state takes the code when its single-shot pause runs out, the keypad state when `confirm` is
 * called. Both remember the previous edit, so that one empty edit after a text restores that text.
 * A path that wants the field empty, or is handing a code over, therefore forgets the remembered
 * text first.
 */
#include "module/vouches_verify/voucher_code_entry_state.h"

#include "intl/messages.h"
#include "module/config/coupon_verify_util.h"
#include "pub/log/log_work.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

VoucherScanFieldState::VoucherScanFieldState(QObject *parent)
    : QObject(parent)
{
    // The dialogs that hold a scan field keep the input-method flag while they are open.
    static_cast<void>(CommonUtils::setIMWindowsFlag());
    _worker.setSingleShot(true);
    _worker.setInterval(pauseMs);
    connect(&_worker, &AppTimer::timeout, this, [this] {
        if (_text.isEmpty())
            return;
        const QString code = _text;
        // Forgotten before the hand-over, so the next empty edit clears the field instead of
        // bringing this code back.
        _lastScanText.reset();
        _handOver(code);
    });
}

VoucherScanFieldState::~VoucherScanFieldState() { static_cast<void>(CommonUtils::cleanIMWindowsFlag()); }

void VoucherScanFieldState::setLogName(const QString &name)
{
    if (_logName == name)
        return;
    _logName = name;
    Q_EMIT logNameChanged();
}

QString VoucherScanFieldState::edit(const QString &t)
{
    const QString before = _text;
    QString shown;
    if (t.isEmpty() && _lastScanText && !_lastScanText->isEmpty()) {
        // An edit that empties a filled field is undone once.
        shown = *_lastScanText;
    } else {
        shown = CommonUtils::fullToHalf(t);
    }
    _text = shown;
    // Holds the edit itself, not the text shown: "12345" and then an empty edit shows "12345" but
    // leaves this empty, so a second empty edit does clear the field.
    _lastScanText = CommonUtils::fullToHalf(t);
    // An undone edit leaves the text as it was, so it neither signals nor restarts the pause.
    if (_text != before) {
        Q_EMIT textChanged();
        _worker.start();
    }
    return shown;
}

void VoucherScanFieldState::clear()
{
    _lastScanText.reset();
    edit(QString());
    // The edit above starts the pause if it changed the text, so the stop has to come after it.
    _worker.stop();
}

void VoucherScanFieldState::close() { _handOver(std::nullopt); }

void VoucherScanFieldState::_handOver(const std::optional<QString> &code)
{
    LogWork::writeLog(_logName + QStringLiteral(" getBack 支付团购券核销扫码：barCode") +
                          (code ? CouponVerifyUtil::maskCode(*code) : QStringLiteral("null")),
                      LogErrorType::scanCode);
    if (!code) {
        Q_EMIT handedOver(QVariant());
        return;
    }
    if (code->size() >= minLength) {
        Q_EMIT handedOver(*code);
        return;
    }
    // Four characters or fewer end here. The field is emptied directly, not through `edit`, so no
    // new pause starts.
    AppToast::showToast(Messages::text(QStringLiteral("switchEnTips")));
    _lastScanText.reset();
    _text.clear();
    Q_EMIT textChanged();
}

VouchesVerifyInputState::VouchesVerifyInputState(QObject *parent)
    : QObject(parent)
{
}

void VouchesVerifyInputState::_set(const QString &t)
{
    if (_text == t)
        return;
    _text = t;
    Q_EMIT textChanged();
}

QString VouchesVerifyInputState::edit(const QString &t)
{
    if (t.isEmpty() && _lastInputText && !_lastInputText->isEmpty())
        _set(*_lastInputText);
    else
        _set(CommonUtils::fullToHalf(t));
    _lastInputText = CommonUtils::fullToHalf(t);
    return _text;
}

void VouchesVerifyInputState::key(const QString &label)
{
    if (label == QLatin1String("clear")) {
        // Without this the empty edit below would restore the last text.
        _lastInputText.reset();
        edit(QString());
    } else if (label == QLatin1String("backSpace")) {
        edit(_text.left(qMax(0, int(_text.size()) - 1)));
    } else if (!label.isEmpty()) {
        edit(_text + label);
    }
}

void VouchesVerifyInputState::confirm()
{
    if (_text.isEmpty()) {
        AppToast::showToast(Messages::text(QStringLiteral("vouchers_input_hint")));
        return;
    }
    LogWork::writeLog(QStringLiteral("VouchesCodeCustomButton 支付团购券核销扫码：barCode") + CouponVerifyUtil::maskCode(_text),
                      LogErrorType::scanCode);
    const QString code = _text;
    _lastInputText.reset();
    Q_EMIT handedOver(code);
}

#include "moc_voucher_code_entry_state.cpp"
