import QtQuick
import Cashier.Kit

// The records tab while its list is not available in this build: says so over the page colour.
Rectangle {
    objectName: "vouchesVerifyDetailPending"
    color: Theme.pageBackground
    Text {
        anchors.centerIn: parent
        text: qsTrId("vouchers_verify_detail_pending")
        font.family: Theme.fontFamily
        font.pixelSize: ScreenScale.w(16)
        color: Theme.textSecondary
    }
}
