# The searchers' standard tasks, shared by the benchmark scripts: task[NAME]
# is a velmora-cli command line (without the program), reference[NAME] and
# target[NAME] the CPU seconds the field's fastest public tool took on a
# machine of this kind and Velmora's goal, `order` the tasks in order.
# shellcheck disable=SC2034
declare -A task reference target
ivs() { echo "$1/$1/$1/$1/$1/$1"; }
r111='--game emerald --method 1 --encounter land --location Route\ 111'
r222='--game platinum --encounter grass --location Route\ 222'
task[d1]="search3 $r111 --nature ようき --ivs $(ivs 23-31) --max-frame 4294967295"
reference[d1]=0.13; target[d1]=0.06
task[d1_25]="search3 $r111 --nature ようき --ivs $(ivs 25-31) --max-frame 4294967295"
reference[d1_25]=0.02; target[d1_25]=0.02
task[d1_25any]="search3 $r111 --ivs $(ivs 25-31) --max-frame 4294967295"
reference[d1_25any]=0.44; target[d1_25any]=0.44
task[d1_20]="search3 $r111 --nature ようき --ivs $(ivs 20-31) --max-frame 4294967295"
reference[d1_20]=0.6; target[d1_20]=0.3
task[d2]="search3 --game emerald --method 1 --species ラティアス --nature ようき --ivs $(ivs 20-31) --max-frame 4294967295"
reference[d2]=0.55; target[d2]=0.3
task[a2]="search4 $r222 --lead synchronize:ようき --nature ようき --ivs $(ivs 28-31) --advances 0-10000 --delays 600-10000"
reference[a2]=0.93; target[a2]=0.45
task[b1]="search4 --game platinum --species レジスチル --lead synchronize:ようき --nature ようき --ivs $(ivs 28-31) --advances 0-10000 --delays 600-10000"
reference[b1]=0.88; target[b1]=0.45
task[a4]="search4 $r222 --ivs $(ivs 29-31) --advances 0-100000 --delays 5000-5010"
reference[a4]=0.56; target[a4]=0.3
task[c1]="egg4-shiny --masuda --tid 12345 --sid 54321 --date 2010-04-01 --time 09:30 --delays 600-10599 --advances 0-20"
reference[c1]=1.04; target[c1]=0.38
task[e1]="find-ids --tid 12345 --date 2000-01-01 --time 00:00 --delays 0-65535"
reference[e1]=2.7; target[e1]=0.93
task[f1]="wild4 4B0C02A8 $r222 --advances 0-999999"
reference[f1]=0.87; target[f1]=0.35
task[f2]="wild3 0 $r111 --advances 0-999999"
reference[f2]=0.75; target[f2]=0.3
# Tasks of a plan: every IV over few frames or advances is walked forwards
# (the reference tool took minutes on p1; no reference figure).
task[p1]="search3 --game emerald --method 1 --species 263 --ivs $(ivs 0-31) --max-frame 11476 --shiny --tid 7191 --sid 56808"
reference[p1]=-; target[p1]=0.05
task[p2]="search4 $r222 --ivs $(ivs 0-31) --advances 0-50 --delays 600-600 --shiny --tid 7191 --sid 56808"
reference[p2]=-; target[p2]=0.5
# The widest search: more rows than the limit keeps; its peak memory is printed too.
task[m1]="search3 --game emerald --method 1 --species 380 --ivs $(ivs 0-31) --max-frame 4294967295"
reference[m1]=-; target[m1]=1
order="d1 d1_25 d1_25any d1_20 d2 a2 b1 a4 c1 e1 f1 f2 p1 p2 m1"
# The whole-cycle GBA searches: every IV, a nature or the shiny ones, over
# all 2^32 frames (minutes each on one core).
task[w1]="search3 $r111 --nature ようき --ivs $(ivs 0-31) --max-frame 4294967295"
reference[w1]=-; target[w1]=-
task[w2]="search3 --game emerald --method 1 --species ラティアス --shiny --tid 12345 --sid 54321 --ivs $(ivs 0-31) --max-frame 4294967295"
reference[w2]=-; target[w2]=-
