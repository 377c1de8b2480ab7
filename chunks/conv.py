import json,sys,pathlib,subprocess
n=int(sys.argv[1])
zh=json.load(open('cashier/intl/zh_CN.json'));en=json.load(open('cashier/intl/en_US.json'))
keys=list(zh)[n*200:(n+1)*200]
lines=[l for l in pathlib.Path(f'chunks/src/{n}.txt').read_text(encoding='utf-8').split('\n') if l.strip()]
ar={};ug={}
if len(lines)!=len(keys): print("COUNT",len(lines),len(keys))
for i,(k,l) in enumerate(zip(keys,lines)):
    idx,rest=l.split('|',1)
    if int(idx)!=i: print("IDX MISMATCH",i,idx,k); sys.exit(1)
    a,u=rest.split('‖')
    f=lambda s:"" if s.strip()=="∅" else s.replace("\u200f","").replace('\\n','\n')
    ar[k]=f(a);ug[k]=f(u)
    z=zh[k]
    for t,v in (('ar',ar[k]),('ug',ug[k])):
        if (v.count('%s'),v.count('%1'))!=(z.count('%s'),z.count('%1')): print("ARGS",t,i,k,repr(v))
json.dump(ar,open(f'chunks/ar_SA_{n}.json','w'),ensure_ascii=False,indent=0)
json.dump(ug,open(f'chunks/ug_CN_{n}.json','w'),ensure_ascii=False,indent=0)
for i in range(0,len(keys),50): print(i,keys[i],'|',en[keys[i]],'|',ar.get(keys[i]))
print("ok",len(ar))
