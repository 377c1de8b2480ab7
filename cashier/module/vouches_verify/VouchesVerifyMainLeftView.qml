import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// The five platforms, 60 units a row with the platform's icon (30 by 30) and name; the chosen
// one on light blue. Building the rows asks for the shop's bindings.
Rectangle {
    id: leftView
    objectName: "vouchesVerifyMainLeftView"
    required property var logic
    color: Theme.white

    Column {
        width: parent.width
        Repeater {
            model: leftView.logic ? leftView.logic.merchRows : []
            delegate: Rectangle {
                id: row
                required property int index
                required property var modelData
                objectName: "vouchesVerifyMerch_" + index
                readonly property bool chosen: leftView.logic && leftView.logic.selectedMerchIndex === index
                width: leftView.width
                height: ScreenScale.w(60)
                color: chosen ? Theme.accentLight : Theme.white
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: ScreenScale.w(20)
                    spacing: ScreenScale.w(10)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: row.modelData.icon
                        size: 30
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId(row.modelData.nameKey)
                        size: AppText.Emphasis
                        color: Theme.textPrimary
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: leftView.logic.selectMerch(row.index) }
            }
        }
    }
    Component.onCompleted: if (leftView.logic) leftView.logic.platformRowsBuilt()
}
