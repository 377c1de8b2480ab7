import QtQuick
import Cashier.Kit
import Cashier.AccountManager

// One credit customer (first tab): the way back with "pending_repayment", the customer's card,
// the bill filter and the customer's bills in a pull-to-refresh list.
Rectangle {
    id: view
    objectName: "accountPeopleDetailView"
    property AccountManagerViewLogic logic: null
    // The detail's controller, taken once: it goes with the page's.
    property AccountPeopleDetailLogic detail: null
    // The time and the method columns are wide enough for their texts in every language.
    readonly property var weights: [100, 100, 160, 110, 80, 100, 80, 110]
    readonly property real fontSize: 13
    readonly property real cellPadding: 4
    color: Theme.white

    Item {
        id: topBar
        width: parent.width
        height: ScreenScale.w(64)
        Item {
            objectName: "accountDetailBack"
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            width: backRow.width
            height: ScreenScale.w(44)
            Row {
                id: backRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenScale.w(8)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "assets/images/return_icon.png"
                    size: 18
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("see_debtor_detail")
                    size: AppText.Title
                    font.bold: true
                    color: Theme.textPrimary
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (view.logic) view.logic.closeDetail()
            }
        }
        DialogButton {
            objectName: "accountDetailRepay"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            filled: true
            enabled: view.detail ? view.detail.loaded : false
            text: qsTrId("pending_repayment")
            onClicked: view.detail.repay()
        }
    }

    Rectangle {
        id: card
        objectName: "accountDetailCard"
        anchors { top: topBar.bottom; left: parent.left; right: parent.right
                  leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(20) }
        height: ScreenScale.w(110)
        radius: ScreenScale.w(8)
        color: Theme.surfaceLight
        Column {
            anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            width: parent.width * 0.3
            spacing: ScreenScale.w(12)
            AppText {
                objectName: "accountDetailName"
                width: parent.width
                text: qsTrId("label_value").arg(qsTrId("account_debtor")).arg((view.detail ? view.detail.userName : ""))
                elide: Text.ElideRight
                size: AppText.Emphasis
                color: Theme.textPrimary
            }
            AppText {
                objectName: "accountDetailMobile"
                width: parent.width
                text: qsTrId("label_value").arg(qsTrId("phoneNumber")).arg((view.detail ? view.detail.mobile : "--"))
                elide: Text.ElideRight
                size: AppText.Emphasis
                color: Theme.textPrimary
            }
        }
        Row {
            anchors { right: parent.right; rightMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(24)
            Repeater {
                model: view.detail ? [
                    { key: "debt_amount", value: view.detail.creditLimit },
                    { key: "available_debt_amount", value: view.detail.creditLimitAvailable },
                    { key: "has_debt_amount", value: view.detail.creditLimitUsed } ] : []
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: ScreenScale.w(220)
                    spacing: ScreenScale.w(8)
                    AppText {
                        text: qsTrId(parent.modelData.key)
                        size: AppText.Body
                        color: Theme.textSecondary
                    }
                    AppText {
                        objectName: "accountDetailFigure_" + parent.index
                        width: parent.width
                        text: parent.modelData.value
                        elide: Text.ElideRight
                        size: 26
                        font.bold: true
                        color: Theme.textPrimary
                    }
                }
            }
        }
    }

    Row {
        id: filterBar
        anchors { top: card.bottom; topMargin: ScreenScale.w(16); left: parent.left; leftMargin: ScreenScale.w(20) }
        spacing: ScreenScale.w(12)
        Rectangle {
            objectName: "accountDetailTimeBox"
            width: ScreenScale.w(480)
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            border.width: 1
            border.color: Theme.borderLight
            color: Theme.white
            AppText {
                id: timeLabel
                anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                text: qsTrId("vip_tradingHours")
                size: AppText.Body
                color: Theme.textSecondary
            }
            AppText {
                objectName: "accountDetailTimeText"
                anchors { left: timeLabel.right; leftMargin: ScreenScale.w(12); right: timeArrow.left
                          rightMargin: ScreenScale.w(4); verticalCenter: parent.verticalCenter }
                text: view.detail ? view.detail.timeText : ""
                elide: Text.ElideRight
                size: AppText.Body
                color: Theme.textPrimary
            }
            AppIcon {
                id: timeArrow
                anchors { right: parent.right; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                name: "assets/images/report_time_arrow_icon.png"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: view.detail.pickTime()
            }
        }
        DialogButton {
            objectName: "accountDetailSearch"
            filled: true
            text: qsTrId("search")
            onClicked: view.detail.search()
        }
        DialogButton {
            objectName: "accountDetailReset"
            text: qsTrId("reset")
            onClicked: view.detail.reset()
        }
    }

    Item {
        anchors { top: filterBar.bottom; topMargin: ScreenScale.w(16); left: parent.left; right: parent.right
                  bottom: parent.bottom; leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(20) }
        AccountRecordFlexRowWidget {
            id: headerRow
            objectName: "accountDetailHeader"
            width: parent.width
            header: true
            color: Theme.surfaceGrey
            weights: view.weights
            fontSize: view.fontSize
            cellPadding: view.cellPadding
            texts: [qsTrId("orderNumber"), qsTrId("vip_transactionType"), qsTrId("vip_tradingHours"),
                    qsTrId("credit_creditAmount"), qsTrId("reduce_amount"), qsTrId("repay_amount"),
                    qsTrId("cancel_amount"), qsTrId("form_checkoutWay")]
        }
        Column {
            objectName: "accountDetailNoData"
            visible: !view.detail || view.detail.empty
            anchors { top: headerRow.bottom; topMargin: ScreenScale.w(60); horizontalCenter: parent.horizontalCenter }
            spacing: ScreenScale.w(12)
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "assets/images/account_no_data_icon.png"
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("noData")
                size: AppText.Emphasis
                color: Theme.textHint
            }
        }
        JRefresher {
            objectName: "accountDetailRefresher"
            visible: view.detail ? !view.detail.empty : false
            anchors { top: headerRow.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
            controller: view.detail ? view.detail.pager : null
            onRefreshRequested: view.detail.search()
            onLoadRequested: view.detail.loadMore()
            ListView {
                id: rows
                objectName: "accountDetailList"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                model: view.detail ? view.detail.bills : []
                delegate: AccountRecordFlexRowWidget {
                    required property int index
                    required property var modelData
                    objectName: "accountDetailBill_" + index
                    width: rows.width
                    color: index % 2 === 0 ? Theme.white : Theme.surfaceLight
                    weights: view.weights
                    fontSize: view.fontSize
                    cellPadding: view.cellPadding
                    texts: modelData
                }
            }
        }
    }
    Component.onCompleted: {
        if (view.logic)
            view.detail = view.logic.detail
        Qt.callLater(function () { if (view.detail) view.detail.start() })
    }
}
