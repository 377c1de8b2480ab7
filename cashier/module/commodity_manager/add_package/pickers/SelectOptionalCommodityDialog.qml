import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// The set-meal optional-group picker: the shop's stored groups as cards to tick; "save" hands the
// ticked ones to the group editor, cancel and the close mark hand nothing.
FocusScope {
    id: dialog
    objectName: "selectOptionalCommodityDialog"
    // The set-meal editor's group controller, or the dialog's own when none was handed in.
    required property SelectOptionalCommodityLogic logic
    readonly property var cards: logic ? logic.cards : []

    width: ScreenScale.w(640)
    height: ScreenScale.w(540)
    focus: true

    Component.onCompleted: if (logic) logic.open()
    Keys.onEscapePressed: Dialogs.closeSelf(dialog)

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    Item {
        id: header
        width: parent.width
        height: ScreenScale.w(60)
        AppText {
            objectName: "selectOptionalTitle"
            anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            text: qsTrId("commodity_packageGroup")
            size: AppText.Title
            font.bold: true
            color: Theme.textPrimary
        }
        DialogCloseMark {
            objectName: "selectOptionalClose"
            anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            onTapped: Dialogs.closeSelf(dialog)
        }
    }

    Item {
        id: body
        anchors { top: header.bottom; left: parent.left; right: parent.right; bottom: buttons.top; margins: ScreenScale.w(24); topMargin: 0; bottomMargin: ScreenScale.w(16) }

        AppText {
            objectName: "selectOptionalNoData"
            visible: dialog.logic ? dialog.logic.absent : false
            anchors.centerIn: parent
            text: qsTrId("commodity_noDataNewAddGroup")
            size: 15
            color: Theme.textSecondary
        }

        ListView {
            id: list
            objectName: "selectOptionalList"
            anchors.fill: parent
            clip: true
            spacing: ScreenScale.w(12)
            boundsBehavior: Flickable.StopAtBounds
            model: dialog.cards
            ScrollBar.vertical: ScrollBar {}
            delegate: Rectangle {
                id: card
                required property int index
                required property var modelData
                objectName: "selectOptionalCard" + index
                x: 1
                width: list.width - ScreenScale.w(12)
                height: cardHead.height + panel.height + ScreenScale.w(28)
                radius: ScreenScale.w(8)
                color: Theme.white
                border.width: 1
                border.color: card.modelData.ticked ? Theme.accent : Theme.borderLight

                Row {
                    id: cardHead
                    x: ScreenScale.w(14)
                    y: ScreenScale.w(12)
                    width: parent.width - ScreenScale.w(28)
                    height: ScreenScale.w(28)
                    spacing: ScreenScale.w(10)
                    AppIcon {
                        objectName: "selectOptionalCardMark" + card.index
                        anchors.verticalCenter: parent.verticalCenter
                        name: card.modelData.ticked ? "assets/images/check_icon.png" : "assets/images/no_check_icon.png"
                    }
                    AppText {
                        objectName: "selectOptionalCardName" + card.index
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, cardHead.width - badge.width - ScreenScale.w(60))
                        text: card.modelData.name
                        elide: Text.ElideRight
                        size: AppText.Emphasis
                        font.bold: true
                        color: Theme.textPrimary
                    }
                    Rectangle {
                        id: badge
                        anchors.verticalCenter: parent.verticalCenter
                        width: badgeText.implicitWidth + ScreenScale.w(16)
                        height: ScreenScale.w(24)
                        radius: ScreenScale.w(4)
                        color: Theme.accentTint
                        AppText {
                            id: badgeText
                            objectName: "selectOptionalCardBadge" + card.index
                            anchors.centerIn: parent
                            text: card.modelData.skuNum + qsTrId("commodity_select") + card.modelData.checkNum
                            size: 13
                            color: Theme.accent
                        }
                    }
                }
                Rectangle {
                    id: panel
                    anchors { top: cardHead.bottom; topMargin: ScreenScale.w(8); left: parent.left; right: parent.right; leftMargin: ScreenScale.w(14); rightMargin: ScreenScale.w(14) }
                    height: card.modelData.goods.length > 0 ? goodsColumn.height + ScreenScale.w(16) : 0
                    visible: card.modelData.goods.length > 0
                    radius: ScreenScale.w(6)
                    color: Theme.surfaceLight
                    Column {
                        id: goodsColumn
                        x: ScreenScale.w(12)
                        y: ScreenScale.w(8)
                        width: parent.width - ScreenScale.w(24)
                        Repeater {
                            model: card.modelData.goods
                            delegate: Item {
                                id: line
                                required property int index
                                required property var modelData
                                width: goodsColumn.width
                                height: ScreenScale.w(30)
                                AppText {
                                    objectName: "selectOptionalGoods" + card.index + "_" + line.index
                                    anchors { left: parent.left; right: price.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                                    text: line.modelData.name
                                    elide: Text.ElideRight
                                    size: AppText.Body
                                    color: Theme.textPrimary
                                }
                                AppText {
                                    id: price
                                    objectName: "selectOptionalPrice" + card.index + "_" + line.index
                                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                                    text: line.modelData.price !== "" ? line.modelData.price : qsTrId("commodity_notAddPrice")
                                    size: AppText.Body
                                    color: Theme.textSecondary
                                }
                            }
                        }
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: dialog.logic.changeGoodsStatus(card.index) }
            }
        }
    }

    Row {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(24); bottomMargin: ScreenScale.w(20) }
        spacing: ScreenScale.w(16)
        Rectangle {
            objectName: "selectOptionalCancel"
            width: ScreenScale.w(160)
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            border.width: 1
            border.color: Theme.borderGrey
            color: Theme.white
            AppText {
                anchors.centerIn: parent
                text: qsTrId("cancel")
                size: 15
                color: Theme.textSecondary
            }
            MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(dialog) }
        }
        Rectangle {
            objectName: "selectOptionalSave"
            width: ScreenScale.w(160)
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            color: Theme.accent
            AppText {
                anchors.centerIn: parent
                text: qsTrId("save")
                size: 15
                color: Theme.white
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (dialog.logic) Dialogs.closeSelf(dialog, dialog.logic.save())
            }
        }
    }
}
