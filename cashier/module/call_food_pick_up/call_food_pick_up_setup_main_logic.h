#pragma once

#include "pub/entity/call_number/call_food_pick_up_config.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

// The order-source codes' names.
namespace CallFoodPickUpSetupOrderSourceType {
// The translation key of an order-source code; "" for a code the shop cannot choose.
QString getTranslationKey(const QString &code);
// Names of several chosen entries as one row text, joined by "、".
inline QString joinNames(const QStringList &names) { return names.join(QStringLiteral("、")); }
} // namespace CallFoodPickUpSetupOrderSourceType

// The call-number settings panel: a working copy of the shop's call-number configuration, loaded
// from the cached shop configuration S and the server's default D, edited by the switches and
// the dialogs, and sent whole by "save". The catalogues are the panel's own copies; what is
// chosen in them comes from S's codes (D's only when S has none), so an unchanged save sends back
// what the shop has. The view rebuilds on `changed`.
class CallFoodPickUpSetupMainLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings panel")
    Q_PROPERTY(bool isCallNumberOn READ isCallNumberOn NOTIFY changed)
    Q_PROPERTY(bool isNotifyGuestsOn READ isNotifyGuestsOn NOTIFY changed)
    Q_PROPERTY(bool isVoicePlayOn READ isVoicePlayOn NOTIFY changed)
    Q_PROPERTY(QString orderSourceDesc READ orderSourceDesc NOTIFY changed)
    Q_PROPERTY(QString timeoutDesc READ timeoutDesc NOTIFY changed)
    Q_PROPERTY(QString voiceContent READ voiceContent NOTIFY changed)
    Q_PROPERTY(QString terminalDesc READ terminalDesc NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
public:
    static constexpr const char *typeName = "CallFoodPickUpSetupMainLogic";
    static constexpr const char *defaultTimeoutMinutes = "180";

    explicit CallFoodPickUpSetupMainLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered controller; one is registered and made when none is.
    static CallFoodPickUpSetupMainLogic *to();

    bool isCallNumberOn() const { return _isCallNumberOn; }
    bool isNotifyGuestsOn() const { return _isNotifyGuestsOn; }
    bool isVoicePlayOn() const { return _isVoicePlayOn; }
    QString orderSourceDesc() const { return _orderSourceDesc; }
    QString timeoutDesc() const { return _timeoutDesc; }
    QString voiceContent() const { return _voiceContent; }
    QString terminalDesc() const { return _terminalDesc; }
    bool saving() const { return _saving; }
    const QList<OrderSourcesEnum> &orderSourceList() const { return _orderSourceList; }
    const QList<CallTermTypesEnum> &terminalList() const { return _terminalList; }
    // The chosen announcement count ("1" to "3").
    QString callTimes() const { return _callTimes; }

    void onInit();
    void updateLocalData();
    static QList<CallTermTypesEnum> localCallTerms();
    static QList<OrderSourcesEnum> localOrderSourceEnum();
    void updateOrderSourceDesc(const QString &codes);
    void updateTerminalDesc(const QString &codes);

    Q_INVOKABLE void changeCallNumberSwitch(bool on);
    Q_INVOKABLE void changeNotifyGuestsSwitch(bool on);
    Q_INVOKABLE void changeVoicePlaySwitch(bool on);
    void changeOrderSourceDesc(const QString &text);
    void changeTerminalDesc(const QString &text);
    Q_INVOKABLE void changeTimeoutDesc(const QString &text);
    void changeCallTimes(const QString &value);
    // A dialog's confirmed choice: the catalogue as it was edited, and the row text.
    void applyOrderSources(const QList<OrderSourcesEnum> &list, const QString &desc);
    void applyTerminals(const QList<CallTermTypesEnum> &list, const QString &desc);

    std::optional<QString> getOrderSources() const;
    std::optional<QString> getTerminals() const;
    // Sends the working copy; true on success.
    QCoro::Task<bool> updateCallNumberConfig();

    // The "save" button: the staff permission gate, then the save; a tap while one runs sends
    // nothing.
    Q_INVOKABLE void save() { saveTask(); }
    QCoro::Task<> saveTask();
    Q_INVOKABLE void openOrderSourceDialog();
    Q_INVOKABLE void openTerminalDialog();
    Q_INVOKABLE void openTimeoutDialog();

Q_SIGNALS:
    void changed();

private:
    bool _isCallNumberOn = false;
    bool _isNotifyGuestsOn = true;
    bool _isVoicePlayOn = true;
    QList<OrderSourcesEnum> _orderSourceList;
    QList<CallTermTypesEnum> _terminalList;
    QString _orderSourceDesc;
    QString _timeoutDesc;
    QString _voiceContent;
    QString _terminalDesc;
    QString _callTimes = QStringLiteral("1");
    bool _saving = false;
};
