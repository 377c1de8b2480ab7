import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The panel of the change and combine dialogs: a header with its title and close icon, the body,
// and two buttons at the bottom right (the second one blue).
Rectangle {
    id: frame
    required property string title
    required property string secondLabel
    required property string primaryLabel
    property real u: ScreenScale.factor
    default property alias body: bodyArea.data
    signal closeTapped()
    signal secondTapped()
    signal primaryTapped()

    implicitWidth: 624 * u
    implicitHeight: 395 * u
    radius: 8 * u
    color: Theme.white
    clip: true

    Item {
        id: header
        width: parent.width
        height: 46 * frame.u
        Text {
            objectName: "changeCombineTitle"
            x: 16 * frame.u
            anchors.verticalCenter: parent.verticalCenter
            text: frame.title
            font.pixelSize: 16 * frame.u
            font.bold: true
            color: Theme.textDark
        }
        DialogCloseMark {
            objectName: "changeCombineClose"
            anchors.right: parent.right
            anchors.rightMargin: 12 * frame.u
            anchors.verticalCenter: parent.verticalCenter
            u: frame.u
            touchMargin: 8 * frame.u
            onTapped: frame.closeTapped()
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.dividerDialog }
    }
    Item {
        id: bodyArea
        x: 12 * frame.u
        y: header.height + 8 * frame.u
        width: parent.width - 24 * frame.u
        height: parent.height - y - buttons.height - 20 * frame.u
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 12 * frame.u
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 * frame.u
        spacing: 10 * frame.u
        Rectangle {
            objectName: "changeCombineSecond"
            width: Math.max(100 * frame.u, secondText.implicitWidth + 24 * frame.u)
            height: 36 * frame.u
            radius: 4 * frame.u
            color: Theme.white
            border.color: Theme.borderTable
            Text { id: secondText; anchors.centerIn: parent; text: frame.secondLabel; font.pixelSize: 14 * frame.u; color: Theme.textDark }
            MouseArea { anchors.fill: parent; onClicked: frame.secondTapped() }
        }
        Rectangle {
            objectName: "changeCombinePrimary"
            width: Math.max(100 * frame.u, primaryText.implicitWidth + 24 * frame.u)
            height: 36 * frame.u
            radius: 4 * frame.u
            color: Theme.accentBright
            Text { id: primaryText; anchors.centerIn: parent; text: frame.primaryLabel; font.pixelSize: 14 * frame.u; color: Theme.white }
            MouseArea { anchors.fill: parent; onClicked: frame.primaryTapped() }
        }
    }
}
