import QtQuick
import Cashier.Kit
import Cashier.Options

// The remark dialog: the selected line's remark and the whole order's, each a text of at most 50
// characters with the shop's presets to tick in; confirm passes the tab's staff permission and
// closes with {"remark", "index"}.
OptionsPanelFrame {
    id: remark
    objectName: "optionsRemark"

    property string lineRemark: ""
    property string wholeOrderRemark: ""
    property bool wholeOnly: false
    readonly property alias remarkState: remarkRules

    title: qsTrId("remark")
    onCloseTapped: Overlays.closeAllAttached()

    OptionsRemarkState {
        id: remarkRules
        lineRemark: remark.lineRemark
        wholeOrderRemark: remark.wholeOrderRemark
        wholeOnly: remark.wholeOnly
    }

    // The on-screen keyboard types into the remark box through this controller; the box's text
    // stays the state's (presets and the 50-character cut come back into the controller).
    property bool _fromKeyboard: false
    TextEditingController {
        id: remarkController
        onValueChanged: {
            remark._fromKeyboard = true
            if (remarkController.text !== remarkRules.text)
                remarkRules.text = remarkController.text
            const n = input.length
            if (remarkController.selectionStart >= 0 && input.text === remarkController.text)
                input.select(Math.min(remarkController.selectionStart, n), Math.min(remarkController.selectionEnd, n))
            remark._fromKeyboard = false
            // A text the state cut (50 characters) goes back to the keyboard's copy.
            if (remarkController.text !== remarkRules.text)
                remarkController.text = remarkRules.text
        }
    }
    Connections {
        target: remarkRules
        function onTextChanged() {
            if (remark._fromKeyboard || remarkController.text === remarkRules.text)
                return
            if (input.activeFocus && input.text === remarkRules.text)
                remarkController.setValue(remarkRules.text, input.selectionStart, input.selectionEnd)
            else
                remarkController.text = remarkRules.text
        }
    }
    Component.onCompleted: remarkController.text = remarkRules.text
    function _followCursor() {
        if (input.activeFocus && !remark._fromKeyboard && input.text === remarkController.text)
            remarkController.setSelection(input.selectionStart, input.selectionEnd)
    }

    Item {
        id: content
        x: parent.width * 40 / 428
        width: parent.width * 348 / 428
        height: parent.height

        Row {
            id: tabs
            width: parent.width
            height: 50 * remark.u
            spacing: 29 * remark.u
            Repeater {
                model: remark.wholeOnly ? [1] : [0, 1]
                Item {
                    required property int modelData
                    objectName: modelData === 0 ? "goodsRemarkTab" : "orderRemarkTab"
                    width: tabText.implicitWidth
                    height: tabs.height
                    AppText {
                        id: tabText
                        anchors.centerIn: parent
                        text: qsTrId(parent.modelData === 0 ? "goodsRemark" : "orderRemark")
                        font.pixelSize: 15 * remark.u
                        font.bold: remarkRules.tabIndex === parent.modelData
                        color: remarkRules.tabIndex === parent.modelData ? Theme.accent : Theme.textHint
                    }
                    Rectangle {
                        visible: remarkRules.tabIndex === parent.modelData
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2 * remark.u
                        color: Theme.accent
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: remarkRules.tabIndex = parent.modelData
                    }
                }
            }
        }
        Rectangle {
            anchors.top: tabs.bottom
            width: parent.width
            height: 1
            color: Theme.divider
        }

        Rectangle {
            id: box
            anchors.top: tabs.bottom
            anchors.topMargin: 15 * remark.u
            width: parent.width
            height: 100 * remark.u
            radius: 4 * remark.u
            border.color: Theme.borderSeparator
            AppTextEdit {
                id: input
                objectName: "remarkInput"
                anchors.fill: parent
                anchors.leftMargin: 10 * remark.u
                anchors.rightMargin: 10 * remark.u
                anchors.topMargin: 8 * remark.u
                anchors.bottomMargin: 22 * remark.u
                wrapMode: TextEdit.Wrap
                text: remarkRules.text
                onTextChanged: if (text !== remarkRules.text) remarkRules.text = text
                // The keyboard inserts at the box's cursor.
                onCursorPositionChanged: remark._followCursor()
                onSelectionStartChanged: remark._followCursor()
                onSelectionEndChanged: remark._followCursor()
                font.pixelSize: 14 * remark.u
                color: Theme.textPrimary
                Text {
                    visible: input.text === ""
                    text: qsTrId("access_inputRemark")
                    font: input.font
                    color: Theme.textPlaceholder
                }
            }
            AppText {
                objectName: "remarkCounter"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 6 * remark.u
                text: remarkRules.counterText
                font.pixelSize: 11 * remark.u
                color: Theme.textHint
            }
        }

        Grid {
            id: presets
            objectName: "remarkPresets"
            anchors.top: box.bottom
            anchors.topMargin: 27 * remark.u
            width: parent.width
            columns: 6
            rowSpacing: 15 * remark.u
            columnSpacing: 10 * remark.u
            readonly property real cellWidth: (width - 5 * columnSpacing) / 6
            Repeater {
                model: remarkRules.presets
                RemarkContainer {
                    required property var modelData
                    required property int index
                    width: presets.cellWidth
                    height: presets.cellWidth / 2
                    chosen: modelData.chosen
                    remarkText: modelData.text
                    MouseArea {
                        anchors.fill: parent
                        onClicked: remarkRules.tapPreset(parent.index)
                    }
                }
            }
        }

        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24 * remark.u
            width: parent.width
            height: 40 * remark.u
            spacing: 15 * remark.u
            OptionsConfirmButton {
                objectName: "remarkConfirm"
                width: parent.width - addButton.width - parent.spacing
                height: parent.height
                onTapped: remarkRules.confirm()
            }
            Rectangle {
                id: addButton
                objectName: "remarkAddPreset"
                width: addText.implicitWidth + 32 * remark.u
                height: parent.height
                radius: 4 * remark.u
                border.color: Theme.accent
                AppText {
                    id: addText
                    anchors.centerIn: parent
                    text: qsTrId("add_common_remark")
                    font.pixelSize: 15 * remark.u
                    color: Theme.accent
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: remarkRules.addPreset()
                }
            }
        }
    }

    // The on-screen keyboard, docked at the panel's bottom while the remark box has the focus and
    // the system keyboard is not in use; its collapse key takes the focus off the box.
    SearchVirtualKeyboard {
        objectName: "remarkKeyboard"
        visible: input.activeFocus && !KeyboardProviders.useSystemKeyboard.state
        anchors.bottom: parent.bottom
        width: parent.width
        height: implicitHeight
        controller: remarkController
        collapseAction: function() { remark.forceActiveFocus() }
    }
}
