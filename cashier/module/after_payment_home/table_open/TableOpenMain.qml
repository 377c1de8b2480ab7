import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The table opening panel: on the left the form (title, table code, guest count, commission
// staff, the confirm buttons); on the right the guest-count keypad or the staff list. It closes
// with {"peopleNum", "staff", "deposit"}; the opener opens the table.
Item {
    id: root
    objectName: "tableOpenMain"
    property string codeDesc: ""
    property string peopleNum: ""
    property bool isModify: false
    property bool showCommission: false
    property var preStaff: ({})
    readonly property real u: ScreenScale.factor

    implicitWidth: 760 * u
    implicitHeight: 470 * u

    TableOpenMainState {
        id: state
        isModify: root.isModify
        onConfirmed: function(result) { Dialogs.closeSelf(root, result) }
    }

    Component.onCompleted: {
        state.start(root.peopleNum, root.preStaff || {})
        field.text = root.peopleNum
        field.forceActiveFocus()
        // After the first frame the proposed count is selected: the first key replaces it.
        Qt.callLater(function() { field.selectAll() })
    }

    Rectangle { anchors.fill: parent; radius: 8 * root.u; color: Theme.white }

    Item {
        id: form
        objectName: "tableOpenForm"
        width: 380 * root.u
        height: parent.height

        AppText {
            id: title
            objectName: "tableOpenTitle"
            x: 24 * root.u
            y: 22 * root.u
            width: parent.width - 80 * root.u
            elide: Text.ElideRight
            text: qsTrId(root.isModify ? "table_open_modify_table_info_title" : "table_open_title") + "  "
                  + qsTrId("table_open_current_table_no") + root.codeDesc
            font.pixelSize: 18 * root.u
            font.bold: true
            color: Theme.textDark
        }
        Column {
            x: 24 * root.u
            y: 76 * root.u
            width: parent.width - 48 * root.u
            spacing: 16 * root.u

            Rectangle {
                objectName: "tableOpenPeopleRow"
                visible: state.showPeopleRow
                width: parent.width
                height: 52 * root.u
                radius: 6 * root.u
                color: state.mode === 0 ? Theme.selectedFillFaint : Theme.surfacePage
                border.color: state.mode === 0 ? Theme.accentBright : Theme.transparent
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 14 * root.u
                    anchors.verticalCenter: parent.verticalCenter
                    Text { text: "*"; color: Theme.negative; font.pixelSize: 16 * root.u }
                    AppText {
                        text: qsTrId("table_open_person_num")
                        font.pixelSize: 16 * root.u
                        color: Theme.textDark
                    }
                }
                TextInput {
                    id: field
                    objectName: "tableOpenGuestField"
                    anchors.right: parent.right
                    anchors.rightMargin: 14 * root.u
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.5
                    horizontalAlignment: TextInput.AlignRight
                    font.pixelSize: 18 * root.u
                    font.bold: true
                    color: Theme.textDark
                    selectByMouse: true
                    maximumLength: 3
                    inputMethodHints: Qt.ImhDigitsOnly
                    // As on the keypad, no count begins with 0.
                    validator: RegularExpressionValidator { regularExpression: /([1-9][0-9]{0,2})?/ }
                    Keys.onReturnPressed: state.confirm(field.text, false)
                    Keys.onEnterPressed: state.confirm(field.text, false)
                    onActiveFocusChanged: if (activeFocus) state.mode = 0
                    AppText {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: field.text.length === 0
                        text: qsTrId("table_open_input_people_num_tips")
                        font.pixelSize: 14 * root.u
                        color: Theme.textArrowDisabled
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: { state.mode = 0; field.forceActiveFocus() }
                }
            }
            Rectangle {
                objectName: "tableOpenCommissionRow"
                visible: root.showCommission
                width: parent.width
                height: 52 * root.u
                radius: 6 * root.u
                color: state.mode === 1 ? Theme.selectedFillFaint : Theme.surfacePage
                border.color: state.mode === 1 ? Theme.accentBright : Theme.transparent
                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: 14 * root.u
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("table_open_commission_person")
                    font.pixelSize: 16 * root.u
                    color: Theme.textDark
                }
                AppText {
                    objectName: "tableOpenCommissionValue"
                    anchors.right: parent.right
                    anchors.rightMargin: 14 * root.u
                    anchors.verticalCenter: parent.verticalCenter
                    readonly property bool chosen: state.selectedStaffName.length > 0
                    text: chosen ? state.selectedStaffName : qsTrId("table_open_select_tips")
                    font.pixelSize: 16 * root.u
                    font.bold: chosen
                    color: chosen ? Theme.textDark : Theme.textArrowDisabled
                }
                MouseArea { anchors.fill: parent; onClicked: state.mode = 1 }
            }
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24 * root.u
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12 * root.u
            Rectangle {
                objectName: "tableOpenDeposit"
                visible: state.depositVisible
                width: 160 * root.u; height: 48 * root.u; radius: 6 * root.u
                color: Theme.white; border.color: Theme.accentBright
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("table_open_earnest_money_receive_title")
                    font.pixelSize: 16 * root.u
                    color: Theme.accentBright
                }
                MouseArea { anchors.fill: parent; onClicked: state.confirm(field.text, true) }
            }
            Rectangle {
                objectName: "tableOpenConfirm"
                width: state.depositVisible ? 160 * root.u : 332 * root.u
                height: 48 * root.u; radius: 6 * root.u
                color: Theme.accentBright
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId(root.isModify ? "table_open_save_title" : "table_open_title")
                    font.pixelSize: 16 * root.u
                    color: Theme.white
                }
                MouseArea { anchors.fill: parent; onClicked: state.confirm(field.text, false) }
            }
        }
    }

    Rectangle { x: form.width; width: 1; height: parent.height; color: Theme.divider }

    Item {
        id: side
        x: form.width + 1
        width: parent.width - x
        height: parent.height

        DialogCloseMark {
            objectName: "tableOpenClose"
            anchors.right: parent.right
            anchors.rightMargin: 16 * root.u
            y: 20 * root.u
            z: 2
            size: 24
            touchMargin: 8 * root.u
            onTapped: Dialogs.closeSelf(root)
        }
        TableOpenDigitalPanel {
            objectName: "tableOpenDigitalPanel"
            visible: state.mode === 0
            anchors.fill: parent
            anchors.topMargin: 64 * root.u
            anchors.margins: 24 * root.u
            field: field
            panelState: state
        }
        TableOpenPersonSelectPanel {
            objectName: "tableOpenPersonSelectPanel"
            visible: state.mode === 1
            anchors.fill: parent
            anchors.topMargin: 20 * root.u
            anchors.margins: 24 * root.u
            panelState: state
        }
    }
}
