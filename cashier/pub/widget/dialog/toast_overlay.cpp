/*
 * Keeps one toast on screen and ends it by timer, by a newer toast or by a call of dismiss. Both
 * show calls meet in present, which closes the toast in view, stores the new one, starts a fresh
 * timer and tells the views; the timeout leads back to dismiss, which hides the toast and then
 * runs its action.
 */
#include "pub/widget/dialog/toast_overlay.h"

#include "utils/app_clock.h"

ToastOverlay &ToastOverlay::instance()
{
    static ToastOverlay *overlay = new ToastOverlay();
    return *overlay;
}

ToastOverlay *ToastOverlay::create(QQmlEngine *, QJSEngine *)
{
    ToastOverlay *o = &instance();
    // The overlay is one shared object; without this the QML engine would take ownership of what
    // create returns.
    QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
    return o;
}

ToastOverlay::ToastOverlay() = default;

void ToastOverlay::install() { AppToast::setPresenter(this); }

void ToastOverlay::uninstall()
{
    if (AppToast::presenter() == this)
        AppToast::setPresenter(nullptr);
}

void ToastOverlay::showToast(const QString &message, const ToastPosition &position)
{
    present(message, position, defaultDurationMs, {});
}

void ToastOverlay::showToastCenter(const QString &message, std::optional<int> durationMs,
                                   std::function<void()> onDismiss)
{
    present(message, ToastPosition{}, durationMs.value_or(defaultDurationMs), std::move(onDismiss));
}

void ToastOverlay::present(const QString &message, const ToastPosition &position, int durationMs,
                           std::function<void()> onDismiss)
{
    // The toast shown now goes away first.
    if (_visible)
        dismiss();
    _text = message;
    _position = position;
    _visible = true;
    _onDismiss = std::move(onDismiss);
    _durationMs = std::max(0, durationMs);
    dropTimer();
    startTimer();
    Q_EMIT changed();
}

void ToastOverlay::dropTimer()
{
    if (!_timer)
        return;
    _timer->stop();
    // deleteLater and not delete: a dismiss action run from this timer's own timeout may show the
    // next toast and so arrive here.
    _timer->deleteLater();
    _timer = nullptr;
}

void ToastOverlay::startTimer()
{
    // A timer of the clock in force now (a test's fake clock follows it), made afresh each time.
    _timer = new AppTimer(this);
    _timer->setSingleShot(true);
    connect(_timer, &AppTimer::timeout, this, &ToastOverlay::dismiss);
    _timer->start(_durationMs);
}

void ToastOverlay::dismiss()
{
    if (!_visible)
        return;
    if (_timer)
        _timer->stop();
    _visible = false;
    Q_EMIT changed();
    // Emptied before it runs, so the action runs once even if it calls dismiss, and the action of
    // a toast it shows is kept.
    if (auto done = std::exchange(_onDismiss, {}))
        done();
}

#include "moc_toast_overlay.cpp"
