import QtQuick
import Cashier.CartDialogs
import Cashier.Kit

// The reason chooser: the title after a red "*", one chip per preset, and below them either the
// box that asks for a reason of the cashier's own or that typed reason, highlighted.
Column {
    id: root
    property string title: ""
    property string reason: ""
    property var reasons: []
    property bool centerDialog: false
    signal reasonChosen(string reason)

    spacing: ScreenScale.w(12)

    DiscountsReasonState {
        id: dialogState
        onChosen: (text) => root.reasonChosen(text)
    }
    readonly property bool _isPreset: !dialogState.custom(root.reason, root.reasons)

    Row {
        spacing: ScreenScale.w(2)
        Text { text: "*"; color: Theme.negativeSoft; font.pixelSize: ScreenScale.w(14) }
        Text {
            objectName: "discountsReasonTitle"
            text: root.title
            color: Theme.textPrimary
            font.pixelSize: ScreenScale.w(14)
            font.bold: true
        }
    }
    Flow {
        width: root.width
        spacing: ScreenScale.w(17)
        Repeater {
            model: root.reasons
            delegate: DiscountsReasonButton {
                required property int index
                required property string modelData
                objectName: "discountsReasonChip" + index
                text: modelData
                selected: modelData === root.reason
                onTapped: root.reasonChosen(modelData)
            }
        }
    }
    Rectangle {
        id: custom
        objectName: "discountsReasonCustom"
        // The empty box takes 164 of 261 parts of the width; a typed reason the whole width.
        width: root._isPreset ? root.width * 164 / 261 : root.width
        height: ScreenScale.w(36)
        radius: ScreenScale.w(4)
        color: root._isPreset ? Theme.white : Theme.selectedFillLight
        border.width: 1
        border.color: root._isPreset ? Theme.borderLight : Theme.accentBright
        Text {
            anchors { left: parent.left; leftMargin: ScreenScale.w(10); right: parent.right; rightMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
            elide: Text.ElideRight
            text: root._isPreset ? qsTrId("customReason") : root.reason
            color: root._isPreset ? Theme.textPlaceholder : Theme.accentBright
            font.pixelSize: ScreenScale.w(13)
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (root._isPreset)
                    dialogState.askCustomReason(root, root.centerDialog)
                else
                    dialogState.askDelete(root.reasons.length > 0 ? root.reasons[0] : "")
            }
        }
    }
}
