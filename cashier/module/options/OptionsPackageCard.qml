import QtQuick
import Cashier.Kit
import Cashier.Options
import Cashier.SellingCore

// A set-meal item card: name (two lines), the piece count and unit or the surcharge, the "not now"
// tag, the stock mark, and for optional items a stepper and a red badge with the count.
Rectangle {
    id: card
    property string name: ""
    property string detailText: ""
    property bool notSupplied: false
    property bool grey: false
    property string skuId: ""
    property int count: 0
    property bool stepper: false
    property bool plusActive: false
    readonly property real u: ScreenScale.factor
    signal tapped()
    signal plus()
    signal minus()

    height: width * 0.8
    radius: 4 * u
    color: grey ? Theme.surfaceGrey : Theme.white
    border.color: count >= 1 ? Theme.accentBright : Theme.borderLight

    MouseArea {
        anchors.fill: parent
        onClicked: card.tapped()
    }
    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8 * card.u
        spacing: 4 * card.u
        AppText {
            objectName: "packageItemName"
            width: parent.width
            text: card.name
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 13 * card.u
            color: card.count >= 1 ? Theme.accentBright : Theme.textPrimary
        }
        AppText {
            visible: text !== ""
            text: card.detailText
            font.pixelSize: 11 * card.u
            color: card.stepper ? Theme.negative : Theme.textSecondary
        }
        AppText {
            visible: card.notSupplied
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTrId("notAvailableDuringCurrentPeriod")
            font.pixelSize: 10 * card.u
            color: Theme.warningAmber
        }
    }
    SkuStockInfoWidget {
        anchors.top: parent.top
        anchors.right: parent.right
        skuId: card.skuId
    }
    Rectangle {
        objectName: "countBadge"
        visible: card.stepper && card.count > 0
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: -6 * card.u
        width: 18 * card.u
        height: width
        radius: width / 2
        color: Theme.negative
        AppText {
            anchors.centerIn: parent
            text: card.count
            font.pixelSize: 10 * card.u
            color: Theme.white
        }
    }
    Row {
        visible: card.stepper
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6 * card.u
        anchors.right: parent.right
        anchors.rightMargin: 8 * card.u
        spacing: 8 * card.u
        OptionsRoundKey {
            objectName: "packageMinus"
            visible: card.count > 0
            plusKey: false
            onTapped: card.minus()
        }
        Rectangle {
            visible: card.count > 0
            width: 1
            height: 14 * card.u
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.borderLight
        }
        OptionsRoundKey {
            objectName: "packagePlus"
            plusKey: true
            active: true
            color: card.plusActive ? Theme.accent : Theme.textDisabled
            border.color: color
            onTapped: card.plus()
        }
    }
}
