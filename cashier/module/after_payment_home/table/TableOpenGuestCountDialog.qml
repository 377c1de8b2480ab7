import QtQuick
import Cashier

// The guest count asked before a free table is opened: the proposed count is selected, so the
// first digit typed replaces it. Confirm closes with the count; cancel closes without one.
Item {
    id: root
    objectName: "tableOpenGuestCountDialog"
    property string codeDesc: ""
    property string peopleNum: ""
    property bool isModify: false
    property bool showCommission: false
    readonly property real u: ScreenScale.factor

    implicitWidth: 420 * u
    implicitHeight: column.implicitHeight + 24 * u

    function press(key) {
        if (key === "C") {
            field.text = ""
        } else if (key === "⌫") {
            field.text = field.selectedText.length > 0 ? "" : field.text.slice(0, -1)
        } else if (field.selectedText.length > 0) {
            field.text = key
        } else if (field.text.length < 3) {
            field.text = field.text + key
        }
        field.deselect()
    }

    Component.onCompleted: {
        field.text = root.peopleNum
        field.selectAll()
        field.forceActiveFocus()
    }

    Rectangle { anchors.fill: parent; radius: 5 * root.u; color: "#FFFFFF" }
    Column {
        id: column
        x: 20 * root.u
        y: 12 * root.u
        width: parent.width - 40 * root.u
        spacing: 12 * root.u
        Text {
            objectName: "tableOpenTitle"
            text: qsTrId("tableOpenGuestCountTitle") + "  " + root.codeDesc
            font.pixelSize: 16 * root.u
            font.bold: true
            color: "#292C38"
        }
        Rectangle {
            width: parent.width
            height: 44 * root.u
            radius: 5 * root.u
            border.color: "#1990FF"
            TextInput {
                id: field
                objectName: "tableOpenGuestField"
                anchors.fill: parent
                anchors.leftMargin: 12 * root.u
                verticalAlignment: TextInput.AlignVCenter
                font.pixelSize: 18 * root.u
                selectByMouse: true
                maximumLength: 3
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,3}/ }
                Keys.onReturnPressed: confirm.clicked()
                Keys.onEnterPressed: confirm.clicked()
            }
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 12 * root.u
                anchors.verticalCenter: parent.verticalCenter
                visible: field.text.length === 0
                text: qsTrId("tableOpenGuestCountHint")
                font.pixelSize: 14 * root.u
                color: "#B8BCC2"
            }
        }
        Grid {
            columns: 3
            spacing: 1
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "0", "⌫"]
                delegate: Rectangle {
                    required property string modelData
                    objectName: "tableOpenKey" + modelData
                    width: (column.width - 2) / 3
                    height: width * 72.75 / 95 * 0.5
                    color: keyArea.pressed ? "#E4E8EA" : "#F3F7F8"
                    Text {
                        anchors.centerIn: parent
                        text: modelData
                        font.pixelSize: 18 * root.u
                        color: "#292C38"
                    }
                    MouseArea { id: keyArea; anchors.fill: parent; onClicked: root.press(modelData) }
                }
            }
        }
        Row {
            spacing: 12 * root.u
            anchors.right: parent.right
            Rectangle {
                objectName: "tableOpenCancel"
                width: 120 * root.u; height: 40 * root.u; radius: 5 * root.u
                color: "#FFFFFF"; border.color: "#D1D4D5"
                Text { anchors.centerIn: parent; text: qsTrId("cancel"); font.pixelSize: 14 * root.u; color: "#292C38" }
                MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(root) }
            }
            Rectangle {
                id: confirm
                objectName: "tableOpenConfirm"
                signal clicked()
                width: 120 * root.u; height: 40 * root.u; radius: 5 * root.u
                color: "#1990FF"
                Text { anchors.centerIn: parent; text: qsTrId("determine"); font.pixelSize: 14 * root.u; color: "#FFFFFF" }
                MouseArea { anchors.fill: parent; onClicked: confirm.clicked() }
                onClicked: if (field.text.length > 0) Dialogs.closeSelf(root, field.text)
            }
        }
    }
}
