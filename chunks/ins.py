import sys
n=sys.argv[1];lines=[l.split('|',1)[1] for l in open(f'chunks/src/{n}.txt').read().split('\n') if l.strip()]
args=sys.argv[2:]
for pos,txt in sorted([(int(args[i]),args[i+1]) for i in range(0,len(args),2)],reverse=True):
    if pos<0: lines.pop(-pos)
    else: lines.insert(pos,txt)
open(f'chunks/src/{n}.txt','w').write('\n'.join(f'{i}|{b}' for i,b in enumerate(lines))+'\n')
