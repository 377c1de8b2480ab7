import QtQuick
import Cashier.Access
import Cashier.Kit

// The picked goods: a header with their count, "add product" and "clear", over the table.
Item {
    id: view
    objectName: "accessView"
    required property NewDepositMainLogic logic

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(16) }
        height: ScreenScale.w(52)
        AppText {
            objectName: "accessViewCount"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: qsTrId("access_depositGoods") + ":" + (view.logic ? view.logic.count : 0)
            size: 15
            font.bold: true
            color: Theme.textDark
        }
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(12)
            Row {
                objectName: "accessViewAdd"
                spacing: ScreenScale.w(4)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "assets/images/access_round_add_icon.png"; size: 18 }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("commodity_addCommodity")
                    size: AppText.Body
                    color: Theme.accent
                }
                TapHandler { onTapped: view.logic.openPicker(false) }
            }
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 1; height: ScreenScale.w(14); color: Theme.divider }
            Row {
                objectName: "accessViewClear"
                spacing: ScreenScale.w(4)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "assets/images/shopping_cart_empty_icon.png"; size: 18 }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("hc_clear")
                    size: AppText.Body
                    color: Theme.textSecondary
                }
                TapHandler { onTapped: view.logic.clearStoreSkuList() }
            }
        }
    }
    ProductListView {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom
                  leftMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(16); bottomMargin: ScreenScale.w(16) }
        logic: view.logic
    }
}
