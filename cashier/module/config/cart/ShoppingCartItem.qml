import QtQuick
import Cashier.SellingCore
import Cashier.Intl
import Cashier.Kit

// One goods line of a cart: name, quantity and amount in the columns 150 : 59 : 73, then the
// missing-choice tags, the practices with the struck-through former amount, the add-ons and the
// remark. The caller composes every text and decides what a tap does.
Rectangle {
    id: row
    objectName: "shoppingCartItem"

    property string goodsName: ""
    property string quantityText: ""
    property string showPriceText: ""
    property string originalPriceText: ""
    property string methodText: ""
    property string attachText: ""
    property string remark: ""
    property bool isPackage: false
    property bool waitStatus: false
    property bool gift: false
    property bool showPropertyTag: false
    property bool showMethodTag: false
    property bool showAttachTag: false
    property bool isSelected: false
    property bool inBatchOperation: false
    signal tapped()

    readonly property real _side: ScreenScale.w(8)
    readonly property real _unit: (width - 2 * _side) / 282
    readonly property real _indent: inBatchOperation ? checkBox.width + ScreenScale.w(4) : 0

    width: parent ? parent.width : 0
    height: column.implicitHeight + 2 * ScreenScale.w(6)
    color: isSelected ? Theme.selectedRow : Theme.transparent

    MouseArea {
        anchors.fill: parent
        onClicked: row.tapped()
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.leftMargin: row._side
        y: ScreenScale.w(6)
        width: row.width - 2 * row._side
        spacing: ScreenScale.w(3)

        Item {
            width: parent.width
            height: Math.max(nameRow.height, ScreenScale.w(18))
            Row {
                id: nameRow
                anchors.left: parent.left
                // What the visible parts before `item` take, with their spacing: its own x would
                // chase its width in a mirrored row, which places it from that width.
                function leadOf(item) {
                    let w = 0
                    for (let i = 0; i < children.length && children[i] !== item; ++i)
                        if (children[i].visible)
                            w += children[i].width + spacing
                    return w
                }
                width: row._unit * 150
                spacing: ScreenScale.w(3)
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    id: checkBox
                    objectName: "batchCheckBox"
                    visible: row.inBatchOperation
                    width: ScreenScale.w(14)
                    height: width
                    radius: ScreenScale.w(2)
                    anchors.verticalCenter: parent.verticalCenter
                    color: row.isSelected ? Theme.accentBright : Theme.white
                    border.color: row.isSelected ? Theme.accentBright : Theme.borderCartRow
                    Text {
                        anchors.centerIn: parent
                        visible: row.isSelected
                        text: "\u2713"
                        color: Theme.white
                        font.pixelSize: ScreenScale.w(10)
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: row.tapped()
                    }
                }
                CartTagChip {
                    objectName: "waitTag"
                    visible: row.waitStatus
                    label: qsTrId("dinner_wait_word")
                    fill: Theme.tagViolet
                    anchors.verticalCenter: parent.verticalCenter
                }
                CartTagChip {
                    objectName: "packTag"
                    visible: row.isPackage
                    label: qsTrId("packIcon")
                    fill: Theme.positive
                    anchors.verticalCenter: parent.verticalCenter
                }
                CartTagChip {
                    objectName: "giftTag"
                    visible: row.gift
                    label: qsTrId("giftIcon")
                    textColor: Theme.accentBright
                    outline: Theme.accentBright
                    fill: Theme.selectedRow
                    fixedWidth: ScreenScale.w(MessagesController.languageCode === "zh" ? 30 : 40)
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppText {
                    id: goodsNameText
                    objectName: "goodsName"
                    width: Math.max(0, nameRow.width - nameRow.leadOf(goodsNameText))
                    text: row.goodsName
                    wrapMode: Text.Wrap
                    size: 11
                    font.bold: true
                    color: Theme.textStrong
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            AppText {
                objectName: "quantityText"
                anchors.left: parent.left
                anchors.leftMargin: row._unit * 150
                width: row._unit * 59
                horizontalAlignment: Text.AlignRight
                anchors.verticalCenter: parent.verticalCenter
                text: row.quantityText
                size: 11
                color: Theme.textStrong
            }
            AppText {
                objectName: "showPriceText"
                anchors.left: parent.left
                anchors.leftMargin: row._unit * 209
                width: row._unit * 73
                horizontalAlignment: Text.AlignRight
                anchors.verticalCenter: parent.verticalCenter
                text: row.showPriceText
                size: 11
                font.bold: true
                color: Theme.textStrong
            }
        }

        Row {
            objectName: "tagRow"
            anchors.left: parent.left
            anchors.leftMargin: row._indent
            spacing: ScreenScale.w(4)
            visible: row.showPropertyTag || row.showMethodTag || row.showAttachTag
            CartTagChip {
                objectName: "propertyTag"
                visible: row.showPropertyTag
                label: qsTrId("hc_need_select_rule_ge")
                textColor: Theme.negative
                outline: Theme.negative
            }
            CartTagChip {
                objectName: "methodTag"
                visible: row.showMethodTag
                label: qsTrId("hc_need_select_zuo_fa")
                textColor: Theme.negative
                outline: Theme.negative
            }
            CartTagChip {
                objectName: "attachTag"
                visible: row.showAttachTag
                label: qsTrId("hc_need_select_jia_liao")
                textColor: Theme.negative
                outline: Theme.negative
            }
        }

        Item {
            anchors.left: parent.left
            anchors.leftMargin: row._indent
            width: parent.width - row._indent
            height: Math.max(methodLine.implicitHeight, originalLine.implicitHeight)
            visible: row.methodText !== "" || row.originalPriceText !== ""
            AppText {
                id: methodLine
                objectName: "methodText"
                width: parent.width - originalLine.implicitWidth - ScreenScale.w(4)
                text: row.methodText
                wrapMode: Text.Wrap
                size: 9
                color: Theme.textHint
            }
            AppText {
                id: originalLine
                objectName: "originalPriceText"
                anchors.right: parent.right
                text: row.originalPriceText
                size: 9
                font.strikeout: true
                color: Theme.textHint
            }
        }
        AppText {
            objectName: "attachText"
            anchors.left: parent.left
            anchors.leftMargin: row._indent
            width: parent.width - row._indent
            visible: row.attachText !== ""
            text: row.attachText
            wrapMode: Text.Wrap
            size: 9
            color: Theme.textHint
        }
        AppText {
            objectName: "remarkText"
            anchors.left: parent.left
            anchors.leftMargin: row._indent
            width: parent.width - row._indent
            visible: row.remark !== ""
            text: qsTrId("remark") + ":" + row.remark
            wrapMode: Text.Wrap
            size: 9
            color: Theme.textHint
        }
    }
}
