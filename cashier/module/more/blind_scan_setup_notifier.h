#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

// The blind-scan settings as the settings section edits them, before they are saved.
struct BlindScanSetupState {
    bool blindScanEnabled = true;
    bool takeoutReportEnabled = true;
    bool paymentEnabled = false;
    QString paymentMode = QStringLiteral("confirm"); // "direct" or "confirm"
    bool memberLoginEnabled = false;
    bool groupVerifyEnabled = false;
    bool productBarcodeEnabled = true;

    struct Changes {
        std::optional<bool> blindScanEnabled;
        std::optional<bool> takeoutReportEnabled;
        std::optional<bool> paymentEnabled;
        std::optional<QString> paymentMode;
        std::optional<bool> memberLoginEnabled;
        std::optional<bool> groupVerifyEnabled;
        std::optional<bool> productBarcodeEnabled;
    };
    // A new state: each field given takes its value, the others keep theirs.
    BlindScanSetupState copyWith(const Changes &changes) const;
    // The stored settings (the defaults where a key is absent).
    static BlindScanSetupState fromSettings();
    bool operator==(const BlindScanSetupState &) const = default;
};

// The section's state for the whole run: built from the stored settings at its first use, edited
// by the switches, written only by saveSettings.
class BlindScanSetupNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool blindScanEnabled READ blindScanEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool takeoutReportEnabled READ takeoutReportEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool paymentEnabled READ paymentEnabled NOTIFY stateChanged)
    Q_PROPERTY(QString paymentMode READ paymentMode NOTIFY stateChanged)
    Q_PROPERTY(bool memberLoginEnabled READ memberLoginEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool groupVerifyEnabled READ groupVerifyEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool productBarcodeEnabled READ productBarcodeEnabled NOTIFY stateChanged)
public:
    static BlindScanSetupNotifier &instance();
    static BlindScanSetupNotifier *create(QQmlEngine *, QJSEngine *);

    const BlindScanSetupState &state() const { return _state; }
    bool blindScanEnabled() const { return _state.blindScanEnabled; }
    bool takeoutReportEnabled() const { return _state.takeoutReportEnabled; }
    bool paymentEnabled() const { return _state.paymentEnabled; }
    QString paymentMode() const { return _state.paymentMode; }
    bool memberLoginEnabled() const { return _state.memberLoginEnabled; }
    bool groupVerifyEnabled() const { return _state.groupVerifyEnabled; }
    bool productBarcodeEnabled() const { return _state.productBarcodeEnabled; }

    Q_INVOKABLE void toggleBlindScan(bool on);
    Q_INVOKABLE void toggleTakeoutReport(bool on);
    Q_INVOKABLE void togglePayment(bool on);
    Q_INVOKABLE void toggleMemberLogin(bool on);
    Q_INVOKABLE void toggleGroupVerify(bool on);
    Q_INVOKABLE void toggleProductBarcode(bool on);
    Q_INVOKABLE void setPaymentMode(const QString &mode);
    // Writes the seven settings one after the other, then closes the settings page.
    Q_INVOKABLE void save();
    QCoro::Task<> saveSettings();

Q_SIGNALS:
    void stateChanged();

private:
    BlindScanSetupNotifier();
    void _set(const BlindScanSetupState::Changes &changes);
    // One switch of the changes set, the others kept.
    void _toggle(std::optional<bool> BlindScanSetupState::Changes::*field, bool on);
    BlindScanSetupState _state;
};

// The app-wide notifier of the blind-scan section.
BlindScanSetupNotifier &blindScanSetupProvider();
