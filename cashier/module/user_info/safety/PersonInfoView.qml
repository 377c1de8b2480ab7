import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.UserInfo

// When and how often the program uses each permission, for both platforms' lists. Its header
// leads the personal centre back to the system and safety list (also on the page
// "/personInfoView", which it does not leave); on that page Esc goes back.
Rectangle {
    id: view
    objectName: "personInfoView"
    property QtObject logic: UserInfoCentre.drawerLogic()
    // False inside the drawer.
    property bool asPage: true
    color: Theme.surfacePage
    focus: asPage
    Keys.onEscapePressed: if (view.asPage) Navigator.pop()
    Component.onCompleted: if (asPage) forceActiveFocus()

    component UsageCard: Rectangle {
        id: card
        property string title: ""
        property string scenario: ""
        width: parent ? parent.width : 0
        height: cardColumn.height + ScreenScale.w(24)
        radius: ScreenScale.w(8)
        color: Theme.white
        Column {
            id: cardColumn
            x: ScreenScale.w(14)
            y: ScreenScale.w(12)
            width: parent.width - ScreenScale.w(28)
            spacing: ScreenScale.w(6)
            AppText {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTrId(card.title)
                size: 15
                font.bold: true
                color: Theme.textPrimary
            }
            AppText {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTrId("use_desc") + qsTrId(card.scenario)
                size: 13
                color: Theme.textSecondary
            }
            AppText {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTrId("use_frequency") + qsTrId("use_frequency_desc")
                size: 13
                color: Theme.textSecondary
            }
        }
    }
    component Heading: AppText {
        property string key: ""
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        text: qsTrId(key)
        size: 15
        font.bold: true
        color: Theme.textPrimary
    }

    SafetyHeader {
        id: header
        objectName: "personInfoBack"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        key: "auth_manage"
        onBack: view.logic.setShow("1")
    }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentHeight: list.height + ScreenScale.w(24)
        clip: true
        Column {
            id: list
            x: ScreenScale.w(12)
            y: ScreenScale.w(12)
            width: parent.width - ScreenScale.w(24)
            spacing: ScreenScale.w(10)
            Repeater {
                model: ["android_auth_title", "ios_auth_title"]
                delegate: Column {
                    required property string modelData
                    width: list.width
                    spacing: ScreenScale.w(10)
                    Heading { key: modelData }
                    UsageCard { title: "1_camera_title"; scenario: "camera_use_title" }
                    UsageCard { title: "2_install_title"; scenario: "version_update" }
                    UsageCard { title: "3_micro_title"; scenario: "micro_phone_desc" }
                }
            }
        }
    }
}
