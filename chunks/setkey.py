import json,sys
zh=json.load(open('cashier/intl/zh_CN.json'));keys=list(zh)
args=sys.argv[1:]
for j in range(0,len(args),3):
    k,side,txt=args[j:j+3]
    i=keys.index(k); n,r=divmod(i,200)
    p=f'chunks/src/{n}.txt'; L=open(p).read().split('\n')
    idx,rest=L[r].split('|',1); assert int(idx)==r
    a,u=rest.split('‖')
    if side=='ar': a=txt
    else: u=txt
    L[r]=f'{idx}|{a}‖{u}'; open(p,'w').write('\n'.join(L))
    print(n,k,'ok')
