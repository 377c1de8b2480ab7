import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.TempGoods

// The temporary goods dialog: name, group, price, number, stalls and unit in three pairs of rows,
// the single-item remark and the add-to-cart button, which creates the goods on the server and puts
// one line of it into the cart of the current screen.
Item {
    id: dialog
    objectName: "addTempProductDialog"
    property QtObject logic: null
    property bool isFromQuickMeal: false
    readonly property real u: ScreenScale.factor

    implicitWidth: 529 * u
    implicitHeight: Math.min(content.implicitHeight + 32 * u,
                             (Window.window ? Window.window.height : 1080) - 80 * u)

    function closeKeyboard() {
        // Only a text field being edited lets go of the focus (the keyboard follows it).
        var window = dialog.Window.window
        var editing = window ? window.activeFocusItem : null
        if (editing && editing.cursorPosition !== undefined)
            editing.focus = false
    }

    // A tap on the panel outside the controls closes the keyboard.
    MouseArea { anchors.fill: parent; onClicked: dialog.closeKeyboard() }

    // A red "*" (required) and the label, shrunk to fit its cell.
    component RowLabel: AppText {
        property string key: ""
        anchors.fill: parent
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.StyledText
        text: "<font color=\"#FF4D4F\">*</font>" + qsTrId(key)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(Theme.smallestTextSize, 8 * dialog.u)
        font.pixelSize: 13 * dialog.u
        color: Theme.textPrimary
    }
    component RowValue: AppText {
        property bool hint: false
        anchors.fill: parent
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: 13 * dialog.u
        font.bold: !hint
        color: hint ? Theme.textHint : Theme.textStrong
    }
    component DropFace: Item {
        property string shown: ""
        implicitHeight: 32 * dialog.u
        AppText {
            anchors.left: parent.left
            anchors.right: arrow.left
            anchors.rightMargin: 4 * dialog.u
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: parent.shown !== "" ? parent.shown : qsTrId("commodity_pleaseInput")
            font.pixelSize: 13 * dialog.u
            font.bold: parent.shown !== ""
            color: parent.shown !== "" ? Theme.textStrong : Theme.textHint
        }
        Text {
            id: arrow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "▾"
            font.pixelSize: 13 * dialog.u
            color: Theme.textHint
        }
    }

    Column {
        id: content
        x: 16 * dialog.u
        y: 16 * dialog.u
        width: parent.width - 32 * dialog.u
        spacing: 12 * dialog.u

        Item {
            width: parent.width
            height: 28 * dialog.u
            AppText {
                objectName: "addTempTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("add_temp_product")
                font.pixelSize: 16 * dialog.u
                font.bold: true
                color: Theme.textStrong
            }
            Item {
                id: addTempClose
                // Esc and the back key in the dialog do what a tap here does.
                readonly property bool dialogCloseMark: true
                signal tapped()
                onTapped: Dialogs.closeSelf(dialog)
                objectName: "addTempClose"
                anchors.right: parent.right
                width: 28 * dialog.u
                height: parent.height
                AppIcon { anchors.centerIn: parent; name: "closed_icon"; size: 20 }
                MouseArea { anchors.fill: parent; onClicked: addTempClose.tapped() }
            }
        }
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTrId("temp_product_tips")
            font.pixelSize: 12 * dialog.u
            color: Theme.warningAmber
        }

        Grid {
            id: rows
            columns: 2
            columnSpacing: 14 * dialog.u
            rowSpacing: 12 * dialog.u
            readonly property real rowWidth: (content.width - columnSpacing) / 2

            RowWidget {
                width: rows.rowWidth
                label: Component { RowLabel { key: "product_name" } }
                child: Component {
                    AppTextField {
                        objectName: "tempNameInput"
                        background: null
                        padding: 0
                        horizontalAlignment: TextInput.AlignRight
                        verticalAlignment: TextInput.AlignVCenter
                        maximumLength: 50
                        placeholderText: qsTrId("commodity_pleaseInput")
                        placeholderTextColor: Theme.textHint
                        font.pixelSize: 13 * dialog.u
                        font.bold: true
                        color: Theme.textStrong
                        text: dialog.logic ? dialog.logic.name : ""
                        onTextEdited: if (dialog.logic) dialog.logic.name = text
                    }
                }
            }
            RowWidget {
                width: rows.rowWidth
                label: Component { RowLabel { key: "product_group" } }
                child: Component {
                    SelectedItemDropView {
                        objectName: "tempGroupDrop"
                        visible: dataList.length > 0
                        dataList: dialog.logic ? dialog.logic.groupNameList : []
                        selectedList: dialog.logic ? [dialog.logic.groupName] : []
                        controller: dialog.logic ? dialog.logic.groupController : null
                        child: Component { DropFace { shown: dialog.logic ? dialog.logic.groupName : "" } }
                        onSelected: function(index) { dialog.closeKeyboard(); dialog.logic.updateGroupId(index) }
                    }
                }
            }
            RowWidget {
                width: rows.rowWidth
                label: Component { RowLabel { key: "product_price" } }
                child: Component {
                    Item {
                        objectName: "tempPriceRow"
                        RowValue {
                            objectName: "tempPriceText"
                            hint: !dialog.logic || dialog.logic.salePriceText === ""
                            text: hint ? qsTrId("commodity_pleaseInput") : dialog.logic.salePriceText
                        }
                        MouseArea { anchors.fill: parent; onClicked: dialog.logic.editSalePrice() }
                    }
                }
            }
            RowWidget {
                width: rows.rowWidth
                label: Component { RowLabel { key: "buy_num" } }
                child: Component {
                    Item {
                        objectName: "tempNumRow"
                        RowValue {
                            objectName: "tempNumText"
                            text: dialog.logic ? dialog.logic.skuNum : ""
                        }
                        MouseArea { anchors.fill: parent; onClicked: dialog.logic.editSkuNum() }
                    }
                }
            }
            RowWidget {
                width: rows.rowWidth
                label: Component { RowLabel { key: "output_stall" } }
                child: Component {
                    SelectedItemDropView {
                        objectName: "tempStallDrop"
                        visible: dataList.length > 0
                        isMultiple: true
                        dataList: dialog.logic ? dialog.logic.stallNameList : []
                        selectedList: dialog.logic ? dialog.logic.chosenStallNames : []
                        controller: dialog.logic ? dialog.logic.stallController : null
                        child: Component { DropFace { shown: dialog.logic ? dialog.logic.chosenStallText : "" } }
                        onSelected: function(index) { dialog.closeKeyboard(); dialog.logic.updateStall(index) }
                    }
                }
            }
            RowWidget {
                width: rows.rowWidth
                label: Component { RowLabel { key: "unitName" } }
                child: Component {
                    SelectedItemDropView {
                        objectName: "tempUnitDrop"
                        visible: dataList.length > 0
                        dataList: dialog.logic ? dialog.logic.unitNameList : []
                        selectedList: dialog.logic ? [dialog.logic.unitName] : []
                        controller: dialog.logic ? dialog.logic.unitController : null
                        child: Component { DropFace { shown: dialog.logic ? dialog.logic.unitName : "" } }
                        onSelected: function(index) { dialog.closeKeyboard(); dialog.logic.updateGoodsUnitId(index) }
                    }
                }
            }
        }

        SingleRemarkView {
            width: parent.width
            logic: dialog.logic
        }

        Rectangle { width: parent.width; height: 1; color: Theme.surfaceGrey }

        Item {
            width: parent.width
            height: 38 * dialog.u
            Rectangle {
                objectName: "addTrolley"
                anchors.right: parent.right
                width: 160 * dialog.u
                height: parent.height
                radius: 4 * dialog.u
                color: Theme.accent
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("add_trolley")
                    font.pixelSize: 15 * dialog.u
                    color: Theme.white
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        dialog.closeKeyboard()
                        if (dialog.logic)
                            dialog.logic.addToTrolley(dialog.isFromQuickMeal)
                    }
                }
            }
        }
    }
}
