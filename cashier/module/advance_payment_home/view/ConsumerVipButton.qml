import QtQuick
import Cashier.Kit
import Cashier.PayFirst

// The member button of the counter's cart title: "memberLogin" without a member, else the member's
// phone or card number on one line, cut at the box's end. The counter decides what a tap does.
Item {
    id: button
    objectName: "consumerVipButton"
    property AdvanceCounterState counter: null
    readonly property real widest: ScreenScale.w(110)
    implicitWidth: Math.min(label.implicitWidth, widest)
    implicitHeight: ScreenScale.w(24)

    AppText {
        id: label
        objectName: "consumerVipButtonText"
        anchors.verticalCenter: parent.verticalCenter
        width: button.width
        horizontalAlignment: Text.AlignHCenter
        text: button.counter ? button.counter.vipButtonText : qsTrId("memberLogin")
        maximumLineCount: 1
        elide: Text.ElideRight
        size: AppText.Caption
        color: Theme.accent
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (button.counter) button.counter.vipButtonTapped()
    }
}
