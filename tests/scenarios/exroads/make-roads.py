#!/usr/bin/env python3
# Writes the roads of this folder from the table below: python3 make-roads.py . [name ...]
# Each process is walked for the design types it allows (2 the plant in place evaluated, 3 a
# retrofit, 4 a new plant on a custom vessel list with the automatic vessel choice), with the
# values that differ between the unit systems given once for each.
import os, sys
out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
# Unit-specific values: name -> (metric, us)
FEED = {'C0': ('3', '150'), 'C1': ('1', '50'), 'C2': ('1', '50'), 'C6': ('3', '150'), 'C8': ('1', '50'), 'C11': ('1', '50')}
def mm(v): return {800:'2.6',1000:'3.3',1200:'4',1400:'4.6',1600:'5.25',2000:'6.5',2400:'7.9',2800:'9.2',3200:'10.5'}[v]
def cyl(v): return {2000:'6.6',2200:'7.2',2500:'8.2',3000:'9.8'}[v]
def wall(v): return {8:'0.3',10:'0.4'}[v]
def vol(v): return {800:'28',1000:'35',1500:'53',1600:'56',1800:'64',4000:'141',2000:'71'}[v]

PROC = {
 'softening': dict(num='02', title='Softening on SAC', menu='MnuSoftSAC', layout=[], quality=[('0','0.02','1'),('1','0.1','5')],
    regen=True, cols=[(2,1200,8,2000,1000)], flow=('20','88'), dialog=None, feed=FEED, chain='dsn', types=(2,3,4),
    listd=[800,1000,1200,1600], listcyl=2000, target='24'),
 'dealkalisation-wac': dict(num='03', title='Dealkalisation on WAC', menu='MnuDeAlkWAC', layout=[], quality=[],
    regen=True, cols=[(0,1200,8,2000,1000)], flow=('20','88'), dialog=None, feed=FEED, chain='dsn', types=(2,3,4),
    listd=[800,1000,1200,1600], listcyl=2000, target='24'),
 'dealkalisation-sba': dict(num='04', title='Dealkalisation on SBA', menu='MnuDeAlkSBA', layout=[], quality=[],
    regen=True, cols=[(5,1600,8,2500,1800)], flow=('20','88'), dialog=('5','120','7.5'), feed=FEED, chain='dsn', types=(2,3,4),
    listd=[1000,1200,1600,2000], listcyl=2500, target='24'),
 'dealkalisation-softening': dict(num='05', title='Dealkalisation and softening', menu='mnu_Water_DeAlk_Soft', layout=[],
    quality=[('0','0.02','1'),('1','0.1','5')], regen=True, cols=[(0,1200,8,2000,1000),(2,1200,8,2000,1000)], flow=('20','88'), dialog=None, feed=FEED, chain='dsn',
    types=(2,3,4), listd=[800,1000,1200,1600], listcyl=2000, target='24'),
 'nitrate-removal': dict(num='08', title='Nitrate removal', menu='MnuNitrate', layout=[('LstSysAn','4')], quality=[],
    regen=True, cols=[(5,1400,8,2200,1500)], flow=('20','88'), dialog=None,
    feed={'C0': ('3', '150'), 'C1': ('1', '50'), 'C2': ('2', '100'), 'C6': ('3', '150'), 'C7': ('1','50'), 'C8': ('1', '50'), 'C11': ('1', '50')},
    chain='dsn', types=(2,3,4), listd=[1000,1200,1400,1600], listcyl=2200, target='24'),
 'organic-scavenger': dict(num='14', title='Organic scavenger', menu='MnuDesignScav', layout=None, quality=None,
    regen=False, cols=[(5,1400,8,2500,1600)], flow=('20','88'), dialog=('5','250','15.6'), feed=FEED, chain='dsn', types=(2,)),
 'demineralisation': dict(num='01', title='Demineralisation, one SAC and one SBA vessel', menu='MnuDemin',
    layout=[('LstSysCat','4'),('LstVesCat','2'),('LstSysAn','4'),('LstVesAn','2')],
    quality=[('0','1','1'),('1','5','5'),('2','0.05','0.05'),('3','0.1','0.1')], regen=True,
    cols=[(2,2000,10,3000,4000),(5,2000,10,3000,4000)], flow=('100','440'), dialog=None,
    feed={'C0': ('2','100'),'C1':('0.5','25'),'C2':('1.5','75'),'C6':('1.5','75'),'C8':('1','50'),'C11':('1.5','75')},
    chain='demin', types=(2,3,4), listd=[1600,2000,2400,2800,3200], listcyl=3000, target='16'),
}
PROC['softening-wac'] = dict(PROC['dealkalisation-wac'], num='10', title='Softening on WAC', menu='MnuSoftWAC',
    feed={'C0': ('2','100'),'C1':('1','50'),'C2':('1','50'),'C6':('0.25','12.5'),'C8':('0.25','12.5'),'C11':('3.5','175')})
