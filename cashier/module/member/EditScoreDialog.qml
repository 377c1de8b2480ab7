import QtQuick
import Cashier.Kit
import Cashier.Member

// A member's points adjustment: the member's phone, card and points, the direction (deduct or
// add), the points and the reason (a preset chip or the cashier's own); "determine" checks the
// entries and sends the adjustment, and the dialog closes once the server accepts it.
Item {
    id: dialog
    objectName: "editScoreDialog"

    required property string memberId
    required property string entity
    readonly property QtObject scoreState: score

    width: ScreenScale.w(550)
    height: column.height

    readonly property real labelWidth: ScreenScale.w(150)

    EditScoreState {
        id: score
        entity: dialog.entity
        onCloseRequested: Dialogs.closeSelf(dialog)
        onHideKeyboard: dialog.hideKeyboard()
    }
    function hideKeyboard() {
        pointsInput.focus = false
        Qt.inputMethod.hide()
    }

    // A double tap anywhere closes the on-screen keyboard.
    MouseArea {
        anchors.fill: parent
        onDoubleClicked: dialog.hideKeyboard()
    }

    // One row: the label right-aligned in the left column (after a red "*" when required), the
    // value on the right.
    component FormRow: Item {
        id: formRow
        property string label: ""
        property bool required: false
        default property alias content: valueBox.data
        width: parent ? parent.width : 0
        height: Math.max(ScreenScale.w(36), valueBox.childrenRect.height)
        Row {
            width: dialog.labelWidth
            height: ScreenScale.w(36)
            layoutDirection: Qt.RightToLeft
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("label_colon").arg(formRow.label)
                size: AppText.Body
                color: Theme.textPrimary
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                visible: formRow.required
                text: "*"
                size: AppText.Body
                color: Theme.negativeSoft
            }
        }
        Item {
            id: valueBox
            x: dialog.labelWidth + ScreenScale.w(8)
            width: formRow.width - x
            height: childrenRect.height
        }
    }
    component ValueText: AppText {
        height: ScreenScale.w(36)
        verticalAlignment: Text.AlignVCenter
        size: AppText.Body
        color: Theme.textPrimary
    }
    component Radio: Row {
        id: radio
        property string label: ""
        property bool checked: false
        signal tapped()
        height: ScreenScale.w(36)
        spacing: ScreenScale.w(6)
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenScale.w(18)
            height: width
            radius: width / 2
            border.width: 1
            border.color: radio.checked ? Theme.accent : Theme.borderLight
            Rectangle {
                anchors.centerIn: parent
                visible: radio.checked
                width: ScreenScale.w(10)
                height: width
                radius: width / 2
                color: Theme.accent
            }
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: radio.label
            size: AppText.Body
            color: Theme.textPrimary
        }
        TapHandler { onTapped: radio.tapped() }
    }

    Column {
        id: column
        width: parent.width

        Item {
            width: parent.width
            height: ScreenScale.w(56)
            AppText {
                anchors.centerIn: parent
                text: qsTrId("points_change")
                size: 17
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                objectName: "editScoreClose"
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(16)
                anchors.verticalCenter: parent.verticalCenter
                touchMargin: 8
                onTapped: Dialogs.closeSelf(dialog)
            }
        }

        Column {
            x: ScreenScale.w(16)
            width: parent.width - ScreenScale.w(48)
            spacing: ScreenScale.w(8)

            FormRow {
                label: qsTrId("phoneNumber")
                ValueText { objectName: "editScorePhone"; text: score.phoneText }
            }
            FormRow {
                label: qsTrId("vip_real_card_no")
                ValueText { objectName: "editScoreCard"; text: score.cardText }
            }
            FormRow {
                label: qsTrId("vip_points")
                ValueText { objectName: "editScorePoints"; text: score.scoreText }
            }
            FormRow {
                label: qsTrId("exchange_direction")
                Row {
                    spacing: ScreenScale.w(28)
                    Radio {
                        objectName: "editScoreDeduct"
                        label: qsTrId("deduction_points")
                        checked: !score.adding
                        onTapped: score.adding = false
                    }
                    Radio {
                        objectName: "editScoreAdd"
                        label: qsTrId("add_points")
                        checked: score.adding
                        onTapped: score.adding = true
                    }
                }
            }
            FormRow {
                label: qsTrId("exchange_points")
                required: true
                Rectangle {
                    width: ScreenScale.w(260)
                    height: ScreenScale.w(36)
                    radius: ScreenScale.w(4)
                    border.width: 1
                    border.color: pointsInput.activeFocus ? Theme.accentBright : Theme.borderLight
                    AppTextInput {
                        id: pointsInput
                        objectName: "editScoreInput"
                        anchors { fill: parent; leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10) }
                        verticalAlignment: TextInput.AlignVCenter
                        inputMethodHints: Qt.ImhDigitsOnly
                        size: AppText.Body
                        color: Theme.textPrimary
                        clip: true
                        onTextEdited: {
                            const kept = score.typePoints(text)
                            if (kept !== text)
                                text = kept
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: pointsInput.text.length === 0
                            text: qsTrId("vip_enter")
                            font: pointsInput.font
                            color: Theme.textPlaceholder
                        }
                    }
                }
            }
            FormRow {
                label: qsTrId("exchange_reason")
                required: true
                Column {
                    width: parent.width
                    spacing: ScreenScale.w(10)
                    Flow {
                        width: parent.width
                        spacing: ScreenScale.w(12)
                        topPadding: ScreenScale.w(3)
                        Repeater {
                            model: score.presets
                            delegate: DiscountsReasonButton {
                                required property int index
                                required property string modelData
                                objectName: "editScoreReason" + index
                                text: modelData
                                selected: modelData === score.reason
                                onTapped: score.chooseReason(modelData)
                            }
                        }
                    }
                    Rectangle {
                        id: customBox
                        objectName: "editScoreCustomReason"
                        width: ScreenScale.w(260)
                        height: ScreenScale.w(36)
                        radius: ScreenScale.w(4)
                        color: score.customReason ? Theme.selectedFillLight : Theme.white
                        border.width: 1
                        border.color: score.customReason ? Theme.accentBright : Theme.borderLight
                        AppText {
                            objectName: "editScoreCustomReasonText"
                            anchors { left: parent.left; leftMargin: ScreenScale.w(10); right: parent.right; rightMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
                            elide: Text.ElideRight
                            text: score.customReason ? score.reason : qsTrId("customReason")
                            size: 13
                            color: score.customReason ? Theme.accentBright : Theme.textPlaceholder
                        }
                        MouseArea { anchors.fill: parent; onClicked: score.tapCustomReason(customBox) }
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: ScreenScale.w(80)
            Row {
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(24)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenScale.w(16)
                Rectangle {
                    objectName: "editScoreCancel"
                    width: ScreenScale.w(120)
                    height: ScreenScale.w(42)
                    radius: ScreenScale.w(6)
                    border.width: 1
                    border.color: Theme.accent
                    AppText {
                        anchors.centerIn: parent
                        text: qsTrId("cancel")
                        size: 15
                        color: Theme.accent
                    }
                    MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(dialog) }
                }
                Rectangle {
                    objectName: "editScoreConfirm"
                    width: ScreenScale.w(120)
                    height: ScreenScale.w(42)
                    radius: ScreenScale.w(6)
                    color: Theme.accent
                    AppText {
                        anchors.centerIn: parent
                        text: qsTrId("determine")
                        size: 15
                        color: Theme.white
                    }
                    MouseArea { anchors.fill: parent; onClicked: score.confirm() }
                }
            }
        }
    }
}
