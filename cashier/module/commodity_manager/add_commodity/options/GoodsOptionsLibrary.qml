import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// The shop's add-on or practice library for the goods being edited: the library's groups on the
// left (a new tile for a new group), the current group's options with their ticks on the right (a
// whole-group button, a new tile for a new option), "cancel" and "save" below. "save" waits for
// the library; a library that never arrived offers a retry.
FocusScope {
    id: library
    property QtObject logic: null
    property string titleKey: ""
    property string newTileKey: ""
    // Practice names shrink to fit their row; add-on names stay one line of fixed size.
    property bool shrinkNames: false
    property int revision: 0
    readonly property var groupNames: { revision; return logic ? logic.libraryGroupNames() : [] }
    readonly property int current: { revision; return logic ? logic.libraryGroupIndex() : 0 }
    readonly property var group: { revision; return logic ? logic.currentLibraryGroup() : ({}) }
    readonly property var options: group.options === undefined ? [] : group.options
    readonly property bool loaded: { revision; return logic ? logic.libraryLoaded() : false }
    readonly property bool failed: { revision; return logic ? logic.libraryFailed() : false }

    width: ScreenScale.w(620)
    height: ScreenScale.w(560)

    Connections {
        target: library.logic
        function onUpdated() { library.revision++ }
    }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    Item {
        id: header
        width: parent.width
        height: ScreenScale.w(56)
        AppText {
            anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            text: qsTrId(library.titleKey)
            size: 17
            font.bold: true
            color: Theme.textPrimary
        }
        DialogCloseMark {
            objectName: library.objectName + "Close"
            anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            onTapped: Dialogs.closeSelf(library)
        }
    }

    // The "new" tile: its name takes a second line where it is wider than the tile (in some
    // languages), and the tile grows for it.
    component NewTile: Item {
        id: newTile
        signal tapped()
        width: parent ? parent.width : 0
        height: Math.max(ScreenScale.w(44), newName.implicitHeight + ScreenScale.w(8))
        Row {
            id: newRow
            anchors.centerIn: parent
            spacing: ScreenScale.w(6)
            AppIcon { id: newIcon; anchors.verticalCenter: parent.verticalCenter; name: "assets/images/blue_add_icon.png" }
            AppText {
                id: newName
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, newTile.width - newIcon.width - newRow.spacing)
                wrapMode: Text.WordWrap
                text: qsTrId(library.newTileKey)
                size: AppText.Body
                color: Theme.accent
            }
        }
        MouseArea { anchors.fill: parent; onClicked: newTile.tapped() }
    }

    Item {
        id: columns
        anchors { top: header.bottom; left: parent.left; right: parent.right; bottom: footer.top; leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24); bottomMargin: ScreenScale.w(12) }

        Rectangle {
            id: left
            width: (columns.width - ScreenScale.w(16)) * 141 / 475
            height: parent.height
            radius: ScreenScale.w(8)
            color: Theme.surfaceLight
            Flickable {
                anchors { fill: parent; margins: ScreenScale.w(8) }
                contentHeight: groupColumn.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: groupColumn
                    width: parent.width
                    spacing: ScreenScale.w(8)
                    Repeater {
                        model: library.groupNames
                        delegate: Rectangle {
                            id: groupTile
                            required property int index
                            required property string modelData
                            objectName: library.objectName + "Group" + index
                            width: groupColumn.width
                            height: ScreenScale.w(44)
                            radius: ScreenScale.w(6)
                            color: index === library.current ? Theme.accentTint : Theme.white
                            AppText {
                                anchors { fill: parent; leftMargin: ScreenScale.w(8); rightMargin: ScreenScale.w(8) }
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: groupTile.modelData
                                elide: Text.ElideRight
                                size: AppText.Body
                                color: groupTile.index === library.current ? Theme.accent : Theme.textPrimary
                            }
                            MouseArea { anchors.fill: parent; onClicked: library.logic.setLibraryGroupIndex(groupTile.index) }
                        }
                    }
                    NewTile {
                        objectName: library.objectName + "NewGroup"
                        onTapped: library.logic.openNewGroup()
                    }
                }
            }
        }

        Item {
            id: right
            anchors { left: left.right; leftMargin: ScreenScale.w(16); right: parent.right; top: parent.top; bottom: parent.bottom }
            visible: library.groupNames.length > 0 && library.group.hasOptions === true

            Item {
                id: groupHead
                width: parent.width
                height: ScreenScale.w(44)
                AppText {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter; right: wholeGroup.left; rightMargin: ScreenScale.w(8) }
                    text: library.group.name === undefined ? "" : library.group.name
                    elide: Text.ElideRight
                    size: 15
                    font.bold: true
                    color: Theme.textPrimary
                }
                Row {
                    id: wholeGroup
                    objectName: library.objectName + "WholeGroup"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: ScreenScale.w(6)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: library.group.allSelected === true ? "assets/images/check_icon.png" : "assets/images/no_check_icon.png"
                    }
                    AppText {
                        objectName: library.objectName + "WholeGroupText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId(library.group.allSelected === true ? "commodity_cancelThisGroup" : "commodity_thisGroupAllSelected")
                        size: AppText.Body
                        color: Theme.textPrimary
                    }
                }
                MouseArea { anchors.fill: wholeGroup; onClicked: library.logic.allSelected() }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
            }
            ListView {
                id: optionList
                anchors { top: groupHead.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: library.options
                delegate: Item {
                    id: optionRow
                    required property int index
                    required property var modelData
                    objectName: library.objectName + "Option" + index
                    width: optionList.width
                    height: ScreenScale.w(44)
                    AppText {
                        anchors { left: parent.left; right: tick.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                        text: optionRow.modelData.name
                        elide: library.shrinkNames ? Text.ElideNone : Text.ElideRight
                        fontSizeMode: library.shrinkNames ? Text.HorizontalFit : Text.FixedSize
                        minimumPixelSize: Theme.smallestTextSize
                        maximumLineCount: 1
                        size: AppText.Body
                        color: Theme.textPrimary
                    }
                    AppIcon {
                        id: tick
                        objectName: library.objectName + "OptionTick" + optionRow.index
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        name: optionRow.modelData.chosen ? "assets/images/check_icon.png" : "assets/images/no_check_icon.png"
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
                    MouseArea { anchors.fill: parent; onClicked: library.logic.changeSelected(optionRow.index) }
                }
                footer: NewTile {
                    objectName: library.objectName + "NewOption"
                    width: optionList.width
                    onTapped: library.logic.openNewOption()
                }
            }
        }

        // The library never arrived: a retry in place of the lists.
        Column {
            visible: library.failed
            anchors.centerIn: right
            spacing: ScreenScale.w(12)
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("commodity_listLoadFailed")
                size: 15
                color: Theme.textSecondary
            }
            Rectangle {
                objectName: library.objectName + "Retry"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(ScreenScale.w(120), retryText.implicitWidth + ScreenScale.w(32))
                height: ScreenScale.w(40)
                radius: ScreenScale.w(6)
                border.width: 1
                border.color: Theme.accent
                color: Theme.white
                AppText {
                    id: retryText
                    anchors.centerIn: parent
                    text: qsTrId("commodity_retry")
                    size: 15
                    color: Theme.accent
                }
                MouseArea { anchors.fill: parent; onClicked: library.logic.refresh() }
            }
        }
    }

    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: ScreenScale.w(80)
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Row {
            anchors { fill: parent; leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24); topMargin: ScreenScale.w(18); bottomMargin: ScreenScale.w(18) }
            spacing: ScreenScale.w(16)
            Rectangle {
                objectName: library.objectName + "Cancel"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                radius: ScreenScale.w(6)
                border.width: 1
                border.color: Theme.borderGrey
                color: Theme.white
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("cancel")
                    size: 15
                    color: Theme.textSecondary
                }
                MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(library) }
            }
            Rectangle {
                objectName: library.objectName + "Save"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                radius: ScreenScale.w(6)
                color: library.loaded ? Theme.accent : Theme.textDisabled
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("save")
                    size: 15
                    color: Theme.white
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: library.loaded
                    onClicked: { library.logic.save(); Dialogs.closeSelf(library) }
                }
            }
        }
    }
}
