import QtQuick
import Cashier.Kit

// The guide's last step: checking that every authorisation reads "已授权".
DouYinStep {
    marker: "assets/images/douyin_4_icon.png"
    screenshot: "assets/images/bind_douyin_4_icon.png"
    lastStep: true
    DouYinStepText { text: "第四步：确认授权申请结果"; bold: true }
    DouYinStepText { text: "再次进入“店铺管理”-“服务应用授权”，检查状态是否全部变更为“已授权”" }
}
