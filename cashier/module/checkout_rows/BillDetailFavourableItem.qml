import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit

// One applied discount of a bill, in small grey text: a dot and the description, the amount and,
// when it can be revoked, the orange action.
Item {
    id: row
    objectName: "billDetailFavourableItem"

    property string title: ""
    property string amountText: ""
    property string actionText: ""
    signal action()
    readonly property real _unit: width / (165 + 74 + 58)

    implicitWidth: ScreenScale.w(352)
    implicitHeight: Math.max(caption.implicitHeight, ScreenScale.w(24))

    Rectangle {
        x: ScreenScale.w(12)
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenScale.w(4)
        height: width
        radius: width / 2
        color: Theme.textHint
    }
    AppText {
        id: caption
        objectName: "billFavourableTitle"
        x: ScreenScale.w(22)
        width: row._unit * 165 - x
        anchors.verticalCenter: parent.verticalCenter
        text: row.title
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        color: Theme.textHint
        size: AppText.Caption
    }
    AppText {
        objectName: "billFavourableAmount"
        x: row._unit * 165
        width: row._unit * 74
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: row.amountText
        color: Theme.textHint
        size: AppText.Caption
    }
    AppText {
        objectName: "billFavourableAction"
        visible: row.actionText !== ""
        x: row._unit * (165 + 74)
        width: row._unit * 58
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: row.actionText
        color: Theme.warning
        size: AppText.Caption
        MouseArea {
            anchors.fill: parent
            onClicked: row.action()
        }
    }
}
