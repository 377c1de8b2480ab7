import QtQuick
import Cashier.AppBar
import Cashier.Kit
import Cashier.More

// The page of route "/custonPaySetUpDetailView": the preview of the quick-pay panel on the left,
// the shop's methods with their switches on the right. Leaving stores the selection.
Item {
    id: page
    objectName: "custonPaySetUpDetailView"

    focus: true
    Keys.onEscapePressed: logic.leave()
    Keys.onBackPressed: logic.leave()
    Component.onCompleted: forceActiveFocus()
    onVisibleChanged: if (visible) forceActiveFocus()

    function openEndDrawer() { drawer.open() }

    CustonPaySetUpDetailLogic { id: logic }
    TopNavigationItemLogic { id: personal }

    Rectangle {
        anchors.fill: parent
        color: Theme.white
    }

    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(64)
        color: Theme.white
        Item {
            objectName: "quickPayBack"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: backRow.implicitWidth + ScreenScale.w(32)
            Row {
                id: backRow
                x: ScreenScale.w(16)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenScale.w(6)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "assets/images/return_icon.png"
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("quick_pay_setting")
                    size: AppText.Title
                    font.bold: true
                    color: Theme.textPrimary
                }
            }
            TapHandler { onTapped: logic.leave() }
        }
        AppBarButton {
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            iconAsset: "assets/images/img_avatar_new.png"
            label: qsTrId("personalCenter")
            labelColor: Theme.textPrimary
            imageUrl: personal.shopLogo
            onTapped: personal.openEndDrawer()
        }
    }
    Rectangle {
        id: headerLine
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        height: 1
        color: Theme.divider
    }

    Item {
        id: previewPane
        anchors { left: parent.left; top: headerLine.bottom; bottom: parent.bottom }
        width: parent.width * 0.6
        AppText {
            id: previewTitle
            x: ScreenScale.w(24)
            y: ScreenScale.w(20)
            text: qsTrId("quick_pay_preview")
            size: AppText.Emphasis
            font.bold: true
            color: Theme.textPrimary
        }
        Flickable {
            anchors { left: parent.left; right: parent.right; top: previewTitle.bottom; bottom: parent.bottom
                      margins: ScreenScale.w(24) }
            contentHeight: previewPicture.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            AppIcon {
                id: previewPicture
                width: parent.width
                height: width * 0.56
                name: "assets/images/custom_pay_bg.png"
                CustomQuickPayView {
                    objectName: "quickPayPreview"
                    anchors { left: parent.left; bottom: parent.bottom; margins: ScreenScale.w(16) }
                    quickPay: logic.preview
                    preview: true
                }
            }
        }
    }
    Rectangle {
        id: paneDivider
        anchors { left: previewPane.right; top: headerLine.bottom; bottom: parent.bottom }
        width: 1
        color: Theme.divider
    }
    Item {
        anchors { left: paneDivider.right; right: parent.right; top: headerLine.bottom; bottom: parent.bottom }
        AppText {
            id: hint
            x: ScreenScale.w(24)
            y: ScreenScale.w(20)
            width: parent.width - 2 * x
            text: LineBreaks.keepKanaWhole(qsTrId("open_quick_pay_tips"))
            wrapMode: Text.Wrap
            size: AppText.Caption
            color: Theme.textHint
        }
        ListView {
            id: methods
            objectName: "quickPayMethods"
            anchors { left: parent.left; right: parent.right; top: hint.bottom; bottom: parent.bottom
                      leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24); topMargin: ScreenScale.w(12) }
            spacing: ScreenScale.w(10)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: logic.rows
            delegate: Rectangle {
                id: method
                required property var modelData
                required property int index
                objectName: "quickPayMethod_" + index
                width: methods.width
                height: ScreenScale.w(52)
                radius: ScreenScale.w(6)
                color: Theme.white
                border.color: Theme.borderLight
                Row {
                    anchors { left: parent.left; leftMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
                    spacing: ScreenScale.w(6)
                    AppText {
                        objectName: "quickPayMethodName"
                        anchors.verticalCenter: parent.verticalCenter
                        text: method.modelData.name
                        size: 15
                        color: Theme.textPrimary
                    }
                    AppIcon {
                        objectName: "quickPayMethodTip"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: method.modelData.tipKey !== ""
                        name: "assets/images/wenti_icon.png"
                        TapHandler { onTapped: logic.showTip(method.index) }
                    }
                }
                CustomSwitchButton {
                    objectName: "quickPayMethodSwitch"
                    anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
                    width: ScreenScale.w(64)
                    height: ScreenScale.w(26)
                    value: method.modelData.selected
                    text: value ? qsTrId("switch_open") : qsTrId("switch_close")
                    onTapped: logic.toggle(method.index)
                }
            }
        }
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }
}
