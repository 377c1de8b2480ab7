import QtQuick
import Cashier.Kit

// One button of the quick-pay panel: a payment method (icon and name on its colour), or the last
// button ("more" / "goToPay"), outlined blue when enabled and grey when not.
Rectangle {
    id: item
    property var cell: ({})
    property bool active: false
    signal tapped()
    readonly property bool last: cell.last === true
    readonly property bool small: cell.small === true

    objectName: last ? "quickPayLast" : "quickPayItem" + cell.index
    radius: ScreenScale.w(4)
    color: last ? (active ? Theme.selectedFillSoft : Theme.borderStrong) : (cell.color || Theme.positive)
    border.width: last && active ? 1 : 0
    border.color: Theme.accent
    opacity: !last && !active ? 0.6 : 1

    Column {
        anchors.centerIn: parent
        spacing: ScreenScale.w(2)
        AppIcon {
            visible: !item.last
            anchors.horizontalCenter: parent.horizontalCenter
            name: item.last ? "assets/images/pay_type_custom_icon.png" : item.cell.icon
            // A name on two lines leaves the icon less room.
            size: item.small || label.lineCount > 1 ? 14 : 20
            tint: Theme.white
        }
        AppText {
            id: label
            objectName: "quickPayLabel"
            width: item.width - ScreenScale.w(4)
            horizontalAlignment: Text.AlignHCenter
            // A long name takes a second line (the tile has room under its icon), breaking between
            // words, before it is cut; it is never drawn smaller.
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            maximumLineCount: 2
            lineHeight: 0.9
            text: item.last ? qsTrId(item.cell.label) : item.cell.label
            face: AppText.Design
            font.pixelSize: ScreenScale.w(item.last && item.cell.label === "goToPay" ? 16 : (item.small ? 9 : 12))
            color: item.last ? (item.active ? Theme.accent : Theme.white) : Theme.white
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: item.tapped()
    }
}
