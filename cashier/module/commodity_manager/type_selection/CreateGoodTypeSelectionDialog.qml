import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// What to add: an ordinary goods, a weighed goods, a set meal, or many goods from a spreadsheet.
// Every action closes the chooser first, then opens its dialog.
FocusScope {
    id: dialog
    objectName: "createGoodTypeSelectionDialog"
    required property string groupId
    required property string groupName

    width: ScreenScale.w(520)
    height: content.height
    focus: true

    Keys.onEscapePressed: Dialogs.closeSelf(dialog)

    function choose(action) {
        const id = dialog.groupId
        const name = dialog.groupName
        Dialogs.closeSelf(dialog)
        action(id, name)
    }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    Column {
        id: content
        width: parent.width

        Item {
            width: parent.width
            height: ScreenScale.w(60)
            AppText {
                objectName: "createGoodTypeTitle"
                anchors { left: parent.left; leftMargin: ScreenScale.w(24); right: close.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                text: qsTrId("commodity_addType")
                elide: Text.ElideRight
                size: AppText.Title
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                id: close
                objectName: "createGoodTypeClose"
                anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                touchMargin: ScreenScale.w(10)
                onTapped: Dialogs.closeSelf(dialog)
            }
        }

        Column {
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            spacing: ScreenScale.w(12)
            CreateGoodTypeSelectionItem {
                objectName: "createGoodTypeGeneral"
                width: parent.width
                color: Theme.accentTint
                icon: "assets/images/common_goods_icon.png"
                title: qsTrId("commodity_generalProduct")
                example: qsTrId("commodity_fixedProductForExample")
                onTapped: dialog.choose((id, name) => CreateGoodTypeSelection.openGoodsEditor(id, name, false))
            }
            CreateGoodTypeSelectionItem {
                objectName: "createGoodTypeWeighed"
                width: parent.width
                color: Theme.surfaceLight
                icon: "assets/images/weigh_goods_icon.png"
                title: qsTrId("commodity_weightProduct")
                example: qsTrId("commodity_weightProductForExample")
                onTapped: dialog.choose((id, name) => CreateGoodTypeSelection.openGoodsEditor(id, name, true))
            }
            CreateGoodTypeSelectionItem {
                objectName: "createGoodTypePackage"
                width: parent.width
                color: Theme.accentTint
                icon: "assets/images/package_productsicon.png"
                title: qsTrId("commodity_packageProduct")
                example: qsTrId("commodity_packageProductForExample")
                onTapped: dialog.choose((id, name) => CreateGoodTypeSelection.openSetMealEditor(id, name))
            }
        }

        Item { width: 1; height: ScreenScale.w(20) }

        // The batch section: only the import picture reacts.
        Row {
            x: ScreenScale.w(24)
            height: ScreenScale.w(28)
            spacing: ScreenScale.w(8)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "assets/images/recommend_icon.png" }
            AppText {
                objectName: "createGoodTypeBatchCaption"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("commodity_batchAddRecommend")
                size: AppText.Body
                color: Theme.textSecondary
            }
        }
        Rectangle {
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            height: 1
            color: Theme.divider
        }
        Item { width: 1; height: ScreenScale.w(16) }
        Column {
            x: ScreenScale.w(24)
            spacing: ScreenScale.w(6)
            AppIcon {
                objectName: "createGoodTypeExcel"
                anchors.horizontalCenter: parent.horizontalCenter
                name: "assets/images/export_button.png"
                MouseArea { anchors.fill: parent; onClicked: dialog.choose((id, name) => CreateGoodTypeSelection.openExcelImport()) }
            }
            AppText {
                objectName: "createGoodTypeExcelCaption"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("commodity_excelImport")
                size: 13
                color: Theme.textSecondary
            }
        }
        Item { width: 1; height: ScreenScale.w(24) }
    }
}
