import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// The guide's first step: the link to Douyin's merchant login page (opened in the browser).
DouYinStep {
    id: view
    property BindDouYinState douyin: null
    marker: "assets/images/douyin_1_icon.png"
    screenshot: "assets/images/bind_douyin_1_icon.png"
    AppText {
        objectName: "bindDouYinLoginLink"
        width: parent.width
        wrapMode: Text.WrapAnywhere
        textFormat: Text.StyledText
        text: "打开：<font color=\"%1\">%2 </font>(网页版)登录您的抖音来客账号".arg(Theme.accent).arg(view.douyin ? view.douyin.loginUrl : "")
        size: AppText.Body
        color: Theme.textPrimary
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: if (view.douyin) view.douyin.openLogin() }
    }
}
