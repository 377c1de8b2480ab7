import json,re
p='cashier/intl/table_exceptions.json'
s=open(p,encoding='utf-8').read()
eq={"tr_TR":["h5","vouchers_meituan","vouchers_douyin","vouchers_kuaishou","vouchers_taobao","vouchers_zfb","vouchers_tab_meituan","vouchers_tab_douyin","vouchers_tab_kuaishou","vouchers_tab_taobao","vouchers_tab_zfb","keyboard_lower_case","keyboard_upper_case","keyboard_mode_english","alipay_demo","wechat_demo","zfb","zhengChang","electronic_scale_setup_com","print_daQu","print_fiscalCloud","print_flyFish","print_jiabo","print_ombrixPay","print_sprt","taobao","print_direction_normal","reachable","douyin","electronic_scale_device_acs","form_aliPay","form_cloudPay","form_weChat","hc_jing_dong","hc_meituan","hc_taobao_fla_chase","kuaishou","manualWipeOptionWithAmount","meiTuan"],
"it_IT":["hc_confirm_ding","h5","vouchers_meituan","vouchers_douyin","vouchers_kuaishou","vouchers_taobao","vouchers_zfb","vouchers_tab_meituan","vouchers_tab_douyin","vouchers_tab_kuaishou","vouchers_tab_taobao","vouchers_tab_zfb","password","keyboard_lower_case","keyboard_upper_case","keyboard_mode_english","keyboard_confirm","alipay_demo","digital_display_setup_confirm","wechat_demo","zfb","vip_no","确定","electronic_scale_setup_confirm","print_daQu","print_fiscalCloud","print_flyFish","print_jiabo","print_ombrixPay","print_sprt","taobao","reverse_word2_icon","douyin","electronic_scale_device_acs","form_aliPay","form_cloudPay","form_weChat","hc_jing_dong","hc_meituan","hc_taobao_fla_chase","kuaishou","manualWipeOptionWithAmount","meiTuan","howManyMinutes","internet","print_area"]}
import sys
extra=json.load(open('chunks/exc_extra.json')) if __import__('os').path.exists('chunks/exc_extra.json') else {}
for t in eq:
    lst=eq[t]+extra.get(t,{}).get("may_equal_en_US",[])
    be=extra.get(t,{}).get("may_be_empty",[]); dr=extra.get(t,{}).get("may_drop_arguments",[])
    block=f'"{t}": {{\n  "may_be_empty": {json.dumps(be)},\n  "may_drop_arguments": {json.dumps(dr)},\n  "may_equal_en_US": {json.dumps(lst)}\n }}'
    s=re.sub(r'"'+t+r'": \{.*?\n \}',block.replace('\\','\\\\'),s,flags=re.S)
open(p,'w',encoding='utf-8').write(s)
json.loads(s)
