import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit

// A bill line: caption (with a fold arrow), amount and an optional action, in 220 : 74 : 58. An
// action wider than its column at its own size (a long translation) takes a line of its own under
// the amount, at the right, so that the caption and amount columns of all lines still meet. A
// member-balance payment ("6") unfolds on a tap into its recharged and gifted parts; the flag is
// kept in the payment row handed in as payRow. The owner handles onAction, or onActionAt to get
// the position where the finger last went down on the action.
BillDetailItemBase {
    id: row
    objectName: "billDetailItem"

    property string amountText: ""
    property string actionText: ""
    // A TextStyle; orange when absent.
    property var actionStyle: undefined
    readonly property color _actionColor: actionStyle && actionStyle.hasColor ? actionStyle.color : Theme.warning
    readonly property real _unit: width / (220 + 74 + 58)
    readonly property bool _actionBelow: actionText !== ""
                                         && actionMetrics.advanceWidth(actionText) + actionCaption.leftPadding > _unit * 58

    implicitWidth: ScreenScale.w(352)
    implicitHeight: content.height

    // The action at its own size, as its caption draws it.
    AppFontMetrics { id: actionMetrics; size: 13 }

    Column {
        id: content
        width: row.width
        Item {
            width: parent.width
            height: captionArea.height + (row._actionBelow ? ScreenScale.w(24) : 0)
            Item {
                id: captionArea
                objectName: "billDetailCaptionArea"
                width: row._unit * 220
                height: Math.max(caption.implicitHeight, ScreenScale.w(28))
                AppText {
                    id: caption
                    objectName: "billDetailCaption"
                    width: Math.min(implicitWidth, captionArea.width - arrow.width - ScreenScale.w(4))
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.payName
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    color: Theme.textPrimary
                    size: 13
                }
                Text {
                    id: arrow
                    objectName: "billDetailArrow"
                    anchors { left: caption.right; leftMargin: ScreenScale.w(4); verticalCenter: parent.verticalCenter }
                    // Kept in place on every line, so the columns of all lines meet.
                    opacity: row.foldable ? 1 : 0
                    text: row.unfolded ? "\u25B4" : "\u25BE"
                    color: Theme.textHint
                    font.pixelSize: ScreenScale.w(13)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: row.tapCaption()
                }
            }
            AppText {
                objectName: "billDetailAmount"
                x: row._unit * 220
                width: row._unit * 74
                anchors.verticalCenter: captionArea.verticalCenter
                horizontalAlignment: Text.AlignRight
                text: row.amountText
                maximumLineCount: 1
                elide: Text.ElideLeft
                color: Theme.textPrimary
                size: 13
            }
            AppText {
                id: actionCaption
                objectName: "billDetailAction"
                visible: row.actionText !== ""
                x: row._actionBelow ? 0 : row._unit * (220 + 74)
                y: row._actionBelow ? captionArea.height + (ScreenScale.w(24) - height) / 2
                                    : (captionArea.height - height) / 2
                width: row._actionBelow ? row.width : row._unit * 58
                // Kept clear of the amount before it.
                leftPadding: ScreenScale.w(6)
                horizontalAlignment: Text.AlignRight
                text: row.actionText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: row._actionColor
                size: 13
                MouseArea {
                    id: actionArea
                    // On its own line only the word takes the tap, not the empty line before it.
                    anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                    width: row._actionBelow ? Math.min(parent.width, actionCaption.contentWidth + actionCaption.leftPadding) : parent.width
                    onPressed: (mouse) => row.pressAction(actionArea.mapToGlobal(mouse.x, mouse.y))
                    onClicked: row.tapAction()
                }
            }
        }
        Repeater {
            model: row.foldable && row.unfolded ? [
                { key: "actual_balance_pay", amount: row.actualAmountText },
                { key: "gift_balance_pay", amount: row.giftAmountText }
            ] : []
            delegate: Item {
                id: part
                required property var modelData
                required property int index
                objectName: "billDetailPart" + index
                width: content.width
                height: ScreenScale.w(24)
                readonly property real _partUnit: (row._unit * (220 + 74)) / (165 + 74)
                AppText {
                    objectName: "billDetailPartCaption"
                    x: ScreenScale.w(12)
                    width: part._partUnit * 165 - x
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId(part.modelData.key)
                    elide: Text.ElideRight
                    color: Theme.textHint
                    size: AppText.Caption
                }
                AppText {
                    objectName: "billDetailPartAmount"
                    x: part._partUnit * 165
                    width: part._partUnit * 74
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    text: part.modelData.amount
                    color: Theme.textHint
                    size: AppText.Caption
                }
            }
        }
    }
}
