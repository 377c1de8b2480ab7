import QtQuick
import Cashier.Access
import Cashier.Kit

// The storage orders, one card each, the selected one marked in light blue. Pulling down loads
// the first page, pulling up or scrolling to the end the next one while the server has more.
Rectangle {
    id: view
    objectName: "accessManagerMainLeftListView"
    required property AccessManagerMainLogic manager
    color: Theme.white

    property int revision: 0
    readonly property var rows: revision >= 0 && manager ? manager.orderRows() : []

    Component.onCompleted: if (manager) manager.query()

    Connections {
        target: view.manager
        function onUpdated(id) {
            if (id === "listStoreOrder")
                view.revision++
        }
    }

    Column {
        objectName: "accessOrderListEmpty"
        anchors.centerIn: parent
        visible: view.rows.length === 0
        spacing: ScreenScale.w(10)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/access_manager_deposit_no_Data_icon.png"
            size: 98
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("access_noDepositCertificate")
            size: AppText.Caption
            color: Theme.textHint
        }
    }

    JRefresher {
        anchors.fill: parent
        visible: view.rows.length > 0
        controller: view.manager.orderRefreshHelp
        onRefreshRequested: view.manager.refreshOrders()
        onLoadRequested: view.manager.loadMoreOrders(false)

        ListView {
            id: list
            objectName: "accessOrderList"
            anchors.fill: parent
            topMargin: ScreenScale.w(10)
            bottomMargin: ScreenScale.w(10)
            spacing: ScreenScale.w(10)
            model: view.rows
            onAtYEndChanged: {
                if (atYEnd && view.rows.length > 0 && view.manager.orderTotal !== view.rows.length
                        && !view.manager.orderRefreshHelp.busy)
                    view.manager.loadMoreOrders(true)
            }
            delegate: Rectangle {
                id: card
                required property var modelData
                required property int index
                readonly property bool chosen: view.manager.selectIndex === index
                objectName: "accessOrderCard_" + index
                x: ScreenScale.w(10)
                width: list.width - 2 * ScreenScale.w(10)
                height: lines.implicitHeight + 2 * ScreenScale.w(10)
                radius: ScreenScale.w(6)
                color: chosen ? Theme.selectedDeep : Theme.white
                border.width: 1
                border.color: chosen ? Theme.accentSoft : Theme.divider

                Row {
                    objectName: "accessOrderBadge_" + card.index
                    anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(8) }
                    spacing: ScreenScale.w(2)
                    visible: card.modelData.statusText !== ""
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: card.modelData.statusImage
                        size: 14
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.modelData.statusText
                        size: 10
                        color: card.modelData.statusColor
                    }
                }
                Column {
                    id: lines
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(10) }
                    spacing: ScreenScale.w(6)
                    AppText {
                        width: parent.width - ScreenScale.w(70)
                        text: card.modelData.customerName + " " + card.modelData.phone
                        elide: Text.ElideRight
                        size: AppText.Body
                        font.bold: true
                        color: card.chosen ? Theme.accentSoft : Theme.textPrimary
                    }
                    AppText {
                        width: parent.width
                        text: qsTrId("access_orderNumber") + ":" + card.modelData.storeOrderCode
                        elide: Text.ElideRight
                        size: 11
                        color: card.chosen ? Theme.accentSoft : Theme.textSecondary
                    }
                    // The two dates one under the other, so that neither is cut in a narrow column.
                    Repeater {
                        model: [qsTrId("access_saveTime") + ":" + card.modelData.createTime,
                                qsTrId("access_expiredTime") + ":" + card.modelData.expireTime]
                        AppText {
                            required property string modelData
                            width: lines.width
                            text: modelData
                            elide: Text.ElideRight
                            size: 10
                            color: card.chosen ? Theme.accentSoft : Theme.textSecondary
                        }
                    }
                }
                TapHandler { onTapped: view.manager.selectOrder(card.index) }
            }
        }
    }
}
