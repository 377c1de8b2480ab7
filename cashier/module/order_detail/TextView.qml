import QtQuick
import Cashier.Kit

// An option of a goods line or a set-meal item: a small grey square, the label and its value on
// one line.
Item {
    id: view
    property string label: ""
    property string value: ""
    width: parent ? parent.width : 0
    implicitHeight: Math.max(labelText.implicitHeight, ScreenScale.w(20))
    Rectangle {
        id: bullet
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenScale.w(5)
        height: width
        radius: ScreenScale.w(1)
        color: Theme.textHint
    }
    AppText {
        id: labelText
        objectName: "orderDetailOptionLabel"
        anchors { left: bullet.right; leftMargin: ScreenScale.w(4); verticalCenter: parent.verticalCenter }
        text: view.label
        textFormat: Text.PlainText
        size: AppText.Caption
        color: Theme.textSecondary
    }
    AppText {
        objectName: "orderDetailOptionValue"
        anchors { left: labelText.right; right: parent.right; verticalCenter: parent.verticalCenter }
        text: view.value
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        size: AppText.Caption
        color: Theme.textSecondary
    }
}
