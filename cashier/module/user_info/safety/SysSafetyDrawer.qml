import QtQuick
import Cashier.Kit
import Cashier.UserInfo

// The system and safety list of the personal centre: the edition's documents in the in-app web
// page, and the permission view.
Rectangle {
    id: view
    objectName: "sysSafetyDrawer"
    property QtObject logic: UserInfoCentre.drawerLogic()
    color: Theme.surfacePage

    component RowWidget: Item {
        id: row
        property string title: ""
        signal tapped()
        width: parent ? parent.width : 0
        height: ScreenScale.w(50)
        MouseArea { anchors.fill: parent; onClicked: row.tapped() }
        AppText {
            anchors { left: parent.left; leftMargin: ScreenScale.w(16); right: arrow.left; verticalCenter: parent.verticalCenter }
            elide: Text.ElideRight
            text: qsTrId(row.title)
            size: 15
            color: Theme.textPrimary
        }
        AppIcon {
            id: arrow
            anchors { right: parent.right; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
            name: "assets/images/next_icon.png"
        }
        Rectangle {
            anchors { left: parent.left; leftMargin: ScreenScale.w(16); right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.divider
        }
    }

    SafetyHeader {
        id: header
        objectName: "sysSafetyBack"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        key: "sys_and_safety"
        onBack: view.logic.setShow("0")
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: ScreenScale.w(12) }
        height: rows.height
        radius: ScreenScale.w(8)
        color: Theme.white
        Column {
            id: rows
            width: parent.width
            Repeater {
                model: ["userAgreement1", "privacyPolicy1", "privacy_policy_zhaiyao", "auth_manage",
                        "personal_information_list", "tips_third_parties_information"]
                delegate: RowWidget {
                    required property string modelData
                    objectName: "safetyRow:" + modelData
                    title: modelData
                    onTapped: {
                        if (modelData === "auth_manage")
                            view.logic.setShow("2")
                        else
                            view.logic.openSafetyPage(modelData)
                    }
                }
            }
        }
    }
}
