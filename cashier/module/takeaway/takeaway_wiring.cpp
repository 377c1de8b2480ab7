#include "module/takeaway/takeaway_wiring.h"

#include "module/takeaway/take_away_administration_settings_logic.h"
#include "module/takeaway/take_away_detail_logic.h"
#include "module/takeaway/take_away_list_logic.h"
#include "module/takeaway/take_away_page_main_logic.h"
#include "module/takeaway/take_away_product_manager_logic.h"
#include "module/takeaway/takeaway_dialogs.h"

#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/topic_apis.h"
#include "pub/event/event_bus_util.h"
#include "pub/widget/navigation/routers.h"

void TakeawayWiring::install()
{
    registerControllers();
    // The takeout pushes are heard from the start, before any takeaway screen was opened: the list
    // controller is permanent and is made on the first push if the start has not made it yet.
    static EventSubscription pushes = EventBusUtil::listen<MqttEntity>([](const MqttEntity &entity) {
        if (entity.realTopic != TopicApis::takeoutTopic())
            return;
        if (TakeAwayListLogic *list = TakeAwayListLogic::to())
            list->receivePush(entity);
    });
    Q_UNUSED(pushes)
}

void TakeawayWiring::registerControllers()
{
    TakeAwayListLogic::registerType();
    TakeAwayDetailLogic::registerType();

    // The takeaway page's binding states and its store settings (its route puts them with the
    // stores' controllers).
    TakeAwayAdministrationSettingsLogic::registerType();
    TakeAwayPageMainLogic::registerType();
    TakeAwayProductManagerLogic::registerType();
    Routers::add(Routes::route("/takeAwayPageMain", "TakeAwayPageMain",
                               Routes::binding("TakeAwayPageMainBinding",
                                               {Routes::c<TakeAwayAdministrationSettingsLogic>(),
                                                Routes::c<TakeAwayPageMainLogic>(), Routes::c<TakeAwayDetailLogic>(),
                                                Routes::c<TakeAwayProductManagerLogic>()})));
    TakeawayDialogs::add();
}
