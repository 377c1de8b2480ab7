import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.UserInfo

// The personal centre in the end drawer: who is logged in at which shop, the device's daily
// actions and the end of the login (shift handover, logout).
Rectangle {
    id: drawer
    objectName: "userInfoDrawer"
    color: Theme.surfacePage
    property QtObject logic: UserInfoCentre.drawerLogic()
    // The drawer host closes the drawer on this.
    signal closeRequested()

    Connections {
        target: drawer.logic
        function onCloseDrawerRequested() { drawer.closeRequested() }
    }

    Loader {
        anchors.fill: parent
        objectName: "userInfoDrawerView"
        sourceComponent: drawer.logic.view === 1 ? sysSafety
                       : drawer.logic.view === 2 ? authority
                       : drawer.logic.view === 3 ? personInfo : mainView
    }
    Component { id: sysSafety; SysSafetyDrawer {} }
    Component { id: authority; AuthorityView {} }
    Component { id: personInfo; PersonInfoView { asPage: false } }

    component FramedButton: Rectangle {
        id: framed
        property string key: ""
        property bool danger: false
        signal tapped()
        implicitWidth: framedText.implicitWidth + ScreenScale.w(20)
        implicitHeight: ScreenScale.w(28)
        radius: ScreenScale.w(4)
        color: Theme.white
        border.width: 1
        border.color: danger ? Theme.negative : Theme.borderLight
        AppText {
            id: framedText
            anchors.centerIn: parent
            text: qsTrId(framed.key)
            size: 13
            color: framed.danger ? Theme.negative : Theme.textPrimary
        }
        MouseArea { anchors.fill: parent; onClicked: framed.tapped() }
    }

    component Entry: Item {
        id: entry
        property string icon: ""
        property string key: ""
        property string value: ""
        property bool arrow: false
        default property alias trailing: trail.data
        signal tapped()
        width: parent ? parent.width : 0
        height: ScreenScale.w(48)
        MouseArea { anchors.fill: parent; onClicked: entry.tapped() }
        AppIcon {
            id: entryIcon
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            name: entry.icon
        }
        AppText {
            id: entryText
            anchors { left: entryIcon.right; leftMargin: ScreenScale.w(8); right: trail.left; rightMargin: ScreenScale.w(6); verticalCenter: parent.verticalCenter }
            elide: Text.ElideRight
            text: qsTrId(entry.key)
            size: 15
            color: Theme.textPrimary
        }
        Row {
            id: trail
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(2)
            AppText {
                objectName: entry.objectName + "Value"
                anchors.verticalCenter: parent.verticalCenter
                visible: entry.value !== ""
                text: entry.value
                size: AppText.Caption
                color: Theme.textSecondary
            }
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: entry.arrow
                name: "assets/images/next_icon.png"
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.divider
        }
    }

    Component {
        id: mainView
        Item {
            Flickable {
                id: scroller
                objectName: "drawerScroller"
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bottomBar.top }
                contentHeight: column.height
                clip: true
                Column {
                    id: column
                    width: scroller.width

                    // 1. Header: a tap beside the buttons refreshes the upload permit.
                    Item {
                        objectName: "drawerHeader"
                        width: parent.width
                        height: ScreenScale.w(60)
                        MouseArea { anchors.fill: parent; onClicked: drawer.logic.refreshUploadToken() }
                        AppText {
                            anchors { left: parent.left; leftMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
                            text: qsTrId("personalCenter")
                            size: AppText.Title
                            font.bold: true
                            color: Theme.textPrimary
                        }
                        Row {
                            anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
                            spacing: ScreenScale.w(8)
                            FramedButton {
                                objectName: "drawerMinimize"
                                key: "minimize"
                                onTapped: if (drawer.Window.window) drawer.Window.window.showMinimized()
                            }
                            FramedButton { objectName: "drawerClose"; key: "close"; onTapped: drawer.logic.closeApp() }
                            FramedButton { objectName: "drawerOpenCashBox"; key: "openDrawer"; danger: true; onTapped: drawer.logic.openCashDrawer() }
                        }
                    }

                    // 2. The shop card.
                    Item {
                        x: ScreenScale.w(16)
                        width: parent.width - ScreenScale.w(32)
                        height: ScreenScale.w(110)
                        AppIcon {
                            anchors.fill: parent
                            name: "assets/images/personal_center_card_pic.png"
                        }
                        Column {
                            anchors { left: parent.left; leftMargin: ScreenScale.w(16); right: shopLogo.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                            spacing: ScreenScale.w(6)
                            AppText {
                                objectName: "drawerShopName"
                                width: parent.width
                                elide: Text.ElideRight
                                text: drawer.logic.shopName
                                size: AppText.Emphasis
                                font.bold: true
                                color: Theme.white
                            }
                            AppText {
                                objectName: "drawerShopCode"
                                width: parent.width
                                elide: Text.ElideRight
                                text: qsTrId("label_value").arg(qsTrId("shopCode")).arg(drawer.logic.shopId)
                                size: AppText.Caption
                                color: Theme.white
                            }
                            AppText {
                                objectName: "drawerShopAddress"
                                visible: drawer.logic.showEditionLines
                                width: parent.width
                                maximumLineCount: 2
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                text: qsTrId("label_value").arg(qsTrId("shopAddress")).arg(drawer.logic.shopAddress)
                                size: AppText.Caption
                                color: Theme.white
                            }
                        }
                        Rectangle {
                            id: shopLogo
                            anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
                            width: ScreenScale.w(40)
                            height: ScreenScale.w(40)
                            radius: ScreenScale.w(6)
                            clip: true
                            color: Theme.white
                            AppIcon { anchors.fill: parent; name: "assets/images/personal_shop_logo_center_pic.png" }
                        }
                    }

                    // 3. The login.
                    Item {
                        x: ScreenScale.w(16)
                        width: parent.width - ScreenScale.w(32)
                        height: ScreenScale.w(110)
                        Column {
                            anchors { left: parent.left; right: avatar.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                            spacing: ScreenScale.w(8)
                            AppText {
                                text: qsTrId("loginInformation")
                                size: 15
                                font.bold: true
                                color: Theme.textPrimary
                            }
                            AppText {
                                objectName: "drawerUserName"
                                width: parent.width
                                elide: Text.ElideRight
                                text: qsTrId("label_value").arg(qsTrId("MobileOraccount")).arg(drawer.logic.userName)
                                size: 13
                                color: Theme.textSecondary
                            }
                            AppText {
                                objectName: "drawerRole"
                                visible: drawer.logic.showEditionLines
                                width: parent.width
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                text: qsTrId("label_value").arg(qsTrId("role")).arg(drawer.logic.roleText)
                                size: 13
                                color: Theme.textSecondary
                            }
                        }
                        Column {
                            id: avatar
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            spacing: ScreenScale.w(6)
                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: ScreenScale.w(45)
                                height: width
                                radius: width / 2
                                clip: true
                                color: Theme.white
                                AppIcon { anchors.fill: parent; name: "assets/images/img_avatar_new.png" }
                            }
                            FramedButton { objectName: "drawerEditPassword"; key: "dialog_editPassword"; onTapped: drawer.logic.editPassword() }
                        }
                    }

                    // 4. The grey band.
                    Rectangle { width: parent.width; height: ScreenScale.w(10); color: Theme.divider }

                    // 5. The settings.
                    Column {
                        x: ScreenScale.w(12)
                        width: parent.width - ScreenScale.w(24)
                        Item {
                            width: parent.width
                            height: ScreenScale.w(44)
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("operationSettings")
                                size: 15
                                font.bold: true
                                color: Theme.textPrimary
                            }
                        }
                        Entry {
                            objectName: "entrySync"
                            icon: "assets/images/personal_sync_icon.png"
                            key: "synchronizeData"
                            arrow: true
                            onTapped: drawer.logic.syncData()
                        }
                        Entry {
                            objectName: "entryVersion"
                            icon: "assets/images/personal_version_icon.png"
                            key: "systemVersionUpdate"
                            value: drawer.logic.versionText
                            arrow: true
                            onTapped: drawer.logic.checkUpdate()
                            Rectangle {
                                objectName: "versionBadge"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: drawer.logic.hasUpdate
                                width: ScreenScale.w(8)
                                height: width
                                radius: width / 2
                                color: Theme.negative
                            }
                        }
                        MqttConnectWidget {
                            width: parent.width
                            connected: drawer.logic.mqttConnected
                            stateText: drawer.logic.mqttText
                            onTapped: drawer.logic.reconnectMqtt()
                        }
                        Entry {
                            objectName: "entryFiling"
                            visible: drawer.logic.showEditionLines
                            height: visible ? ScreenScale.w(48) : 0
                            icon: "assets/images/personal_filing_icon.png"
                            key: "beian_code"
                            value: drawer.logic.filingNumber
                        }
                        Item {
                            width: parent.width
                            height: ScreenScale.w(48)
                            AppIcon {
                                id: printIcon
                                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                                name: "assets/images/personal_print_icon.png"
                            }
                            BindPrint {
                                anchors { left: printIcon.right; leftMargin: ScreenScale.w(10); right: parent.right; verticalCenter: parent.verticalCenter }
                                text: qsTrId("useThisPrint")
                                fontSize: ScreenScale.w(15)
                            }
                            Rectangle {
                                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                                height: 1
                                color: Theme.divider
                            }
                        }
                        Entry {
                            objectName: "entryIp"
                            icon: "assets/images/personal_ip_icon.png"
                            key: "currentCashierIp"
                            value: drawer.logic.lanAddress
                        }
                        Entry {
                            objectName: "plateNo"
                            visible: drawer.logic.showPlateNo
                            height: visible ? ScreenScale.w(48) : 0
                            icon: "assets/images/personal_plate_icon.png"
                            key: "fastFoodInputTips"
                            value: drawer.logic.orderWayText
                            arrow: true
                            onTapped: drawer.logic.chooseOrderWay()
                        }
                        Item { width: 1; height: ScreenScale.w(16) }
                        FramedButton { objectName: "drawerUploadLog"; key: "uploadLog"; onTapped: drawer.logic.uploadLog() }
                        Item { width: 1; height: ScreenScale.w(16) }
                    }
                }
            }

            // 6. The bottom bar.
            Rectangle {
                id: bottomBar
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: ScreenScale.w(77)
                color: Theme.white
                Row {
                    anchors.centerIn: parent
                    spacing: ScreenScale.w(16)
                    Rectangle {
                        objectName: "drawerChangeShifts"
                        visible: drawer.logic.showHandoverShift
                        width: ScreenScale.w(160)
                        height: ScreenScale.w(40)
                        radius: ScreenScale.w(4)
                        color: Theme.accent
                        AppText {
                            anchors.centerIn: parent
                            text: qsTrId("gochange_shifts")
                            size: 15
                            color: Theme.white
                        }
                        MouseArea { anchors.fill: parent; onClicked: drawer.logic.changeShifts() }
                    }
                    Rectangle {
                        objectName: "drawerLogout"
                        width: ScreenScale.w(160)
                        height: ScreenScale.w(40)
                        radius: ScreenScale.w(4)
                        color: Theme.white
                        border.width: 1
                        border.color: Theme.negative
                        AppText {
                            anchors.centerIn: parent
                            text: qsTrId("logout")
                            size: 15
                            color: Theme.negative
                        }
                        MouseArea { anchors.fill: parent; onClicked: drawer.logic.logout() }
                    }
                }
            }
        }
    }
}