# Brackish water softening on given vessels asks for the acid used per regeneration or the
# optimised acid consumption (ChkOptiH); its WAC swells more, so the given vessel holds less resin.
PROC['brackish-softening'] = dict(PROC['softening-wac'], num='11', title='Brackish water softening on WAC',
    menu='MnuBrackishSoft', cols=[(0,1200,8,2000,800)], bulb='CmdBulb ChkOptiH Command1')
# RO permeate demineralisation: its design conditions are confirmed (Frm_YesNo, answered by the
# acknowledgement of every road), and its feed is a permeate (below 1.5 meq/l).
PROC['ro-permeate'] = dict(PROC['demineralisation'], num='07', layout=[('LstSysCat','4'),('LstSysAn','4')], title='RO permeate demineralisation', menu='MnuROpoLish',
    acks=('Frm_WarnAnions.CmdYes',),
    feed={'C0': ('0.2','10'),'C1':('0.1','5'),'C2':('0.5','25'),'C6':('0.3','15'),'C8':('0.1','5'),'C11':('0.4','20')})
PROC['dealkalisation-softening']['types'] = (2,4)
PROC['ro-permeate']['target'] = '72'
PROC['brackish-softening']['types'] = (2,4)
PROC['dealkalisation-softening']['target'] = '20'
PICKVALS = {'softening': {3: ('1.2', '4')}, 'dealkalisation-wac': {1: ('0.8', '2.6')}, 'dealkalisation-sba': {6: ('2', '6.5')},
            'dealkalisation-softening': {1: ('0.8', '2.6'), 3: ('1', '3.3')}, 'nitrate-removal': {6: ('1.2', '4')},
            'demineralisation': {3: ('2.4', '7.9'), 6: ('3.2', '10.5')}, 'softening-wac': {1: ('1', '3.3')},
            'brackish-softening': {1: ('1', '3.3')}, 'ro-permeate': {3: ('2', '6.5'), 6: ('3.2', '10.5')}}
PICKS = {'softening': [3], 'dealkalisation-wac': [1], 'dealkalisation-sba': [6], 'dealkalisation-softening': [1, 3],
         'nitrate-removal': [6], 'demineralisation': [3, 6], 'softening-wac': [1], 'brackish-softening': [1], 'ro-permeate': [3, 6], 'organic-scavenger': []}
for k, v in PROC.items():
    v['picks'] = PICKS[k]
    v['pickvals'] = PICKVALS.get(k, {})
# Roads whose further calculation is known to differ from the first (a comment says what): they
# are not calculated again after the print of the reopened results ("@repeat-differs").
REPEAT_DIFFERS = {
}
TYPE = {2: ('evaluation', 'the plant in place evaluated (design type 2)'),
        3: ('retrofit', 'the plant in place retrofitted (design type 3)'),
        4: ('custom-vessels', 'a new plant on a custom vessel list, the vessels chosen by the scan (design type 4)')}

