import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The print records' filter bar, one row: ticket kind, ticket name, table, pick-up and order
// number (two parts each), the query and reset buttons (one part each), 16 units apart. A choice
// in a drop-down is only stored; the list changes at the next query, refresh or page.
Item {
    id: bar
    objectName: "selectedHeadWidget"
    required property PrintRecordController controller
    readonly property PrintRecordState recordState: controller ? controller.state : null
    readonly property real gap: ScreenScale.w(16)
    readonly property real part: (width - 6 * gap) / 12
    readonly property real boxHeight: ScreenScale.w(36)
    implicitHeight: boxHeight

    component FilterField: Rectangle {
        id: box
        property TextEditingController model: null
        property string hintKey: ""
        property alias input: textField
        width: 2 * bar.part
        height: bar.boxHeight
        radius: ScreenScale.w(4)
        border.width: 1
        border.color: textField.activeFocus ? Theme.accent : Theme.borderLight
        color: Theme.white
        AppTextInput {
            id: textField
            objectName: box.objectName + "Input"
            anchors { left: parent.left; right: parent.right; leftMargin: ScreenScale.w(10)
                      rightMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
            clip: true
            size: AppText.Body
            color: Theme.textPrimary
            Text {
                anchors.fill: parent
                visible: textField.text.length === 0
                text: qsTrId(box.hintKey)
                elide: Text.ElideRight
                font: textField.font
                color: Theme.textHint
            }
        }
        TextControllerLink { field: textField; controller: box.model }
        Connections {
            target: bar.recordState
            function onFocusCleared() { textField.focus = false }
        }
    }

    component BarButton: Rectangle {
        id: button
        property string key: ""
        property bool filled: false
        signal tapped()
        width: bar.part
        height: bar.boxHeight
        radius: ScreenScale.w(4)
        color: filled ? Theme.accent : Theme.white
        border.width: filled ? 0 : 1
        border.color: Theme.accent
        AppText {
            anchors.centerIn: parent
            width: parent.width - ScreenScale.w(8)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: qsTrId(button.key)
            size: AppText.Body
            color: button.filled ? Theme.white : Theme.accent
        }
        TapHandler { onTapped: button.tapped() }
    }

    Row {
        spacing: bar.gap
        SelectedMenu {
            objectName: "printRecordTicketTypeMenu"
            width: 2 * bar.part
            fieldWidth: 2 * bar.part
            fieldHeight: bar.boxHeight
            fieldBorderWidth: 1
            fontSize: ScreenScale.w(14)
            textColor: Theme.textPrimary
            initialText: qsTrId("daYinJiLu_pleaseSelectTicketType")
            menuItems: bar.controller ? bar.controller.getTicketTypeList() : []
            controller: bar.recordState ? bar.recordState.ticketTypeMenuController : null
            indexAction: function(i) { bar.controller.chooseTicketType(i) }
        }
        // Built again whenever the choices change, on a copy of them.
        Loader {
            id: nameMenu
            width: 2 * bar.part
            height: bar.boxHeight
            Connections {
                target: bar.recordState
                function onTicketNameOptionsChanged() {
                    nameMenu.active = false
                    nameMenu.active = true
                }
            }
            sourceComponent: SelectedMenu {
                objectName: "printRecordTicketNameMenu"
                fieldWidth: 2 * bar.part
                fieldHeight: bar.boxHeight
                fieldBorderWidth: 1
                fontSize: ScreenScale.w(14)
                textColor: Theme.textPrimary
                initialText: qsTrId("daYinJiLu_pleaseSelectTicket")
                menuItems: bar.recordState ? bar.recordState.transObsList() : []
                controller: bar.recordState ? bar.recordState.ticketNameMenuController : null
                indexAction: function(i) { bar.controller.chooseTicketName(i) }
            }
        }
        FilterField {
            objectName: "printRecordTableNo"
            model: bar.recordState ? bar.recordState.tableNoController : null
            hintKey: "daYinJiLu_enterTableNumberOrPlateNumberHint"
        }
        FilterField {
            objectName: "printRecordShortCode"
            model: bar.recordState ? bar.recordState.shortCodeController : null
            hintKey: "daYinJiLu_enterTrackingNumberHint"
        }
        FilterField {
            objectName: "printRecordOrderId"
            model: bar.recordState ? bar.recordState.orderIdController : null
            hintKey: "daYinJiLu_enterOrderNumberHint"
        }
        BarButton {
            objectName: "printRecordQuery"
            key: "query"
            filled: true
            onTapped: bar.controller.query()
        }
        BarButton {
            objectName: "printRecordReset"
            key: "reset"
            onTapped: bar.controller.reset()
        }
    }
}
