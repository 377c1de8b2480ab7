#include "module/call_food_pick_up/call_food_pick_up_setup_panel.h"

#include "module/call_food_pick_up/call_food_pick_up_setup_main_logic.h"
#include "module/call_food_pick_up/call_food_pick_up_setup_voice_play_number_logic.h"
#include "pub/widget/navigation/controller_registry.h"

CallFoodPickUpSetupPanel &CallFoodPickUpSetupPanel::instance()
{
    static CallFoodPickUpSetupPanel *panel = new CallFoodPickUpSetupPanel(); // lives until the program ends
    return *panel;
}

CallFoodPickUpSetupPanel *CallFoodPickUpSetupPanel::create(QQmlEngine *, QJSEngine *)
{
    CallFoodPickUpSetupPanel *panel = &instance();
    QQmlEngine::setObjectOwnership(panel, QQmlEngine::CppOwnership);
    return panel;
}

int CallFoodPickUpSetupPanel::putLogic()
{
    // Below every route id and the pop-up's owners.
    static int lastOwner = -4000000;
    CallFoodPickUpSetupMainLogic::registerType();
    const int owner = --lastOwner;
    const bool made =
        ControllerRegistry::instance().put(QString::fromLatin1(CallFoodPickUpSetupMainLogic::typeName), QString(), owner);
    return made ? owner : 0;
}

void CallFoodPickUpSetupPanel::releaseLogic(int owner)
{
    if (owner != 0)
        ControllerRegistry::instance().releaseOwner(owner);
}

QObject *CallFoodPickUpSetupPanel::logic() { return CallFoodPickUpSetupMainLogic::to(); }

QObject *CallFoodPickUpSetupPanel::voicePlayNumber() { return CallFoodPickUpSetupVoicePlayNumberLogic::to(); }

#include "moc_call_food_pick_up_setup_panel.cpp"
