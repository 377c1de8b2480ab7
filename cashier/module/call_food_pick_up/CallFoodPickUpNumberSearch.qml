import QtQuick
import Cashier.Kit
import Cashier.CallFoodPickUp

// The number keypad: the typed number with its clear icon, the twelve keys and the call button,
// on a white panel that scrolls when the space is short. Its controller and sizes are inputs, so
// the history tab and the pop-up reuse it.
Rectangle {
    id: pad
    objectName: "callFoodPickUpNumberSearch"

    required property CallFoodPickUpNumberSearchLogic logic
    property real margin: 16
    property real keyWidth: 113
    property real keyHeight: 68
    property real numberSize: 34
    property real hintSize: 17
    property real buttonHeight: 45
    property real boxHeight: 125
    property real keyGap: 6
    property real keyTextSize: 25
    property real keysGap: 17
    property real buttonGap: 15
    // The pop-up's smaller keypad fits without scrolling.
    property bool scrolls: true
    property real u: ScreenScale.factor

    readonly property var keys: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "00", "0", "back"]

    color: Theme.white

    Flickable {
        anchors.fill: parent
        anchors.margins: pad.margin * pad.u
        contentWidth: width
        contentHeight: content.implicitHeight
        interactive: pad.scrolls
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: parent.width

            Rectangle {
                id: box
                objectName: "callSearchNumberBox"
                width: parent.width
                height: Math.max(pad.boxHeight * pad.u, boxContent.implicitHeight + 24 * pad.u)
                radius: 8 * pad.u
                color: Theme.white
                border.color: Theme.borderLight
                border.width: Math.max(1, pad.u)
                Column {
                    id: boxContent
                    anchors.centerIn: parent
                    spacing: 6 * pad.u
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        // A hint wider than the box (the pop-up's narrow keypad in some languages)
                        // wraps onto more lines, centred.
                        width: Math.min(implicitWidth, box.width - 2 * box.border.width - 8 * pad.u)
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId("call_food_pick_up_number_search_input_hint")
                        font.pixelSize: pad.hintSize * pad.u
                        color: Theme.textHint
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: Math.max(typed.implicitHeight, 40 * pad.u)
                        AppText {
                            id: typed
                            objectName: "callSearchNumberText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: pad.logic ? pad.logic.inputNumber : ""
                            font.pixelSize: pad.numberSize * pad.u
                            font.weight: Font.ExtraBold
                            color: Theme.textStrong
                        }
                        Item {
                            objectName: "callSearchNumberClear"
                            visible: pad.logic ? pad.logic.clearVisible : false
                            anchors.verticalCenter: parent.verticalCenter
                            width: 40 * pad.u
                            height: 40 * pad.u
                            AppIcon {
                                anchors.centerIn: parent
                                name: "assets/images/call_food_pick_up_clear_input_icon.png"
                                size: 30
                                u: pad.u
                            }
                            TapHandler { onTapped: pad.logic.clearInputNumber() }
                        }
                    }
                }
            }

            Item { width: 1; height: pad.keysGap * pad.u }

            Grid {
                id: keypad
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                Repeater {
                    model: pad.keys
                    delegate: Item {
                        id: key
                        required property int index
                        required property string modelData
                        objectName: "callSearchKey:" + modelData
                        width: (pad.keyWidth + (index % 3 < 2 ? pad.keyGap : 0)) * pad.u
                        height: pad.keyHeight * pad.u
                        Rectangle {
                            x: 0
                            y: 2 * pad.u
                            width: pad.keyWidth * pad.u
                            height: parent.height - 6 * pad.u
                            radius: 5 * pad.u
                            color: Theme.black08
                        }
                        Rectangle {
                            width: pad.keyWidth * pad.u
                            height: parent.height - 6 * pad.u
                            radius: 5 * pad.u
                            color: Theme.white
                            border.color: Theme.dividerFaint
                            border.width: Math.max(1, pad.u / 2)
                            AppText {
                                anchors.centerIn: parent
                                visible: key.modelData !== "back"
                                text: key.modelData
                                font.pixelSize: pad.keyTextSize * pad.u
                                font.bold: true
                                color: Theme.textPrimary
                            }
                            AppIcon {
                                anchors.centerIn: parent
                                visible: key.modelData === "back"
                                name: "assets/images/keyboard_backspace_outlined.png"
                                size: 29
                                u: pad.u
                            }
                        }
                        TapHandler {
                            onTapped: key.modelData === "back" ? pad.logic.numberBackSpace()
                                                               : pad.logic.numberInput(key.modelData)
                        }
                    }
                }
            }

            Item { width: 1; height: pad.buttonGap * pad.u }

            Rectangle {
                objectName: "callSearchNumberButton"
                width: parent.width
                height: pad.buttonHeight * pad.u
                radius: 6 * pad.u
                color: pad.logic ? pad.logic.callButtonColor : Theme.borderMedium
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("call_food_pick_up_number_search_call_search_number")
                    font.pixelSize: pad.hintSize * pad.u
                    font.bold: true
                    color: Theme.white
                }
                TapHandler { onTapped: pad.logic.callSearchNumberTapped() }
            }
        }
    }
}
