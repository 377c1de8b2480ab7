import QtQuick
import Cashier.Kit
import Cashier.CallFoodPickUp

// The TV screens of the settings page: one cell per known screen (its state badge, picture, name,
// version and address, and the connection settings link), and the add cell last.
Item {
    id: page
    objectName: "largeScreenMain"

    readonly property var logic: Controllers.find("LargeScreenSocketLogic")
    readonly property real gap: ScreenScale.w(17)
    // Each grid cell carries the gap at its right; the right margin holds the last one's.
    readonly property real cellWidth: grid.cellWidth - gap

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }

    GridView {
        id: grid
        objectName: "largeScreenMainGrid"
        anchors.fill: parent
        leftMargin: ScreenScale.w(20)
        rightMargin: ScreenScale.w(20) - page.gap
        topMargin: ScreenScale.w(20)
        bottomMargin: ScreenScale.w(20)
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        cellWidth: Math.floor((width - leftMargin - rightMargin) / 2)
        cellHeight: page.cellWidth * 225 / 354 + page.gap
        model: (page.logic ? page.logic.devices.length : 0) + 1
        delegate: Item {
            id: cell
            required property int index
            readonly property bool isAdd: index === (page.logic ? page.logic.devices.length : 0)
            readonly property var device: isAdd ? null : page.logic.devices[index]
            width: page.cellWidth
            height: page.cellWidth * 225 / 354

            Rectangle {
                objectName: cell.isAdd ? "largeScreenAddCell" : "largeScreenCell_" + cell.index
                anchors.fill: parent
                radius: ScreenScale.w(10)
                color: Theme.white
                clip: true

                // The add cell.
                Column {
                    visible: cell.isAdd
                    anchors.centerIn: parent
                    spacing: ScreenScale.w(10)
                    AppIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "assets/images/large_screen_add_+_icon.png"
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTrId("large_screen_add_device")
                        size: AppText.Emphasis
                        color: Theme.accent
                    }
                }
                TapHandler {
                    enabled: cell.isAdd
                    onTapped: page.logic.addDevice()
                }

                // A screen's cell.
                Rectangle {
                    objectName: "largeScreenBadge_" + cell.index
                    visible: !cell.isAdd
                    readonly property bool connected: cell.device ? cell.device.connected : false
                    property alias text: badgeText.text
                    anchors { left: parent.left; top: parent.top }
                    width: badgeText.implicitWidth + ScreenScale.w(20)
                    height: ScreenScale.w(28)
                    radius: ScreenScale.w(10)
                    color: connected ? Theme.accent : Theme.negativeSoft
                    Rectangle {
                        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                        width: parent.radius
                        color: parent.color
                    }
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: parent.radius
                        color: parent.color
                    }
                    AppText {
                        id: badgeText
                        anchors.centerIn: parent
                        text: parent.connected ? qsTrId("hc_already_co_e_yin") : qsTrId("hc_not_connected")
                        size: 13
                        color: Theme.white
                    }
                }
                Row {
                    visible: !cell.isAdd
                    anchors { left: parent.left; leftMargin: ScreenScale.w(32); verticalCenter: parent.verticalCenter }
                    spacing: ScreenScale.w(20)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "assets/images/large_screen_my_device_tv_icon.png"
                        size: 72
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ScreenScale.w(8)
                        AppText {
                            objectName: "largeScreenName_" + cell.index
                            text: cell.device ? cell.device.deviceType : ""
                            size: AppText.Title
                            font.bold: true
                            color: Theme.textPrimary
                        }
                        AppText {
                            objectName: "largeScreenVersion_" + cell.index
                            text: qsTrId("label_value").arg(qsTrId("version")).arg(cell.device ? cell.device.deviceVersion : "")
                            size: AppText.Body
                            color: Theme.textSecondary
                        }
                        Row {
                            AppText {
                                text: "IP:"
                                size: AppText.Body
                                color: Theme.textSecondary
                            }
                            AppText {
                                objectName: "largeScreenIp_" + cell.index
                                text: cell.device ? cell.device.deviceIp : ""
                                size: AppText.Body
                                font.bold: true
                                color: Theme.textPrimary
                            }
                        }
                    }
                }
                AppText {
                    objectName: "largeScreenSetting_" + cell.index
                    visible: !cell.isAdd
                    anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(16) }
                    text: qsTrId("large_screen_connect_setting")
                    size: AppText.Body
                    color: Theme.accent
                    TapHandler { onTapped: page.logic.connectSetting(cell.index) }
                }
            }
        }
    }
}
