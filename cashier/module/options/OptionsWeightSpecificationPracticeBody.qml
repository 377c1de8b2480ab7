import QtQuick
import Cashier.Kit
import Cashier.Options

// The weight of a weighed line from the scale or the keypad, its amount, the line's practices and
// add-ons, and the confirm. In continuous weighing the keypad is faded and refuses; in modify mode
// the practices and add-ons are faded and inert and a check box asks for a kitchen ticket.
Item {
    id: body
    objectName: "optionsWeightSpecificationPracticeBody"

    property QtObject session: null
    property string dialogTag: "OptionsSpecificationPracticeMain"
    property bool isAccountModify: false
    property bool isContinuousWeigh: false
    readonly property real u: ScreenScale.factor
    readonly property alias weighState: weighBodyState

    OptionsWeightSpecificationPracticeBodyState {
        id: weighBodyState
        session: body.session
        dialogTag: body.dialogTag
        isAccountModify: body.isAccountModify
        isContinuousWeigh: body.isContinuousWeigh
    }
    // The practice and add-on rules of the ordinary body, on the same line.
    OptionsSpecificationPracticeBodyState {
        id: choiceState
        session: body.session
    }
    Component.onCompleted: weighBodyState.start()
    Component.onDestruction: weighBodyState.dispose()

    Column {
        id: top
        visible: weighBodyState.hasLine
        width: parent.width
        spacing: 10 * body.u

        AppText {
            objectName: "weighTitle"
            width: parent.width
            height: 32 * body.u
            verticalAlignment: Text.AlignVCenter
            text: weighBodyState.title
            elide: Text.ElideRight
            font.pixelSize: 16 * body.u
            font.bold: true
            color: Theme.textStrong
        }

        // The weight box, the unit, and the amount at the right.
        Item {
            width: parent.width
            height: 36 * body.u
            Rectangle {
                id: weightBox
                objectName: "weightBox"
                width: 140 * body.u
                height: parent.height
                radius: 4 * body.u
                border.color: Theme.accent
                border.width: 1
                AppText {
                    objectName: "weightText"
                    anchors.centerIn: parent
                    text: weighBodyState.weightText
                    font.pixelSize: 18 * body.u
                    font.bold: true
                    color: Theme.textStrong
                }
            }
            AppText {
                objectName: "weightUnit"
                anchors.left: weightBox.right
                anchors.leftMargin: 8 * body.u
                anchors.verticalCenter: parent.verticalCenter
                text: weighBodyState.unitName
                font.pixelSize: 14 * body.u
                color: Theme.textPrimary
            }
            AppText {
                objectName: "weightAmount"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: weighBodyState.amountText
                font.pixelSize: 18 * body.u
                font.bold: true
                color: Theme.negativeSoft
            }
        }

        // The keypad: 1 to 9, then the point, 0 and backspace.
        Item {
            id: keypadArea
            objectName: "weighKeypad"
            width: parent.width
            height: keys.height
            opacity: weighBodyState.continuous ? 0.45 : 1
            Grid {
                id: keys
                columns: 3
                anchors.horizontalCenter: parent.horizontalCenter
                Repeater {
                    model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "back"]
                    CustomKeyBoardBtn {
                        id: weighKey
                        objectName: "weighKey_" + modelData
                        required property string modelData
                        width: 96 * body.u
                        height: 40 * body.u
                        onTap: weighKey.modelData === "back" ? weighBodyState.backspace()
                                                              : weighBodyState.buildItem(weighKey.modelData)
                        AppText {
                            visible: weighKey.modelData !== "back"
                            text: weighKey.modelData
                            font.pixelSize: 18 * body.u
                            color: Theme.textStrong
                        }
                        AppIcon {
                            visible: weighKey.modelData === "back"
                            name: "assets/images/keyboard_backspace_outlined.png"
                            size: 22
                        }
                    }
                }
            }
            // In continuous weighing the keys stay silent; a tap says why.
            MouseArea {
                objectName: "weighKeypadBlocker"
                anchors.fill: parent
                enabled: weighBodyState.continuous
                visible: enabled
                onClicked: weighBodyState.keypadRefused()
            }
        }
    }

    Flickable {
        id: list
        objectName: "weighOptionsList"
        visible: weighBodyState.hasLine
        anchors.top: top.bottom
        anchors.topMargin: 12 * body.u
        anchors.bottom: bottomRow.top
        anchors.bottomMargin: 10 * body.u
        width: parent.width
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: list.width
            spacing: 12 * body.u
            opacity: body.isAccountModify ? 0.45 : 1
            enabled: !body.isAccountModify

            Repeater {
                model: choiceState.methodGroups
                Column {
                    id: methodGroup
                    required property var modelData
                    required property int index
                    width: column.width
                    spacing: 10 * body.u
                    OptionsGroupCaption {
                        text: methodGroup.modelData.name
                        required_: methodGroup.modelData.required
                        tagText: qsTrId("required")
                    }
                    Flow {
                        width: parent.width
                        spacing: 17 * body.u
                        Repeater {
                            model: methodGroup.modelData.options
                            CustomSelectionBox {
                                objectName: "weighMethodBox"
                                required property var modelData
                                required property int index
                                name: modelData.label
                                price: modelData.price
                                selected: modelData.selected
                                tapAction: body.isAccountModify ? null
                                           : function() { choiceState.tapMethod(methodGroup.index, index) }
                            }
                        }
                    }
                }
            }

            Repeater {
                model: choiceState.attachGroups
                Column {
                    id: attachGroup
                    required property var modelData
                    required property int index
                    width: column.width
                    spacing: 10 * body.u
                    OptionsGroupCaption {
                        text: attachGroup.modelData.name
                        required_: attachGroup.modelData.required
                        tagText: qsTrId("required")
                    }
                    Grid {
                        id: cards
                        columns: 4
                        spacing: 17 * body.u
                        readonly property real cardWidth: (column.width - 3 * spacing) / 4
                        Repeater {
                            model: attachGroup.modelData.options
                            OptionsAttachCard {
                                required property var modelData
                                required property int index
                                width: cards.cardWidth
                                height: cards.cardWidth / 1.22
                                name: modelData.name
                                priceText: modelData.priceText
                                count: modelData.count
                                chosen: modelData.chosen
                                onPlus: if (!body.isAccountModify) choiceState.attachPlus(attachGroup.index, index)
                                onMinus: if (!body.isAccountModify) choiceState.attachMinus(attachGroup.index, index)
                            }
                        }
                    }
                }
            }
        }
    }

    Item {
        id: bottomRow
        visible: weighBodyState.hasLine
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 * body.u
        width: parent.width
        height: 33 * body.u

        CustomCheckBox {
            objectName: "weighPrintProduction"
            visible: body.isAccountModify
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            label: qsTrId("account_modify_weigh_print_production")
            initialValue: weighBodyState.isPrintProduction
            onChanged: function(value) { weighBodyState.isPrintProduction = value }
        }
        Row {
            anchors.right: parent.right
            height: parent.height
            spacing: 12 * body.u
            Rectangle {
                objectName: "weighCancel"
                width: 150 * body.u
                height: parent.height
                radius: 4 * body.u
                border.color: Theme.accent
                color: Theme.white
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("cancel")
                    font.pixelSize: 15 * body.u
                    color: Theme.accent
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: weighBodyState.cancel()
                }
            }
            OptionsConfirmButton {
                objectName: "weighConfirm"
                width: 150 * body.u
                height: parent.height
                onTapped: weighBodyState.confirm()
            }
        }
    }
}