def road(name, p, t):
    vals = {}
    L = []
    L.append(f"# {p['title']}: {TYPE[t][1]}.")
    body = ['start', 'advance 8s', 'click Frm_StartFast.CmdClose', 'click Frm_MaiN.${UNITS}',
            '# The reminders, the questions and the design-parameter dialogs are answered as they come.',
            'acknowledge Frm_WarNingReMinder.CmdOK',
            '# The run balancing of the regeneration: balanced when asked, its notice acknowledged.',
            'acknowledge Frm_YesNo.CmdYes']
    if p['dialog'] is None:
        body.append(f"acknowledge Frm_InPutParam.{p.get('bulb', 'CmdBulb Command1')}")
    for extra in p.get('acks', ()):
        body.append(f'acknowledge {extra}')
    for m, a in (('31','No'),('61','Yes'),('63','Yes'),('199','Yes'),('212','OK'),('220','OK')):
        body.append(f'acknowledge message {m} {a}')
    if t == 4:
        body.append('# The custom vessel list the scan takes its vessels from.')
        body += ['click Frm_MaiN.Mnu_CustLineEntry', 'type Frm_CusTomLine.Combo1 "Std"', 'click Frm_CusTomLine.CmdOk',
                 'click Frm_CusTomLine.CmdStart']
        for i, d in enumerate(p['listd']):
            vals[f'LD{i}'] = (str(d), mm(d))
            body += [f'type Frm_CusTomLine.TxtSAC(0) "${{LD{i}}}"', 'type Frm_CusTomLine.TxtSAC(1) "${LW}"',
                     'type Frm_CusTomLine.TxtSAC(2) "${LH}"', 'click Frm_CusTomLine.CmdStart']
        vals['LW'] = ('8', '0.3')
        vals['LH'] = (str(p['listcyl']), cyl(p['listcyl']))
        body += ['click Frm_CusTomLine.CmdClose', 'expect message 59', 'answer message Yes']
    body.append(f"click Frm_MaiN.{p['menu']}")
    if p.get('confirm'): body.append(f"click {p['confirm']}")
    body += ['type frm_ProjReFerenCe.Text1(0) "A. Martin"',
             'type frm_ProjReFerenCe.Text1(3) "Line 1"', 'click frm_ProjReFerenCe.CmdContinue']
    if t == 2: body.append('select frm_ProjReFerenCe.SSTab1 1')
    if t == 3: body.append('select frm_ProjReFerenCe.SSTab1 2')
    if t == 4: body.append('click frm_ProjReFerenCe.ChkCustLine')
    body += ['click frm_ProjReFerenCe.CmdContinue', 'expect Frm_FeedWaTer.Shown = True']
    for k, (m, u) in p['feed'].items():
        vals[k] = (m, u)
        body.append(f'type Frm_FeedWaTer.TxtWater({k[1:]}) "${{{k}}}"')
    body += ['click Frm_FeedWaTer.CmdNext', 'type Frm_FeedWaTer.TxtWater(15) "10"', 'type Frm_FeedWaTer.TxtWater(16) "7.5"',
             'type Frm_FeedWaTer.TxtWater(18) "15"', 'click Frm_FeedWaTer.CmdContinue']
    if p.get('confirm_feed'): body.append(f"click {p['confirm_feed']}")
    if p['layout'] is not None:
        body.append('expect Frm_ChoiceLaYout.Shown = True')
        for lst, i in p['layout']: body.append(f'select Frm_ChoiceLaYout.{lst} {i}')
        body.append('click Frm_ChoiceLaYout.CmdContinue')
    vals['FLOW'] = p['flow']
    body += ['expect Frm_PlantParam.Shown = True', 'type Frm_PlantParam.ValPlant(0) "${FLOW}"',
             'type Frm_PlantParam.ValPlant(1) "1"', 'type Frm_PlantParam.ValPlant(2) "1"']
    if t == 4:
        body += [f'type Frm_PlantParam.ValPlant(3) "{p["target"]}"', 'select Frm_PlantParam.List1 "Std"']
    body.append('click Frm_PlantParam.CmdContinue')
    if p['quality']:
        body.append('expect Frm_ExWaterQuality.Shown = True')
        for i, m, u in p['quality']:
            vals[f'Q{i}'] = (m, u)
            body.append(f'type Frm_ExWaterQuality.Text1({i}) "${{Q{i}}}"')
        body.append('click Frm_ExWaterQuality.CmdNext')
    if p['regen']:
        body += ['expect Frm_ReGenPaRam.Shown = True', 'click Frm_ReGenPaRam.CmdContinue']
    body += ['expect Frm_ChoiCeReSin.Shown = True', 'click Frm_ChoiCeReSin.CmdContinue']
    if t in (2, 3):
        body.append('expect Frm_FeedDaTaRvp.Shown = True')
        for k, d, w, c, v in p['cols'] or []:
            vals[f'D{k}'] = (str(d), mm(d)); vals[f'W{k}'] = (str(w), wall(w)); vals[f'H{k}'] = (str(c), cyl(c))
            body += [f'type Frm_FeedDaTaRvp.TxtDia({k}) "${{D{k}}}"', f'type Frm_FeedDaTaRvp.TxtWall({k}) "${{W{k}}}"',
                     f'type Frm_FeedDaTaRvp.TxtCyl({k}) "${{H{k}}}"']
            if t == 2:
                vals[f'V{k}'] = (str(v), vol(v))
                body.append(f'type Frm_FeedDaTaRvp.TxtVol({k}) "${{V{k}}}"')
        body.append('click Frm_FeedDaTaRvp.CmdNext')
        if t == 2: body.append('click Frm_FeedDaTaRvp.CmdNext')
    if p['dialog'] is not None:
        box, text, ustext = p['dialog']
        vals['DOSE'] = (text, ustext)
        body += ['expect Frm_InPutParam.Shown = True', 'click Frm_InPutParam.CmdBulb',
                 f'type Frm_InPutParam.Text2({box}) "${{DOSE}}"', 'click Frm_InPutParam.Command1']
    body += ['expect record RunState.CalcRunning = False', 'expect Frm_FeedDaTaRvp.Loaded = False']
    if t == 4:
        body.append('expect Frm_ScanDuoBed.Loaded = False')
        body.append('# The vessels the scan chose: the same entries of the list in both unit systems.')
        for rec in p['picks']:
            m, u = p['pickvals'].get(rec, ('x', 'x'))
            vals[f'PICK{rec}'] = (m, u)
            body.append(f'expect record StoSizVa.{rec} = ${{PICK{rec}}}')
    body.append('@chain')
    body.append('expect record RunState.CalcRunning = False')
    body.append('click Frm_ReSultShow.CmdNext')
    if p['chain'] == 'dsn':
        body += ['expect Frm_ReSultDSN.Shown = True', 'keep Frm_ReSultDSN.Label7(0).Caption', 'keep Frm_ReSultDSN.Label7(4).Caption',
                 'click Frm_ReSultDSN.CmdRegen', 'expect Frm_ReSultDSNreg.Shown = True', 'click Frm_ReSultDSNreg.CmdOk']
    else:
        body += ['expect Frm_ResultDesiGn.Shown = True', 'keep Frm_ResultDesiGn.Label16(1).Caption', 'click Frm_ResultDesiGn.CmdNext',
                 'expect Frm_ReSultSize.Shown = True', 'click Frm_ReSultSize.CmdNext', 'expect Frm_ReSultReg.Shown = True',
                 'click Frm_ReSultReg.CmdNext', 'expect Frm_ResultNeuTral.Shown = True', 'click Frm_ResultNeuTral.CmdNext']
    for k, (m, u) in vals.items():
        L.append(f'@metric {k} {m}')
    for k, (m, u) in vals.items():
        L.append(f'@us {k} {u}')
    return '\n'.join(L + body) + '\n'

def marks(fn):
    why = REPEAT_DIFFERS.get(fn[:-len('.road')])
    return f'# {why}\n@repeat-differs\n' if why else ''

only = sys.argv[2:] 
for name, p in PROC.items():
    for t in p['types']:
        fn = f"{p['num']}-{name}-{TYPE[t][0]}.road"
        if only and not any(o in fn for o in only): continue
        open(os.path.join(out, fn), 'w').write(road(name, p, t) + marks(fn))
        print(fn)
