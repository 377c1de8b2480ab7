import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// Every goods line is on a bill.
Column {
    objectName: "splitCompletedView"
    spacing: ScreenScale.w(10)
    AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "assets/images/split_completed_icon.png" }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("aa_has_split")
        color: Theme.textInputHint
        font.pixelSize: ScreenScale.w(14)
    }
}
