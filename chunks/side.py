import json,sys
zh=json.load(open('cashier/intl/zh_CN.json'));en=json.load(open('cashier/intl/en_US.json'))
n,a,b=map(int,sys.argv[1:4]);keys=list(zh)[n*200:(n+1)*200]
lines=[l for l in open(f'chunks/src/{n}.txt').read().split('\n') if l.strip()]
for i in range(a,b): print(i,en[keys[i]][:35],'||',lines[i].split('|',1)[1].split('‖')[0][:40] if i<len(lines) else '')
