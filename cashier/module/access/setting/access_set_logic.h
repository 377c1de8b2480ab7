#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QCoro/QCoroTask>

// The goods-storage settings: the deposit and take-out message switch and the expiry reminder
// (days before expiry, "0" none to "7"). Loaded once when made; each change is shown at once and
// written to the server; a refused write loads the server's values again.
class AccessSetLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the storage settings dialog")
    Q_PROPERTY(QString storeSmsConfig READ storeSmsConfig NOTIFY updated)
    Q_PROPERTY(QString storeTempSmsConfig READ storeTempSmsConfig NOTIFY updated)
    Q_PROPERTY(QStringList smsOptionList READ smsOptionList CONSTANT)
    // The text of the current reminder option; empty when the value names no option.
    Q_PROPERTY(QString smsOptionText READ smsOptionText NOTIFY updated)
    Q_PROPERTY(bool smsOpen READ smsOpen NOTIFY updated)
public:
    static constexpr int optionCount = 8;

    explicit AccessSetLogic(QObject *parent = nullptr);

    void onInit();
    QString storeSmsConfig() const { return _storeSmsConfig; }
    QString storeTempSmsConfig() const { return _storeTempSmsConfig; }
    QStringList smsOptionList() const { return _smsOptionList; }
    QString smsOptionText() const;
    bool smsOpen() const;
    // The position of the current reminder value in the options; -1 when it names none.
    int optionIndex() const;

    QCoro::Task<> queryStoreSmsConfig();
    // Complete when the write's reply (and a reload after a refusal) was handled.
    QCoro::Task<> changeSmsOpen(QString value);
    QCoro::Task<> changeSmsConfigValue(QString value);
    Q_INVOKABLE void toggleSms();
    Q_INVOKABLE void pickOption(int index);

Q_SIGNALS:
    void updated();

private:
    QCoro::Task<> setSmsType(QString smsType);

    QString _storeSmsConfig = QStringLiteral("0");
    QString _storeTempSmsConfig;
    QStringList _smsOptionList;
};
