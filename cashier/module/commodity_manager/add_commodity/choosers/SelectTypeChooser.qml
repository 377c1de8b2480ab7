import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// The editors' list chooser: classification, unit or packing box (a tap chooses and closes),
// kitchen stalls or labels (taps mark, "determine" hands them over). A list that failed to arrive
// offers a retry. The goods editor's and the set-meal editor's choosers are made of it, each with
// its controller.
FocusScope {
    id: dialog
    property string seclectType: ""
    // The goods type the unit list follows (2: weighed; 0: ordinary or none).
    property int spuType: 0
    property QtObject logic: null
    readonly property bool multiple: logic ? logic.multiple : false
    readonly property bool loaded: logic ? logic.loaded : false
    readonly property bool failed: logic ? logic.failed : false

    width: ScreenScale.w(480)
    height: ScreenScale.w(multiple ? 560 : 500)

    Component.onCompleted: if (logic) logic.open(seclectType, spuType)

    // A tap on a row; a single choice closes the dialog (the row's delegate goes with the update).
    function choose(index) {
        if (dialog.logic.changeSelected(index))
            Dialogs.closeSelf(dialog)
    }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    Item {
        id: header
        width: parent.width
        height: ScreenScale.w(56)
        AppText {
            objectName: "selectTypeTitle"
            anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            text: dialog.logic ? qsTrId(dialog.logic.titleKey) : ""
            size: 17
            font.bold: true
            color: Theme.textPrimary
        }
        DialogCloseMark {
            objectName: "selectTypeClose"
            anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            onTapped: Dialogs.closeSelf(dialog)
        }
    }

    Rectangle {
        id: box
        anchors { top: header.bottom; left: parent.left; right: parent.right; margins: ScreenScale.w(24); topMargin: 0 }
        height: ScreenScale.w(400)
        radius: ScreenScale.w(6)
        color: Theme.white
        border.width: 1
        border.color: Theme.borderLight
        clip: true

        ListView {
            id: list
            objectName: "selectTypeList"
            anchors.fill: parent
            anchors.margins: 1
            boundsBehavior: Flickable.StopAtBounds
            model: dialog.logic ? dialog.logic.rows : []
            ScrollBar.vertical: ScrollBar {}
            delegate: Rectangle {
                id: row
                required property int index
                required property var modelData
                objectName: "selectTypeRow" + index
                width: list.width
                height: ScreenScale.w(50)
                color: index % 2 === 0 ? Theme.surfaceLight : Theme.white
                AppText {
                    objectName: "selectTypeRowText" + row.index
                    anchors { left: parent.left; leftMargin: ScreenScale.w(16); right: mark.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                    text: row.modelData.text
                    elide: Text.ElideRight
                    size: 15
                    color: row.modelData.marked ? Theme.accent : Theme.textPrimary
                }
                AppIcon {
                    id: mark
                    objectName: "selectTypeRowMark" + row.index
                    anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
                    visible: row.modelData.marked || dialog.multiple
                    name: row.modelData.marked ? "assets/images/check_icon.png" : "assets/images/no_check_icon.png"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog.choose(row.index)
                }
            }
        }
        // The list failed to arrive: a retry instead of an empty list.
        Column {
            visible: dialog.failed
            anchors.centerIn: parent
            spacing: ScreenScale.w(12)
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("commodity_listLoadFailed")
                size: 15
                color: Theme.textSecondary
            }
            Rectangle {
                objectName: "selectTypeRetry"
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
                MouseArea { anchors.fill: parent; onClicked: dialog.logic.retry() }
            }
        }
    }

    Row {
        visible: dialog.multiple
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(24); bottomMargin: ScreenScale.w(20) }
        spacing: ScreenScale.w(16)
        Rectangle {
            objectName: "selectTypeCancel"
            width: (parent.width - parent.spacing) / 2
            height: ScreenScale.w(44)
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
            MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(dialog) }
        }
        Rectangle {
            objectName: "selectTypeDetermine"
            readonly property bool ready: dialog.loaded
            width: (parent.width - parent.spacing) / 2
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            color: ready ? Theme.accent : Theme.textDisabled
            AppText {
                anchors.centerIn: parent
                text: qsTrId("determine")
                size: 15
                color: Theme.white
            }
            MouseArea {
                anchors.fill: parent
                enabled: parent.ready
                onClicked: { dialog.logic.save(); Dialogs.closeSelf(dialog) }
            }
        }
    }
}
