import QtQuick
import QtQuick.Layouts
import Cashier.Access
import Cashier.Kit

// The selected order: with no order loaded only the empty state; otherwise the header with the
// customer, the order's number, dates and location and its status stamp, over the two lower
// pages (stored goods, operation records), kept alive and switched by their tab bar.
Rectangle {
    id: view
    objectName: "accessManagerMainRightView"
    required property AccessManagerMainLogic manager
    color: Theme.white

    property int revision: 0
    property int tabIndex: 0
    readonly property bool empty: revision >= 0 && (!manager || manager.orderRows().length === 0)
    readonly property var order: revision >= 0 && manager ? manager.selectedOrderView() : ({})

    Connections {
        target: view.manager
        function onUpdated(id) {
            if (id === "mainRightTop")
                view.revision++
        }
    }

    Column {
        objectName: "accessManagerRightEmpty"
        anchors.centerIn: parent
        visible: view.empty
        spacing: ScreenScale.w(12)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/access_no_data.png"
            size: 120
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("access_noAccessProduct")
            size: AppText.Body
            color: Theme.textHint
        }
    }

    Item {
        anchors.fill: parent
        visible: !view.empty

        Item {
            id: header
            objectName: "accessManagerRightHeader"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(12) }
            height: ScreenScale.w(104)
            AppIcon {
                anchors.fill: parent
                name: "assets/images/access_manager_main_right_top_bg_icon.png"
            }
            AppIcon {
                id: avatar
                anchors { left: parent.left; leftMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
                name: "assets/images/img_avatar_new.png"
                size: 56
            }
            Column {
                anchors { left: avatar.right; leftMargin: ScreenScale.w(14); right: stamp.left
                          rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(6)
                AppText {
                    objectName: "accessManagerRightCustomer"
                    width: parent.width
                    text: view.order.customerLine || ""
                    elide: Text.ElideRight
                    size: AppText.Emphasis
                    font.bold: true
                    color: Theme.white
                }
                Grid {
                    width: parent.width
                    columns: 2
                    rowSpacing: ScreenScale.w(4)
                    Repeater {
                        model: [
                            { name: "accessManagerRightCode", text: qsTrId("access_orderNumber") + ":" + (view.order.storeOrderCode || "-") },
                            { name: "accessManagerRightCreate", text: qsTrId("access_saveTime") + ":" + (view.order.createTime || "-") },
                            { name: "accessManagerRightLocation", text: qsTrId("access_location") + (view.order.storeName || "-") },
                            { name: "accessManagerRightExpire", text: qsTrId("access_expiredTime") + ":" + (view.order.expireTime || "-") }
                        ]
                        AppText {
                            required property var modelData
                            objectName: modelData.name
                            width: parent.width / 2
                            text: modelData.text
                            elide: Text.ElideRight
                            size: AppText.Caption
                            color: Theme.white
                        }
                    }
                }
            }
            AppIcon {
                id: stamp
                objectName: "accessManagerRightStamp"
                anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                name: view.order.stamp || ""
                size: 60
            }
        }

        AccessManagerMainRightBottomBar {
            id: tabBar
            anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: ScreenScale.w(6) }
            currentIndex: view.tabIndex
            onTabTapped: (index) => view.tabIndex = index
        }
        StackLayout {
            anchors { left: parent.left; right: parent.right; top: tabBar.bottom; bottom: parent.bottom }
            currentIndex: view.tabIndex
            KeepAliveWrapper {
                page: Component { AccessManagerMainRightBottomDepositGoodsView { manager: view.manager } }
            }
            KeepAliveWrapper {
                page: Component { AccessManagerMainRightBottomOperationRecordsView { manager: view.manager } }
            }
        }
    }
}
