import QtQuick
import QtQuick.Layouts
import Cashier.AppBar
import Cashier.Kit

// The blue bar across the top of the selling screens: back arrow and title, the shop name above
// the clock, an optional control in the middle and the row of buttons. In reverse settlement only
// the back arrow and title remain.
Rectangle {
    id: bar
    objectName: "cashierMainTitleBar"

    // The page title (translation key); "" shows no left part.
    property string title: ""
    // Whether the page handles the back arrow itself (backClicked); otherwise one route back.
    property bool showBack: false
    property Component centerView: null
    signal backClicked()

    property CashierMainTitleBarLogic logic: CashierMainTitleBarLogic {}

    implicitHeight: ScreenScale.w(56)
    color: Theme.accentDeep

    readonly property real _share: width / (180 + 320 + 516)
    // The parts are placed by anchors and margins from the leading edge, which a right-to-left
    // layout mirrors (an x of their own would stay at the left).
    readonly property real _leftMargin: ScreenScale.w(12)

    Row {
        id: left
        objectName: "titleBarLeft"
        anchors.left: parent.left
        anchors.leftMargin: bar._leftMargin
        // Its share of the bar, or more where the page title leaves the clock too little room.
        width: bar.logic.reverseOrder ? bar.width - bar._leftMargin
               : Math.max(bar._share * 180 - bar._leftMargin, (leftPart.visible ? leftPart.width + spacing : 0) + clockWidth.advanceWidth + 2)
        height: parent.height
        spacing: ScreenScale.w(12)
        clip: true
        TextMetrics {
            id: clockWidth
            font: clock.font
            text: bar.logic.clockText
        }

        Item {
            id: leftPart
            objectName: "titleBarLeftPart"
            visible: bar.title !== ""
            height: parent.height
            width: visible ? leftRow.implicitWidth : 0
            Row {
                id: leftRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenScale.w(4)
                AppIcon {
                    objectName: "titleBarBackArrow"
                    visible: bar.logic.canPop
                    anchors.verticalCenter: parent.verticalCenter
                    name: "assets/images/return_icon.png"
                    tint: Theme.white
                }
                Text {
                    objectName: "titleBarTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: bar.title !== "" ? qsTrId(bar.title) : ""
                    color: Theme.white
                    font.pixelSize: ScreenScale.w(16)
                    font.bold: true
                }
            }
            MouseArea {
                objectName: "titleBarBack"
                anchors.fill: parent
                enabled: bar.logic.canPop
                onClicked: {
                    if (bar.showBack)
                        bar.backClicked()
                    else
                        bar.logic.back()
                }
            }
        }
        Column {
            objectName: "titleBarShop"
            visible: !bar.logic.reverseOrder
            anchors.verticalCenter: parent.verticalCenter
            width: left.width - (leftPart.visible ? leftPart.width + left.spacing : 0)
            Text {
                objectName: "titleBarShopName"
                width: parent.width
                text: bar.logic.shopName
                // A long name takes a second line between its words above the clock.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.white
                font.pixelSize: ScreenScale.w(13)
            }
            Text {
                id: clock
                objectName: "titleBarClock"
                width: parent.width
                // Beside a long page title the clock draws smaller rather than running under the
                // search box.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(Theme.smallestTextSize, ScreenScale.w(7))
                text: bar.logic.clockText
                color: Theme.selectedMuted
                font.pixelSize: ScreenScale.w(10)
            }
        }
    }

    Item {
        id: middle
        objectName: "titleBarMiddle"
        visible: !bar.logic.reverseOrder
        readonly property real _lead: Math.max(bar._share * 180, bar._leftMargin + left.width)
        anchors.left: parent.left
        anchors.leftMargin: _lead
        // Its share of the bar, less what the buttons need beyond theirs: a language's longer
        // labels narrow the centre view, never run under it.
        width: Math.max(0, Math.min(bar._share * 320, bar.width - buttonRow.anchors.rightMargin - buttonRow.width
                                                     - ScreenScale.w(8) - _lead))
        height: parent.height
        Loader {
            objectName: "titleBarCenterView"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            active: bar.centerView !== null
            sourceComponent: bar.centerView
        }
    }

    Row {
        id: buttonRow
        objectName: "titleBarButtons"
        visible: !bar.logic.reverseOrder
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(8)
        anchors.verticalCenter: parent.verticalCenter
        // Six units between the buttons, however long their labels; the labels wrap only where
        // the buttons would not fit the bar's share on one line.
        readonly property real _room: bar._share * 516 - ScreenScale.w(8) - spacing * Math.max(0, repeater.count - 1)
        readonly property real _natural: {
            let total = 0
            for (let i = 0; i < repeater.count; ++i) {
                const item = repeater.itemAt(i)
                if (item)
                    total += item.naturalWidth
            }
            return total
        }
        spacing: ScreenScale.w(6)
        Repeater {
            id: repeater
            model: bar.logic.buttons
            delegate: AppBarButton {
                id: barButton
                required property var modelData
                objectName: "titleBarButton_" + modelData.key
                iconAsset: modelData.icon
                label: qsTrId(modelData.label)
                showUnreadBadge: modelData.badge
                unreadText: bar.logic.unreadText
                imageUrl: modelData.key === "personalCenter" ? bar.logic.shopLogo : ""
                iconItem: modelData.key === "connection" ? connectionIcon : null
                // Where the labels do not fit on one line, an equal part of the bar's share: a
                // longer label takes a second line rather than running into its neighbours.
                labelRoom: buttonRow._natural <= buttonRow._room ? 0 : Math.max(ScreenScale.w(48), buttonRow._room / Math.max(1, repeater.count))
                onTapped: bar.logic.tap(modelData.key, barButton)
            }
        }
    }

    Component {
        id: connectionIcon
        Item {
            objectName: "titleBarConnectionIcon"
            AppIcon {
                objectName: "titleBarWifi"
                anchors.fill: parent
                name: "assets/images/title_bar_wifi_icon.png"
                size: 24
                tint: bar.logic.networkHealth === 0 ? Theme.negativeVivid : Theme.white
            }
            Rectangle {
                objectName: "titleBarHealthWarning"
                visible: bar.logic.networkHealth === 0
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: ScreenScale.w(10)
                height: width
                radius: width / 2
                color: Theme.white
                Text {
                    anchors.centerIn: parent
                    text: "!"
                    color: Theme.negativeVivid
                    font.bold: true
                    font.pixelSize: ScreenScale.w(8)
                }
            }
            Rectangle {
                objectName: "titleBarClockSkewDot"
                visible: bar.logic.clockSkew
                anchors.right: parent.right
                anchors.top: parent.top
                width: ScreenScale.w(6)
                height: width
                radius: width / 2
                color: Theme.negativeVivid
            }
        }
    }
}
