/*
 * Drives the payment dialogs: a countdown that closes its dialog and opens the query dialog at
 * zero, the query's two answers, a success dialog that closes itself, and a filter for password
 * text. The handlers turn the view they are given into a handle, so each closes its own dialog.
 * The states share no data; one dialog leads to the next through EmsPayDialogUtils.
 */
#include "module/ems_pay/ems_pay_dialog_states.h"

#include "module/ems_pay/ems_pay_dialog_utils.h"
#include "module/ems_pay/quenvi_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "utils/app_clock.h"

// ---- progress ----

EmsPayDialogState::EmsPayDialogState(QObject *parent)
    : QObject(parent)
{
}

EmsPayDialogState::~EmsPayDialogState()
{
    // Closing the dialog by any way stops the countdown.
    if (_countdown)
        _countdown->stop();
}

void EmsPayDialogState::start(QQuickItem *view)
{
    _view = view;
    _remainingMs = totalMs;
    // A repeated start reuses the timer, so `_step` stays connected once and no tick counts twice.
    if (!_countdown) {
        _countdown = new AppTimer(this);
        _countdown->setInterval(stepMs);
        connect(_countdown, &AppTimer::timeout, this, &EmsPayDialogState::_step);
    }
    _countdown->start();
    Q_EMIT remainingChanged();
}

void EmsPayDialogState::_step()
{
    // The floor covers a total that is no multiple of the step: 300 left with a step of 1000 gives
    // 0, not -700.
    _remainingMs = qMax(0, _remainingMs - stepMs);
    Q_EMIT remainingChanged();
    if (_remainingMs > 0)
        return;
    // Stopped before the query dialog opens, since a further tick would find 0 again and open
    // another.
    _countdown->stop();
    if (_view)
        DialogsQml::handleOf(_view).close();
    EmsPayDialogUtils::openPayQueryDialog();
}

// ---- query ----

EmsPayQueryDialogState::EmsPayQueryDialogState(QObject *parent)
    : QObject(parent)
{
}

void EmsPayQueryDialogState::queryAgain(QQuickItem *view)
{
    if (view)
        DialogsQml::handleOf(view).close();
    EmsPayDialogUtils::openLoadingDialog();
}

void EmsPayQueryDialogState::cancelPay(QQuickItem *view)
{
    const DialogHandle handle = view ? DialogsQml::handleOf(view) : DialogHandle();
    // The handle goes in as a parameter because the coroutine keeps its own copy of it; a capture
    // would die with the temporary lambda while the cancel is still awaited.
    [](DialogHandle dialog) -> QCoro::Task<> {
        co_await quenviUtils().cancelPay();
        dialog.close();
    }(handle);
}

// ---- success ----

EmsPaySuccessDialogState::EmsPaySuccessDialogState(QObject *parent)
    : QObject(parent)
{
}

void EmsPaySuccessDialogState::start(QQuickItem *view)
{
    const DialogHandle handle = view ? DialogsQml::handleOf(view) : DialogHandle();
    // The handle closes this dialog only; when a tap closed it earlier, nothing else closes.
    AppClock::singleShot(closeAfterMs, this, [handle] { handle.close(); });
}

// ---- password ----

EmsPayPswDialogState::EmsPayPswDialogState(QObject *parent)
    : QObject(parent)
{
}

void EmsPayPswDialogState::toggleShowPassword()
{
    _showPassword = !_showPassword;
    Q_EMIT showPasswordChanged();
}

// Keeps ASCII letters, digits and the listed signs in order and drops the rest silently: "a b1é"
// becomes "ab1".
QString EmsPayPswDialogState::filtered(const QString &text)
{
    static const QString extra = QStringLiteral("+,-./*~!#$%^&()_|<>;=?￥@\"");
    QString kept;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool letterOrDigit = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
        if (letterOrDigit || extra.contains(c))
            kept += c;
    }
    return kept;
}

void EmsPayPswDialogState::confirm(const QString &password)
{
    // No terminal password check in this edition.
    (void)password;
}

#include "moc_ems_pay_dialog_states.cpp"
