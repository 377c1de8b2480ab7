import QtQuick
import Cashier.Kit
import Cashier.SellingCore
import Cashier.Member

// Adds a member at the till or edits one: the card type (real-name or anonymous card), the form of
// that card with its "more" section, and "determine", which checks the form, starts the request
// and closes at once.
Item {
    id: dialog
    objectName: "addMemberDialog"

    // The opening's fields: the controller made for this opening has taken them.
    required property string tel
    required property string memberId
    required property string birthday
    required property int sex
    required property string address
    required property string name
    required property string cardNo
    required property string remark
    required property bool isLogin
    required property string cardType
    required property var levelId
    required property var levelName
    required property string isSetPwd

    required property AddMemberLogic logic
    readonly property bool editing: logic ? logic.isEdit : false

    width: ScreenScale.w(640)
    height: column.height

    Component.onCompleted: {
        if (logic)
            logic.loadLevels()
    }
    Connections {
        target: dialog.logic
        function onCloseRequested() { Dialogs.closeSelf(dialog) }
        function onFocusCleared() { focusSink.forceActiveFocus() }
    }
    Item { id: focusSink }

    // A tap anywhere outside a control.
    MouseArea {
        anchors.fill: parent
        onClicked: if (dialog.logic) dialog.logic.changeNumKeyboardShow()
    }

    component Caption: AppText {
        size: 13
        color: Theme.textPrimary
    }
    // A text field of the form; `value` is the controller's text, `edited` reports what is kept.
    component FormField: Rectangle {
        id: formField
        property string value: ""
        property string hint: ""
        property int maxLength: 30
        property bool digits: false
        property bool masked: false
        property var filter: null
        readonly property alias input: input
        signal edited(string text)
        width: ScreenScale.w(300)
        height: ScreenScale.w(30)
        radius: ScreenScale.w(4)
        color: enabled ? Theme.white : Theme.disabledFill
        border.width: 1
        border.color: input.activeFocus ? Theme.accentBright : Theme.borderLight
        onValueChanged: if (input.text !== value) input.text = value
        Component.onCompleted: input.text = value
        AppTextInput {
            id: input
            anchors { fill: parent; leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10) }
            verticalAlignment: TextInput.AlignVCenter
            maximumLength: formField.maxLength
            echoMode: formField.masked ? TextInput.Password : TextInput.Normal
            inputMethodHints: formField.digits ? Qt.ImhDigitsOnly : Qt.ImhNone
            validator: RegularExpressionValidator {
                regularExpression: formField.digits ? /[0-9]*/ : /[\s\S]*/
            }
            size: 13
            color: Theme.textPrimary
            clip: true
            onTextEdited: {
                if (typeof formField.filter === "function") {
                    const kept = formField.filter(formField.value, text)
                    if (kept !== text)
                        text = kept
                }
                formField.edited(text)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                elide: Text.ElideRight
                visible: input.text.length === 0
                text: formField.hint
                font: input.font
                color: Theme.textPlaceholder
            }
        }
    }
    component Radio: Row {
        id: radio
        property string label: ""
        property bool checked: false
        signal tapped()
        height: ScreenScale.w(30)
        spacing: ScreenScale.w(6)
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenScale.w(16)
            height: width
            radius: width / 2
            border.width: 1
            border.color: radio.checked ? Theme.accent : Theme.borderGrey
            Rectangle {
                anchors.centerIn: parent
                visible: radio.checked
                width: ScreenScale.w(8)
                height: width
                radius: width / 2
                color: Theme.accent
            }
        }
        Caption { anchors.verticalCenter: parent.verticalCenter; text: radio.label }
        TapHandler { onTapped: radio.tapped() }
    }
    // The "more" link under a form.
    component MoreLink: Item {
        id: more
        property bool open: false
        signal toggled()
        width: parent ? parent.width : 0
        height: ScreenScale.w(30)
        Row {
            x: parent.width * 8 / 44 + ScreenScale.w(10)
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenScale.w(2)
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: more.open ? qsTrId("vip_close_more") : qsTrId("vip_show_more")
                size: 13
                color: Theme.accent
            }
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: more.open ? "assets/images/next_upper_icon.png" : "assets/images/member_show_more_icon.png"
            }
        }
        TapHandler { onTapped: more.toggled() }
    }
    component LevelRow: ItemContainer {
        label: qsTrId("vip_membershipLevel")
        Loader {
            active: dialog.logic ? dialog.logic.hasLevel : false
            sourceComponent: SelectedMenu {
                objectName: "addMemberLevel"
                fieldWidth: ScreenScale.w(300)
                fieldHeight: ScreenScale.w(30)
                fieldBorderWidth: 1
                fontSize: ScreenScale.w(13)
                textColor: Theme.textPrimary
                initialText: dialog.logic.levelName
                onInitialTextChanged: resetText()
                menuItems: dialog.logic.levelNameList
                indexAction: function(index) { dialog.logic.changeLevel(index) }
            }
        }
    }
    component PasswordRow: ItemContainer {
        label: qsTrId("password")
        Row {
            spacing: ScreenScale.w(12)
            FormField {
                objectName: "addMemberPassword"
                enabled: dialog.logic.usePassword
                value: dialog.logic.payPwd
                hint: dialog.logic.usePassword ? qsTrId("input_6_password") : qsTrId("open_password_tips")
                maxLength: 6
                digits: true
                masked: true
                onEdited: (text) => dialog.logic.payPwd = text
            }
            CustomSwitchButton {
                objectName: "addMemberPasswordSwitch"
                anchors.verticalCenter: parent.verticalCenter
                // Wide enough for the longer state text beside the knob.
                width: Math.max(ScreenScale.w(60), switchText.advanceWidth + height + ScreenScale.w(12))
                height: ScreenScale.w(24)
                AppTextMetrics {
                    id: switchText
                    font.pixelSize: ScreenScale.w(24) * 0.45
                    text: "  " + (qsTrId("qiYong").length > qsTrId("tingYong").length ? qsTrId("qiYong") : qsTrId("tingYong"))
                }
                value: dialog.logic.usePassword
                text: dialog.logic.usePassword ? qsTrId("qiYong") : qsTrId("tingYong")
                onTapped: dialog.logic.changeusePassword()
            }
        }
    }
    component RemarkRow: ItemContainer {
        label: qsTrId("remark")
        FormField {
            objectName: "addMemberRemark"
            width: ScreenScale.w(420)
            value: dialog.logic.remark
            hint: qsTrId("vip_enter")
            maxLength: 300
            onEdited: (text) => dialog.logic.remark = text
        }
    }
    component CardNoRow: ItemContainer {
        label: qsTrId("vip_real_card_no")
        FormField {
            objectName: "addMemberCardNo"
            value: dialog.logic.cardNo
            hint: qsTrId("vip_swipe_input_card")
            digits: true
            onEdited: (text) => dialog.logic.cardNo = text
        }
    }

    component RealNameView: Column {
        id: realName
        objectName: "realNameView"
        property bool showMore: false
        width: parent ? parent.width : 0
        spacing: ScreenScale.w(6)
        ItemContainer {
            label: qsTrId("phoneNumber")
            required: true
            AreaSelectViewNew {
                id: countries
                width: ScreenScale.w(300)
                row: phoneRow
                onSelected: (country) => dialog.logic.chooseCountry(country)
                Item {
                    id: phoneRow
                    signal leadTapped()
                    width: ScreenScale.w(300)
                    height: ScreenScale.w(30)
                    Rectangle {
                        id: dialBox
                        objectName: "addMemberDialCode"
                        width: ScreenScale.w(78)
                        height: parent.height
                        radius: ScreenScale.w(4)
                        color: dialog.editing ? Theme.disabledFill : Theme.white
                        border.width: 1
                        border.color: Theme.borderLight
                        Row {
                            anchors.centerIn: parent
                            Caption { anchors.verticalCenter: parent.verticalCenter; text: "+" + dialog.logic.countryDialCode }
                            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "assets/images/member_dial_code_arrow.png" }
                        }
                        TapHandler { onTapped: if (!dialog.editing) phoneRow.leadTapped() }
                    }
                    FormField {
                        objectName: "addMemberTel"
                        visible: !dialog.editing
                        x: dialBox.width + ScreenScale.w(8)
                        width: parent.width - x
                        value: dialog.logic.tel
                        hint: qsTrId("phoneNumberHint")
                        digits: true
                        onEdited: (text) => dialog.logic.tel = text
                    }
                    Caption {
                        objectName: "addMemberTelText"
                        visible: dialog.editing
                        x: dialBox.width + ScreenScale.w(8)
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: dialog.logic.tel
                    }
                }
            }
        }
        LevelRow {}
        CardNoRow {}
        ItemContainer {
            label: qsTrId("vip_name")
            FormField {
                objectName: "addMemberName"
                value: dialog.logic.name
                hint: qsTrId("vip_enter")
                maxLength: 50
                onEdited: (text) => dialog.logic.name = text
            }
        }
        MoreLink {
            objectName: "addMemberMore"
            open: realName.showMore
            onToggled: realName.showMore = !realName.showMore
        }
        Column {
            visible: realName.showMore
            width: parent.width
            spacing: ScreenScale.w(6)
            PasswordRow {}
            ItemContainer {
                label: qsTrId("vip_birthday")
                Rectangle {
                    objectName: "addMemberBirthday"
                    width: ScreenScale.w(300)
                    height: ScreenScale.w(30)
                    radius: ScreenScale.w(4)
                    border.width: 1
                    border.color: Theme.borderLight
                    AppText {
                        anchors { left: parent.left; leftMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
                        text: dialog.logic.birthday.length > 0 ? dialog.logic.birthday : qsTrId("vip_pleaseSelect")
                        size: 13
                        color: dialog.logic.birthday.length > 0 ? Theme.textPrimary : Theme.textPlaceholder
                    }
                    TapHandler { onTapped: dialog.logic.selectBirthday() }
                }
            }
            ItemContainer {
                label: qsTrId("vip_gender")
                Row {
                    spacing: ScreenScale.w(28)
                    Radio {
                        objectName: "addMemberMale"
                        label: qsTrId("vip_male")
                        checked: dialog.logic.sex === 1
                        onTapped: dialog.logic.setSex(1)
                    }
                    Radio {
                        objectName: "addMemberFemale"
                        label: qsTrId("vip_female")
                        checked: dialog.logic.sex === 2
                        onTapped: dialog.logic.setSex(2)
                    }
                }
            }
            ItemContainer {
                label: qsTrId("vip_contactAddress")
                FormField {
                    objectName: "addMemberAddress"
                    width: ScreenScale.w(420)
                    value: dialog.logic.address
                    hint: qsTrId("vip_enter")
                    maxLength: 100
                    onEdited: (text) => dialog.logic.address = text
                }
            }
            RemarkRow {}
        }
    }

    component AnonymousView: Column {
        id: anonymous
        objectName: "anonymousView"
        property bool showMore: false
        width: parent ? parent.width : 0
        spacing: ScreenScale.w(6)
        TapHandler { onTapped: dialog.logic.changeNumKeyboardShow() }
        CardNoRow { required: true }
        LevelRow {}
        MoreLink {
            objectName: "addMemberMore"
            open: anonymous.showMore
            onToggled: anonymous.showMore = !anonymous.showMore
        }
        Column {
            visible: anonymous.showMore
            width: parent.width
            spacing: ScreenScale.w(6)
            PasswordRow {}
            // An update does not change the opening amounts, points or growth: editing hides them.
            ItemContainer {
                visible: !dialog.editing
                label: qsTrId("vip_actualRechargeAmount")
                FormField {
                    objectName: "addMemberActualAmount"
                    value: dialog.logic.actualAmount
                    hint: qsTrId("vip_enter")
                    maxLength: 12
                    filter: function(oldText, newText) { return dialog.logic.filterAmount(oldText, newText) }
                    onEdited: (text) => dialog.logic.actualAmount = text
                }
            }
            ItemContainer {
                visible: !dialog.editing
                label: qsTrId("vip_giftAmount")
                FormField {
                    objectName: "addMemberPresentAmount"
                    value: dialog.logic.presentAmount
                    hint: qsTrId("vip_enter")
                    maxLength: 12
                    filter: function(oldText, newText) { return dialog.logic.filterAmount(oldText, newText) }
                    onEdited: (text) => dialog.logic.presentAmount = text
                }
            }
            ItemContainer {
                visible: !dialog.editing
                label: qsTrId("vip_rewardPoints")
                FormField {
                    objectName: "addMemberScore"
                    value: dialog.logic.score
                    hint: qsTrId("vip_enter")
                    digits: true
                    maxLength: 9
                    onEdited: (text) => dialog.logic.score = text
                }
            }
            ItemContainer {
                visible: !dialog.editing
                label: qsTrId("vip_giftGrowthValue")
                FormField {
                    objectName: "addMemberGrowth"
                    value: dialog.logic.growth
                    hint: qsTrId("vip_enter")
                    digits: true
                    maxLength: 9
                    onEdited: (text) => dialog.logic.growth = text
                }
            }
            RemarkRow {}
        }
    }

    Column {
        id: column
        width: parent.width

        Item {
            width: parent.width
            height: ScreenScale.w(50)
            AppText {
                objectName: "addMemberTitle"
                anchors.centerIn: parent
                text: dialog.editing ? qsTrId("vip_editMembers") : qsTrId("vip_addMembers")
                size: 17
                font.bold: true
                color: Theme.textPrimary
            }
            AppIcon {
                objectName: "addMemberClose"
                readonly property bool dialogCloseMark: true
                function tapped() { Dialogs.closeSelf(dialog) }
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(16)
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/closed_icon.png"
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: parent.tapped() }
            }
        }

        Flickable {
            id: body
            objectName: "addMemberBody"
            x: ScreenScale.w(16)
            width: parent.width - ScreenScale.w(48)
            height: Math.min(contentHeight, ScreenScale.w(460))
            contentWidth: width
            contentHeight: form.height
            clip: true
            Column {
                id: form
                width: body.width
                spacing: ScreenScale.w(6)
                ItemContainer {
                    label: qsTrId("vip_card_type")
                    required: true
                    Row {
                        spacing: ScreenScale.w(28)
                        Radio {
                            objectName: "addMemberRealNameCard"
                            visible: !dialog.editing || dialog.logic.cardType === 0
                            label: qsTrId("vip_real_name_card")
                            checked: dialog.logic ? dialog.logic.cardType === 0 : false
                            onTapped: if (!dialog.editing) dialog.logic.setRealName(0)
                        }
                        Radio {
                            objectName: "addMemberAnonymousCard"
                            visible: !dialog.editing || dialog.logic.cardType === 1
                            label: qsTrId("vip_anonymous_card")
                            checked: dialog.logic ? dialog.logic.cardType === 1 : false
                            onTapped: if (!dialog.editing) dialog.logic.setRealName(1)
                        }
                    }
                }
                Loader {
                    width: parent.width
                    active: dialog.logic !== null
                    sourceComponent: dialog.logic && dialog.logic.cardType === 0 ? realNameForm : anonymousForm
                }
            }
        }
        Component { id: realNameForm; RealNameView {} }
        Component { id: anonymousForm; AnonymousView {} }

        Item {
            width: parent.width
            height: ScreenScale.w(62)
            Row {
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(24)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenScale.w(16)
                Rectangle {
                    objectName: "addMemberCancel"
                    width: ScreenScale.w(110)
                    height: ScreenScale.w(36)
                    radius: ScreenScale.w(6)
                    border.width: 1
                    border.color: Theme.accent
                    AppText {
                        anchors.centerIn: parent
                        text: qsTrId("cancel")
                        size: 15
                        color: Theme.accent
                    }
                    MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(dialog) }
                }
                Rectangle {
                    objectName: "addMemberConfirm"
                    width: ScreenScale.w(110)
                    height: ScreenScale.w(36)
                    radius: ScreenScale.w(6)
                    color: Theme.accent
                    AppText {
                        anchors.centerIn: parent
                        text: qsTrId("determine")
                        size: 15
                        color: Theme.white
                    }
                    MouseArea { anchors.fill: parent; onClicked: dialog.logic.confirm() }
                }
            }
        }
    }
}
