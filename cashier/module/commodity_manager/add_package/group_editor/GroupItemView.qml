import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// One optional group's card in the group editor: its number and delete mark, the name, select
// type, counts, repeat switch and goods lines, then its goods table. The card redraws itself from
// the editor after its own edits and with every announced change of the groups.
Rectangle {
    id: card
    required property int index
    readonly property QtObject editor: NewPackageGroupEditor
    property var shown: editor.card(index)

    width: parent ? parent.width : 0
    height: column.height + ScreenScale.w(24)
    radius: ScreenScale.w(8)
    color: Theme.white
    border.width: 1
    border.color: Theme.borderInput

    // The fields show the group's values each time the card is drawn (an unchanged text is left
    // alone so that the caret stays where the manager types).
    function redraw() {
        shown = editor.card(index)
        const fill = (field, value) => { if (field.text !== value) field.text = value }
        fill(nameField, shown.name || "")
        fill(countField, shown.checkNum || "")
        fill(maxField, shown.maxCheckNum || "")
    }
    Component.onCompleted: redraw()
    // When the card goes away its fields are emptied.
    Component.onDestruction: { nameField.text = ""; countField.text = ""; maxField.text = "" }
    Connections {
        target: card.editor
        function onStateChanged() { if (card.index < card.editor.groupCount) card.redraw() }
        function onCardChanged(changed) { if (changed === card.index) card.redraw() }
    }

    component CountField: AppTextField {
        width: ScreenScale.w(72)
        height: ScreenScale.w(32)
        padding: 0
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        color: Theme.textPrimary
        size: AppText.Body
        background: Rectangle {
            radius: ScreenScale.w(4)
            border.width: 1
            border.color: parent.activeFocus ? Theme.accent : Theme.borderInput
            color: Theme.white
        }
    }
    component Label: AppText {
        color: Theme.textPrimary
        size: AppText.Body
    }

    Column {
        id: column
        x: ScreenScale.w(16)
        y: ScreenScale.w(12)
        width: parent.width - ScreenScale.w(32)

        Item {
            width: parent.width
            height: ScreenScale.w(36)
            Label {
                objectName: "groupCardTitle" + card.index
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                text: qsTrId("group") + (card.index + 1)
                font.bold: true
                font.pixelSize: ScreenScale.w(16)
            }
            AppIcon {
                objectName: "groupCardRemove" + card.index
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                name: "assets/images/empty_icon.png"
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -ScreenScale.w(6)
                    onClicked: card.editor.removeGroup(card.index)
                }
            }
        }

        RowWidget {
            labelKey: "commodity_packageGroupName"
            required: true
            AppTextField {
                id: nameField
                objectName: "groupCardName" + card.index
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: parent.width
                height: ScreenScale.w(36)
                padding: 0
                horizontalAlignment: TextInput.AlignRight
                verticalAlignment: TextInput.AlignVCenter
                maximumLength: 20
                color: Theme.textPrimary
                size: AppText.Body
                background: Item {}
                onTextEdited: card.editor.changeName(card.index, text)
            }
        }

        RowWidget {
            labelKey: "goods_select_type"
            required: true
            Row {
                id: typeChoice
                objectName: "groupCardType" + card.index
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(6)
                Label {
                    objectName: "groupCardTypeText" + card.index
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId(card.shown.typeKey || "select_by_fixed_value")
                }
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "assets/images/next_icon.png"
                }
            }
            MouseArea {
                objectName: "groupCardTypeButton" + card.index
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: typeChoice.width + ScreenScale.w(16)
                onClicked: {
                    card.editor.closeKeyBoard()
                    typePopover.open()
                }
            }
            Popup {
                id: typePopover
                x: parent.width - width
                y: parent.height
                width: ScreenScale.w(200)
                padding: ScreenScale.w(4)
                modal: false
                dim: false
                // The open list has the keys: its Esc puts it away and goes no further (the group
                // editor beneath would close on it too).
                focus: true
                closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
                background: Rectangle { color: Theme.white; radius: ScreenScale.w(6); border.color: Theme.borderInput }
                contentItem: Column {
                    Repeater {
                        model: [{ key: "select_by_fixed_value", range: false }, { key: "select_by_range", range: true }]
                        delegate: Rectangle {
                            id: choice
                            required property var modelData
                            required property int index
                            objectName: "groupCardTypeChoice" + card.index + "_" + index
                            width: ScreenScale.w(192)
                            height: ScreenScale.w(40)
                            color: Theme.white
                            Label {
                                anchors.centerIn: parent
                                text: qsTrId(choice.modelData.key)
                                color: card.shown.range === choice.modelData.range ? Theme.accent : Theme.textPrimary
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    card.editor.chooseType(card.index, choice.modelData.range)
                                    typePopover.close()
                                }
                            }
                        }
                    }
                }
            }
        }

        RowWidget {
            labelKey: "goods_select_num"
            required: true
            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(8)
                // "N选" counts the group's goods: a group without goods yet shows none.
                Label {
                    objectName: "groupCardCountText" + card.index
                    visible: card.shown.rowCount > 0
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.shown.rowCount + qsTrId("commodity_select")
                }
                CountField {
                    id: countField
                    objectName: "groupCardCount" + card.index
                    anchors.verticalCenter: parent.verticalCenter
                    onTextEdited: card.editor.typeCount(card.index, text, false)
                }
                Label {
                    visible: card.shown.range === true
                    anchors.verticalCenter: parent.verticalCenter
                    text: " ~ "
                }
                CountField {
                    id: maxField
                    objectName: "groupCardMaxCount" + card.index
                    visible: card.shown.range === true
                    anchors.verticalCenter: parent.verticalCenter
                    onTextEdited: card.editor.typeCount(card.index, text, true)
                }
            }
        }

        RowWidget {
            objectName: "groupCardRepeatRow" + card.index
            visible: card.shown.repeatShown === true
            labelKey: "same_goods_no_repeat"
            required: true
            SwitchButton {
                objectName: "groupCardRepeat" + card.index
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                value: card.shown.repeatOn === true
                onTapped: card.editor.flipRepeat(card.index)
            }
        }

        RowWidget {
            labelKey: "commodity_selectContainCommodity"
            last: true
            AppText {
                objectName: "groupCardAddGoods" + card.index
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: qsTrId("commodity_addCommodity")
                color: Theme.accent
                size: AppText.Body
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -ScreenScale.w(8)
                    onClicked: card.editor.pickGoods(card.index)
                }
            }
        }

        GroupGoodsView {
            objectName: "groupCardGoods" + card.index
            visible: card.shown.hasTable === true
            group: card.index
            rows: card.shown.rows || []
        }
    }
}
