import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The page of route "/commodityManagerMainPage": the manager's view of the catalogue by goods
// group, the groups on the left and the goods of the selected group as tiles on the right.
Rectangle {
    id: page
    objectName: "commodityManagerMainPage"

    // The page's controller; the route binding made it.
    property var logic: Controllers.find("CommodityManagerMainLogic")
    readonly property real u: ScreenScale.factor
    // The body's columns share the width 202 : 878.
    readonly property real classifyWidth: width * 202 / 1080

    color: Theme.surfacePage
    focus: true
    Keys.onEscapePressed: Navigator.pop()
    Keys.onBackPressed: Navigator.pop()
    Component.onCompleted: {
        forceActiveFocus()
        if (page.logic)
            page.logic.onReady()
    }
    onVisibleChanged: if (visible) forceActiveFocus()

    Rectangle {
        id: bar
        objectName: "commodityTitleBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56 * page.u
        color: Theme.accentDeep

        Item {
            objectName: "commodityBack"
            // Anchored, so that a right-to-left layout puts the way back at the right.
            anchors.left: parent.left
            height: parent.height
            width: backRow.implicitWidth + 24 * page.u
            Row {
                id: backRow
                anchors.left: parent.left
                anchors.leftMargin: 12 * page.u
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4 * page.u
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "assets/images/return_icon.png"
                    tint: Theme.white
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("vip_comeBack")
                    color: Theme.white
                    font.pixelSize: 16 * page.u
                    font.bold: true
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: Navigator.pop()
            }
        }
        AppText {
            objectName: "commodityTitle"
            anchors.centerIn: parent
            text: qsTrId("commodity_manager")
            color: Theme.white
            font.pixelSize: 18 * page.u
            font.bold: true
        }
        Item {
            objectName: "commodityRefresh"
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: height
            AppIcon {
                anchors.centerIn: parent
                name: "assets/images/bar_renew_icon.png"
                tint: Theme.white
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (page.logic) page.logic.reloadWithLoading()
            }
        }
    }

    NetStateView {
        id: stateView
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        tag: "CommodityManagerMainLogic"
        onRefresh: if (page.logic) page.logic.init()

        Rectangle {
            id: header
            objectName: "commodityHeader"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            // One line where the caption fits beside its buttons; else the buttons take a second
            // line under it, and the caption keeps its size.
            height: Math.max(50 * page.u, classifyHeader.height + 16 * page.u)
            color: Theme.white

            Flow {
                id: classifyHeader
                objectName: "classifyHeader"
                x: 12 * page.u
                anchors.verticalCenter: parent.verticalCenter
                width: page.classifyWidth - 24 * page.u
                spacing: 8 * page.u
                AppText {
                    objectName: "classifyCaption"
                    width: Math.min(implicitWidth, parent.width)
                    height: Math.max(34 * page.u, implicitHeight)
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    text: qsTrId("commodity_classification")
                    color: Theme.textPrimary
                    font.pixelSize: 16 * page.u
                    font.bold: true
                }
                Row {
                    height: 34 * page.u
                    spacing: 8 * page.u
                    HeaderButton {
                        id: sortGroups
                        objectName: "sortGroups"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("sort")
                        onClicked: if (page.logic) page.logic.sortGroups()
                    }
                    Rectangle {
                        id: rule
                        anchors.verticalCenter: parent.verticalCenter
                        width: 1
                        height: 16 * page.u
                        color: Theme.dividerDark
                    }
                    HeaderButton {
                        id: addGroup
                        objectName: "addGroup"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("add")
                        onClicked: if (page.logic) page.logic.addGroup()
                    }
                }
            }
            Rectangle {
                x: page.classifyWidth
                width: 1
                height: parent.height
                color: Theme.divider
            }
            Item {
                objectName: "goodsHeader"
                x: page.classifyWidth + 16 * page.u
                width: parent.width - x - 16 * page.u
                height: parent.height
                AppText {
                    objectName: "selectedGroupName"
                    anchors { left: parent.left; right: goodsButtons.left; rightMargin: 16 * page.u }
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.logic ? page.logic.selectedGroupName : "--"
                    color: Theme.textPrimary
                    font.pixelSize: 16 * page.u
                    font.bold: true
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Row {
                    id: goodsButtons
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 24 * page.u
                    HeaderButton {
                        objectName: "sortGoods"
                        text: qsTrId("commodity_sort")
                        onClicked: if (page.logic) page.logic.sortGoods()
                    }
                    HeaderButton {
                        objectName: "addGoods"
                        text: qsTrId("commodity_add")
                        onClicked: if (page.logic) page.logic.addGoods()
                    }
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Theme.divider
            }
        }

        Classify {
            objectName: "classify"
            anchors { left: parent.left; top: header.bottom; bottom: parent.bottom }
            width: page.classifyWidth
            logic: page.logic
        }
        ClassifyCommodity {
            objectName: "classifyCommodity"
            anchors { left: parent.left; leftMargin: page.classifyWidth; right: parent.right
                      top: header.bottom; bottom: parent.bottom }
            logic: page.logic
        }
    }
}
