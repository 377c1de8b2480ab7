import QtQuick
import Cashier.Kit
import Cashier.AccountManager

// The credit customers (first tab): the search bar with "create", then the table of customers in a
// pull-to-refresh list, or the no-data picture while none is loaded. Each row offers its links.
Rectangle {
    id: view
    objectName: "accountManagerPeopleView"
    property AccountManagerViewLogic logic: null
    // The run-long list, taken once: it outlives the page's controller, which goes with the route.
    property AccountManagerUserListProvider list: null
    // The columns' proportion; the links' column is wide enough for its four links in every language.
    readonly property var weights: [120, 120, 100, 100, 120, 175]
    color: Theme.white

    Rectangle {
        id: topBar
        width: parent.width
        height: ScreenScale.w(72)
        color: Theme.white
        Row {
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(12)
            Rectangle {
                width: ScreenScale.w(280)
                height: ScreenScale.w(40)
                radius: ScreenScale.w(6)
                border.width: 1
                border.color: searchInput.activeFocus ? Theme.accent : Theme.borderLight
                color: Theme.white
                AppTextInput {
                    id: searchInput
                    objectName: "accountSearchInput"
                    anchors { left: parent.left; right: parent.right; leftMargin: ScreenScale.w(12)
                              rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                    clip: true
                    size: 15
                    color: Theme.textPrimary
                    Text {
                        anchors.fill: parent
                        visible: searchInput.text.length === 0
                        text: qsTrId("debtor_phone")
                        elide: Text.ElideRight
                        font: searchInput.font
                        color: Theme.textHint
                    }
                }
            }
            DialogButton {
                objectName: "accountSearch"
                filled: true
                text: qsTrId("search")
                onClicked: if (view.logic) view.logic.search(searchInput.text)
            }
            DialogButton {
                objectName: "accountReset"
                text: qsTrId("reset")
                onClicked: if (view.logic) view.logic.reset()
            }
        }
        DialogButton {
            objectName: "accountCreate"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            filled: true
            text: "+ " + qsTrId("create_debtor")
            onClicked: if (view.logic) view.logic.create()
        }
    }
    Connections {
        target: view.logic
        function onSearchCleared() {
            searchInput.text = ""
            searchInput.focus = false
        }
    }

    Column {
        objectName: "accountNoData"
        visible: !view.list || view.list.empty
        anchors.centerIn: parent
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

    Loader {
        active: view.list !== null
        visible: active && !view.list.empty
        sourceComponent: tableComponent
        anchors { top: topBar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom
                  leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(20) }
    }
    Component {
        id: tableComponent
        Item {
            AccountRecordFlexRowWidget {
                id: headerRow
                objectName: "accountHeader"
                width: parent.width
                header: true
                color: Theme.surfaceGrey
                weights: view.weights
                texts: [qsTrId("account_debtor"), qsTrId("phoneNumber"), qsTrId("debt_amount"),
                        qsTrId("has_debt_amount"), qsTrId("available_debt_amount"), qsTrId("operate")]
            }
            JRefresher {
                id: refresher
                objectName: "accountRefresher"
                anchors { top: headerRow.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
                controller: view.list.pager
                onRefreshRequested: if (view.logic) view.logic.loadFirstPage()
                onLoadRequested: if (view.logic) view.logic.loadMore()
                ListView {
                    id: rows
                    objectName: "accountList"
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.DragOverBounds
                    model: view.list.rows
                    delegate: AccountRecordFlexRowWidget {
                        id: customerRow
                        required property int index
                        required property var modelData
                        objectName: "accountRow_" + index
                        width: rows.width
                        color: index % 2 === 0 ? Theme.white : Theme.surfaceLight
                        weights: view.weights
                        actionsCell: 5
                        texts: [modelData.userName, modelData.mobile, modelData.creditLimit,
                                modelData.creditLimitUsed, modelData.creditLimitAvailable, ""]
                        actions: [
                            AccountRowLink { objectName: "accountDetail_" + customerRow.index; key: "see_debt_detail"
                                             onTapped: view.logic.showDetail(customerRow.index) },
                            AccountRowLink { objectName: "accountRepay_" + customerRow.index; key: "pending_repayment"
                                             visible: customerRow.modelData.needRepayment
                                             onTapped: view.logic.repay(customerRow.index) },
                            AccountRowLink { objectName: "accountEdit_" + customerRow.index; key: "edit"
                                             onTapped: view.logic.edit(customerRow.index) },
                            AccountRowLink { objectName: "accountDelete_" + customerRow.index; key: "delete"
                                             visible: customerRow.modelData.enableDeleted
                                             onTapped: view.logic.remove(customerRow.index) }
                        ]
                    }
                }
            }
        }
    }
    // Each showing starts with an empty field and the first page, unfiltered.
    Component.onCompleted: {
        if (view.logic)
            view.list = view.logic.userList
        // The view may be gone by then (the page left at once).
        Qt.callLater(function () { if (view && view.logic) view.logic.loadFirstPage() })
    }
}
