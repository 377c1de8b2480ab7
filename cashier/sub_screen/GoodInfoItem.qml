import QtQuick
import Cashier.Kit
import Cashier

// One cart line: badges, name, count or weight and amount; methods and the original price; the
// add-ons; the remark. The selected line has a light blue background.
Rectangle {
    id: item
    objectName: "goodInfoItem"
    property var row: ({})
    property real u: 1
    property var sizes: ({})
    property real pad: 0
    readonly property real gap: 4 * u
    readonly property bool chinese: Qt.uiLanguage.startsWith("zh")
    color: row.selected ? Theme.selectedRowLight : Theme.transparent
    implicitHeight: lines.implicitHeight + 2 * gap

    Column {
        id: lines
        x: item.pad
        y: item.gap
        width: item.width - 2 * item.pad
        spacing: item.gap
        Row {
            width: parent.width
            readonly property real unit: width / 257
            Row {
                width: parent.unit * 125
                spacing: item.gap
                Rectangle {
                    visible: item.row.isPackage === true
                    width: item.sizes.badgeBox * item.u
                    height: width
                    anchors.verticalCenter: parent.verticalCenter
                    radius: 2 * item.u
                    color: Theme.warningAmber
                    Text { anchors.centerIn: parent; text: qsTrId("packIcon"); color: Theme.white; font.pixelSize: item.sizes.badge * item.u; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.smallestTextSize; width: parent.width; horizontalAlignment: Text.AlignHCenter }
                }
                Text {
                    objectName: "goodInfoName"
                    width: parent.width - (item.row.isPackage ? item.sizes.badgeBox * item.u + item.gap : 0)
                           - (item.row.gift ? gift.width + item.gap : 0)
                    text: item.row.name || ""
                    font.bold: true
                    font.pixelSize: item.sizes.name * item.u
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.textStrong
                }
                Rectangle {
                    id: gift
                    visible: item.row.gift === true
                    width: (item.chinese ? 15 : 20) * item.u
                    height: item.sizes.badgeBox * item.u
                    anchors.verticalCenter: parent.verticalCenter
                    radius: 2 * item.u
                    color: Theme.negativeCoral
                    Text { anchors.centerIn: parent; text: qsTrId("giftIcon"); color: Theme.white; font.pixelSize: item.sizes.badge * item.u; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.smallestTextSize; width: parent.width; horizontalAlignment: Text.AlignHCenter }
                }
            }
            Text {
                objectName: "goodInfoQuantity"
                width: parent.unit * 59
                horizontalAlignment: Text.AlignRight
                anchors.verticalCenter: parent.verticalCenter
                text: item.row.quantityText || ""
                font.pixelSize: item.sizes.small * item.u
                color: Theme.textGrey55
            }
            Text {
                objectName: "goodInfoAmount"
                width: parent.unit * 73
                horizontalAlignment: Text.AlignRight
                anchors.verticalCenter: parent.verticalCenter
                text: item.row.amountText || ""
                font.bold: true
                font.pixelSize: item.sizes.amount * item.u
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.smallestTextSize
                color: Theme.textStrong
            }
        }
        Item {
            visible: (item.row.methodText || "") !== "" || (item.row.originalPriceText || "") !== ""
            width: parent.width
            height: Math.max(method.implicitHeight, original.implicitHeight)
            Text {
                id: method
                width: parent.width - original.implicitWidth - item.gap
                text: item.row.methodText || ""
                elide: Text.ElideRight
                font.pixelSize: item.sizes.small * item.u
                color: Theme.textGrey77
            }
            Text {
                id: original
                objectName: "goodInfoOriginalPrice"
                anchors.right: parent.right
                text: item.row.originalPriceText || ""
                font.strikeout: true
                font.pixelSize: item.sizes.small * item.u
                color: Theme.textHint
            }
        }
        Text {
            visible: text !== ""
            width: parent.width
            text: item.row.attachText || ""
            wrapMode: Text.Wrap
            font.pixelSize: item.sizes.small * item.u
            color: Theme.textGrey77
        }
        Text {
            visible: text !== ""
            width: parent.width
            text: item.row.remarkText || ""
            wrapMode: Text.Wrap
            font.pixelSize: item.sizes.small * item.u
            color: Theme.textGrey77
        }
    }
}
