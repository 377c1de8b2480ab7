import QtQuick
import Cashier.Kit

// The JD stores of the store list, one row each: the check mark and the store's JD name, and for a
// store another shop has bound, that shop's name below. The highlighted row is blue.
ListView {
    id: list
    objectName: "listContent"
    // The shown stores, and the row of the chosen one.
    property var stores: []
    property int highlighted: 0
    signal rowTapped(int row)

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: list.stores
    delegate: Item {
        id: row
        required property int index
        required property var modelData
        readonly property bool lit: row.index === list.highlighted
        readonly property string boundBy: row.modelData.shopName ?? ""
        readonly property bool hasBoundBy: row.modelData.shopName != null
        objectName: "listContentRow_" + row.index
        width: ListView.view.width
        height: ScreenScale.w(56) + 1

        AppIcon {
            id: mark
            anchors { left: parent.left; leftMargin: ScreenScale.w(16); verticalCenter: body.verticalCenter }
            name: "select_selected_icon"
            tint: row.lit ? Theme.accent : Theme.borderGrey
            size: 20
        }
        Column {
            id: body
            anchors { left: mark.right; leftMargin: ScreenScale.w(12); right: parent.right; rightMargin: ScreenScale.w(16) }
            height: ScreenScale.w(56)
            Item { width: 1; height: (body.height - name.height - (second.visible ? second.height : 0)) / 2 }
            AppText {
                id: name
                objectName: "listContentName_" + row.index
                width: parent.width
                elide: Text.ElideRight
                text: row.modelData.thirdShopName ?? ""
                size: AppText.Emphasis
                color: row.lit ? Theme.accent : Theme.textSecondary
            }
            AppText {
                id: second
                objectName: "listContentBoundBy_" + row.index
                visible: row.hasBoundBy
                width: parent.width
                elide: Text.ElideRight
                text: "已被" + row.boundBy + "绑定"
                size: AppText.Caption
                color: row.lit ? Theme.accent : Theme.textHint
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }
        TapHandler { onTapped: list.rowTapped(row.index) }
    }
}
