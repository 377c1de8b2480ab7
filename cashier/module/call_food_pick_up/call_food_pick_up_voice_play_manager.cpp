#include "module/call_food_pick_up/call_food_pick_up_voice_play_manager.h"

#include "module/call_food_pick_up/call_food_pick_up_config_manager.h"
#include "module/voice_play/voice_play_handle.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/topic_apis.h"
#include "pub/entity/codes/call_number_codes.h"
#include "pub/event/event_bus_util.h"

namespace {

void fireCallNumberEvent(MqttJson::Json content)
{
    EventBusUtil::fire(MqttEntity(TopicApis::callNumberTopic(), MqttEntity::Content(std::move(content))));
}

} // namespace

CallFoodPickUpVoicePlayManager &CallFoodPickUpVoicePlayManager::_instance()
{
    static CallFoodPickUpVoicePlayManager instance;
    return instance;
}

QCoro::Task<bool> CallFoodPickUpVoicePlayManager::startCallNumber(QString callNumber)
{
    _tvStartCallNumber(callNumber);
    _cashierStartCallNumber(callNumber);
    co_return true;
}

QCoro::Task<bool> CallFoodPickUpVoicePlayManager::finishPickUpFood(QString callNumber)
{
    _tvFinishPickUpFood(callNumber);
    co_return true;
}

bool CallFoodPickUpVoicePlayManager::isSelectCallNumberTV() const
{
    const std::optional<QStringList> terminals = CallFoodPickUpConfigManager::_manager().callTermTypes();
    return terminals && terminals->contains(QString(CallNumberCodes::terminalTv));
}

void CallFoodPickUpVoicePlayManager::_tvStartCallNumber(const QString &callNumber) const
{
    const CallFoodPickUpConfigManager &config = CallFoodPickUpConfigManager::_manager();
    MqttJson::Json content = MqttJson::Json::object();
    content["voiceCallFlag"] = config.voiceCallFlag();
    content["callNumber"] = callNumber.toStdString();
    content["callNumberCount"] = config.callTimes();
    content["tvSelect"] = isSelectCallNumberTV();
    content["code"] = "toPickUp";
    fireCallNumberEvent(std::move(content));
}

void CallFoodPickUpVoicePlayManager::_cashierStartCallNumber(const QString &callNumber) const
{
    const CallFoodPickUpConfigManager &config = CallFoodPickUpConfigManager::_manager();
    const std::optional<QStringList> terminals = config.callTermTypes();
    if (!terminals || !config.voiceCallFlag())
        return;
    const qint64 times = config.callTimes();
    for (const QString &terminal : *terminals) {
        if (terminal != CallNumberCodes::terminalCashier)
            continue;
        for (qint64 i = 0; i < times; ++i)
            VoicePlayHandle::mealPickupVoicePlay(callNumber);
    }
}

void CallFoodPickUpVoicePlayManager::_tvFinishPickUpFood(const QString &callNumber) const
{
    MqttJson::Json content = MqttJson::Json::object();
    content["callNumber"] = callNumber.toStdString();
    content["code"] = "pickUpFinish";
    fireCallNumberEvent(std::move(content));
}
