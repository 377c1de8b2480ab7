import QtQuick
import QtQuick.Controls
import Cashier.GoodsBrowser
import Cashier.Kit
import Cashier.CommodityManager

// The set-meal goods picker: classifications on the left, the shown classification's SKUs with
// their ticks on the right. Confirm hands the group's goods back in group mode; in fixed mode the
// ticks already are the set meal's fixed goods and cancel puts back those of the opening.
FocusScope {
    id: dialog
    objectName: "selectFixedCommodityDialog"
    required property string seclectType
    required property var selectedSkuList
    // The set-meal editor's picker controller, or the dialog's own when none was handed in.
    required property SelectFixedCommodityLogic logic
    readonly property var groups: logic ? logic.groups : []
    readonly property var page: logic ? logic.page : ({})

    width: ScreenScale.w(800)
    height: ScreenScale.w(540)
    focus: true

    Component.onCompleted: if (logic) logic.open(seclectType, selectedSkuList === undefined ? null : selectedSkuList)
    Keys.onEscapePressed: cancel()

    function cancel() {
        if (dialog.logic)
            dialog.logic.cancel()
        Dialogs.closeSelf(dialog)
    }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    AppText {
        id: title
        objectName: "selectFixedTitle"
        anchors { left: parent.left; leftMargin: ScreenScale.w(24); top: parent.top }
        height: ScreenScale.w(60)
        verticalAlignment: Text.AlignVCenter
        text: qsTrId("commodity_selectCommodity")
        size: AppText.Title
        font.bold: true
        color: Theme.textPrimary
    }
    Rectangle {
        id: divider
        anchors { top: title.bottom; left: parent.left; right: parent.right }
        height: 1
        color: Theme.divider
    }

    Item {
        id: body
        anchors { top: divider.bottom; left: parent.left; right: parent.right; bottom: buttons.top; bottomMargin: ScreenScale.w(16) }
        visible: dialog.groups.length > 0

        Rectangle {
            id: classColumn
            anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
            width: ScreenScale.w(190)
            color: Theme.surfaceLight
            ListView {
                id: classList
                objectName: "selectFixedGroups"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: dialog.groups
                ScrollBar.vertical: ScrollBar {}
                delegate: Rectangle {
                    id: classRow
                    required property int index
                    required property var modelData
                    objectName: "selectFixedGroup" + index
                    width: classList.width
                    height: ScreenScale.w(56)
                    color: modelData.shown ? Theme.accentTint : Theme.surfaceLight
                    AppText {
                        objectName: "selectFixedGroupText" + classRow.index
                        anchors { fill: parent; leftMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(12) }
                        verticalAlignment: Text.AlignVCenter
                        text: classRow.modelData.name
                        elide: Text.ElideRight
                        size: 15
                        color: classRow.modelData.shown ? Theme.accent : Theme.textPrimary
                    }
                    MouseArea { anchors.fill: parent; onClicked: dialog.logic.changeCurIndex(classRow.index) }
                }
            }
        }

        Item {
            id: pane
            anchors { top: parent.top; bottom: parent.bottom; left: classColumn.right; right: parent.right; leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(24) }
            readonly property bool hasGoods: dialog.page.hasGoods === true

            AppText {
                objectName: "selectFixedNoGoods"
                visible: !pane.hasGoods
                anchors.centerIn: parent
                text: qsTrId("commodity_noCommodity")
                size: 15
                color: Theme.textSecondary
            }

            Item {
                id: header
                visible: pane.hasGoods
                anchors { top: parent.top; left: parent.left; right: parent.right }
                height: ScreenScale.w(52)
                AppText {
                    objectName: "selectFixedHeader"
                    anchors { left: parent.left; right: selectAll.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                    text: dialog.page.header || ""
                    elide: Text.ElideRight
                    size: AppText.Emphasis
                    font.bold: true
                    color: Theme.textPrimary
                }
                AppText {
                    id: selectAll
                    objectName: "selectFixedSelectAll"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: dialog.page.selectAllKey ? qsTrId(dialog.page.selectAllKey) : ""
                    size: 15
                    color: Theme.accent
                    MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: dialog.logic.selectedAll() }
                }
            }

            ListView {
                id: goodsList
                objectName: "selectFixedGoods"
                visible: pane.hasGoods
                anchors { top: header.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: pane.hasGoods ? dialog.page.rows : []
                ScrollBar.vertical: ScrollBar {}
                delegate: Item {
                    id: goodsRow
                    required property int index
                    required property var modelData
                    objectName: "selectFixedRow" + index
                    width: goodsList.width
                    height: ScreenScale.w(76)
                    Rectangle {
                        id: thumb
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        width: ScreenScale.w(56)
                        height: width
                        radius: ScreenScale.w(6)
                        color: Theme.surfaceLight
                        clip: true
                        ImageClipper {
                            anchors.fill: parent
                            imageUrl: goodsRow.modelData.thumbnail
                            placeholder: "assets/images/food_default_hold.png"
                            fillMode: Image.PreserveAspectCrop
                        }
                    }
                    Column {
                        anchors { left: thumb.right; leftMargin: ScreenScale.w(14); right: mark.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                        spacing: ScreenScale.w(6)
                        AppText {
                            objectName: "selectFixedRowName" + goodsRow.index
                            width: parent.width
                            text: goodsRow.modelData.name
                            elide: Text.ElideRight
                            size: 15
                            color: Theme.textPrimary
                        }
                        AppText {
                            objectName: "selectFixedRowPrice" + goodsRow.index
                            width: parent.width
                            text: goodsRow.modelData.price
                            elide: Text.ElideRight
                            size: AppText.Body
                            color: Theme.negative
                        }
                    }
                    AppIcon {
                        id: mark
                        objectName: "selectFixedRowMark" + goodsRow.index
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        name: goodsRow.modelData.ticked ? "assets/images/check_icon.png" : "assets/images/no_check_icon.png"
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -ScreenScale.w(12)
                            onClicked: dialog.logic.changeGoodsStatus(goodsRow.index)
                        }
                    }
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 1
                        color: Theme.divider
                    }
                }
            }
        }
    }

    Row {
        id: buttons
        anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(24); bottomMargin: ScreenScale.w(20) }
        spacing: ScreenScale.w(16)
        Rectangle {
            objectName: "selectFixedCancel"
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
            MouseArea { anchors.fill: parent; onClicked: dialog.cancel() }
        }
        Rectangle {
            objectName: "selectFixedDetermine"
            width: ScreenScale.w(160)
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            color: Theme.accent
            AppText {
                anchors.centerIn: parent
                text: qsTrId("determine")
                size: 15
                color: Theme.white
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    const result = dialog.logic ? dialog.logic.determine() : undefined
                    if (result === undefined || result === null)
                        Dialogs.closeSelf(dialog)
                    else
                        Dialogs.closeSelf(dialog, result)
                }
            }
        }
    }
}
