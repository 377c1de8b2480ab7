import QtQuick
import Cashier.Kit

// A text button of the debug test pages.
Rectangle {
    id: button
    property string text: ""
    signal tapped()

    implicitWidth: label.implicitWidth + ScreenScale.w(40)
    implicitHeight: ScreenScale.w(44)
    radius: ScreenScale.w(4)
    color: Theme.accent

    AppText {
        id: label
        anchors.centerIn: parent
        text: button.text
        size: AppText.Emphasis
        color: Theme.white
    }
    TapHandler { onTapped: button.tapped() }
}
