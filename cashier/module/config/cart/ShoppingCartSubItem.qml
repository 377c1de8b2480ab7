import QtQuick
import Cashier.SellingCore
import Cashier.Intl
import Cashier.Kit

// One set-meal item under its goods line: indented name with the wait and gift tags, the count
// (the item's own count times the line's portions) in the quantity column, never a price; then
// the missing-choice tags, practices, add-ons and the item's remark.
Rectangle {
    id: row
    objectName: "shoppingCartSubItem"

    property string goodsName: ""
    property string quantityText: ""
    property string methodText: ""
    property string attachText: ""
    property string remark: ""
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
    readonly property real _indent: ScreenScale.w(10) + (inBatchOperation ? ScreenScale.w(18) : 0)

    width: parent ? parent.width : 0
    height: column.implicitHeight + 2 * ScreenScale.w(4)
    color: isSelected ? Theme.selectedRow : Theme.transparent

    MouseArea {
        anchors.fill: parent
        onClicked: row.tapped()
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.leftMargin: row._side
        y: ScreenScale.w(4)
        width: row.width - 2 * row._side
        spacing: ScreenScale.w(2)

        Item {
            width: parent.width
            height: Math.max(nameRow.height, ScreenScale.w(16))
            Row {
                id: nameRow
                // What the visible parts before `item` take, with their spacing: its own x would
                // chase its width in a mirrored row, which places it from that width.
                function leadOf(item) {
                    let w = 0
                    for (let i = 0; i < children.length && children[i] !== item; ++i)
                        if (children[i].visible)
                            w += children[i].width + spacing
                    return w
                }
                anchors.left: parent.left
                anchors.leftMargin: row._indent
                width: row._unit * 150 - row._indent
                spacing: ScreenScale.w(3)
                anchors.verticalCenter: parent.verticalCenter
                CartTagChip {
                    objectName: "waitTag"
                    visible: row.waitStatus
                    label: qsTrId("dinner_wait_word")
                    fill: Theme.tagViolet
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
                    size: 10
                    color: Theme.textMedium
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
                size: 10
                color: Theme.textMedium
            }
        }
        Row {
            objectName: "tagRow"
            anchors.left: parent.left
            anchors.leftMargin: row._indent
            spacing: ScreenScale.w(4)
            visible: row.showPropertyTag || row.showMethodTag || row.showAttachTag
            CartTagChip {
                visible: row.showPropertyTag
                label: qsTrId("hc_need_select_rule_ge")
                textColor: Theme.negative
                outline: Theme.negative
            }
            CartTagChip {
                visible: row.showMethodTag
                label: qsTrId("hc_need_select_zuo_fa")
                textColor: Theme.negative
                outline: Theme.negative
            }
            CartTagChip {
                visible: row.showAttachTag
                label: qsTrId("hc_need_select_jia_liao")
                textColor: Theme.negative
                outline: Theme.negative
            }
        }
        Repeater {
            model: [row.methodText, row.attachText, row.remark !== "" ? qsTrId("remark") + ":" + row.remark : ""]
            AppText {
                required property string modelData
                x: row._indent
                width: column.width - row._indent
                visible: modelData !== ""
                text: modelData
                wrapMode: Text.Wrap
                size: 9
                color: Theme.textHint
            }
        }
    }
}
