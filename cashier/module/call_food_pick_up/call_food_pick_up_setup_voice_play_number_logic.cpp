#include "module/call_food_pick_up/call_food_pick_up_setup_voice_play_number_logic.h"

#include "module/call_food_pick_up/call_food_pick_up_setup_main_logic.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"

#include <algorithm>

CallFoodPickUpSetupVoicePlayNumberLogic::CallFoodPickUpSetupVoicePlayNumberLogic(QObject *parent)
    : QObject(parent)
{
}

void CallFoodPickUpSetupVoicePlayNumberLogic::registerType()
{
    ControllerRegistry::registerOnce<CallFoodPickUpSetupVoicePlayNumberLogic, ControllerRegistry::Start::withOnInit>();
}

CallFoodPickUpSetupVoicePlayNumberLogic *CallFoodPickUpSetupVoicePlayNumberLogic::to()
{
    return findPageController<CallFoodPickUpSetupVoicePlayNumberLogic>();
}

QStringList CallFoodPickUpSetupVoicePlayNumberLogic::values()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
}

QStringList CallFoodPickUpSetupVoicePlayNumberLogic::titleKeys()
{
    return {QStringLiteral("call_food_pick_up_setup_voice_play_number_one"),
            QStringLiteral("call_food_pick_up_setup_voice_play_number_two"),
            QStringLiteral("call_food_pick_up_setup_voice_play_number_three")};
}

void CallFoodPickUpSetupVoicePlayNumberLogic::onInit() { _selected = 0; }

void CallFoodPickUpSetupVoicePlayNumberLogic::updateVoicePlayNumberItem(qint64 count)
{
    const qsizetype at = values().indexOf(QString::number(count));
    if (at < 0)
        return;
    _selected = int(at);
    Q_EMIT selectedChanged();
}

QString CallFoodPickUpSetupVoicePlayNumberLogic::defaultValueModel(const QString &text)
{
    // A count no option has shows the first option too, so that what is shown is what is saved.
    const qsizetype at = std::max<qsizetype>(0, values().indexOf(text));
    _selected = int(at);
    Q_EMIT selectedChanged();
    return values().at(at);
}

void CallFoodPickUpSetupVoicePlayNumberLogic::voicePlayNumberItemClicked(int index)
{
    if (index < 0 || index >= values().size())
        return;
    _selected = index;
    Q_EMIT selectedChanged();
    if (CallFoodPickUpSetupMainLogic *page = CallFoodPickUpSetupMainLogic::to())
        page->changeCallTimes(values().at(index));
}

#include "moc_call_food_pick_up_setup_voice_play_number_logic.cpp"
