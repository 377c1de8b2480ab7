import QtQuick
import Cashier.Kit

// The hour picker sheet: "cancel" and "determine" over one wheel of the 24 whole hours.
Rectangle {
    id: root
    objectName: "alertPickerView"
    required property QtObject logic
    readonly property real itemHeight: ScreenScale.w(40)
    implicitHeight: header.height + wheel.height
    color: Theme.white

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(50)
        Text {
            id: cancelText
            objectName: "alertPickerCancel"
            // Esc and the back key lead out of the sheet as this does.
            readonly property bool dialogCancel: true
            function tapped() { root.logic.cancel() }
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            text: qsTrId("cancel")
            font.pixelSize: ScreenScale.w(15)
            color: Theme.textSecondary
            MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: cancelText.tapped() }
        }
        Text {
            objectName: "alertPickerConfirm"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            text: qsTrId("determine")
            font.pixelSize: ScreenScale.w(15)
            color: Theme.accent
            MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: root.logic.confirm() }
        }
    }
    PathView {
        id: wheel
        objectName: "alertPickerWheel"
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        height: root.itemHeight * 5
        clip: true
        model: root.logic ? root.logic.hours : []
        pathItemCount: 5
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightRangeMode: PathView.StrictlyEnforceRange
        currentIndex: root.logic ? root.logic.selectIndex : 0
        onCurrentIndexChanged: if (root.logic) root.logic.selectIndex = currentIndex
        path: Path {
            startX: wheel.width / 2
            startY: 0
            PathLine { x: wheel.width / 2; y: wheel.height }
        }
        delegate: Text {
            required property string modelData
            required property int index
            width: wheel.width
            height: root.itemHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: modelData
            font.pixelSize: ScreenScale.w(16)
            color: PathView.isCurrentItem ? Theme.textPrimary : Theme.textTaken
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: root.itemHeight
            color: Theme.transparent
            border.color: Theme.divider
        }
    }
}
