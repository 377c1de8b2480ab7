import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// Where the chosen goods print: the chosen goods as chips (a tap unchooses one), print or no
// kitchen printing, and with printing the kitchen and label stalls. "determine" binds them and
// the dialog closes once the server took it; a failed binding keeps it open.
Rectangle {
    id: dialog
    objectName: "takeAwaySetKitchenStallDialog"
    // The goods page's controller whose selected goods are set.
    required property TakeAwayProductManagerLogic pageLogic
    readonly property TakeAwayProductManagerLogic logic: pageLogic
    readonly property real pad: ScreenScale.w(24)

    implicitWidth: ScreenScale.w(760)
    implicitHeight: header.height + ScreenScale.w(20) + body.implicitHeight + ScreenScale.w(24) + footer.height + pad
    radius: ScreenScale.w(8)
    color: Theme.white

    Component.onCompleted: if (logic) logic.requestStalls()
    Connections {
        target: dialog.logic
        function onStallsBound() { Dialogs.closeSelf(dialog) }
    }

    Rectangle {
        id: header
        width: parent.width
        height: ScreenScale.w(56)
        radius: dialog.radius
        color: Theme.surfaceHead
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
        AppText {
            anchors.centerIn: parent
            text: qsTrId("设置后厨打印")
            size: AppText.Title
            font.bold: true
            color: Theme.textPrimary
        }
        DialogCloseMark {
            objectName: "kitchenStallClose"
            anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            size: 18
            onTapped: Dialogs.closeSelf(dialog)
        }
    }

    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: header.bottom; leftMargin: dialog.pad; rightMargin: dialog.pad; topMargin: ScreenScale.w(20) }
        spacing: ScreenScale.w(14)

        AppText {
            objectName: "kitchenStallChosenCount"
            text: qsTrId("已选菜品（已选").replace("%s", dialog.logic ? dialog.logic.selectedGoods.length : 0)
            size: AppText.Emphasis
            font.bold: true
            color: Theme.textPrimary
        }
        Flickable {
            id: chips
            width: parent.width
            height: Math.max(ScreenScale.w(40), Math.min(ScreenScale.w(160), chipFlow.implicitHeight))
            contentHeight: chipFlow.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Flow {
                id: chipFlow
                width: chips.width
                spacing: ScreenScale.w(10)
                Repeater {
                    model: dialog.logic ? dialog.logic.selectedGoods : []
                    delegate: ProductButton {
                        required property int index
                        required property var modelData
                        objectName: "kitchenStallChip_" + index
                        text: modelData.name
                        onTapped: dialog.logic.removeSelectedGoodsList(index)
                    }
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        AppText {
            text: qsTrId("设實打印配置")
            size: AppText.Emphasis
            font.bold: true
            color: Theme.textPrimary
        }
        Row {
            spacing: ScreenScale.w(12)
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("是否需要打印：")
                size: 15
                color: Theme.textPrimary
            }
            CustomButton {
                objectName: "kitchenStallPrint"
                alignment: Qt.AlignCenter
                text: qsTrId("打印")
                selected: dialog.logic ? dialog.logic.isPrinter : false
                onTapped: dialog.logic.changeIsPrinter(true)
            }
            CustomButton {
                objectName: "kitchenStallNoPrint"
                alignment: Qt.AlignCenter
                text: qsTrId("不打印")
                selected: dialog.logic ? !dialog.logic.isPrinter : false
                onTapped: dialog.logic.changeIsPrinter(false)
            }
        }
        Item {
            visible: dialog.logic ? dialog.logic.isPrinter : false
            width: parent.width
            height: stallFlow.implicitHeight
            Row {
                id: stallLabel
                height: ScreenScale.w(32)
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "*"
                    size: 15
                    color: Theme.negative
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("hc_select_tex_rface")
                    size: 15
                    color: Theme.textPrimary
                }
            }
            Flow {
                id: stallFlow
                anchors { left: stallLabel.right; leftMargin: ScreenScale.w(12); right: parent.right }
                spacing: ScreenScale.w(10)
                Repeater {
                    model: dialog.logic ? dialog.logic.stalls : []
                    delegate: CustomButton {
                        required property int index
                        required property var modelData
                        objectName: "kitchenStallStall_" + index
                        text: modelData.name
                        selected: modelData.chosen
                        onTapped: dialog.logic.changeStallAt(index)
                    }
                }
            }
        }
    }

    Row {
        id: footer
        anchors { right: parent.right; rightMargin: dialog.pad; bottom: parent.bottom; bottomMargin: dialog.pad }
        height: ScreenScale.w(44)
        spacing: ScreenScale.w(16)
        Rectangle {
            objectName: "kitchenStallCancel"
            width: Math.max(ScreenScale.w(120), cancelText.implicitWidth + ScreenScale.w(32))
            height: parent.height
            radius: ScreenScale.w(4)
            color: Theme.white
            border.width: 1
            border.color: Theme.borderGrey
            AppText {
                id: cancelText
                anchors.centerIn: parent
                text: qsTrId("cancel")
                size: AppText.Emphasis
                color: Theme.textPrimary
            }
            TapHandler { onTapped: Dialogs.closeSelf(dialog) }
        }
        Rectangle {
            objectName: "kitchenStallDetermine"
            width: Math.max(ScreenScale.w(120), determineText.implicitWidth + ScreenScale.w(32))
            height: parent.height
            radius: ScreenScale.w(4)
            color: Theme.accent
            AppText {
                id: determineText
                anchors.centerIn: parent
                text: qsTrId("determine")
                size: AppText.Emphasis
                color: Theme.white
            }
            TapHandler { onTapped: dialog.logic.determine() }
        }
    }
}
