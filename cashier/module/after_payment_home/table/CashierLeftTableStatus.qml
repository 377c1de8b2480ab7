import QtQuick
import Cashier

// The state panel: the filter by status with its counts, and the tables waiting for payment.
Rectangle {
    id: panel
    property var logic: null
    property real u: 1
    color: "#F1F7F9"

    readonly property var filters: [
        { key: "allStatuses", count: logic ? logic.allCount : 0, colour: "#1990FF" },
        { key: "vacantTable", count: logic ? logic.freeCount : 0, colour: "#D9D9D9" },
        { key: "toBePlaced", count: logic ? logic.orderingCount : 0, colour: "#05CDAA" },
        { key: "accountEnRoute", count: logic ? logic.toSettleCount : 0, colour: "#FF8E3D" },
        { key: "notCleaned", count: logic ? logic.toClearCount : 0, colour: "#A1B4CB" }
    ]

    Column {
        anchors.fill: parent
        anchors.margins: 8 * panel.u
        spacing: 8 * panel.u
        Repeater {
            model: panel.filters
            delegate: Rectangle {
                required property var modelData
                required property int index
                objectName: "tableFilter" + index
                readonly property bool chosen: panel.logic !== null && panel.logic.tableState === index
                width: parent.width
                height: 40 * panel.u
                radius: 5 * panel.u
                color: chosen ? "#D1E9FF" : "#FFFFFF"
                border.color: chosen ? "#1990FF" : "#E4E8EA"
                Rectangle {
                    x: 8 * panel.u
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8 * panel.u; height: width; radius: width / 2
                    color: modelData.colour
                }
                Text {
                    x: 22 * panel.u
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId(modelData.key)
                    font.pixelSize: 11 * panel.u
                    color: "#292C38"
                }
                Text {
                    objectName: "tableFilterCount" + index
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * panel.u
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.count
                    font.pixelSize: 12 * panel.u
                    font.bold: true
                    color: "#292C38"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (panel.logic) panel.logic.tableState = index
                }
            }
        }
        Rectangle {
            objectName: "tableSettleSummary"
            width: parent.width
            height: 64 * panel.u
            radius: 5 * panel.u
            color: "#FFFFFF"
            Column {
                anchors.centerIn: parent
                spacing: 4 * panel.u
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("accountEnRoute") + " " + (panel.logic ? panel.logic.settleTableCount : 0)
                          + " · " + qsTrId("howManyPeople").replace("%s", panel.logic ? panel.logic.settlePeopleCount : 0)
                    font.pixelSize: 10 * panel.u
                    color: "#5C6370"
                }
                Text {
                    objectName: "tableSettleAmount"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: TableRemainAmount.on
                    text: CurrencySymbol.moneyText(panel.logic ? panel.logic.settleAmountTotal : 0)
                    font.pixelSize: 14 * panel.u
                    font.bold: true
                    color: "#FF8E3D"
                }
            }
        }
    }
}
