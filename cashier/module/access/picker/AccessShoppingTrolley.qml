import QtQuick
import Cashier.Access
import Cashier.Kit

// The picked goods beside the picker: name and quantity per line, the selected line highlighted,
// a footer with the count, the total and "clear", and "access_selected", which goes back to the
// new-deposit tab once something is picked.
Rectangle {
    id: trolley
    objectName: "accessShoppingTrolley"
    property NewDepositMainLogic logic: null
    color: Theme.white

    Item {
        id: head
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(44)
        AppText {
            anchors { left: parent.left; leftMargin: ScreenScale.w(14); verticalCenter: parent.verticalCenter }
            text: qsTrId("access_goodsName")
            size: 11
            color: Theme.textSecondary
        }
        AppText {
            anchors { right: parent.right; rightMargin: ScreenScale.w(14); verticalCenter: parent.verticalCenter }
            text: qsTrId("access_depositNum")
            size: 11
            color: Theme.textSecondary
        }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: Theme.divider }
    }
    ListView {
        anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: footer.top }
        clip: true
        model: trolley.logic ? trolley.logic.rows : []
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            objectName: "accessTrolleyRow_" + index
            width: ListView.view.width
            height: Math.max(ScreenScale.w(52), name.implicitHeight + ScreenScale.w(20))
            color: trolley.logic && trolley.logic.selectIndex === index ? Theme.selectedRow : Theme.white
            AppText {
                id: name
                anchors { left: parent.left; leftMargin: ScreenScale.w(14); right: num.left; rightMargin: ScreenScale.w(8)
                          verticalCenter: parent.verticalCenter }
                text: row.modelData.skuName
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                size: AppText.Body
                color: Theme.textPrimary
            }
            AppText {
                id: num
                anchors { right: parent.right; rightMargin: ScreenScale.w(14); verticalCenter: parent.verticalCenter }
                text: "x" + row.modelData.storeNum
                size: AppText.Body
                color: Theme.textPrimary
            }
            TapHandler { onTapped: trolley.logic.changeSelectIndex(row.index) }
        }
    }
    Column {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(14) }
        spacing: ScreenScale.w(12)
        Item {
            width: parent.width
            height: ScreenScale.w(40)
            Column {
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                AppText {
                    objectName: "accessTrolleyCount"
                    text: qsTrId("access_depositGoods") + ":" + (trolley.logic ? trolley.logic.count : 0)
                    size: 13
                    color: Theme.textPrimary
                }
                AppText {
                    objectName: "accessTrolleyTotal"
                    text: qsTrId("access_total") + ":" + (trolley.logic ? trolley.logic.totalNum : "0")
                    size: 13
                    color: Theme.textPrimary
                }
            }
            Row {
                objectName: "accessTrolleyClear"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(4)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "assets/images/shopping_cart_empty_icon.png"; size: 18 }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("access_clear")
                    size: 13
                    color: Theme.textSecondary
                }
                TapHandler { onTapped: trolley.logic.clearStoreSkuList() }
            }
        }
        Rectangle {
            objectName: "accessSelected"
            width: parent.width
            height: ScreenScale.w(48)
            radius: ScreenScale.w(4)
            color: Theme.accent
            AppText {
                anchors.centerIn: parent
                text: qsTrId("access_selected")
                size: AppText.Emphasis
                color: Theme.white
            }
            TapHandler { onTapped: if (trolley.logic && trolley.logic.finishPicking()) Navigator.pop() }
        }
    }
}
