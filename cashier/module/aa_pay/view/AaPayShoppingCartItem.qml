import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// One goods line of the split-bill cart: tick (batch mode), held and packed tags, the name on one
// line with the gift tag after it, quantity and price; then practices with the struck original
// price, add-ons and remark. A paid bill greys every text and tag and is never highlighted.
Rectangle {
    id: row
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
    property bool isSelected: false
    property bool inBatchOperation: false
    property bool paid: false
    signal tapped()

    readonly property real _side: ScreenScale.w(8)
    readonly property real _unit: (width - 2 * _side) / 282
    readonly property real _indent: inBatchOperation ? ScreenScale.w(22) : 0
    readonly property color _text: paid ? Theme.disabledGrey : Theme.textDark
    readonly property color _sub: paid ? Theme.disabledGrey : Theme.textGrey88

    implicitHeight: lines.height + ScreenScale.w(12)
    height: implicitHeight
    color: isSelected && !paid ? Theme.accentTint : Theme.transparent

    component Tag: Rectangle {
        property string label: ""
        property color tone: Theme.accent
        width: tagText.implicitWidth + ScreenScale.w(6)
        height: ScreenScale.w(16)
        radius: ScreenScale.w(3)
        color: Theme.transparent
        border.color: tone
        AppText {
            id: tagText
            anchors.centerIn: parent
            text: parent.label
            size: 9
            color: parent.tone
        }
    }

    Column {
        id: lines
        x: row._side
        y: ScreenScale.w(6)
        width: row.width - 2 * row._side
        spacing: ScreenScale.w(3)
        Item {
            width: lines.width
            height: ScreenScale.w(20)
            Row {
                id: left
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
                height: parent.height
                spacing: ScreenScale.w(4)
                CustomCheckBox {
                    visible: row.inBatchOperation
                    anchors.verticalCenter: parent.verticalCenter
                    boxSize: ScreenScale.w(16)
                    initialValue: row.isSelected
                    onChanged: row.tapped()
                }
                Tag { visible: row.waitStatus; anchors.verticalCenter: parent.verticalCenter; label: qsTrId("dinner_wait_word"); tone: row.paid ? Theme.disabledGrey : Theme.tagPurple }
                Tag { visible: row.isPackage; anchors.verticalCenter: parent.verticalCenter; label: qsTrId("packIcon"); tone: row.paid ? Theme.disabledGrey : Theme.tagGreen }
                AppText {
                    id: lineName
                    objectName: "aaCartLineName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, left.width - left.leadOf(lineName) - (giftTag.visible ? giftTag.width + ScreenScale.w(4) : 0))
                    text: row.goodsName
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    size: AppText.Caption
                    font.bold: true
                    color: row._text
                }
                Tag {
                    id: giftTag
                    visible: row.gift
                    anchors.verticalCenter: parent.verticalCenter
                    label: qsTrId("giftIcon")
                    tone: row.paid ? Theme.disabledGrey : Theme.accent
                }
            }
            AppText {
                x: row._unit * 150
                width: row._unit * 59
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                text: row.quantityText
                size: 11
                color: row._text
            }
            AppText {
                x: row._unit * 209
                width: row._unit * 73
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                text: row.showPriceText
                size: AppText.Caption
                color: row._text
            }
        }
        Item {
            visible: row.methodText !== "" || row.originalPriceText !== ""
            width: lines.width
            height: ScreenScale.w(16)
            AppText {
                x: row._indent
                width: lines.width - row._indent - ScreenScale.w(70)
                text: row.methodText
                elide: Text.ElideRight
                size: 10
                color: row._sub
            }
            AppText {
                anchors.right: parent.right
                text: row.originalPriceText
                size: 10
                font.strikeout: true
                color: Theme.disabledGrey
            }
        }
        AppText {
            visible: row.attachText !== ""
            x: row._indent
            width: lines.width - row._indent
            text: row.attachText
            wrapMode: Text.Wrap
            size: 10
            color: row._sub
        }
        AppText {
            visible: row.remark !== ""
            x: row._indent
            width: lines.width - row._indent
            text: qsTrId("remark") + ":" + row.remark
            wrapMode: Text.Wrap
            size: 10
            color: row._sub
        }
    }
    MouseArea { anchors.fill: parent; onClicked: row.tapped() }
}
