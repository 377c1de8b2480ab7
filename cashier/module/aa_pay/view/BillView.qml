import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// The bill pane of the split editor: the strip of bill cards between its paging arrows, the
// add-bill button, and the cancel and confirm buttons.
Item {
    id: pane
    objectName: "billView"
    required property SplitGoodsViewState editor
    readonly property real _unit: ScreenScale.w(1)
    readonly property real _maxExtent: Math.max(0, strip.contentWidth - strip.width)
    readonly property int _billCount: pane.editor.billRevisions.length

    BillStripPaging {
        id: paging
        objectName: "billViewPaging"
        stepFraction: 695 / 1080
        windowWidth: pane.Window.width
    }

    function next() {
        const target = paging.nextTarget(strip.contentX, 0, pane._maxExtent)
        if (target >= 0) pane._scrollTo(target, 200, Easing.OutCubic)
    }
    function previous() {
        const target = paging.previousTarget(strip.contentX, 0, pane._maxExtent)
        if (target >= 0) pane._scrollTo(target, 200, Easing.OutCubic)
    }
    function indexJumpToCenter(index) {
        const target = paging.centreTarget(index, pane._billCount, strip.contentX, pane._unit)
        if (target >= 0) pane._scrollTo(target, 300, Easing.InOutCubic)
    }
    // Runs in the pane: choosing a card redraws the cards whose state changed, the tapped one included.
    function cardTapped(index) {
        if (pane.editor.selectCard(index)) pane.indexJumpToCenter(index)
    }
    function _scrollTo(target, duration, curve) {
        scroll.stop()
        scroll.to = Math.max(0, Math.min(target, pane._maxExtent))
        scroll.duration = duration
        scroll.easing.type = curve
        scroll.start()
    }

    Component.onCompleted: Qt.callLater(function() { paging.started(pane._maxExtent) })

    Item {
        id: stripArea
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: divider.top }

        AppIcon {
            id: prevArrow
            objectName: "billViewPrevious"
            anchors { left: parent.left; leftMargin: ScreenScale.w(6); verticalCenter: parent.verticalCenter }
            name: paging.canBack ? "assets/images/up_green_icon.png" : "assets/images/up_gray_icon.png"
            MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: pane.previous() }
        }
        Flickable {
            id: strip
            objectName: "billViewStrip"
            anchors { left: prevArrow.right; right: nextArrow.left; top: parent.top; bottom: parent.bottom
                      leftMargin: ScreenScale.w(6); rightMargin: ScreenScale.w(6); topMargin: ScreenScale.w(12)
                      bottomMargin: ScreenScale.w(12) }
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: cards.width
            contentHeight: height
            onContentXChanged: paging.scrolled(contentX, 0, pane._maxExtent)
            // True while the strip glides to a card or a page; a tap lands where the card ends up.
            readonly property bool scrolling: scroll.running
            NumberAnimation { id: scroll; target: strip; property: "contentX" }
            Row {
                id: cards
                height: strip.height
                spacing: ScreenScale.w(5)
                Item { visible: pane._billCount === 0; width: 0; height: 0 }
                // The cards stay while the bills change: a card takes its bill anew only when its
                // number changed, so that choosing a card redraws the two cards whose state
                // changed instead of building every card again.
                Repeater {
                    model: pane._billCount
                    BillItemView {
                        id: billCard
                        required property int index
                        readonly property int _revision: pane.editor.billRevisions[index]
                        height: cards.height
                        bill: {
                            void billCard._revision
                            return pane.editor.billAt(index)
                        }
                        cardIndex: index
                        editor: pane.editor
                        onCardTapped: pane.cardTapped(index)
                    }
                }
            }
        }
        AppIcon {
            id: nextArrow
            objectName: "billViewNext"
            anchors { right: parent.right; rightMargin: ScreenScale.w(6); verticalCenter: parent.verticalCenter }
            name: paging.canForward ? "assets/images/next_green_icon.png" : "assets/images/next_gray_icon.png"
            MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: pane.next() }
        }
        Column {
            objectName: "billViewAddBill"
            // Above the cards' amount lines, which end every card at the same height.
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: ScreenScale.w(40); bottomMargin: ScreenScale.w(62) }
            spacing: ScreenScale.w(4)
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: ScreenScale.w(44)
                height: width
                radius: width / 2
                color: Theme.accent
                Text { anchors.centerIn: parent; text: "+"; color: Theme.white; font.pixelSize: ScreenScale.w(28) }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("aa_add_bill")
                color: Theme.accent
                font.pixelSize: ScreenScale.w(12)
            }
            TapHandler { onTapped: pane.editor.addBill() }
        }
    }
    Rectangle { id: divider; anchors.bottom: bottomBar.top; width: pane.width; height: 1; color: Theme.borderLight }
    Item {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: pane.width
        height: ScreenScale.w(64)
        Row {
            anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(12)
            // A name longer than the button (in some languages) widens it.
            Rectangle {
                objectName: "splitCancelAllocation"
                width: Math.max(ScreenScale.w(120), cancelText.implicitWidth + ScreenScale.w(24))
                height: ScreenScale.w(44)
                radius: ScreenScale.w(4)
                color: Theme.accentTint
                border.color: Theme.accent
                Text { id: cancelText; anchors.centerIn: parent; text: qsTrId("aa_cancel_allocation"); color: Theme.accent; font.pixelSize: ScreenScale.w(15) }
                TapHandler { onTapped: pane.editor.cancel() }
            }
            Rectangle {
                objectName: "splitConfirmAllocation"
                width: Math.max(ScreenScale.w(120), confirmText.implicitWidth + ScreenScale.w(24))
                height: ScreenScale.w(44)
                radius: ScreenScale.w(4)
                color: pane.editor.allAssigned ? Theme.accent : Theme.textDisabled
                Text { id: confirmText; anchors.centerIn: parent; text: qsTrId("aa_confirm_allocation"); color: Theme.white; font.pixelSize: ScreenScale.w(15) }
                TapHandler { onTapped: pane.editor.confirm() }
            }
        }
    }
}
