import QtQuick
import Cashier.Kit
import Cashier.Splash

// The first page: runs the late start-up, then gives way to the login page.
Rectangle {
    objectName: "splashPage"
    color: Theme.white

    SplashLogic {
        id: logic
    }
    Text {
        objectName: "splashText"
        anchors.centerIn: parent
        text: qsTrId("startPage")
        font.pointSize: 16
    }
    Component.onCompleted: logic.start()
}
