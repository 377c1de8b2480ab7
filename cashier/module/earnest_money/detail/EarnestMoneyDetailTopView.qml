import QtQuick
import Cashier.Kit
import Cashier.EarnestMoney

// The records' filter bar, one row of six controls (338 : 282 : 110 : 115 : 68 : 68): the search
// field (it queries a second after the last change), the creation-time box (opens the date
// dialog), the status and creator drop-downs, query and reset. A button whose text is wider than
// its share grows to hold it, and the search field gives up that width.
Rectangle {
    id: bar
    objectName: "earnestMoneyDetailTopView"
    required property EarnestMoneyDetailViewModel viewModel
    color: Theme.white
    height: ScreenScale.w(60)

    EarnestMoneyDetailTopViewState {
        id: filters
        viewModel: bar.viewModel
    }
    readonly property alias filters: filters

    readonly property real _margin: ScreenScale.w(16)
    readonly property real _gap: ScreenScale.w(10)
    readonly property real _boxH: ScreenScale.w(34)
    readonly property real _unit: (width - 2 * _margin - 5 * _gap) / (338 + 282 + 110 + 115 + 68 + 68)

    component Box: Rectangle {
        height: bar._boxH
        radius: ScreenScale.w(4)
        border.width: 1
        border.color: Theme.borderLight
        color: Theme.white
    }
    component BarButton: Rectangle {
        id: button
        property string key: ""
        property bool filled: false
        signal tapped()
        width: Math.max(68 * bar._unit, buttonLabel.implicitWidth + ScreenScale.w(16))
        height: bar._boxH
        radius: ScreenScale.w(4)
        color: filled ? Theme.accent : Theme.white
        border.width: filled ? 0 : 1
        border.color: Theme.accent
        AppText {
            id: buttonLabel
            anchors.centerIn: parent
            text: qsTrId(button.key)
            size: 13
            color: button.filled ? Theme.white : Theme.accent
        }
        TapHandler { onTapped: button.tapped() }
    }

    Row {
        x: bar._margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: bar._gap
        Box {
            objectName: "earnestMoneyDetailSearchBox"
            width: 338 * bar._unit - (queryButton.width - 68 * bar._unit) - (resetButton.width - 68 * bar._unit)
                   - (statusMenu.width - 110 * bar._unit) - (staffMenu.width - 115 * bar._unit)
            AppTextInput {
                id: searchInput
                objectName: "earnestMoneyDetailSearchInput"
                anchors { left: parent.left; leftMargin: ScreenScale.w(10); right: parent.right
                          rightMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
                clip: true
                size: 13
                color: Theme.textPrimary
                onTextEdited: filters.searchKey = text
            }
            // The hint lies over the empty field in the box's height, so that a long one takes a
            // second line.
            Text {
                objectName: "earnestMoneyDetailSearchHint"
                anchors { left: searchInput.left; right: searchInput.right; verticalCenter: parent.verticalCenter }
                visible: searchInput.text.length === 0
                text: qsTrId("earnest_money_detail_search_input_hint")
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                lineHeight: 0.85
                elide: Text.ElideRight
                font: searchInput.font
                color: Theme.textHint
            }
        }
        Box {
            objectName: "earnestMoneyDetailTimeBox"
            width: 282 * bar._unit
            AppText {
                id: timeLabel
                anchors { left: parent.left; leftMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
                text: qsTrId("earnest_money_detail_search_create_time_title")
                size: 13
                color: Theme.textSecondary
            }
            AppText {
                objectName: "earnestMoneyDetailTimeRange"
                anchors { left: timeLabel.right; leftMargin: ScreenScale.w(8); right: timeArrow.left
                          verticalCenter: parent.verticalCenter }
                text: filters.rangeText
                elide: Text.ElideRight
                size: 13
                color: Theme.textPrimary
            }
            AppIcon {
                id: timeArrow
                anchors { right: parent.right; rightMargin: ScreenScale.w(6); verticalCenter: parent.verticalCenter }
                name: "report_time_arrow_icon"
                size: 18
            }
            TapHandler {
                onTapped: {
                    searchInput.focus = false
                    filters.openDateDialog()
                }
            }
        }
        SelectedMenu {
            id: statusMenu
            objectName: "earnestMoneyDetailStatusMenu"
            // As wide as its shown choice needs, the search box giving up the rest.
            fieldWidth: Math.max(110 * bar._unit, neededWidth)
            fieldHeight: bar._boxH
            fieldBorderWidth: 1
            fontSize: ScreenScale.w(13)
            textColor: Theme.textPrimary
            initialText: qsTrId("earnest_money_detail_search_status_all_title")
            menuItems: filters.statusTitles
            controller: filters.statusMenuController
            indexAction: function(i) { filters.chooseStatus(i) }
        }
        SelectedMenu {
            id: staffMenu
            objectName: "earnestMoneyDetailStaffMenu"
            // As wide as its shown choice needs, the search box giving up the rest.
            fieldWidth: Math.max(115 * bar._unit, neededWidth)
            fieldHeight: bar._boxH
            fieldBorderWidth: 1
            fontSize: ScreenScale.w(13)
            textColor: Theme.textPrimary
            initialText: qsTrId("earnest_money_detail_search_staff_all_title")
            menuItems: filters.staffTitles
            controller: filters.staffMenuController
            indexAction: function(i) { filters.chooseStaff(i) }
        }
        BarButton {
            id: queryButton
            objectName: "earnestMoneyDetailQuery"
            key: "earnest_money_detail_search_query_title"
            filled: true
            onTapped: {
                searchInput.focus = false
                filters.query()
            }
        }
        BarButton {
            id: resetButton
            objectName: "earnestMoneyDetailReset"
            key: "earnest_money_detail_search_reset_title"
            onTapped: {
                searchInput.focus = false
                searchInput.text = ""
                filters.reset()
            }
        }
    }
}
