import QtQuick
import Cashier.Kit

// The guide's third step: granting the store's data, then waiting for Douyin's review.
DouYinStep {
    marker: "assets/images/douyin_2_icon.png"
    screenshot: "assets/images/bind_douyin_3_icon.png"
    DouYinStepText { text: "第三步：授权信息"; bold: true }
    DouYinStepText { text: "“店铺管理”-“服务应用授权”-“新增第三方应用所有权”" }
    below: [
        DouYinStepText { text: "“完成上述三步后，请等待抖音授权申请审核通过”"; bold: true },
        DouYinStepText { text: "（审核预计需“一个工作日”）"; small: true }
    ]
}
