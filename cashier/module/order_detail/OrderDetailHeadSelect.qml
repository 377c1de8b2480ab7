import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// The second head row of the order records: search now, reset every filter, export (behind the
// export right), and the switch between the table and the cards.
Item {
    id: head
    objectName: "orderDetailHeadSelect"
    required property OrderDetailMainLogic logic
    implicitHeight: ScreenScale.w(52)

    component HeadButton: Rectangle {
        id: button
        property string label: ""
        property bool primary: false
        signal tapped()
        width: Math.max(ScreenScale.w(88), caption.implicitWidth + ScreenScale.w(28))
        height: ScreenScale.w(36)
        radius: ScreenScale.w(4)
        color: primary ? Theme.accent : Theme.white
        border.width: primary ? 0 : 1
        border.color: Theme.accent
        AppText {
            id: caption
            anchors.centerIn: parent
            text: button.label
            size: AppText.Body
            color: button.primary ? Theme.white : Theme.accent
        }
        MouseArea { anchors.fill: parent; onClicked: button.tapped() }
    }

    Row {
        anchors { left: parent.left; leftMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(10)
        HeadButton {
            objectName: "orderDetailQuery"
            primary: true
            label: qsTrId("query")
            onTapped: if (head.logic) head.logic.load(true, true)
        }
        HeadButton {
            objectName: "orderDetailReset"
            label: qsTrId("reset")
            onTapped: if (head.logic) head.logic.resetCondition()
        }
        HeadButton {
            objectName: "orderDetailExport"
            label: qsTrId("form_export")
            onTapped: if (head.logic) head.logic.exportWithPermission()
        }
    }

    // One tap anywhere on it changes the layout, also on the part already chosen.
    Rectangle {
        objectName: "orderDetailShowType"
        anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
        width: parts.implicitWidth + ScreenScale.w(4)
        height: ScreenScale.w(34)
        radius: ScreenScale.w(4)
        color: Theme.surfacePage
        Row {
            id: parts
            anchors.centerIn: parent
            Repeater {
                model: ["orderList", "orderCard"]
                Rectangle {
                    required property string modelData
                    required property int index
                    // The table first, the cards second.
                    readonly property bool chosen: head.logic !== null && head.logic.cardLayout === (index === 1)
                    objectName: "orderDetailShowType_" + index
                    width: Math.max(ScreenScale.w(72), part.implicitWidth + ScreenScale.w(24))
                    height: ScreenScale.w(30)
                    radius: ScreenScale.w(4)
                    color: chosen ? Theme.accent : Theme.transparent
                    AppText {
                        id: part
                        anchors.centerIn: parent
                        text: qsTrId(parent.modelData)
                        size: AppText.Body
                        color: parent.chosen ? Theme.white : Theme.textSecondary
                    }
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: if (head.logic) head.logic.changeShowType()
        }
    }
}
