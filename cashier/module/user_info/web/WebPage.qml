import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.UserInfo

// The in-app web page (route "/web"): a title bar with the centred title and a back arrow, a thin
// progress bar while the page loads, and the page below.
Rectangle {
    id: page
    objectName: "webPage"
    color: Theme.white

    // The view that shows the address; the web engine's own unless a test hands in another.
    property url contentSource: Qt.resolvedUrl("WebPageView.qml")

    readonly property WebPageLogic logic: WebPageLogic {}
    Component.onCompleted: {
        logic.init(Navigator.arguments)
        content.setSource(page.contentSource, { address: logic.webUrl })
        forceActiveFocus()
    }

    focus: true
    Keys.onEscapePressed: Navigator.pop()
    Keys.onBackPressed: Navigator.pop()

    Rectangle {
        id: bar
        objectName: "webTitleBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(50)
        color: Theme.white

        Item {
            objectName: "webBack"
            width: ScreenScale.w(50)
            height: parent.height
            AppIcon {
                anchors.centerIn: parent
                name: "assets/images/next_left_icon.png"
                width: ScreenScale.w(20)
                height: ScreenScale.w(20)
            }
            MouseArea {
                anchors.fill: parent
                onClicked: Navigator.pop()
            }
        }
        AppText {
            objectName: "webTitle"
            anchors.centerIn: parent
            width: parent.width - ScreenScale.w(120)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: page.logic.webTitle
            color: Theme.textPrimary
            size: AppText.Title
            font.bold: true
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.divider
        }
    }
    Rectangle {
        id: progressTrack
        objectName: "webProgress"
        anchors { left: parent.left; right: parent.right; top: bar.bottom }
        height: page.logic.loading ? ScreenScale.w(2) : 0
        visible: page.logic.loading
        color: Theme.divider
        Rectangle {
            objectName: "webProgressValue"
            height: parent.height
            width: parent.width * page.logic.progress
            color: Theme.accent
        }
    }
    Loader {
        id: content
        objectName: "webContent"
        anchors { left: parent.left; right: parent.right; top: progressTrack.bottom; bottom: parent.bottom }
    }
    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onProgress(percent) { page.logic.setLoadProgress(percent) }
    }
}
