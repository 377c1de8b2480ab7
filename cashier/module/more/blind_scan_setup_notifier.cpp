#include "module/more/blind_scan_setup_notifier.h"

#include "module/more/more_tasks.h"
#include "module/scanner/blind_scan_manager.h"
#include "pub/widget/navigation/app_navigator.h"

#include <QJSEngine>

BlindScanSetupState BlindScanSetupState::copyWith(const Changes &c) const
{
    BlindScanSetupState s = *this;
    s.blindScanEnabled = c.blindScanEnabled.value_or(blindScanEnabled);
    s.takeoutReportEnabled = c.takeoutReportEnabled.value_or(takeoutReportEnabled);
    s.paymentEnabled = c.paymentEnabled.value_or(paymentEnabled);
    s.paymentMode = c.paymentMode.value_or(paymentMode);
    s.memberLoginEnabled = c.memberLoginEnabled.value_or(memberLoginEnabled);
    s.groupVerifyEnabled = c.groupVerifyEnabled.value_or(groupVerifyEnabled);
    s.productBarcodeEnabled = c.productBarcodeEnabled.value_or(productBarcodeEnabled);
    return s;
}

BlindScanSetupState BlindScanSetupState::fromSettings()
{
    const BlindScanSettings &settings = BlindScanSettings::instance();
    BlindScanSetupState s;
    s.blindScanEnabled = settings.isBlindScanEnabled();
    s.takeoutReportEnabled = settings.isTakeoutReportEnabled();
    s.paymentEnabled = settings.isPaymentEnabled();
    s.paymentMode = settings.paymentMode();
    s.memberLoginEnabled = settings.isMemberLoginEnabled();
    s.groupVerifyEnabled = settings.isGroupVerifyEnabled();
    s.productBarcodeEnabled = settings.isProductBarcodeEnabled();
    return s;
}

BlindScanSetupNotifier::BlindScanSetupNotifier()
    : _state(BlindScanSetupState::fromSettings())
{
}

BlindScanSetupNotifier &BlindScanSetupNotifier::instance()
{
    static BlindScanSetupNotifier *notifier = new BlindScanSetupNotifier();
    return *notifier;
}

BlindScanSetupNotifier *BlindScanSetupNotifier::create(QQmlEngine *, QJSEngine *)
{
    BlindScanSetupNotifier *n = &instance();
    QJSEngine::setObjectOwnership(n, QJSEngine::CppOwnership);
    return n;
}

BlindScanSetupNotifier &blindScanSetupProvider() { return BlindScanSetupNotifier::instance(); }

void BlindScanSetupNotifier::_set(const BlindScanSetupState::Changes &changes)
{
    _state = _state.copyWith(changes);
    Q_EMIT stateChanged();
}

void BlindScanSetupNotifier::_toggle(std::optional<bool> BlindScanSetupState::Changes::*field, bool on)
{
    BlindScanSetupState::Changes c;
    c.*field = on;
    _set(c);
}

void BlindScanSetupNotifier::toggleBlindScan(bool on) { _toggle(&BlindScanSetupState::Changes::blindScanEnabled, on); }
void BlindScanSetupNotifier::toggleTakeoutReport(bool on) { _toggle(&BlindScanSetupState::Changes::takeoutReportEnabled, on); }
void BlindScanSetupNotifier::togglePayment(bool on) { _toggle(&BlindScanSetupState::Changes::paymentEnabled, on); }
void BlindScanSetupNotifier::toggleMemberLogin(bool on) { _toggle(&BlindScanSetupState::Changes::memberLoginEnabled, on); }
void BlindScanSetupNotifier::toggleGroupVerify(bool on) { _toggle(&BlindScanSetupState::Changes::groupVerifyEnabled, on); }
void BlindScanSetupNotifier::toggleProductBarcode(bool on) { _toggle(&BlindScanSetupState::Changes::productBarcodeEnabled, on); }
void BlindScanSetupNotifier::setPaymentMode(const QString &mode)
{
    BlindScanSetupState::Changes c;
    c.paymentMode = mode;
    _set(c);
}

void BlindScanSetupNotifier::save() { more_tasks::detach(saveSettings()); }

QCoro::Task<> BlindScanSetupNotifier::saveSettings()
{
    // A copy: the switches may change the state while the writes run.
    const BlindScanSetupState s = _state;
    BlindScanSettings &settings = BlindScanSettings::instance();
    co_await settings.setBlindScanEnabled(s.blindScanEnabled);
    co_await settings.setTakeoutReportEnabled(s.takeoutReportEnabled);
    co_await settings.setPaymentEnabled(s.paymentEnabled);
    co_await settings.setPaymentMode(s.paymentMode);
    co_await settings.setMemberLoginEnabled(s.memberLoginEnabled);
    co_await settings.setGroupVerifyEnabled(s.groupVerifyEnabled);
    co_await settings.setProductBarcodeEnabled(s.productBarcodeEnabled);
    AppNavigator::instance().pop();
}

#include "moc_blind_scan_setup_notifier.cpp"
