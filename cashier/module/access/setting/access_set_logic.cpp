#include "module/access/setting/access_set_logic.h"

#include "intl/messages.h"
#include "net/repository/storage_api.h"
#include "pub/entity/store/query_store_sms_config_entity.h"

#include <QPointer>

namespace {

// The kinds of setting a write names.
constexpr QLatin1StringView kSmsSwitch{"1"};
constexpr QLatin1StringView kExpiryReminder{"2"};
constexpr QLatin1StringView kOn{"1"};
constexpr QLatin1StringView kOff{"0"};

} // namespace

AccessSetLogic::AccessSetLogic(QObject *parent)
    : QObject(parent)
{
    for (const char *key : {"access_noSendSMS", "access_oneSendSMS", "access_twoSendSMS", "access_threeSendSMS",
                            "access_fourSendSMS", "access_fiveSendSMS", "access_sixSendSMS", "access_sevenSendSMS"})
        _smsOptionList << Messages::text(key);
}

void AccessSetLogic::onInit() { queryStoreSmsConfig(); }

int AccessSetLogic::optionIndex() const
{
    bool ok = false;
    const int value = _storeTempSmsConfig.toInt(&ok);
    // Only the eight known values name an option; anything else shows none and is never an index.
    return ok && value >= 0 && value < optionCount && _storeTempSmsConfig == QString::number(value) ? value : -1;
}

QString AccessSetLogic::smsOptionText() const
{
    const int index = optionIndex();
    return index < 0 ? QString() : _smsOptionList[index];
}

bool AccessSetLogic::smsOpen() const { return _storeSmsConfig == kOn; }

QCoro::Task<> AccessSetLogic::queryStoreSmsConfig()
{
    QPointer<AccessSetLogic> self(this);
    _storeTempSmsConfig = QString(kOff);
    const std::optional<QueryStoreSmsConfigEntity> reply = co_await StorageApi::instance().queryStoreSmsConfig();
    if (!self)
        co_return;
    if (reply) {
        const auto &detail = reply->detail;
        _storeSmsConfig = detail ? detail->storeSmsConfig.value_or(QString(kOff)) : QString(kOff);
        _storeTempSmsConfig = detail ? detail->storeTempSmsConfig.value_or(QString(kOff)) : QString(kOff);
    }
    Q_EMIT updated();
}

QCoro::Task<> AccessSetLogic::changeSmsOpen(QString value)
{
    _storeSmsConfig = value;
    Q_EMIT updated();
    co_await setSmsType(QString(kSmsSwitch));
}

QCoro::Task<> AccessSetLogic::changeSmsConfigValue(QString value)
{
    _storeTempSmsConfig = value;
    Q_EMIT updated();
    co_await setSmsType(QString(kExpiryReminder));
}

void AccessSetLogic::toggleSms() { changeSmsOpen(QString(smsOpen() ? kOff : kOn)); }

void AccessSetLogic::pickOption(int index)
{
    if (index >= 0 && index < optionCount)
        changeSmsConfigValue(QString::number(index));
}

QCoro::Task<> AccessSetLogic::setSmsType(QString smsType)
{
    QPointer<AccessSetLogic> self(this);
    const QString value = smsType == kExpiryReminder ? _storeTempSmsConfig : _storeSmsConfig;
    const auto reply = co_await StorageApi::instance().modifyStoreSmsConfig(smsType, value);
    if (!self)
        co_return;
    if (reply) {
        Q_EMIT updated();
        co_return;
    }
    // Refused: show what the server holds instead of the rejected change.
    co_await queryStoreSmsConfig();
}

#include "moc_access_set_logic.cpp"
