import QtQuick
import Cashier.Kit
import Cashier.PayFirst

// The order's title row: the edit icon and the table, plate code or order-way hint (a tap opens
// the short-code dialog), and on the right the member icon and button.
Item {
    id: title
    objectName: "accountsOrderListTitle"
    property AdvanceCounterState counter: null
    height: ScreenScale.w(40)

    Row {
        x: ScreenScale.w(12)
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - member.width - ScreenScale.w(24)
        spacing: ScreenScale.w(4)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "plate_number_edit_icon.png"
            size: 16
        }
        AppText {
            objectName: "orderTitleText"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - ScreenScale.w(20)
            // A hint longer than the row (in some languages) shrinks before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(Theme.smallestTextSize, ScreenScale.w(10))
            elide: Text.ElideRight
            maximumLineCount: 1
            text: title.counter ? title.counter.titleText : ""
            size: AppText.Body
            font.bold: true
            color: Theme.textDark
        }
    }
    MouseArea {
        objectName: "orderTitleTap"
        width: parent.width - member.width - ScreenScale.w(12)
        height: parent.height
        onClicked: if (title.counter) title.counter.titleTapped()
    }
    Row {
        id: member
        objectName: "orderTitleMember"
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(12)
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenScale.w(4)
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "assets/images/quick_member_login_icon.png"
            size: 16
        }
        ConsumerVipButton {
            anchors.verticalCenter: parent.verticalCenter
            counter: title.counter
        }
    }
}
