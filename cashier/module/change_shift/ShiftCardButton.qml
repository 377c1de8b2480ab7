import QtQuick
import Cashier.Kit

// A button of the shift cards: filled blue, or white with a blue border.
Rectangle {
    id: button
    property string text: ""
    property bool filled: true
    signal tapped()
    width: Math.max(ScreenScale.w(160), label.implicitWidth + ScreenScale.w(32))
    height: ScreenScale.w(44)
    radius: ScreenScale.w(4)
    color: filled ? Theme.accent : Theme.white
    border.width: filled ? 0 : 1
    border.color: Theme.accent
    // A button that takes no tap now (its action is under way, or not ready) is faded.
    opacity: enabled ? 1 : 0.5
    AppText {
        id: label
        anchors.centerIn: parent
        text: button.text
        size: AppText.Emphasis
        color: button.filled ? Theme.white : Theme.accent
    }
    TapHandler { onTapped: button.tapped() }
}
