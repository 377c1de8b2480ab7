import QtQuick
import Cashier.Kit

// The stock keypad: 1-9, then the point (weighed goods only; blank otherwise), 0 and backspace.
// Each key goes to `target`, the controller of the stock dialog it sits in.
// Whether the goods is weighed is its controller's answer (`weighed`) for the goods of `spuType`.
Rectangle {
    id: pad
    property string spuType: ""
    property bool weighed: false
    property QtObject target: null
    readonly property bool _point: pad.weighed
    function customKeybordNum() {
        return ["1", "2", "3", "4", "5", "6", "7", "8", "9", pad._point ? "." : "", "0", "del"]
    }
    objectName: "numKeybordView"
    width: ScreenScale.w(200)
    height: grid.height + ScreenScale.w(12)
    radius: ScreenScale.w(8)
    color: Theme.surfaceGrey
    border.width: 1
    border.color: Theme.borderLight
    // Taps between the keys stay on the keypad.
    MouseArea { anchors.fill: parent }
    Grid {
        id: grid
        anchors.centerIn: parent
        columns: 3
        Repeater {
            model: pad.customKeybordNum()
            CustomKeyBoardBtn {
                id: key
                required property string modelData
                required property int index
                objectName: "numKey_" + (key.modelData === "" ? "blank" : key.modelData)
                width: ScreenScale.w(62)
                height: ScreenScale.w(46)
                onTap: {
                    if (!pad.target || key.modelData === "")
                        return
                    if (key.modelData === "del")
                        pad.target.keyboardViewBack()
                    else
                        pad.target.keyboardViewInPut(key.modelData)
                }
                KeypadLabel { visible: key.modelData !== "del"; text: key.modelData }
                AppIcon { visible: key.modelData === "del"; name: "assets/images/keyboard_backspace_outlined.png"; size: 24 }
            }
        }
    }
}
