import QtQuick
import Cashier.AppBar
import Cashier.Kit
import Cashier.More

// The page of route "/setUpMain": the title bar (back, the personal centre), the section list on
// the left and the chosen section's page on the right. The back control (and Esc) asks first when
// a goods-card style was chosen and not saved.
Item {
    id: page
    objectName: "setUpMain"

    readonly property var logic: Controllers.find("SetUpMainLogic")

    focus: true
    Keys.onEscapePressed: page.logic.back()
    Keys.onBackPressed: page.logic.back()
    Component.onCompleted: forceActiveFocus()
    onVisibleChanged: if (visible) forceActiveFocus()

    function openEndDrawer() { drawer.open() }

    TopNavigationItemLogic { id: personal }

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }

    Rectangle {
        id: header
        objectName: "setUpHeader"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(64)
        color: Theme.white

        Item {
            objectName: "setUpBack"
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
                    text: qsTrId("set_setup")
                    size: AppText.Title
                    font.bold: true
                    color: Theme.textPrimary
                }
            }
            TapHandler { onTapped: page.logic.back() }
        }

        AppBarButton {
            objectName: "setUpPersonalCenter"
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

    Rectangle {
        id: sectionPanel
        anchors { left: parent.left; top: headerLine.bottom; bottom: parent.bottom }
        width: ScreenScale.w(320)
        color: Theme.white
        ListView {
            id: sectionList
            objectName: "setUpSectionList"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.logic ? page.logic.sections : []
            delegate: SetUpSectionItem {
                id: sectionRow
                required property var modelData
                objectName: "setUpSection_" + modelData.index
                width: sectionList.width
                title: qsTrId(modelData.titleKey)
                description: qsTrId(modelData.descKey)
                chosen: page.logic.currentIndex === modelData.index
                onTapped: page.logic.changeIndex(sectionRow.modelData.index)
            }
        }
    }
    Rectangle {
        id: sectionDivider
        anchors { left: sectionPanel.right; top: headerLine.bottom; bottom: parent.bottom }
        width: 1
        color: Theme.divider
    }

    Item {
        id: pane
        objectName: "setUpPane"
        anchors { left: sectionDivider.right; right: parent.right; top: headerLine.bottom; bottom: parent.bottom }
        readonly property int index: page.logic ? page.logic.currentIndex : 0
        readonly property url source: page.logic ? page.logic.sectionUrl(index) : ""
        Loader {
            objectName: "setUpSectionPage"
            anchors.fill: parent
            active: pane.source.toString() !== ""
            source: pane.source
        }
        SetUpPendingPane {
            anchors.fill: parent
            visible: pane.source.toString() === ""
            view: page.logic ? page.logic.sectionView(pane.index) : ""
        }
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }
}
