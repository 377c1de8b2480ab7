import QtQuick
import Cashier.CallFoodPickUp

// The terminals a call is heard or shown on.
CallFoodPickUpSetupChoiceDialog {
    objectName: "callFoodPickUpSetupTerminal"
    title: qsTrId("call_food_pick_up_setup_terminal_title")
}
