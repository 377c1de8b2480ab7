import QtQuick
import Cashier.Access
import Cashier.AppBar
import Cashier.Kit

// The goods-storage page's title bar, 56 units high: the back arrow, the two tabs (new deposit and
// storage management) and the personal-centre button. Every tap on the management tab asks the
// permission gate, also while that tab is shown; the previous tab stays when it refuses. The new
// deposit tab asks nothing.
Rectangle {
    id: bar
    objectName: "accessManagerHeader"
    property AccessManagerMainLogic manager: null
    property int currentIndex: 0
    signal backTapped()
    signal personalCenterTapped()

    height: ScreenScale.w(56)
    color: Theme.white

    Item {
        id: back
        objectName: "accessManagerBack"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: ScreenScale.w(60)
        AppIcon {
            anchors.centerIn: parent
            name: "assets/images/return_icon.png"
        }
        TapHandler { onTapped: bar.backTapped() }
    }
    Row {
        anchors { left: back.right; top: parent.top; bottom: parent.bottom }
        spacing: ScreenScale.w(32)
        Repeater {
            model: ["access_new_deposit", "access_management"]
            delegate: Item {
                id: tab
                required property string modelData
                required property int index
                readonly property bool chosen: bar.currentIndex === index
                objectName: "accessManagerTab_" + index
                width: tabText.implicitWidth
                height: parent.height
                AppText {
                    id: tabText
                    anchors.centerIn: parent
                    text: qsTrId(tab.modelData)
                    size: AppText.Title
                    font.bold: tab.chosen
                    color: tab.chosen ? Theme.accent : Theme.textPrimary
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: ScreenScale.w(3)
                    color: Theme.accent
                    visible: tab.chosen
                }
                TapHandler {
                    onTapped: {
                        if (!bar.manager)
                            return
                        if (tab.index === 1)
                            bar.manager.openManagementTab()
                        else
                            bar.manager.openNewDepositTab()
                    }
                }
            }
        }
    }
    AppBarButton {
        objectName: "accessManagerPersonalCenter"
        anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
        iconAsset: "assets/images/img_avatar_new.png"
        label: qsTrId("personalCenter")
        labelColor: Theme.textPrimary
        onTapped: bar.personalCenterTapped()
    }
}
