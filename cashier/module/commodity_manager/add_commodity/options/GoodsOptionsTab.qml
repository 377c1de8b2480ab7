import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// The goods' add-on or practice groups: group tiles on the left (each with a delete mark, an add
// tile that opens the library), the current group's name, its two rule switches and its option
// table on the right, "save and go back" at the bottom. The back arrow (or a tap outside) drops
// what was changed here. The two tabs differ only in their texts and the table's alignments.
FocusScope {
    id: tab
    property QtObject logic: null
    property string titleKey: ""
    property string groupNameKey: ""
    property string firstSwitchKey: ""
    property string secondSwitchKey: ""
    property string nameColumnKey: ""
    // The five columns' alignments: name, price, sort, default, delete.
    property var alignments: []
    // Counts the controller's announcements; the bindings that read it name it.
    property int revision: 0
    readonly property var groupNames: { revision; return logic ? logic.goodsGroupNames() : [] }
    readonly property int current: { revision; return logic ? logic.goodsGroupIndex() : 0 }
    readonly property var group: { revision; return logic ? logic.currentGoodsGroup() : ({}) }
    readonly property var options: group.options === undefined ? [] : group.options
    readonly property var flexes: [180, 100, 120, 100, 80]

    width: ScreenScale.w(703)
    height: ScreenScale.w(540)

    Component.onCompleted: if (logic) { logic.initData(); revision++ }

    Connections {
        target: tab.logic
        function onUpdated() { tab.revision++ }
    }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    Item {
        id: header
        width: parent.width
        height: ScreenScale.w(56)
        AppIcon {
            id: back
            objectName: tab.objectName + "Back"
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            name: "assets/images/return_icon.png"
            MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: Dialogs.closeSelf(tab) }
        }
        AppText {
            anchors { left: back.right; leftMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
            text: qsTrId(tab.titleKey)
            size: 17
            font.bold: true
            color: Theme.textPrimary
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    Flickable {
        id: tiles
        anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; margins: ScreenScale.w(16) }
        width: ScreenScale.w(202) - ScreenScale.w(32)
        contentHeight: tileColumn.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: tileColumn
            width: tiles.width
            spacing: ScreenScale.w(12)
            Item { width: 1; height: ScreenScale.w(6) }
            Repeater {
                model: tab.groupNames
                delegate: Item {
                    id: tile
                    required property int index
                    required property string modelData
                    readonly property bool chosen: index === tab.current
                    objectName: tab.objectName + "Group" + index
                    width: tileColumn.width - ScreenScale.w(8)
                    height: ScreenScale.w(48)
                    AppIcon { visible: tile.chosen; anchors.fill: parent; name: "assets/images/qudan_check_button.png" }
                    Rectangle {
                        visible: !tile.chosen
                        anchors.fill: parent
                        radius: ScreenScale.w(8)
                        color: Theme.white
                        border.width: 1
                        border.color: Theme.borderLight
                    }
                    AppText {
                        anchors { fill: parent; leftMargin: ScreenScale.w(8); rightMargin: ScreenScale.w(8) }
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: tile.modelData
                        elide: Text.ElideRight
                        size: 15
                        color: tile.chosen ? Theme.accent : Theme.textPrimary
                    }
                    MouseArea { anchors.fill: parent; onClicked: tab.logic.setGoodsGroupIndex(tile.index) }
                    AppIcon {
                        objectName: tab.objectName + "GroupDelete" + tile.index
                        anchors { right: parent.right; top: parent.top; rightMargin: -ScreenScale.w(6); topMargin: -ScreenScale.w(6) }
                        name: "assets/images/delete_icon.png"
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -ScreenScale.w(4)
                            onClicked: { tab.logic.setGoodsGroupIndex(tile.index); tab.logic.deleteGroup() }
                        }
                    }
                }
            }
            Rectangle {
                objectName: tab.objectName + "Add"
                width: tileColumn.width - ScreenScale.w(8)
                height: ScreenScale.w(48)
                radius: ScreenScale.w(8)
                color: Theme.white
                border.width: 1
                border.color: Theme.borderGrey
                AppIcon { anchors.centerIn: parent; name: "assets/images/add_black_icon.png" }
                MouseArea { anchors.fill: parent; onClicked: tab.logic.openLibrary() }
            }
        }
    }
    Rectangle {
        anchors { top: header.bottom; bottom: parent.bottom; left: tiles.right; leftMargin: ScreenScale.w(16) }
        width: 1
        color: Theme.divider
    }

    // One row of the option table: five cells in the table's shares, each aligned as the tab says.
    component TableRow: CustomFlexRowWidget {
        id: tableRow
        property var contents: []
        height: ScreenScale.w(44)
        cells: {
            const out = []
            for (let i = 0; i < 5; ++i)
                out.push({ flex: tab.flexes[i], component: tableRow.contents[i] })
            return out
        }
    }

    Rectangle {
        id: panel
        objectName: tab.objectName + "Panel"
        visible: tab.groupNames.length > 0
        anchors { top: header.bottom; topMargin: ScreenScale.w(16); left: tiles.right; leftMargin: ScreenScale.w(32); right: parent.right; rightMargin: ScreenScale.w(24); bottom: saveBack.top; bottomMargin: ScreenScale.w(16) }
        radius: ScreenScale.w(8)
        color: Theme.surfaceLight

        Column {
            id: panelColumn
            anchors { fill: parent; margins: ScreenScale.w(16) }
            spacing: ScreenScale.w(8)
            AppText {
                objectName: tab.objectName + "GroupName"
                width: parent.width
                text: qsTrId(tab.groupNameKey) + ":  " + (tab.group.name === undefined ? "" : tab.group.name)
                elide: Text.ElideRight
                size: 15
                color: Theme.textPrimary
            }
            Row {
                spacing: ScreenScale.w(32)
                height: ScreenScale.w(36)
                Repeater {
                    model: [
                        { key: tab.firstSwitchKey, on: tab.group.isRequired === true, name: "Required" },
                        { key: tab.secondSwitchKey, on: tab.group.secondRule === true, name: "SecondRule" }
                    ]
                    delegate: Row {
                        id: switchCell
                        required property var modelData
                        required property int index
                        spacing: ScreenScale.w(10)
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId(switchCell.modelData.key)
                            size: AppText.Body
                            color: Theme.textPrimary
                        }
                        CustomSwitchButton {
                            objectName: tab.objectName + switchCell.modelData.name + "Switch"
                            anchors.verticalCenter: parent.verticalCenter
                            value: switchCell.modelData.on
                            onTapped: {
                                if (switchCell.index === 0)
                                    tab.logic.setIsRequired()
                                else
                                    tab.logic.switchSecondRule()
                            }
                        }
                    }
                }
            }
            // The table's header.
            Rectangle {
                width: parent.width
                height: ScreenScale.w(40)
                radius: ScreenScale.w(4)
                color: Theme.white
                TableRow {
                    anchors.fill: parent
                    contents: [headName, headPrice, headSort, headDefault, headDelete]
                }
            }
            ListView {
                id: optionList
                objectName: tab.objectName + "Options"
                width: parent.width
                height: panel.height - ScreenScale.w(32) - y
                clip: true
                // The row picked up by a long press, -1 while none is.
                property int dragFrom: -1
                interactive: dragFrom < 0
                boundsBehavior: Flickable.StopAtBounds
                model: tab.options
                delegate: Item {
                    id: optionRow
                    required property int index
                    required property var modelData
                    objectName: tab.objectName + "Option" + index
                    width: optionList.width
                    height: ScreenScale.w(44)
                    opacity: optionList.dragFrom === index ? 0.4 : 1
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
                    // A long press picks the row up; where it is let go, it is put.
                    MouseArea {
                        objectName: tab.objectName + "OptionDrag" + optionRow.index
                        anchors.fill: parent
                        pressAndHoldInterval: 400
                        onPressAndHold: optionList.dragFrom = optionRow.index
                        onReleased: (mouse) => {
                            const from = optionList.dragFrom
                            optionList.dragFrom = -1
                            if (from < 0)
                                return
                            const at = optionRow.mapToItem(optionList.contentItem, mouse.x, mouse.y)
                            let to = optionList.indexAt(at.x, at.y)
                            if (to < 0)
                                to = at.y < 0 ? 0 : tab.options.length - 1
                            tab.logic.moveOption(from, to)
                        }
                        onCanceled: optionList.dragFrom = -1
                    }
                    TableRow {
                        anchors.fill: parent
                        contents: [cellName, cellPrice, cellSort, cellDefault, cellDelete]
                    }
                    Component {
                        id: cellName
                        CellText { text: optionRow.modelData.name; column: 0 }
                    }
                    Component {
                        id: cellPrice
                        CellText { objectName: tab.objectName + "OptionPrice" + optionRow.index; text: optionRow.modelData.free ? qsTrId("commodity_free") : optionRow.modelData.price; column: 1 }
                    }
                    Component {
                        id: cellSort
                        CellIcon { column: 2; icon: "assets/images/sort_icon.png" }
                    }
                    Component {
                        id: cellDefault
                        CellIcon {
                            column: 3
                            objectName: tab.objectName + "OptionDefault" + optionRow.index
                            icon: optionRow.modelData.isDefault ? "assets/images/select_selected_icon.png" : "assets/images/select_normal_icon.png"
                            onTapped: tab.logic.toggleDefault(optionRow.index)
                        }
                    }
                    Component {
                        id: cellDelete
                        CellIcon {
                            column: 4
                            objectName: tab.objectName + "OptionDelete" + optionRow.index
                            icon: "assets/images/delete_blue_icon.png"
                            onTapped: tab.logic.deleteItem(optionRow.index)
                        }
                    }
                }
            }
        }
    }

    component CellText: Item {
        property alias text: label.text
        property int column: 0
        AppText {
            id: label
            anchors { fill: parent; leftMargin: ScreenScale.w(6); rightMargin: ScreenScale.w(6) }
            horizontalAlignment: tab.alignments[parent.column]
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            size: AppText.Body
            color: Theme.textPrimary
        }
    }
    component CellIcon: Item {
        id: cellIcon
        property string icon: ""
        property int column: 0
        signal tapped()
        AppIcon {
            id: glyph
            anchors.verticalCenter: parent.verticalCenter
            x: tab.alignments[cellIcon.column] === Qt.AlignLeft ? ScreenScale.w(6)
               : tab.alignments[cellIcon.column] === Qt.AlignRight ? parent.width - width - ScreenScale.w(6)
               : (parent.width - width) / 2
            name: cellIcon.icon
        }
        MouseArea { anchors.fill: parent; onClicked: cellIcon.tapped() }
    }
    component HeadText: CellText { }

    Component { id: headName; HeadText { text: qsTrId(tab.nameColumnKey); column: 0 } }
    Component { id: headPrice; HeadText { text: qsTrId("price"); column: 1 } }
    Component {
        id: headSort
        Item {
            Row {
                anchors.centerIn: parent
                spacing: ScreenScale.w(4)
                AppText {
                    anchors.baseline: parent.children[1].baseline
                    text: qsTrId("sort")
                    size: AppText.Body
                    color: Theme.textPrimary
                }
                AppText {
                    text: qsTrId("commodity_longpressMove")
                    size: 10
                    color: Theme.textHint
                }
            }
        }
    }
    Component { id: headDefault; HeadText { text: qsTrId("default_select"); column: 3 } }
    Component { id: headDelete; HeadText { text: qsTrId("delete"); column: 4 } }

    Rectangle {
        id: saveBack
        objectName: tab.objectName + "SaveBack"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: ScreenScale.w(24); bottomMargin: ScreenScale.w(16) }
        width: Math.max(ScreenScale.w(160), saveText.implicitWidth + ScreenScale.w(40))
        height: ScreenScale.w(44)
        radius: ScreenScale.w(6)
        color: Theme.accent
        AppText {
            id: saveText
            anchors.centerIn: parent
            text: qsTrId("commodity_saveBackPage")
            size: 15
            color: Theme.white
        }
        MouseArea { anchors.fill: parent; onClicked: { tab.logic.saveAndback(); Dialogs.closeSelf(tab) } }
    }
}
