import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The set meal's optional groups: a header line while there are none, else one card per group
// with its goods. It draws from the group picker's controller and redraws when the groups change.
Column {
    id: optional
    required property AddCommodityPackageLogic editor
    // The editor's group picker, which holds the set meal's optional groups.
    readonly property SelectOptionalCommodityLogic logic: editor ? editor.optionalPicker : null
    property var cards: []

    width: parent ? parent.width : 0

    function redraw() { optional.cards = optional.logic ? optional.logic.groupCards() : [] }

    Component.onCompleted: redraw()
    Connections {
        target: optional.logic
        function onChanged(name) { if (name === "optionalSkuList") optional.redraw() }
    }

    // The header line: a tap opens the optional group editor.
    Rectangle {
        objectName: "packageOptionalHeader"
        width: parent.width
        height: ScreenScale.w(48)
        color: Theme.white
        AppText {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: qsTrId("commodity_packageOptional")
            color: Theme.textPrimary
            size: AppText.Body
        }
        AppIcon {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            name: "assets/images/choice_icon.png"
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (optional.editor) {
                    optional.editor.unFocus()
                    optional.editor.openGroupEditor()
                }
            }
        }
    }

    Repeater {
        model: optional.cards
        delegate: Rectangle {
            id: card
            required property var modelData
            required property int index
            width: optional.width
            height: cardColumn.height + ScreenScale.w(20)
            color: Theme.surfacePage
            Column {
                id: cardColumn
                x: ScreenScale.w(10)
                y: ScreenScale.w(10)
                width: parent.width - ScreenScale.w(20)
                spacing: ScreenScale.w(8)
                Item {
                    width: parent.width
                    height: ScreenScale.w(28)
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ScreenScale.w(8)
                        AppText {
                            objectName: "packageOptionalName" + card.index
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.modelData.name
                            color: Theme.textPrimary
                            size: AppText.Body
                            font.bold: true
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: badge.implicitWidth + ScreenScale.w(12)
                            height: ScreenScale.w(22)
                            radius: ScreenScale.w(4)
                            color: Theme.accentTint
                            AppText {
                                id: badge
                                objectName: "packageOptionalBadge" + card.index
                                anchors.centerIn: parent
                                text: card.modelData.skuNum + qsTrId("commodity_select") + card.modelData.checkNum
                                      + (card.modelData.maxCheckNum !== undefined ? "~" + card.modelData.maxCheckNum : "")
                                color: Theme.accent
                                size: AppText.Caption
                            }
                        }
                    }
                    AppIcon {
                        objectName: "packageOptionalDelete" + card.index
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        name: "assets/images/empty_icon.png"
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -ScreenScale.w(6)
                            onClicked: optional.logic.removeGroup(card.index)
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: goodsColumn.height + ScreenScale.w(8)
                    color: Theme.white
                    radius: ScreenScale.w(4)
                    Column {
                        id: goodsColumn
                        y: ScreenScale.w(4)
                        x: ScreenScale.w(12)
                        width: parent.width - ScreenScale.w(24)
                        Repeater {
                            model: card.modelData.goods
                            delegate: Item {
                                required property var modelData
                                width: goodsColumn.width
                                height: ScreenScale.w(34)
                                AppText {
                                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                                    text: parent.modelData.name
                                    color: Theme.textPrimary
                                    size: 13
                                }
                                AppText {
                                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                                    text: parent.modelData.price.length > 0 ? parent.modelData.price : qsTrId("commodity_notAddPrice")
                                    color: Theme.textSecondary
                                    size: 13
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
