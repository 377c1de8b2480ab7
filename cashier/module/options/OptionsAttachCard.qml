import QtQuick
import Cashier.Kit
import Cashier.Options

// One add-on option: name, price, and a "—" count "+" stepper ("—" is inert while not chosen).
Rectangle {
    id: card
    objectName: "attachCard"
    property string name: ""
    property string priceText: ""
    property int count: 0
    property bool chosen: false
    readonly property real u: ScreenScale.factor
    signal plus()
    signal minus()

    radius: 4 * u
    color: Theme.white
    border.color: chosen ? Theme.accentBright : Theme.borderLight

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8 * card.u
        spacing: 2 * card.u
        AppText {
            objectName: "attachName"
            width: parent.width
            text: card.name
            elide: Text.ElideRight
            font.pixelSize: 13 * card.u
            color: card.chosen ? Theme.accentBright : Theme.textPrimary
        }
        AppText {
            text: card.priceText
            font.pixelSize: 11 * card.u
            color: Theme.negative
        }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6 * card.u
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10 * card.u
        OptionsRoundKey {
            objectName: "attachMinus"
            plusKey: false
            active: card.chosen
            onTapped: card.minus()
        }
        AppText {
            objectName: "attachCount"
            anchors.verticalCenter: parent.verticalCenter
            text: card.count
            font.pixelSize: 13 * card.u
            color: Theme.textPrimary
        }
        OptionsRoundKey {
            objectName: "attachPlus"
            plusKey: true
            active: true
            onTapped: card.plus()
        }
    }
}
