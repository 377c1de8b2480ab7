import QtQuick
import Cashier.Access
import Cashier.Kit

// The stored goods of the selected order, one row a line, and the order's actions by its status:
// an order in storage can be taken out, an expired one cleaned up or renewed as a whole.
Item {
    id: view
    objectName: "accessDepositGoodsView"
    required property AccessManagerMainLogic manager

    property int revision: 0
    readonly property var rows: revision >= 0 && manager ? manager.skuRows() : []
    readonly property string status: revision >= 0 && manager ? manager.selectedStatus() : ""
    readonly property bool running: revision >= 0 && manager ? manager.actionRunning() : false
    readonly property var columns: [
        { key: "access_goodsName", field: "skuName", flex: 3 },
        { key: "access_depositNum", field: "storeNum", flex: 2 },
        { key: "access_retrieveNum", field: "takeOutNum", flex: 2 },
        { key: "access_remainNum", field: "surplusNum", flex: 2 },
        { key: "access_expiredNum", field: "expiredCleanupNum", flex: 3 },
        { key: "access_unit", field: "unitName", flex: 1 }
    ]
    readonly property real rowH: ScreenScale.w(36.5)

    Connections {
        target: view.manager
        function onUpdated(id) {
            if (id === "listStoreSku" || id === "mainRightTop")
                view.revision++
        }
    }

    Rectangle {
        id: head
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(12) }
        height: Math.max(view.rowH, titles.implicitHeight + ScreenScale.w(8))
        color: Theme.surfaceHead
        Row {
            id: titles
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            Repeater {
                model: view.columns
                AccessTableCell {
                    required property var modelData
                    header: true
                    flex: modelData.flex
                    totalFlex: 13
                    rowWidth: head.width
                    text: qsTrId(modelData.key)
                }
            }
        }
    }
    // All lines of the order come in one reply, so the table offers no further page.
    Item {
        anchors { left: head.left; right: head.right; top: head.bottom; bottom: actions.top
                  bottomMargin: ScreenScale.w(8) }
        ListView {
            objectName: "accessDepositGoodsList"
            anchors.fill: parent
            clip: true
            model: view.rows
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                width: ListView.view.width
                height: view.rowH
                color: index % 2 === 1 ? Theme.surfaceHead : Theme.white
                Row {
                    anchors.fill: parent
                    Repeater {
                        model: view.columns
                        AccessTableCell {
                            required property var modelData
                            height: row.height
                            flex: modelData.flex
                            totalFlex: 13
                            rowWidth: row.width
                            text: row.modelData[modelData.field]
                        }
                    }
                }
            }
        }
    }
    Row {
        id: actions
        objectName: "accessDepositActions"
        anchors { right: parent.right; rightMargin: ScreenScale.w(12); bottom: parent.bottom; bottomMargin: ScreenScale.w(12) }
        height: visible ? ScreenScale.w(36) : 0
        spacing: ScreenScale.w(12)
        visible: view.status === view.manager.statusInStorage || view.status === view.manager.statusExpired
        Repeater {
            model: view.status === view.manager.statusExpired
                   ? [{ name: "accessExpiredCleanButton", key: "access_expiredClean", filled: false, act: "clean" },
                      { name: "accessRenewalButton", key: "access_allRenewal", filled: true, act: "renew" }]
                   : [{ name: "accessTakeOutButton", key: "access_takeOut", filled: true, act: "takeOut" }]
            Rectangle {
                id: button
                required property var modelData
                objectName: modelData.name
                width: Math.max(ScreenScale.w(110), label.implicitWidth + ScreenScale.w(32))
                height: ScreenScale.w(36)
                radius: ScreenScale.w(4)
                opacity: view.running ? 0.5 : 1
                color: modelData.filled ? Theme.accent : Theme.white
                border.width: modelData.filled ? 0 : 1
                border.color: Theme.accent
                AppText {
                    id: label
                    anchors.centerIn: parent
                    text: qsTrId(button.modelData.key)
                    size: AppText.Body
                    color: button.modelData.filled ? Theme.white : Theme.accent
                }
                TapHandler {
                    enabled: !view.running
                    onTapped: {
                        if (button.modelData.act === "takeOut")
                            view.manager.openTakeOut()
                        else if (button.modelData.act === "renew")
                            view.manager.openRenewal()
                        else
                            view.manager.openExpiredClean()
                    }
                }
            }
        }
    }
}
