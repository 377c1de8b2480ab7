import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit
import Cashier.Options

// The weight change of a weighed line at the checkout, attached to the modify-weight button: the
// goods name and a close icon over the weigh body in its modify mode (keypad only, the kitchen
// ticket box). It works on a copy of the line; confirming closes it with the new weight.
Rectangle {
    id: dialog
    objectName: "accountCheckoutModifyWeighDialog"

    // The line copy being weighed (an OptionsLineSession).
    property QtObject session: null
    // languageSkuName, else skuName, else empty.
    property string goodsName: ""
    readonly property real u: ScreenScale.factor
    readonly property string tag: "AccountCheckoutModifyWeighDialog"

    width: ScreenScale.w(724)
    height: (Window.window ? Window.window.height : 1080) - ScreenScale.w(56)
    color: Theme.white

    // Touches on the dialog stay on the dialog.
    MouseArea { anchors.fill: parent }

    Item {
        id: titleBar
        width: parent.width
        height: Math.max(56 * dialog.u, name.implicitHeight + 16 * dialog.u)
        AppText {
            id: name
            objectName: "modifyWeighGoodsName"
            anchors.left: parent.left
            anchors.leftMargin: 16 * dialog.u
            anchors.right: closeBox.left
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.goodsName
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            font.pixelSize: 20 * dialog.u
            font.bold: true
            color: Theme.textStrong
        }
        Item {
            id: closeBox
            objectName: "modifyWeighClose"
            anchors.right: parent.right
            width: 56 * dialog.u
            height: parent.height
            AppIcon {
                anchors.centerIn: parent
                name: "closed_icon"
                size: 22
            }
            MouseArea {
                anchors.fill: parent
                onClicked: Overlays.closeByTag(dialog.tag)
            }
        }
    }
    OptionsSpecificationPracticeWeigh {
        anchors.top: titleBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        session: dialog.session
        dialogTag: dialog.tag
        isAccountModify: true
        isContinuousWeigh: false
    }
}
