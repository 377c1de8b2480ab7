import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.ProductSearch

// The goods search box of the selling screens: search icon, the field (goods name, pinyin or
// mnemonic code), "clear" while it holds text and the keyboard icon. It keeps the input focus so
// that typing and the on-screen keyboard go to it; its rules live in IsDishesLogic.
Rectangle {
    id: box
    objectName: "isDishes"
    property IsDishesLogic logic: IsDishesLogic {}
    readonly property bool systemKeyboard: KeyboardProviders.useSystemKeyboard.state

    implicitHeight: ScreenScale.w(36)
    radius: height / 2
    color: Theme.white

    TextEditingController {
        id: controller
        onValueChanged: {
            if (controller.text !== box.logic.searchText)
                box.logic.handleTextChanged(controller.text)
        }
    }
    TextControllerLink {
        field: field
        controller: controller
    }

    Component.onCompleted: {
        KeyboardProviders.useSystemKeyboard.watch()
        box.logic.shown = true
        box.logic.start()
        field.forceActiveFocus()
        Qt.callLater(function() {
            KeyboardProviders.searchBinding.bind(field, function() { box.logic.handleKeyboardConfirm() }, controller)
        })
    }
    Component.onDestruction: {
        box.logic.shown = false
        KeyboardProviders.useSystemKeyboard.unwatch()
    }

    Connections {
        target: box.logic
        function onFocusRequested() { field.forceActiveFocus() }
        function onClearFieldRequested() { controller.clear() }
        function onShowKeyboardRequested() { KeyboardProviders.visibility.show() }
    }
    Connections {
        target: box.Window.window
        function onActiveFocusItemChanged() {
            var item = box.Window.window ? box.Window.window.activeFocusItem : null
            var other = item !== null && item !== field && item.hasOwnProperty("cursorPosition")
            if (other)
                box.logic.setOtherFocusedLast(true)
        }
        function onHeightChanged() { box.logic.didChangeMetrics(0) }
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: ScreenScale.w(12)
        anchors.rightMargin: ScreenScale.w(8)
        spacing: ScreenScale.w(6)
        AppIcon {
            id: searchIcon
            anchors.verticalCenter: parent.verticalCenter
            name: "assets/images/search_icon.png"
        }
        TextField {
            id: field
            objectName: "isDishesField"
            anchors.verticalCenter: parent.verticalCenter
            // From its neighbours' widths, not its own x: a mirrored row places it from its width.
            width: parent.width - searchIcon.width - parent.spacing - (clearButton.visible ? clearButton.width + parent.spacing : 0)
                   - keyboardIcon.width - parent.spacing
            placeholderText: qsTrId("enterTheProductNamePinyinMnemonicCodeHint")
            font.pixelSize: ScreenScale.w(13)
            background: null
            inputMethodHints: box.systemKeyboard ? Qt.ImhNone : Qt.ImhNoPredictiveText
            EnterKey.type: Qt.EnterKeyDone
            onActiveFocusChanged: box.logic.onFocusChange(activeFocus)
            onAccepted: box.logic.handleSubmit()
            TapHandler {
                onTapped: {
                    Qt.inputMethod.hide()
                    KeyboardProviders.useSystemKeyboard.setUseSystemKeyboard()
                    Qt.callLater(function() {
                        field.forceActiveFocus()
                        KeyboardProviders.visibility.show()
                    })
                }
            }
        }
        Text {
            id: clearButton
            objectName: "isDishesClear"
            visible: controller.text !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("clear")
            color: Theme.accentDeep
            font.pixelSize: ScreenScale.w(13)
            MouseArea {
                anchors.fill: parent
                onClicked: box.logic.clearInput()
            }
        }
        AppIcon {
            id: keyboardIcon
            objectName: "isDishesKeyboardIcon"
            anchors.verticalCenter: parent.verticalCenter
            name: box.systemKeyboard ? "assets/images/search_keyboard_outlined_icon.png"
                                     : "assets/images/search_keyboard_icon.png"
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    KeyboardProviders.useSystemKeyboard.setUseSystemKeyboard()
                    Qt.inputMethod.hide()
                    KeyboardProviders.visibility.show()
                    field.forceActiveFocus()
                }
            }
        }
    }
}
