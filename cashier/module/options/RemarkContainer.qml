import QtQuick
import Cashier.Kit
import Cashier.Options

// A preset remark chip: the text in a rounded box, highlighted when chosen, with a tick picture in
// the top right corner. The grid cell around it takes the tap.
Item {
    id: chip
    objectName: "remarkContainer"
    property bool chosen: false
    property string remarkText: ""
    readonly property real u: ScreenScale.factor

    Rectangle {
        anchors.fill: parent
        radius: 4 * chip.u
        color: chip.chosen ? Theme.selectedFillPale : Theme.white
        border.color: chip.chosen ? Theme.accent : Theme.borderLight
    }
    AppText {
        objectName: "remarkText"
        anchors.centerIn: parent
        width: parent.width - 8 * chip.u
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: chip.remarkText
        font.pixelSize: 12 * chip.u
        color: chip.chosen ? Theme.accent : Theme.textHint
    }
    AppIcon {
        objectName: "remarkTick"
        anchors.top: parent.top
        anchors.right: parent.right
        name: chip.chosen ? "dd_xuanzhong_pic" : "dd_weixuanzhong_pic"
        size: 14
    }
}
