import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// One line of an optional group's goods table, or its title line: goods name, add-on price,
// order mark, preselect switch, delete, with width weights 150, 150, 120, 80 and 80.
CustomFlexRowWidget {
    id: line
    property bool header: false
    property int group: -1
    property int row: -1
    property var entry: ({})
    readonly property QtObject editor: NewPackageGroupEditor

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
        { flex: 120, component: sortCell },
        { flex: 80, component: preselectCell },
        { flex: 80, component: deleteCell }
    ]

    Component {
        id: nameCell
        CellText {
            objectName: line.header ? "" : "groupGoodsName" + line.group + "_" + line.row
            text: line.header ? qsTrId("commodity_dishName") : line.entry.name
        }
    }
    Component {
        id: priceCell
        Item {
            CellText { visible: line.header; text: qsTrId("commodity_addPrice") }
            Rectangle {
                visible: !line.header
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(parent.width, ScreenScale.w(120))
                height: ScreenScale.w(30)
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: priceField.activeFocus ? Theme.accent : Theme.borderInput
                color: Theme.white
                AppText {
                    id: symbol
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    text: "    " + CurrencySymbol.symbol
                    color: Theme.textPrimary
                    size: 13
                }
                AppTextField {
                    id: priceField
                    property string _last: ""
                    objectName: line.header ? "" : "groupGoodsPrice" + line.group + "_" + line.row
                    anchors { left: symbol.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 1 }
                    padding: 0
                    horizontalAlignment: TextInput.AlignHCenter
                    verticalAlignment: TextInput.AlignVCenter
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    color: Theme.textPrimary
                    size: 13
                    background: Item {}
                    // Filled anew from the row whenever the row is drawn.
                    function fill() { text = line.entry.price || ""; _last = text }
                    Component.onCompleted: if (!line.header) fill()
                    Connections {
                        target: line
                        function onEntryChanged() { if (!line.header) priceField.fill() }
                    }
                    onTextEdited: {
                        const kept = line.editor.filterAmount(_last, text, cursorPosition)
                        if (kept.text !== text) {
                            text = kept.text
                            cursorPosition = Math.min(kept.caret, text.length)
                        }
                        _last = text
                        line.editor.typeAddPrice(line.group, line.row, text)
                    }
                }
            }
        }
    }
    Component {
        id: sortCell
        Item {
            Row {
                visible: line.header
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenScale.w(4)
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("sort")
                    color: Theme.textSecondary
                    size: 13
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("commodity_longpressMove")
                    color: Theme.textHint
                    size: 11
                }
            }
            AppIcon {
                visible: !line.header
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                name: "assets/images/sort_icon.png"
            }
        }
    }
    Component {
        id: preselectCell
        Item {
            CellText { visible: line.header; horizontalAlignment: Text.AlignHCenter; text: qsTrId("commodity_defaultSelected") }
            CustomSwitchButton {
                objectName: line.header ? "" : "groupGoodsPreselect" + line.group + "_" + line.row
                visible: !line.header
                anchors.centerIn: parent
                value: line.entry.preselected === true
                onTapped: line.editor.togglePreselect(line.group, line.row)
            }
        }
    }
    Component {
        id: deleteCell
        Item {
            CellText { visible: line.header; horizontalAlignment: Text.AlignRight; text: qsTrId("delete") }
            AppIcon {
                objectName: line.header ? "" : "groupGoodsDelete" + line.group + "_" + line.row
                visible: !line.header
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                name: "assets/images/delete_blue_icon.png"
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -ScreenScale.w(6)
                    onClicked: line.editor.deleteRow(line.group, line.row)
                }
            }
        }
    }
}
