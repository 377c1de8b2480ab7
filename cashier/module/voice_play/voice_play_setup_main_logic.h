#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

// The voice settings page: the four announcement switches of this cash register. Each change is
// stored at once under its key; the engine and the callers read the store at every announcement.
class VoicePlaySetupMainLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool cashierPaymentVoicePlaySwitch READ cashierPaymentVoicePlaySwitch NOTIFY cashierPaymentPlaySwitch)
    Q_PROPERTY(bool orderSourceVoicePlaySwitch READ orderSourceVoicePlaySwitch NOTIFY orderSourcePlaySwitch)
    Q_PROPERTY(bool win7VoicePlaySwitch READ win7VoicePlaySwitch NOTIFY win7VoicePlaySwitchChanged)
    Q_PROPERTY(bool paymentCodeVoicePlaySwitch READ paymentCodeVoicePlaySwitch NOTIFY paymentCodeVoicePlaySwitchChanged)
    // The Windows 7 row is left out where that player is always used.
    Q_PROPERTY(bool win7RowShown READ win7RowShown CONSTANT)
public:
    static constexpr auto typeName = "VoicePlaySetupMainLogic";

    explicit VoicePlaySetupMainLogic(QObject *parent = nullptr);

    static void registerType();
    // The registered controller; nullptr when none is registered.
    static VoicePlaySetupMainLogic *to();

    // Loads the four values from the store (defaults on, on, off, off).
    void onInit();

    bool cashierPaymentVoicePlaySwitch() const { return _cashierPaymentVoicePlaySwitch; }
    bool orderSourceVoicePlaySwitch() const { return _orderSourceVoicePlaySwitch; }
    bool win7VoicePlaySwitch() const { return _win7VoicePlaySwitch; }
    bool paymentCodeVoicePlaySwitch() const { return _paymentCodeVoicePlaySwitch; }
    bool win7RowShown() const;

    // Set the value, redraw that switch alone and store it.
    void changeCashierPaymentVoicePlaySwitch(bool value);
    void changeOrderSourceVoicePlaySwitch(bool value);
    Q_INVOKABLE void changeWin7VoicePlaySwitch(bool value);
    Q_INVOKABLE void changePaymentCodeVoicePlaySwitch(bool value);

    // A touch on the guarded switches: the permission gate is asked first; only an answer other
    // than "no" changes the value.
    Q_INVOKABLE void tapCashierPaymentSwitch(bool value);
    Q_INVOKABLE void tapOrderSourceSwitch(bool value);
    // The explanation of the order announcements.
    Q_INVOKABLE void showOrderVoiceBroadcastView();

Q_SIGNALS:
    // One redraw per switch, named after its redraw id.
    void cashierPaymentPlaySwitch();
    void orderSourcePlaySwitch();
    void win7VoicePlaySwitchChanged();
    void paymentCodeVoicePlaySwitchChanged();

private:
    QCoro::Task<> _guardedChange(QString titleKey, int permission, bool value, bool cashierRow);

    bool _cashierPaymentVoicePlaySwitch = true;
    bool _orderSourceVoicePlaySwitch = true;
    bool _win7VoicePlaySwitch = false;
    bool _paymentCodeVoicePlaySwitch = false;
};
