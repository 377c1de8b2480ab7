import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// One line of the fixed goods table, or its title line: goods name, price, count, order mark,
// delete, with width weights 150, 150, 120, 80 and 80.
CustomFlexRowWidget {
    id: line
    property bool header: false
    property int row: -1
    property var entry: ({})
    property QtObject logic: null

    height: ScreenScale.w(header ? 40 : 48)
    firstCellLeftPadding: ScreenScale.w(12)
    cellRightPadding: ScreenScale.w(12)

    component CellText: AppText {
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: line.header ? Theme.textSecondary : Theme.textPrimary
        size: 13
    }

    cells: [
        { flex: 150, component: nameCell },
        { flex: 150, component: priceCell },
        { flex: 120, component: countCell },
        { flex: 80, component: sortCell },
        { flex: 80, component: deleteCell }
    ]

    Component {
        id: nameCell
        CellText {
            objectName: line.header ? "" : "packageFixedName" + line.row
            text: line.header ? qsTrId("commodity_commodityName") : line.entry.name
        }
    }
    Component {
        id: priceCell
        CellText {
            objectName: line.header ? "" : "packageFixedPrice" + line.row
            text: line.header ? qsTrId("price") : (line.entry.price.length > 0 ? line.entry.price : qsTrId("commodity_free"))
        }
    }
    Component {
        id: countCell
        Item {
            CellText { visible: line.header; text: qsTrId("commodity_numPice") }
            AppTextField {
                id: countField
                objectName: "packageFixedCount" + line.row
                visible: !line.header
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenScale.w(64)
                height: ScreenScale.w(30)
                padding: 0
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                // Shows the stored count except while it is being typed.
                Component.onCompleted: if (!line.header) text = line.entry.count
                Connections {
                    target: line
                    function onEntryChanged() { if (!countField.activeFocus) countField.text = line.entry.count }
                }
                onActiveFocusChanged: if (!activeFocus && !line.header) text = line.entry.count
                color: Theme.textPrimary
                size: 13
                background: Rectangle {
                    radius: ScreenScale.w(4)
                    border.width: 1
                    border.color: parent.activeFocus ? Theme.accent : Theme.borderInput
                    color: Theme.white
                }
                onTextEdited: if (line.logic) line.logic.editCount(line.row, text)
                onAccepted: {
                    if (line.logic)
                        line.logic.submitCount(line.row, text)
                    text = line.entry.count
                }
            }
        }
    }
    Component {
        id: sortCell
        Item {
            CellText { visible: line.header; horizontalAlignment: Text.AlignHCenter; text: qsTrId("sort") }
            AppIcon {
                visible: !line.header
                anchors.centerIn: parent
                name: "assets/images/sort_icon.png"
            }
        }
    }
    Component {
        id: deleteCell
        Item {
            CellText { visible: line.header; horizontalAlignment: Text.AlignRight; text: qsTrId("delete") }
            AppIcon {
                objectName: line.header ? "" : "packageFixedDelete" + line.row
                visible: !line.header
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                name: "assets/images/delete_blue_icon.png"
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -ScreenScale.w(6)
                    onClicked: if (line.logic) line.logic.removeFixed(line.row)
                }
            }
        }
    }
}
