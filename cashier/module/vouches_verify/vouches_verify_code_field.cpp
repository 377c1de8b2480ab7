/*
 * Applies each edit to the field and sends the code to the page's logic by one of two routes: the
 * end of the scan pause, with a length check, or `verify`, which checks only that there is text.
 * Neither route empties the field itself, but both forget the remembered text once a code is
 * taken, so the next empty edit really clears.
 */
#include "module/vouches_verify/vouches_verify_code_field.h"

#include "intl/messages.h"
#include "module/config/coupon_verify_util.h"
#include "module/vouches_verify/vouches_verify_logic.h"
#include "pub/log/log_work.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

VouchesVerifyCodeField::VouchesVerifyCodeField(QObject *parent)
    : QObject(parent)
{
    // Both entry views keep the input-method flag set while they are open.
    static_cast<void>(CommonUtils::setIMWindowsFlag());
    _pause.setSingleShot(true);
    _pause.setInterval(pauseMs);
    connect(&_pause, &AppTimer::timeout, this, &VouchesVerifyCodeField::_scanResult);
}

void VouchesVerifyCodeField::setScan(bool scan)
{
    if (_scan == scan)
        return;
    _scan = scan;
    Q_EMIT scanChanged();
}

void VouchesVerifyCodeField::setLogic(VouchesVerifyLogic *logic)
{
    if (_logic == logic)
        return;
    _logic = logic;
    Q_EMIT logicChanged();
}

QString VouchesVerifyCodeField::edit(const QString &s)
{
    const QString before = _text;
    if (s.isEmpty() && _remembered && !_remembered->isEmpty()) {
        _text = *_remembered;
        LogWork::writeLog(QStringLiteral("团购券核销扫码结束符为空，处理后扫码结果：") + CouponVerifyUtil::maskCode(_text),
                          LogErrorType::scanCode);
        // Present but empty, so the undo happens once: after "123456789" a first empty edit shows
        // it again and a second one clears the field.
        _remembered = QString();
    } else {
        _text = CommonUtils::fullToHalf(s);
        LogWork::writeLog(QStringLiteral("团购券核销扫码有结束符直接返回结果：") + CouponVerifyUtil::maskCode(_text),
                          LogErrorType::scanCode);
        _remembered = _text;
    }
    if (_text != before) {
        Q_EMIT textChanged();
        // The scanner's last character starts the wait; every further one starts it again.
        if (_scan)
            _pause.start();
    }
    return _text;
}

void VouchesVerifyCodeField::reset()
{
    // Must come before the edit, which would otherwise restore the remembered text. In scan mode
    // the edit may still start the pause, which then finds an empty text and submits nothing.
    _remembered.reset();
    edit(QString());
}

void VouchesVerifyCodeField::key(const QString &label)
{
    if (label == QLatin1String("backSpace"))
        edit(_text.left(qMax(0, int(_text.size()) - 1)));
    else if (!label.isEmpty())
        edit(_text + label);
}

void VouchesVerifyCodeField::verify()
{
    if (_text.isEmpty()) {
        AppToast::showToastCenter(Messages::text("vouchers_input_hint"));
        return;
    }
    _remembered.reset();
    if (_logic)
        static_cast<void>(_logic->submitCode(_text));
}

void VouchesVerifyCodeField::_scanResult()
{
    const QString code = _text;
    LogWork::writeLog(QStringLiteral("团购券核销扫码结果：") + CouponVerifyUtil::maskCode(code), LogErrorType::scanCode);
    if (code.isEmpty())
        return;
    // Nine characters are the fewest that are submitted; eight or fewer are dropped without a
    // toast and stay in the field.
    if (code.size() > longestIgnored && _logic)
        static_cast<void>(_logic->submitCode(code));
    _remembered.reset();
}

#include "moc_vouches_verify_code_field.cpp"
