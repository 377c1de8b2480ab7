import QtQuick
import Cashier.Kit
import Cashier.CallFoodPickUp

// The current call list: a white panel with the count of the shown rows over the rows, or the
// empty picture. Its controller and sizes are inputs, so the history tab and the pop-up reuse it;
// a history row has the one call-again button.
Rectangle {
    id: view
    objectName: "callFoodPickUpListView"

    required property CallFoodPickUpListViewLogic logic
    // Design units of the panel's margin, the row gap and the four cells' shares of a row.
    property real margin: 16
    property real rowGap: 10
    property var cellShares: [164, 183, 80, 180]
    property real numberSize: 34
    property real titleSize: 18
    property real headTextSize: 12
    property real bodyTextSize: 13
    property bool history: false
    property bool stackButtons: false
    property real u: ScreenScale.factor

    readonly property int shownCount: view.logic ? view.logic.shownCount : 0

    // The widest texts a row can hold, so that every row's cells line up in either language.
    AppFontMetrics { id: headFont; font.pixelSize: view.headTextSize * view.u }
    AppFontMetrics { id: bodyFont; font.pixelSize: view.bodyTextSize * view.u }
    readonly property real headWidth: {
        let widest = 0
        const keys = view.logic ? view.logic.serviceTypeKeys : []
        for (let i = 0; i < keys.length; ++i)
            widest = Math.max(widest, headFont.advanceWidth(qsTrId(keys[i]) + " 12/31 23:59"))
        return Math.ceil(widest) + 2
    }
    readonly property real totalWidth:
        Math.ceil(bodyFont.advanceWidth(qsTrId("call_food_pick_up_call_number_goods_total").replace("%s", "999"))) + 2
    readonly property real buttonsWidth: view.history
        ? Math.max(68 * view.u, bodyFont.advanceWidth(qsTrId("call_food_pick_up_call_number_again")) + 20 * view.u)
        : view.stackButtons
        ? Math.max(68 * view.u, bodyFont.advanceWidth(qsTrId("call_food_pick_up_already_picked_up")) + 20 * view.u,
                   bodyFont.advanceWidth(qsTrId("call_food_pick_up_call_number")) + 20 * view.u)
        : Math.max(68 * view.u, bodyFont.advanceWidth(qsTrId("call_food_pick_up_already_picked_up")) + 20 * view.u)
          + Math.max(68 * view.u, bodyFont.advanceWidth(qsTrId("call_food_pick_up_call_number")) + 20 * view.u)
          + 11 * view.u

    color: Theme.white
    Component.onCompleted: if (view.logic) view.logic.viewReady()

    Item {
        id: filled
        anchors.fill: parent
        anchors.margins: view.margin * view.u
        visible: view.shownCount > 0

        AppText {
            id: title
            objectName: "callFoodPickUpListTitle"
            anchors.left: parent.left
            anchors.top: parent.top
            text: (view.history ? qsTrId("call_food_pick_up_history_total_order_title")
                                : qsTrId("call_food_pick_up_total_order_title")).replace("%s", view.shownCount)
            font.pixelSize: view.titleSize * view.u
            font.bold: true
            color: Theme.textPrimary
        }
        ListView {
            id: list
            objectName: "callFoodPickUpList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: title.bottom
            anchors.topMargin: 12 * view.u
            anchors.bottom: parent.bottom
            clip: true
            spacing: view.rowGap * view.u
            model: view.logic ? view.logic.rows : []
            delegate: CallFoodPickUpListRow {
                required property int index
                required property var modelData
                objectName: "callFoodPickUpRow:" + index
                width: list.width
                entry: modelData
                cellShares: view.cellShares
                headWidth: view.headWidth
                totalWidth: view.totalWidth
                buttonsWidth: view.buttonsWidth
                numberSize: view.numberSize
                headTextSize: view.headTextSize
                buttonTextSize: view.bodyTextSize
                history: view.history
                stackButtons: view.stackButtons
                u: view.u
                onCallTapped: view.logic.callRow(index)
                onCollectTapped: view.logic.collectRow(index)
            }
        }
    }

    Column {
        objectName: "callFoodPickUpListEmpty"
        anchors.centerIn: parent
        visible: view.shownCount === 0
        spacing: 12 * view.u
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/access_manager_deposit_no_Data_icon.png"
            size: 98
            u: view.u
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("call_food_pick_up_no_order_data_tips")
            font.pixelSize: 14 * view.u
            color: Theme.textHint
        }
    }
}
