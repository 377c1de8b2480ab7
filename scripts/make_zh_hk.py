#!/usr/bin/env python3
"""Regenerates cashier/intl/zh_HK.json from zh_CN.json in traditional characters (Hong Kong
forms) with OpenCC. Run after changing zh_CN.json; the result is committed, the build does not
run this. Keys whose traditional text was corrected by hand go into zh_HK_overrides below.

  make_zh_hk.py                 rewrites cashier/intl/zh_HK.json
  make_zh_hk.py --output PATH   writes the result to PATH instead
  make_zh_hk.py --check         writes nothing; exits 1 and names the keys where the committed
                                zh_HK.json differs from a fresh run"""
import argparse
import json
import pathlib
import subprocess
import sys

root = pathlib.Path(__file__).resolve().parent.parent / "cashier" / "intl"

# Values that are paths or codes, not Chinese text.
keep = {"imageUil"}

# Hong Kong shop-floor wording where the character conversion gives the mainland word or a
# character form a Hong Kong cashier does not write: 登入/登出 for 登录/退出登录, 預設 for 默认,
# 短訊 for 短信, 伺服器 for 服务器, 訊息 for the message centre's 消息. The values are whole
# texts; a key whose zh_CN text changes is looked over again here.
zh_HK_overrides = {
    "message_center_title": "訊息",
    "aa_logout_vip_split": "請先退出會員登入後再拆單",
    "access_accessSmsNotice": "寄存短訊通知",
    "access_accessSmsNoticeTips": "開啓後，顧客寄存或取出商品時將收到短訊通知",
    "access_access_expiredSMSNoticeTips": "設置發送時間後，顧客寄存的商品到期前將收到短訊提醒",
    "access_expiredSMSNotice": "過期短訊提醒",
    "access_fiveSendSMS": "提前5天發送短訊",
    "access_fourSendSMS": "提前4天發送短訊",
    "access_noSendSMS": "不發送短訊",
    "access_oneSendSMS": "提前1天發送短訊",
    "access_sevenSendSMS": "提前7天發送短訊",
    "access_sixSendSMS": "提前6天發送短訊",
    "access_threeSendSMS": "提前3天發送短訊",
    "access_twoSendSMS": "提前2天發送短訊",
    "accountLogin": "賬號登入",
    "account_authorization_sms_code": "短訊驗證碼",
    "blind_scan_member_login": "會員登入",
    "blind_scan_member_login_desc": "在收銀頁掃會員碼查詢並登入會員",
    "changeAndLagout": "店鋪經營模式發生變化，請重新登入",
    "cloud_server": "Tessary伺服器",
    "cloud_server_down": "Tessary伺服器連接異常，請檢查網絡",
    "commodity_defaultSelected": "預設選中",
    "commodity_isDefaultSpecification": "是否預設規格",
    "default": "預設",
    "default_select": "預設選擇",
    "dialog_currentPassword": "當前登入密碼",
    "first_logout_dialog_toast": "該門店已註銷，無法登入",
    "hc_deng_recor_en_ti": "登入遇到問題",
    "logIn": "登入",
    "logOutPrompt": "確定登出？",
    "loggingIn": "登入中...",
    "loginInformation": "登入信息",
    "login_encrypt_failed": "登入信息加密失敗，請重試",
    "logout": "登出",
    "memberLogin": "會員登入",
    "message_server": "消息伺服器",
    "message_server_down": "消息伺服器連接異常，消息推送可能延遲",
    "pending_pay_under_way": "上次關閉前，訂單 %s 的 %s 支付 %s 仍在處理中，下次登入時將再次查詢，請在訂單記錄中核對。",
    "pending_pay_unknown": "上次關閉前，訂單 %s 的 %s 支付 %s 結果未知，暫時無法查詢，下次登入時將再次查詢。",
    "piaoJu_default": "預設",
    "piaoJu_restoreDefaultTicketStyle": "確定恢復預設票據樣式嗎？",
    "prohibit_dialog_toast": "該門店已被禁止登入，請聯繫管理員",
    "quickLogin": "驗證碼登入",
    "reply_too_large": "伺服器返回的數據過大，請稍後重試",
    "server_redirected": "伺服器把請求轉到了別處（%s），請求未完成，請檢查網絡或伺服器地址",
    "server_time": "伺服器時間",
    "set_default": "恢復預設",
    "set_default_select_than_max_toast": "分組共%s個商品，可選%s個，預設選中數量不能超過%s個",
    "set_default_toast": "已恢復預設樣式",
    "settings_restore_failed": "設置文件已損壞且無可用備份，設置已恢復為預設值",
    "synchronizingServerData": "正在同步伺服器數據...",
    "tableCombineLoginMemberVipTips": "該桌台已登入會員，不能並桌",
    "tessaryManageNoBrowserTips": "未找到可用的瀏覽器，後台地址已複製到剪貼板。請在瀏覽器中打開它，用當前賬號登入網頁後台；修改完成後請同步數據。",
    "tessaryManageLoginTips": "後台地址已在瀏覽器中打開並複製到剪貼板，請用當前賬號登入網頁後台；修改完成後請同步數據。",
    "theServerHasAnError": "伺服器出錯了",
    "time_skew_print_hint": "如果本機時間與伺服器時間相差超過30分鐘將影響小票打印",
    "token_expired": "登入已過期，請重新登入",
    "token_third_expired": "您的賬號已在其他設備上登入，將被登出。",
}


def generate():
    zh = json.loads((root / "zh_CN.json").read_text(encoding="utf-8"))
    keys = list(zh)
    texts = [zh[k].replace("\n", "\\n") for k in keys]
    out = subprocess.run(["opencc", "-c", "s2hk.json"], input="\n".join(texts) + "\n",
                         capture_output=True, text=True, check=True).stdout.split("\n")
    hk = {}
    for i, k in enumerate(keys):
        hk[k] = zh[k] if k in keep else out[i].replace("\\n", "\n")
    stray = sorted(set(zh_HK_overrides) - set(zh))
    if stray:
        sys.exit(f"zh_HK_overrides names keys that zh_CN.json does not have: {stray}")
    hk.update(zh_HK_overrides)
    return hk


def text_of(table):
    return json.dumps(table, ensure_ascii=False, indent=1) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", type=pathlib.Path, help="write here instead of cashier/intl/zh_HK.json")
    parser.add_argument("--check", action="store_true", help="compare with the committed zh_HK.json, write nothing")
    options = parser.parse_args()
    hk = generate()
    if options.check:
        committed_path = root / "zh_HK.json"
        committed = json.loads(committed_path.read_text(encoding="utf-8"))
        differ = [k for k in hk if committed.get(k) != hk[k]] + [k for k in committed if k not in hk]
        if differ or committed_path.read_text(encoding="utf-8") != text_of(hk):
            print(f"zh_HK.json is not a fresh run: {len(differ)} keys differ", file=sys.stderr)
            for k in differ[:50]:
                print(f"  {k}: committed {committed.get(k)!r}, fresh {hk.get(k)!r}", file=sys.stderr)
            if not differ:
                print("  the texts agree; the file's form or key order differs", file=sys.stderr)
            return 1
        print(f"zh_HK.json: {len(hk)} keys, a fresh run")
        return 0
    target = options.output or root / "zh_HK.json"
    target.write_text(text_of(hk), encoding="utf-8")
    print(f"{target.name}: {len(hk)} keys")
    return 0


if __name__ == "__main__":
    sys.exit(main())
