import QtQuick
import Cashier.Kit

// One row of the call-number settings: the title (smaller on the voice card) over an optional
// second line of at most two lines, ended with an ellipsis; the value or control at the right
// end; and a line under the row unless `divider` is false. A row with `tappable` shows a forward
// arrow after its value and reports taps.
Item {
    id: row
    property string title: ""
    property string subtitle: ""
    property string value: ""
    property bool smallTitle: false
    property bool divider: true
    property bool tappable: false
    // A control in place of the value text.
    property Component control: null
    signal tapped()

    width: parent ? parent.width : 0
    implicitHeight: Math.max(texts.implicitHeight, right.implicitHeight) + ScreenScale.w(row.smallTitle ? 28 : 36)

    MouseArea {
        anchors.fill: parent
        enabled: row.tappable
        onClicked: row.tapped()
    }
    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: ScreenScale.w(20)
        // From the row's width, not from the positions: a mirrored layout places both by their widths.
        width: Math.max(0, row.width - right.width - ScreenScale.w(20 + 20 + 24))
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenScale.w(6)
        AppText {
            width: parent.width
            text: row.title
            font.pixelSize: ScreenScale.w(row.smallTitle ? 14 : 15)
            font.bold: !row.smallTitle
            color: Theme.textPrimary
            elide: Text.ElideRight
        }
        AppText {
            visible: row.subtitle.length > 0
            width: parent.width
            text: row.subtitle
            size: AppText.Caption
            color: Theme.textHint
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    Row {
        id: right
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(20)
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenScale.w(8)
        AppText {
            objectName: row.objectName + "Value"
            visible: row.control === null
            anchors.verticalCenter: parent.verticalCenter
            text: row.value
            size: AppText.Body
            color: Theme.textSecondary
        }
        Loader {
            active: row.control !== null
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: row.control
        }
        AppIcon {
            visible: row.tappable
            anchors.verticalCenter: parent.verticalCenter
            name: "assets/images/next_gray_icon.png"
            size: 14
        }
    }
    Rectangle {
        visible: row.divider
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: ScreenScale.w(20)
        anchors.rightMargin: ScreenScale.w(20)
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.divider
    }
}
