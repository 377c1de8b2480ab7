import QtQuick
import Cashier.Kit
import Cashier.PayFirst

// The member button of the counter's cart title: "memberLogin" without a member (on two lines where
// it is long), else the member's phone or card number on one line, cut at the box's end. The counter decides what a tap does.
Item {
    id: button
    objectName: "consumerVipButton"
    property AdvanceCounterState counter: null
    readonly property real widest: ScreenScale.w(110)
    implicitWidth: Math.min(label.implicitWidth, widest)
    implicitHeight: Math.max(ScreenScale.w(24), label.implicitHeight)

    AppText {
        id: label
        objectName: "consumerVipButtonText"
        anchors.verticalCenter: parent.verticalCenter
        width: button.width
        horizontalAlignment: Text.AlignHCenter
        text: button.counter ? button.counter.vipButtonText : qsTrId("memberLogin")
        // A login caption longer than the box (in some languages) takes a second line; a phone or
        // card number, one word, is cut at the box's end.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: 0.85
        elide: Text.ElideRight
        size: AppText.Caption
        color: Theme.accent
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (button.counter) button.counter.vipButtonTapped()
    }
}
