import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// The split editor: the goods still to be put on a bill on the left (283), the bill cards on the
// right (797). Every edit is a server operation; the page draws the providers it fills.
Item {
    id: page
    objectName: "splitGoodsView"

    readonly property real _titleHeight: ScreenScale.w(56)

    SplitGoodsViewState { id: editorState }

    Component.onCompleted: Qt.callLater(function() { editorState.start() })
    // Esc and the back key leave as the back arrow does: an edited split asks first, and the server
    // is told that the editing ends.
    function popRequested() {
        editorState.back()
        return false
    }

    Rectangle {
        objectName: "splitGoodsHeader"
        width: page.width
        height: page._titleHeight
        color: Theme.accent
        Row {
            objectName: "splitGoodsBack"
            anchors { left: parent.left; leftMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(6)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "assets/images/return_icon.png"; tint: Theme.white }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("vip_comeBack")
                color: Theme.white
                font.pixelSize: ScreenScale.w(16)
            }
            TapHandler { onTapped: editorState.back() }
        }
    }

    Rectangle {
        y: page._titleHeight
        width: page.width
        height: page.height - page._titleHeight
        color: Theme.white
        TrolleyGoodsView {
            id: goodsPane
            width: (parent.width - 1) * 283 / 1080
            height: parent.height
            editor: editorState
        }
        Rectangle { x: goodsPane.width; width: 1; height: parent.height; color: Theme.borderLight }
        BillView {
            x: goodsPane.width + 1
            width: parent.width - x
            height: parent.height
            editor: editorState
        }
    }
}
