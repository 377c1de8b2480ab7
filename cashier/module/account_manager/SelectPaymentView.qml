import QtQuick
import Cashier.Kit

// The repayment method selector: the caller's face as the closed selector and, on a tap, the
// repayment methods one line each (at most six lines high, scrolling beyond). No method: no menu.
Item {
    id: selector
    // The methods' names, in the list's order.
    property var names: []
    property Component face: null
    // The chosen method's index in `names`.
    signal chosen(int index)

    readonly property real lineHeight: ScreenScale.w(40)
    implicitHeight: lineHeight

    MenuButton {
        id: menu
        objectName: "selectPaymentMenu"
        anchors.fill: parent
        face: selector.face
        openFace: selector.face
        scrollable: true
        borderColor: Theme.borderLight
        borderWidth: 1
        cornerRadius: ScreenScale.w(4)
        items: {
            const out = []
            for (let i = 0; i < selector.names.length; ++i)
                out.push({ index: i, name: selector.names[i] })
            return out
        }
        menuHeight: Math.min((selector.names.length + 1) * selector.lineHeight, ScreenScale.w(240))
        itemDelegate: Item {
            property var modelData
            width: parent ? parent.width : 0
            height: selector.lineHeight
            AppText {
                objectName: "selectPaymentItem_" + (parent.modelData ? parent.modelData.index : -1)
                anchors { left: parent.left; leftMargin: ScreenScale.w(12); right: parent.right
                          rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                text: parent.modelData ? parent.modelData.name : ""
                elide: Text.ElideRight
                size: AppText.Body
                color: Theme.textPrimary
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Theme.divider
            }
        }
        selectionAction: function (value) { selector.chosen(value.index) }
    }
}
