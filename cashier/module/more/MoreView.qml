import QtQuick
import Cashier.AppBar
import Cashier.Kit
import Cashier.More

// The page of route "/moreView": the title bar (back, the time, the personal centre), then over
// the backdrop one panel with the shop's name and code and the tiles, seven a row.
Item {
    id: page
    objectName: "moreView"

    focus: true
    Keys.onEscapePressed: logic.back()
    Keys.onBackPressed: logic.back()
    Component.onCompleted: forceActiveFocus()
    onVisibleChanged: if (visible) forceActiveFocus()

    // The personal-centre button opens the end drawer of the page around it.
    function openEndDrawer() { drawer.open() }

    MoreViewLogic { id: logic }

    AppIcon {
        anchors.fill: parent
        name: "assets/images/more_bg_pic.png"
    }

    Rectangle {
        id: header
        objectName: "moreHeader"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(64)
        color: Theme.white

        Item {
            objectName: "moreBack"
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
                    text: qsTrId("more")
                    size: AppText.Title
                    font.bold: true
                    color: Theme.textPrimary
                }
            }
            TapHandler { onTapped: logic.back() }
        }

        AppText {
            objectName: "moreClock"
            anchors { right: personalButton.left; rightMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            text: logic.clockText
            size: AppText.Emphasis
            color: Theme.textPrimary
        }

        AppBarButton {
            id: personalButton
            objectName: "morePersonalCenter"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            iconAsset: "assets/images/img_avatar_new.png"
            label: qsTrId("personalCenter")
            labelColor: Theme.textPrimary
            imageUrl: logic.shopLogo
            onTapped: logic.openEndDrawer()
        }
    }
    Rectangle {
        id: divider
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        height: 1
        color: Theme.divider
    }

    Flickable {
        objectName: "moreScroller"
        anchors { left: parent.left; right: parent.right; top: divider.bottom; bottom: parent.bottom }
        contentHeight: panel.height + ScreenScale.w(48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        AppIcon {
            id: panel
            x: ScreenScale.w(24)
            y: ScreenScale.w(24)
            width: parent.width - 2 * x
            height: grid.y + grid.height + ScreenScale.w(24)
            name: "assets/images/more_button_bg_pic.png"

            Row {
                id: shopLine
                x: ScreenScale.w(24)
                y: ScreenScale.w(20)
                width: parent.width - 2 * x
                spacing: ScreenScale.w(16)
                AppText {
                    objectName: "moreShopName"
                    width: Math.min(implicitWidth, shopLine.width - code.implicitWidth - shopLine.spacing)
                    text: logic.shopName
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    size: AppText.Title
                    font.bold: true
                    color: Theme.textPrimary
                }
                AppText {
                    id: code
                    objectName: "moreShopCode"
                    anchors.baseline: parent.children[0].baseline
                    text: logic.shopCode
                    size: AppText.Body
                    color: Theme.textSecondary
                }
            }

            Grid {
                id: grid
                objectName: "moreGrid"
                x: ScreenScale.w(12)
                y: shopLine.y + shopLine.height + ScreenScale.w(16)
                columns: 7
                readonly property real cell: (panel.width - 2 * x) / columns
                Repeater {
                    model: logic.tiles
                    delegate: Loader {
                        id: cell
                        required property var modelData
                        required property int index
                        objectName: "moreTile_" + modelData.titleKey
                        width: grid.cell
                        height: ScreenScale.w(104)
                        sourceComponent: modelData.logo !== "" ? logoTile : plainTile
                        Component {
                            id: plainTile
                            MoreItem {
                                title: qsTrId(cell.modelData.titleKey)
                                icon: cell.modelData.icon
                                onTapped: logic.tap(cell.index, page)
                            }
                        }
                        Component {
                            id: logoTile
                            MoreLogoWordItem {
                                title: qsTrId(cell.modelData.titleKey)
                                backdrop: cell.modelData.icon
                                logo: cell.modelData.logo
                                wideLogo: logic.wideLogo
                                onTapped: logic.tap(cell.index, page)
                            }
                        }
                    }
                }
            }
        }
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }
}
