import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// The JD store to bind: the merchant's stores with a search (by JD name with stores given, by JD
// store ID without), "determine" closes with the chosen store, "cancel" without one.
Rectangle {
    id: dialog
    objectName: "shopListDialog"
    // The merchant's JD stores, each a map of "thirdShopId", "thirdShopName" and "shopName".
    required property var shopList

    implicitWidth: Dialogs.screenWidth * 0.5
    implicitHeight: Dialogs.screenHeight * 0.6
    radius: ScreenScale.w(10)
    color: Theme.white

    ShopListState {
        id: state
        shopList: dialog.shopList
        onFilterApplied: field.focus = false
    }

    MouseArea { anchors.fill: parent; onClicked: field.focus = false }

    AppText {
        id: title
        objectName: "shopListTitle"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: ScreenScale.w(14) }
        text: qsTrId("hc_please_sel__dian")
        size: AppText.Amount
        font.bold: true
        color: Theme.textPrimary
    }
    Rectangle {
        id: rule
        anchors { left: parent.left; right: parent.right; top: title.bottom; topMargin: ScreenScale.w(14) }
        height: 1
        color: Theme.divider
    }
    Row {
        id: searchRow
        anchors { left: parent.left; right: parent.right; top: rule.bottom; margins: ScreenScale.w(20); topMargin: ScreenScale.w(14) }
        spacing: ScreenScale.w(12)
        Rectangle {
            width: searchRow.width - searchButton.width - searchRow.spacing
            height: ScreenScale.w(44)
            radius: ScreenScale.w(4)
            border.width: 1
            border.color: field.activeFocus ? Theme.accent : Theme.borderInput
            AppTextInput {
                id: field
                objectName: "shopListSearch"
                anchors { fill: parent; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12) }
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                size: 15
                color: Theme.textPrimary
                onTextEdited: state.textEdited(field.text)
                Text {
                    objectName: "shopListHint"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: field.text.length === 0
                    text: state.hint
                    font: field.font
                    color: Theme.textPlaceholder
                }
            }
        }
        DialogButton {
            id: searchButton
            objectName: "shopListSearchButton"
            width: ScreenScale.w(120)
            height: ScreenScale.w(44)
            filled: true
            text: qsTrId("hc_search")
            onClicked: {
                field.focus = false
                state.search(field.text)
            }
        }
    }
    ListContent {
        id: stores
        anchors { left: parent.left; right: parent.right; top: searchRow.bottom; bottom: buttons.top
                  leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(20); topMargin: ScreenScale.w(6); bottomMargin: ScreenScale.w(6) }
        stores: state.shownStores
        highlighted: state.highlighted
        onRowTapped: function(row) { state.choose(row) }
    }
    Row {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: ScreenScale.w(14) }
        spacing: ScreenScale.w(24)
        DialogButton {
            objectName: "shopListCancel"
            dialogCancel: true
            width: Dialogs.screenWidth * 0.18
            height: ScreenScale.w(56)
            text: qsTrId("cancel")
            onClicked: Dialogs.closeSelf(dialog)
        }
        DialogButton {
            objectName: "shopListConfirm"
            width: Dialogs.screenWidth * 0.18
            height: ScreenScale.w(56)
            filled: true
            text: qsTrId("determine")
            onClicked: {
                // The first press only ends the typing.
                if (field.activeFocus)
                    field.focus = false
                else if (state.mayConfirm())
                    Dialogs.closeSelf(dialog, state.selected)
            }
        }
    }
}
