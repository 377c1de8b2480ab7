import QtQuick
import Cashier.Kit

// The small tag of a goods kind, 38 x 15 (wider where its word needs it): 1 weighed (blue), 2 set
// meal (green), 0 none (an empty space of the same size where `keepSpace` is set, else nothing).
Item {
    id: tag
    property int kind: 0
    property bool keepSpace: false

    visible: kind !== 0 || keepSpace
    width: visible ? Math.max(ScreenScale.w(38), word.implicitWidth + ScreenScale.w(6)) : 0
    height: ScreenScale.w(15)
    Rectangle {
        anchors.fill: parent
        visible: tag.kind !== 0
        radius: ScreenScale.w(2)
        color: tag.kind === 1 ? Theme.accentTint : Theme.white
        border.width: 1
        border.color: tag.kind === 1 ? Theme.accent : Theme.tagGreen
        AppText {
            id: word
            anchors.centerIn: parent
            text: tag.kind === 1 ? qsTrId("sellClear_weight") : tag.kind === 2 ? qsTrId("sellClear_package") : ""
            size: 9
            color: tag.kind === 1 ? Theme.accent : Theme.tagGreen
        }
    }
}
