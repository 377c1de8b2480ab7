import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit

// The scrolling list of the pay-type area: the three whole-order discount entries, the activity
// tiles (three per row, folded to one row past three), the fold line, and the shop's payment
// methods, three square tiles per row. The split-bill variant (`split`) has a title, the rate and
// reduction entries only, no activities, and the split bill's payment methods.
Flickable {
    id: view
    objectName: "payTypeScrollView"

    property QtObject checkout: null
    property bool split: false
    readonly property real _gap: ScreenScale.w(8)
    readonly property real _cell: (width - 2 * ScreenScale.w(12) - 2 * _gap) / 3

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: column.height + ScreenScale.w(12)

    component MarkTile: Rectangle {
        id: tile
        property string label: ""
        property bool marked: false
        // Lines the label may take; past two, the height the label needs (two fit any tile).
        property int lines: 2
        readonly property real neededHeight: labelText.lineCount > 2 ? labelText.implicitHeight + 2 * ScreenScale.w(4) : 0
        signal tapped()
        radius: ScreenScale.w(6)
        color: marked ? Theme.selectedFillLight : Theme.surfaceLight
        border.width: 1
        border.color: marked ? Theme.accent : Theme.borderLight
        AppIcon {
            anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(2) }
            name: tile.marked ? "assets/images/preferential_check_pic.png" : "assets/images/preferential_uncheck_icon.png"
            size: 12
        }
        AppText {
            id: labelText
            objectName: "markTileText"
            // Clear of the mark in the corner on both sides, so that the text stays centred and
            // its last letter is never under the mark; as tall as its lines.
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                      leftMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(16) }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: tile.label
            wrapMode: Text.Wrap
            maximumLineCount: tile.lines
            elide: Text.ElideRight
            size: 11
            color: tile.marked ? Theme.accent : Theme.textSecondary
        }
        MouseArea { anchors.fill: parent; onClicked: tile.tapped() }
    }

    Column {
        id: column
        x: ScreenScale.w(12)
        width: view.width - 2 * ScreenScale.w(12)
        spacing: ScreenScale.w(10)

        AppText {
            objectName: "splitDiscountTitle"
            visible: view.split
            text: qsTrId("selectDiscount")
            size: 13
            font.bold: true
            color: Theme.textDark
        }

        // The whole-order entries: a long name (in some languages) takes a third line, and the
        // row grows so that all its tiles keep one height.
        Row {
            id: discountEntries
            spacing: view._gap
            readonly property real tileHeight: {
                var h = ScreenScale.w(36)
                for (var i = 0; i < children.length; ++i)
                    if (children[i].neededHeight !== undefined)
                        h = Math.max(h, children[i].neededHeight)
                return h
            }
            Repeater {
                model: !view.checkout ? [] : view.split ? view.checkout.discountEntries.slice(0, 2) : view.checkout.discountEntries
                MarkTile {
                    required property var modelData
                    objectName: "discountEntry" + modelData.type
                    width: view._cell
                    height: discountEntries.tileHeight
                    lines: 3
                    label: modelData.label
                    marked: modelData.marked
                    onTapped: view.checkout.discountEntryTapped(modelData.type)
                }
            }
        }

        Grid {
            objectName: "activityGrid"
            visible: !view.split && view.checkout !== null && view.checkout.activityTiles.length > 0
            columns: 3
            spacing: view._gap
            Repeater {
                model: view.checkout && !view.split ? view.checkout.activityTiles : []
                MarkTile {
                    required property var modelData
                    objectName: "activityTile"
                    width: view._cell
                    height: view._cell / 2
                    label: modelData.name
                    marked: modelData.marked
                    onTapped: view.checkout.activityTapped(modelData.activityId)
                }
            }
        }

        AppText {
            objectName: "activityToggle"
            visible: !view.split && view.checkout !== null && view.checkout.activityToggleKey !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: !view.checkout || view.checkout.activityToggleKey === "" ? ""
                : view.checkout.activityToggleKey === "shouQi" ? qsTrId("shouQi") : qsTrId("more") + "﹀"
            size: 11
            color: Theme.accent
            MouseArea { anchors.fill: parent; onClicked: view.checkout.toggleExpand() }
        }

        AppText {
            objectName: "selectPaymentMethodTitle"
            text: qsTrId("selectPaymentMethod")
            size: 13
            font.bold: true
            color: Theme.textDark
        }

        Grid {
            objectName: "payMethodGrid"
            columns: 3
            spacing: view._gap
            // The methods rest while the bill's total is being calculated or could not be; the
            // settle button says why, and a tap only says it again.
            opacity: view.checkout && view.checkout.totalRefusal ? 0.4 : 1
            Repeater {
                model: !view.checkout ? [] : view.split ? view.checkout.aaPayMethods : view.checkout.payMethods
                PayTypeItem {
                    required property var modelData
                    required property int index
                    width: view._cell
                    height: view._cell
                    payTypeInfo: modelData
                    onTap: view.split ? view.checkout.aaPayMethodTapped(index) : view.checkout.payMethodTapped(index)
                }
            }
        }
    }
}
