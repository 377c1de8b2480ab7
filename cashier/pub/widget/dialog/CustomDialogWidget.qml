import QtQuick
import Cashier.Kit

// A general dialog: a title, a content and a button bar of actions.
CustomDialog {
    id: root
    property alias title: titleText.text
    property alias content: contentText.text
    default property alias actions: bar.data
    property real contentPadding: ScreenScale.w(20)

    Column {
        width: Math.max(root.minimumWidth, ScreenScale.w(360))
        padding: root.contentPadding
        spacing: ScreenScale.w(12)
        Text {
            id: titleText
            objectName: "generalDialogTitle"
            width: parent.width - 2 * root.contentPadding
            wrapMode: Text.Wrap
            font.pixelSize: ScreenScale.w(20)
            color: Theme.textDark
        }
        Text {
            id: contentText
            objectName: "generalDialogContent"
            width: parent.width - 2 * root.contentPadding
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Math.max(Theme.smallestTextSize, ScreenScale.w(10))
            font.pixelSize: ScreenScale.w(16)
            color: Theme.textPrimary
        }
        Row {
            id: bar
            anchors.right: parent.right
            anchors.rightMargin: root.contentPadding
            spacing: ScreenScale.w(8)
        }
    }
}
