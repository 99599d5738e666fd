# Options that take the program down another road than the walk's, legitimately: the generator
# follows the windows the program shows and the values it sets itself. Each test plays the two
# configurations of its file on a road, in both unit systems, and its output must match.
function(add_option_road_test name given road expected)
  add_test(NAME ${name}
           COMMAND run_scenario --options each --limit 2 --given "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/${given}"
                   --known "${option_known}" --road ${road} --units metric --set UNITS=mnu_Metric
                   ${option_road_sets_${road}_metric} --units us --set UNITS=Mnu_NonMetric ${option_road_sets_${road}_us}
                   "${CMAKE_CURRENT_BINARY_DIR}/options/${road}.scn")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR}" PASS_REGULAR_EXPRESSION "${expected}")
endfunction()
# No polishing stage on the road of a mixed bed: the program goes on past the polishing page and
# the polishing resin window, and the walk with it.
add_option_road_test(
  scenario.options.window-passed window-passed.txt 01-demineralisation-mixed-bed
  "metric-[0-9a-f]+: went on past Frm_ExWaterQuality: a configuration the road cannot play\n.*us-[0-9a-f]+: went on past Frm_ExWaterQuality: a configuration the road cannot play\n.*2 configurations played\n  property 1: 0 failed")
# Resins delivered ready to use on the road of a mixed bed: the window of the chain the road marks
# as taken away ("@taken-away") is passed over where the record says so, and the design completes.
add_option_road_test(
  scenario.options.taken-away taken-away.txt 01-demineralisation-mixed-bed
  "metric-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the chain passed over Frm_ReSultRegMB: PlantConfig.ReadyToUse = -1 takes it away\n.*us-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the chain passed over Frm_ReSultRegMB: [^\n]*\n.*2 configurations played\n  property 1: 0 failed\n  property 2: 0 failed\n  property 3: 0 failed\n  property 4: 0 failed\n  property 5: 0 failed\n  property 6: 0 failed")
# The same on the road of a working mixed bed: its regeneration parameters are passed over too.
add_option_road_test(
  scenario.options.taken-away.working-mixed-bed taken-away.txt 01-demineralisation-working-mixed-bed
  "metric-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the chain passed over Frm_ReSultRegMB: PlantConfig.ReadyToUse = -1 takes it away\n.*us-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the chain passed over Frm_ReSultRegMB: [^\n]*\n.*2 configurations played\n  property 1: 0 failed\n  property 2: 0 failed\n  property 3: 0 failed\n  property 4: 0 failed\n  property 5: 0 failed\n  property 6: 0 failed")
# The program's answer to its question changes the layout the generator chose: the walk takes the
# program's layout (it does not set its own again, round and round) and the design completes.
add_option_road_test(
  scenario.options.option-changed option-changed.txt 07-ro-permeate-retrofit
  "metric-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the program changed Frm_ChoiceLaYout.LstVesAn from \\[WBA  SBA\\] to \\[WBA\\] - \\[SBA\\]: the walk takes it\n.*us-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the program changed Frm_ChoiceLaYout.LstVesAn from \\[WBA  SBA\\] to \\[WBA\\] - \\[SBA\\]: the walk takes it\n.*2 configurations played\n  property 1: 0 failed")
# A value the window puts in place of the one the walk sets back (a retrofit's plated cation bed
# becomes two vessels): the walk leaves the window's value for the visit, the options it governs
# keep theirs, and the plant after another project is designed the same.
add_option_road_test(
  scenario.options.option-replaced option-replaced.txt 07-ro-permeate-retrofit
  "metric-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the program set Frm_ChoiceLaYout.LstVesCat to \\[WAC\\] - \\[SAC\\] in place of \\[WAC \\| SAC\\]: the walk leaves it on this visit\n.*us-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the program set Frm_ChoiceLaYout.LstVesCat to \\[WAC\\] - \\[SAC\\] in place of \\[WAC \\| SAC\\]: the walk leaves it on this visit\n.*2 configurations played\n  property 1: 0 failed\n  property 2: 0 failed\n  property 3: 0 failed\n  property 4: 0 failed\n  property 5: 0 failed\n  property 6: 0 failed")
# The walk after another project on a custom vessel list: the list entered anew under a name of
# its own, the design-parameter dialog filled by the walk's own lines, and the same design.
add_option_road_test(
  scenario.options.walk-again walk-again.txt 04-dealkalisation-sba-custom-vessels
  "metric-[0-9a-f]+: design complete\n.*us-[0-9a-f]+: design complete\n.*2 configurations played\n  property 1: 0 failed\n  property 2: 0 failed\n  property 3: 0 failed\n  property 4: 0 failed")
# A box of the analysis at the least a box takes leaves the feed unbalanced: the window shows its
# choices for it and says nothing; the walk presses Next again, once, and the design completes,
# the same when the plant is designed again after another project.
add_option_road_test(
  scenario.options.unbalanced-feed unbalanced-feed.txt 04-dealkalisation-sba
  "metric-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the window Frm_FeedWaTer showed option2\\(0\\), option2\\(1\\), option2\\(2\\) and went on again with CmdNext\n.*us-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the window Frm_FeedWaTer showed option2\\(0\\), option2\\(1\\), option2\\(2\\) and went on again with CmdNext\n.*2 configurations played\n  property 1: 0 failed\n  property 2: 0 failed\n  property 3: 0 failed\n  property 4: 0 failed")
# A design-parameter dialog whose bulb puts back the defaults the walk changed (the scavenger's
# brine without NaOH): after the walk, each acknowledged dialog takes the walk's values again
# before its OK, and the calculation through the dialogs designs the same plant.
add_option_road_test(
  scenario.options.dialogs-again dialogs-again.txt 14-organic-scavenger
  "metric-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: set Frm_InPutParam.ChkAddOH to off again before Frm_InPutParam.Command1\n.*us-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: set Frm_InPutParam.ChkAddOH to off again before Frm_InPutParam.Command1\n.*2 configurations played\n  property 1: 0 failed\n  property 2: 0 failed\n  property 3: 0 failed\n  property 4: 0 failed\n  property 5: 0 failed\n  property 6: 0 failed")
