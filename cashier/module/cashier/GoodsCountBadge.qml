import QtQuick
import Cashier.GoodsBrowser
import Cashier.Kit

// The red round count of a goods in the cart, drawn on its card. With slideIn it slides down into
// place whenever the count changes to one that is shown (the first goods put in the cart, and
// every later change); a card built with a count already shows it in place.
Rectangle {
    id: badge
    objectName: "goodsBadge"
    property int count: 0
    property bool slideIn: false
    property real u: ScreenScale.factor
    // While the badge moves into place, and how often it has started to.
    readonly property bool sliding: slide.running
    property int slides: 0

    visible: count !== 0
    width: Math.max(height, badgeText.implicitWidth + 8 * u)
    height: 20 * u
    radius: height / 2
    color: Theme.negativeWarm
    transform: Translate { id: shift }

    onCountChanged: {
        if (!slideIn || count === 0)
            return
        ++slides
        slide.restart()
    }
    NumberAnimation {
        id: slide
        target: shift
        property: "y"
        from: -badge.height
        to: 0
        duration: 200
        easing.type: Easing.OutCubic
    }

    Text {
        id: badgeText
        objectName: "goodsBadgeText"
        anchors.centerIn: parent
        text: badge.count
        color: Theme.white
        font.pixelSize: 12 * badge.u
    }
}
