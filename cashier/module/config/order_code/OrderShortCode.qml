import QtQuick
import Cashier.Intl
import Cashier.Kit
import Cashier.SellingCore

// Where the order goes: a number plate typed on the keypad, a table, or both behind two tabs, by
// the shop's order way. Confirm and skip close it with true; the close button without a value.
Item {
    id: dialog
    objectName: "orderShortCode"
    required property bool isFromQuickMeal
    readonly property alias codeState: code
    readonly property real _key: ScreenScale.w(64)

    implicitWidth: ScreenScale.w(563)
    implicitHeight: column.implicitHeight + ScreenScale.w(24)

    OrderShortCodeState { id: code }
    Component.onCompleted: code.start(dialog, dialog.isFromQuickMeal)

    Column {
        id: column
        x: ScreenScale.w(20)
        y: ScreenScale.w(12)
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(12)

        Item {
            width: parent.width
            height: ScreenScale.w(36)
            Text {
                objectName: "orderShortCodeHeader"
                anchors { left: parent.left; right: closeIcon.left; verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                text: code.headerText
                font.pixelSize: ScreenScale.w(17)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                id: closeIcon
                objectName: "orderShortCodeClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(dialog)
            }
        }

        // The two tabs of the ways that offer both.
        Row {
            visible: code.showTabs
            width: parent.width
            height: ScreenScale.w(40)
            Repeater {
                model: [qsTrId("orderNumberHint"), qsTrId("select_table_no")]
                Rectangle {
                    required property string modelData
                    required property int index
                    objectName: "orderShortCodeTab_" + index
                    width: parent.width / 2
                    height: parent.height
                    radius: ScreenScale.w(4)
                    color: code.selectedTab === index ? Theme.accent : Theme.white
                    border.width: 1
                    border.color: Theme.accent
                    Text {
                        anchors.centerIn: parent
                        text: parent.modelData
                        font.pixelSize: ScreenScale.w(15)
                        color: code.selectedTab === parent.index ? Theme.white : Theme.accent
                    }
                    MouseArea { anchors.fill: parent; onClicked: code.selectTab(parent.index) }
                }
            }
        }

        // Made each time the table tab is shown: the tables are reloaded and the order's table
        // preselected.
        Loader {
            objectName: "orderShortCodeTables"
            active: code.showTable
            visible: active
            width: parent.width
            sourceComponent: AdvanceSelectTableView {
                logic: code.tableLogic
                isFromQuickMeal: dialog.isFromQuickMeal
                dialogItem: dialog
            }
        }

        // The plate code: its display and the keypad.
        Column {
            visible: !code.showTable
            width: parent.width
            spacing: ScreenScale.w(10)
            Rectangle {
                width: parent.width
                height: ScreenScale.w(48)
                radius: ScreenScale.w(4)
                border.color: Theme.accent
                Text {
                    objectName: "orderShortCodeText"
                    anchors { fill: parent; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12) }
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: code.codeText
                    font.pixelSize: ScreenScale.w(20)
                    font.bold: !code.isHint
                    color: code.isHint ? Theme.textInputHint : Theme.textDark
                }
            }
            Row {
                Grid {
                    columns: 3
                    Repeater {
                        model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", "00"]
                        CustomKbBtn {
                            id: key
                            required property string modelData
                            objectName: "orderShortCodeKey_" + (modelData === "" ? "blank" : modelData)
                            btnWidth: column.width / 4
                            btnHeight: dialog._key
                            onTap: if (key.modelData !== "") code.pressKey(key.modelData)
                            KeypadLabel { text: key.modelData }
                        }
                    }
                }
                Column {
                    CustomKbBtn {
                        objectName: "orderShortCodeBackspace"
                        btnWidth: column.width / 4
                        btnHeight: dialog._key
                        onTap: code.backspace()
                        AppIcon { name: "assets/images/keyboard_backspace_outlined.png" }
                    }
                    CustomKbBtn {
                        objectName: "orderShortCodeSkip"
                        btnWidth: column.width / 4
                        btnHeight: dialog._key
                        onTap: code.skip()
                        KeypadLabel { text: qsTrId("skip") }
                    }
                    Rectangle {
                        objectName: "orderShortCodeConfirm"
                        width: column.width / 4
                        height: dialog._key * 2
                        color: Theme.accent
                        Text {
                            anchors.centerIn: parent
                            text: MessagesController.languageCode === "zh" ? qsTrId("queRen") : "\u21B5"
                            font.pixelSize: ScreenScale.w(18)
                            color: Theme.white
                        }
                        MouseArea { anchors.fill: parent; onClicked: code.confirm() }
                    }
                }
            }
        }
    }
}
