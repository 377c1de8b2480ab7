import QtQuick
import Cashier.Kit

// A part of the credit back office given by its view: the view itself once it is part of the
// program, else a plain pane that leads back to the customer list.
Item {
    id: pane
    property url source: ""
    signal back()

    Loader {
        anchors.fill: parent
        active: pane.source.toString() !== ""
        source: pane.source
    }
    Rectangle {
        anchors.fill: parent
        visible: pane.source.toString() === ""
        color: Theme.white
        Column {
            anchors.centerIn: parent
            spacing: ScreenScale.w(16)
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "assets/images/account_no_data_icon.png"
            }
            DialogButton {
                objectName: pane.objectName + "Back"
                anchors.horizontalCenter: parent.horizontalCenter
                filled: true
                text: qsTrId("debtor_name")
                onClicked: pane.back()
            }
        }
    }
}
