import QtQuick
import Cashier.Access
import Cashier.Kit

// The table of picked goods: number, name, quantity with its steppers, unit and delete, in the
// widths 2 : 3 : 3 : 2 and a narrow last column. The steppers act on whole bottles only; an opened
// bottle's quantity changes through the keypad that a tap on it opens.
Item {
    id: table
    objectName: "productListView"
    required property NewDepositMainLogic logic
    readonly property real _last: ScreenScale.w(80)
    readonly property real _part: (width - _last) / 10
    readonly property var _widths: [2 * _part, 3 * _part, 3 * _part, 2 * _part, _last]

    component Cell: AppText {
        property int column: 0
        width: table._widths[column]
        height: parent ? parent.height : 0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        size: AppText.Body
        color: Theme.textPrimary
    }

    Rectangle {
        id: head
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(44)
        color: Theme.surfaceHead
        Row {
            anchors.fill: parent
            Repeater {
                model: ["access_serialNumber", "access_goodsName", "access_depositNum", "access_unit", "access_operate"]
                delegate: Cell {
                    required property string modelData
                    required property int index
                    column: index
                    text: qsTrId(modelData)
                    font.bold: true
                    color: Theme.textDark
                }
            }
        }
    }
    ListView {
        objectName: "productListRows"
        anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: table.logic ? table.logic.rows : []
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            objectName: "productListRow_" + index
            width: ListView.view.width
            height: ScreenScale.w(48)
            color: index % 2 === 0 ? Theme.white : Theme.surfaceGrey
            Row {
                anchors.fill: parent
                Cell { column: 0; text: row.index + 1 }
                Cell { column: 1; text: row.modelData.skuName }
                Item {
                    width: table._widths[2]
                    height: parent.height
                    Row {
                        anchors.centerIn: parent
                        spacing: ScreenScale.w(10)
                        AppIcon {
                            objectName: "productListMinus_" + row.index
                            anchors.verticalCenter: parent.verticalCenter
                            enabled: !row.modelData.opened
                            name: row.modelData.opened ? "assets/images/access_reduce_disabled_icon.png"
                                                       : "assets/images/access_reduce_available_icon.png"
                            size: 24
                            TapHandler { onTapped: table.logic.reduceStoreSkuListNum(row.index) }
                        }
                        AppText {
                            objectName: "productListNum_" + row.index
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(ScreenScale.w(40), implicitWidth)
                            horizontalAlignment: Text.AlignHCenter
                            text: row.modelData.storeNum
                            size: 15
                            color: Theme.textDark
                            TapHandler { onTapped: table.logic.editQuantity(row.index) }
                        }
                        AppIcon {
                            objectName: "productListPlus_" + row.index
                            anchors.verticalCenter: parent.verticalCenter
                            enabled: !row.modelData.opened
                            name: row.modelData.opened ? "assets/images/access_add_disabled_icon.png"
                                                       : "assets/images/access_add_available_icon.png"
                            size: 24
                            TapHandler { onTapped: table.logic.addStoreSkuListNum(row.index) }
                        }
                    }
                }
                Cell { column: 3; text: row.modelData.unitName }
                Item {
                    width: table._widths[4]
                    height: parent.height
                    AppIcon {
                        objectName: "productListDelete_" + row.index
                        anchors.centerIn: parent
                        name: "assets/images/shopping_cart_empty_icon.png"
                        size: 20
                        TapHandler { onTapped: table.logic.deleteStoreSku(row.index) }
                    }
                }
            }
        }
    }
}
