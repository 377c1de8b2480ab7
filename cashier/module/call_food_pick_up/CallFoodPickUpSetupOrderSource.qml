import QtQuick
import Cashier.CallFoodPickUp

// The order sources whose orders can be called.
CallFoodPickUpSetupChoiceDialog {
    objectName: "callFoodPickUpSetupOrderSource"
    title: qsTrId("call_food_pick_up_setup_order_source")
}
