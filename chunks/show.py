import json,sys
zh=json.load(open('cashier/intl/zh_CN.json'));en=json.load(open('cashier/intl/en_US.json'))
n=int(sys.argv[1]);keys=list(zh)[n*200:(n+1)*200]
for i,k in enumerate(keys): print(i,k,json.dumps([zh[k],en[k]],ensure_ascii=False))
