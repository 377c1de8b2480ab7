import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.ConfigManager

// The stall goods picker: the source's goods groups on the left, the current group's goods with
// their checkboxes on the right, everything at once in the bottom row. "save" hands the ticked
// goods back; "cancel", the close mark or a tap outside hand back nothing. While the source's
// delivery store is not bound, a box asks to bind it first.
FocusScope {
    id: dialog
    objectName: "boothMenuDetailPage"
    // What the stall editor opens the picker for; the controller was handed both before the opening.
    required property string source
    required property var spuIds
    // The print settings page's controller, which serves every opening while the page is up.
    required property BoothEditMenuDetailLogic pageLogic
    readonly property BoothEditMenuDetailLogic logic: dialog.pageLogic
    readonly property var groups: logic ? logic.groups : []
    readonly property var page: logic ? logic.page : ({})
    readonly property string unboundHint: logic ? logic.unboundHint : ""

    width: Dialogs.screenWidth * 0.6
    height: Dialogs.screenHeight * 0.8
    focus: true

    function cancel() {
        if (dialog.logic)
            dialog.logic.cancel()
        Dialogs.closeSelf(dialog)
    }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    AppText {
        id: title
        objectName: "boothMenuDetailTitle"
        anchors { left: parent.left; leftMargin: ScreenScale.w(24); top: parent.top; right: closeMark.left }
        height: ScreenScale.w(56)
        verticalAlignment: Text.AlignVCenter
        text: qsTrId("dangKou_selectProduct")
        elide: Text.ElideRight
        size: AppText.Title
        font.bold: true
        color: Theme.textPrimary
    }
    DialogCloseMark {
        id: closeMark
        objectName: "boothMenuDetailClose"
        anchors { right: parent.right; rightMargin: ScreenScale.w(24); verticalCenter: title.verticalCenter }
        onTapped: Dialogs.closeSelf(dialog)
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
            id: groupColumn
            anchors { top: parent.top; bottom: allRow.top; left: parent.left }
            width: parent.width * 0.3
            color: Theme.surfaceLight
            ListView {
                id: groupList
                objectName: "boothMenuDetailGroups"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: dialog.groups
                ScrollBar.vertical: ScrollBar {}
                delegate: Rectangle {
                    id: groupRow
                    required property int index
                    required property var modelData
                    objectName: "boothMenuDetailGroup" + index
                    width: groupList.width
                    height: ScreenScale.w(48)
                    color: modelData.current ? Theme.accentTint : Theme.surfaceLight
                    AppText {
                        objectName: "boothMenuDetailGroupText" + groupRow.index
                        anchors { fill: parent; leftMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(12) }
                        verticalAlignment: Text.AlignVCenter
                        text: groupRow.modelData.name
                        elide: Text.ElideRight
                        size: 15
                        color: groupRow.modelData.current ? Theme.accent : Theme.textPrimary
                    }
                    MouseArea { anchors.fill: parent; onClicked: dialog.logic.changeCurIndex(groupRow.index) }
                }
            }
        }

        Item {
            id: pane
            anchors { top: parent.top; bottom: allRow.top; left: groupColumn.right; right: parent.right; leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(24) }
            readonly property bool hasGoods: dialog.page.hasGoods === true

            AppText {
                objectName: "boothMenuDetailNoGoods"
                visible: !pane.hasGoods
                anchors.centerIn: parent
                text: qsTrId("dangKou_noCommodity")
                size: 15
                color: Theme.textSecondary
            }

            Item {
                id: header
                visible: pane.hasGoods
                anchors { top: parent.top; left: parent.left; right: parent.right }
                height: ScreenScale.w(44)
                AppText {
                    objectName: "boothMenuDetailHeader"
                    anchors { left: parent.left; right: groupTick.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                    text: dialog.page.header || ""
                    elide: Text.ElideRight
                    size: AppText.Emphasis
                    font.bold: true
                    color: Theme.textPrimary
                }
                AppText {
                    id: groupTick
                    objectName: "boothMenuDetailGroupTick"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: dialog.page.selectAllKey ? qsTrId(dialog.page.selectAllKey) : ""
                    size: 15
                    color: Theme.accent
                    MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: dialog.logic.selectedItemAll() }
                }
            }

            ListView {
                id: goodsList
                objectName: "boothMenuDetailGoods"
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
                    objectName: "boothMenuDetailRow" + index
                    width: goodsList.width
                    height: ScreenScale.w(52)
                    Rectangle {
                        id: thumb
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        width: ScreenScale.w(40)
                        height: width
                        radius: ScreenScale.w(8)
                        color: Theme.surfaceLight
                        clip: true
                        AppIcon {
                            anchors.centerIn: parent
                            visible: picture.status !== Image.Ready
                            name: "assets/images/food_default_hold_new.png"
                        }
                        Image {
                            id: picture
                            anchors.fill: parent
                            visible: status === Image.Ready
                            source: /^https?:\/\//.test(goodsRow.modelData.thumbnail) ? goodsRow.modelData.thumbnail : ""
                            sourceSize: Qt.size(Math.max(1, Math.ceil(width)), Math.max(1, Math.ceil(height)))
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                        }
                    }
                    AppText {
                        objectName: "boothMenuDetailRowName" + goodsRow.index
                        anchors { left: thumb.right; leftMargin: ScreenScale.w(14); right: price.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                        text: goodsRow.modelData.name
                        elide: Text.ElideRight
                        size: 15
                        color: Theme.textPrimary
                    }
                    AppText {
                        id: price
                        objectName: "boothMenuDetailRowPrice" + goodsRow.index
                        anchors { right: mark.left; rightMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
                        text: goodsRow.modelData.price
                        size: AppText.Body
                        color: Theme.negative
                    }
                    AppIcon {
                        id: mark
                        objectName: "boothMenuDetailRowMark" + goodsRow.index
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

        Rectangle {
            id: allRow
            objectName: "boothMenuDetailAllRow"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: ScreenScale.w(48)
            color: Theme.white
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 1
                color: Theme.divider
            }
            Row {
                anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(10)
                AppIcon {
                    objectName: "boothMenuDetailAllMark"
                    anchors.verticalCenter: parent.verticalCenter
                    name: dialog.logic && dialog.logic.allSelected ? "assets/images/check_icon.png" : "assets/images/no_check_icon.png"
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("quanXuan")
                    size: 15
                    color: Theme.textPrimary
                }
                AppText {
                    objectName: "boothMenuDetailSelectedCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("dangKou_selected").replace("%s", dialog.logic ? dialog.logic.selectedTotal : 0)
                    size: 15
                    color: Theme.textSecondary
                }
            }
            MouseArea { anchors.fill: parent; onClicked: dialog.logic.selectedAll() }
        }
    }

    Rectangle {
        objectName: "boothMenuDetailHint"
        visible: dialog.groups.length === 0 && dialog.unboundHint !== ""
        anchors.centerIn: parent
        width: hintText.implicitWidth + ScreenScale.w(64)
        height: ScreenScale.w(56)
        radius: ScreenScale.w(8)
        color: Theme.accent
        AppText {
            id: hintText
            objectName: "boothMenuDetailHintText"
            anchors.centerIn: parent
            text: dialog.unboundHint
            size: AppText.Emphasis
            color: Theme.white
        }
        MouseArea { anchors.fill: parent; onClicked: dialog.logic.bindStore(dialog) }
    }

    Row {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: ScreenScale.w(20) }
        spacing: ScreenScale.w(24)
        Rectangle {
            objectName: "boothMenuDetailCancel"
            width: Dialogs.screenWidth / 5
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            border.width: 1
            border.color: Theme.borderGrey
            color: Theme.white
            AppText {
                anchors.centerIn: parent
                text: qsTrId("cancel")
                size: AppText.Emphasis
                color: Theme.textSecondary
            }
            MouseArea { anchors.fill: parent; onClicked: dialog.cancel() }
        }
        Rectangle {
            objectName: "boothMenuDetailSave"
            width: Dialogs.screenWidth / 5
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            color: Theme.accent
            AppText {
                anchors.centerIn: parent
                text: qsTrId("save")
                size: AppText.Emphasis
                color: Theme.white
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (dialog.logic)
                        dialog.logic.save(dialog)
                    else
                        Dialogs.closeSelf(dialog)
                }
            }
        }
    }
}
