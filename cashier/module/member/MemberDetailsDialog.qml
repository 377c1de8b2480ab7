import QtQuick
import Cashier.Kit
import Cashier.Member

// The member details of the back office: the member summary, the member's coupons and level
// benefits, and the four member operations (cancel the membership, adjust points, edit, recharge).
Item {
    id: dialog
    objectName: "memberDetailsDialog"

    required property string memberId
    required property int rowIndex

    width: ScreenScale.w(860)
    height: column.height + ScreenScale.w(40)

    // One of the four operation buttons. A label too long for one line takes a second one, broken
    // between words, and the four buttons grow together to hold it.
    component Action: Rectangle {
        id: action
        property string label: ""
        property bool filled: false
        property color tone: Theme.accent
        property color textTone: tone
        readonly property real neededHeight: actionText.implicitHeight + ScreenScale.w(16)
        signal tapped()
        width: parent ? (parent.width - 3 * parent.spacing) / 4 : 0
        height: parent ? parent.buttonHeight : ScreenScale.w(44)
        radius: ScreenScale.w(6)
        color: filled ? tone : Theme.white
        border.width: filled ? 0 : 1
        border.color: tone
        AppText {
            id: actionText
            anchors.centerIn: parent
            width: parent.width - ScreenScale.w(12)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: action.label
            size: 15
            color: action.filled ? Theme.white : action.textTone
        }
        MouseArea { anchors.fill: parent; onClicked: action.tapped() }
    }

    MemberDetailsState {
        id: details
        memberId: dialog.memberId
        rowIndex: dialog.rowIndex
        onCloseRequested: Dialogs.closeSelf(dialog)
    }
    Component.onCompleted: details.load()

    Column {
        id: column
        x: ScreenScale.w(24)
        y: ScreenScale.w(20)
        width: parent.width - ScreenScale.w(48)
        spacing: ScreenScale.w(16)

        Item {
            width: parent.width
            height: ScreenScale.w(32)
            AppText {
                anchors.centerIn: parent
                text: qsTrId("vip_MemberDetails")
                size: AppText.Title
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                objectName: "memberDetailsClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                touchMargin: 8
                onTapped: Dialogs.closeSelf(dialog)
            }
        }

        Flickable {
            width: parent.width
            height: Math.min(content.height, ScreenScale.w(420))
            contentHeight: content.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: content
                width: parent.width
                spacing: ScreenScale.w(16)
                Loader {
                    width: parent.width
                    active: details.loaded
                    visible: active
                    sourceComponent: MemberInfoView {
                        summary: details.summary
                        benefits: details.benefits
                    }
                }
                MemberCouponList {
                    visible: details.loaded
                    width: parent.width
                    benefits: details.benefits
                    isDetail: true
                    levelRows: details.levelRows
                    border.width: 1
                    border.color: Theme.surfaceGrey
                }
            }
        }

        Row {
            id: buttons
            readonly property real buttonHeight: Math.max(ScreenScale.w(44), cancelAction.neededHeight, pointsAction.neededHeight,
                                                          editAction.neededHeight, rechargeAction.neededHeight)
            width: parent.width
            spacing: ScreenScale.w(16)
            Action { id: cancelAction; objectName: "memberDetailsCancelMembership"; label: qsTrId("vip_cancellationOfMembership"); tone: Theme.negativeBright; onTapped: details.cancelMembership() }
            Action { id: pointsAction; objectName: "memberDetailsExchangePoints"; label: qsTrId("exchange_points"); onTapped: details.exchangePoints() }
            Action { id: editAction; objectName: "memberDetailsEdit"; label: qsTrId("edit"); tone: Theme.borderStrong; textTone: Theme.textBody; onTapped: details.edit() }
            Action { id: rechargeAction; objectName: "memberDetailsRecharge"; label: qsTrId("vip_recharge"); filled: true; onTapped: details.recharge() }
        }
    }
}
