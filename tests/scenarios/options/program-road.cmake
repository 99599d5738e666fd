# Options that take the program down another road than the walk's, legitimately: the generator
# follows the windows the program shows and the values it sets itself.
# No polishing stage on the road of a mixed bed: the program goes on past the polishing page and
# the polishing resin window, and the walk with it.
set(option_passed_args --road 01-demineralisation-mixed-bed --units metric --set UNITS=mnu_Metric
                       ${option_road_sets_01-demineralisation-mixed-bed_metric} --units us --set UNITS=Mnu_NonMetric
                       ${option_road_sets_01-demineralisation-mixed-bed_us})
add_test(NAME scenario.options.window-passed COMMAND run_scenario --options each --limit 2 --given
                                                     "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/window-passed.txt"
                                                     --known "${option_known}" ${option_passed_args}
                                                     "${CMAKE_CURRENT_BINARY_DIR}/options/01-demineralisation-mixed-bed.scn")
set_tests_properties(
  scenario.options.window-passed
  PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR}" PASS_REGULAR_EXPRESSION
             "metric-[0-9a-f]+: went on past Frm_ExWaterQuality: a configuration the road cannot play\n.*us-[0-9a-f]+: went on past Frm_ExWaterQuality: a configuration the road cannot play\n.*2 configurations played\n  property 1: 0 failed")
# Resins delivered ready to use on the road of a mixed bed: the window of the chain the road marks
# as taken away ("@taken-away") is passed over where the record says so, and the design completes.
add_test(NAME scenario.options.taken-away COMMAND run_scenario --options each --limit 2 --given
                                                  "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/taken-away.txt"
                                                  --known "${option_known}" ${option_passed_args}
                                                  "${CMAKE_CURRENT_BINARY_DIR}/options/01-demineralisation-mixed-bed.scn")
set_tests_properties(
  scenario.options.taken-away
  PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR}" PASS_REGULAR_EXPRESSION
             "metric-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the chain passed over Frm_ReSultRegMB: PlantConfig.ReadyToUse = -1 takes it away\n.*us-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the chain passed over Frm_ReSultRegMB: [^\n]*\n.*2 configurations played\n  property 1: 0 failed\n  property 2: 0 failed\n  property 3: 0 failed\n  property 4: 0 failed\n  property 5: 0 failed\n  property 6: 0 failed")
# The same on the road of a working mixed bed: its regeneration parameters are passed over too.
set(option_taken_working_args
    --road 01-demineralisation-working-mixed-bed --units metric --set UNITS=mnu_Metric
    ${option_road_sets_01-demineralisation-working-mixed-bed_metric} --units us --set UNITS=Mnu_NonMetric
    ${option_road_sets_01-demineralisation-working-mixed-bed_us})
add_test(NAME scenario.options.taken-away.working-mixed-bed
         COMMAND run_scenario --options each --limit 2 --given "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/taken-away.txt"
                 --known "${option_known}" ${option_taken_working_args}
                 "${CMAKE_CURRENT_BINARY_DIR}/options/01-demineralisation-working-mixed-bed.scn")
set_tests_properties(
  scenario.options.taken-away.working-mixed-bed
  PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR}" PASS_REGULAR_EXPRESSION
             "metric-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the chain passed over Frm_ReSultRegMB: PlantConfig.ReadyToUse = -1 takes it away\n.*us-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the chain passed over Frm_ReSultRegMB: [^\n]*\n.*2 configurations played\n  property 1: 0 failed\n  property 2: 0 failed\n  property 3: 0 failed\n  property 4: 0 failed\n  property 5: 0 failed\n  property 6: 0 failed")
# The program's answer to its question changes the layout the generator chose: the walk takes the
# program's layout (it does not set its own again, round and round) and the design completes.
set(option_changed_args --road 07-ro-permeate-retrofit --units metric --set UNITS=mnu_Metric
                        ${option_road_sets_07-ro-permeate-retrofit_metric} --units us --set UNITS=Mnu_NonMetric
                        ${option_road_sets_07-ro-permeate-retrofit_us})
add_test(NAME scenario.options.option-changed COMMAND run_scenario --options each --limit 2 --given
                                                      "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/option-changed.txt"
                                                      --known "${option_known}" ${option_changed_args}
                                                      "${CMAKE_CURRENT_BINARY_DIR}/options/07-ro-permeate-retrofit.scn")
set_tests_properties(
  scenario.options.option-changed
  PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR}" PASS_REGULAR_EXPRESSION
             "metric-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the program changed Frm_ChoiceLaYout.LstVesAn from \\[WBA  SBA\\] to \\[WBA\\] - \\[SBA\\]: the walk takes it\n.*us-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the program changed Frm_ChoiceLaYout.LstVesAn from \\[WBA  SBA\\] to \\[WBA\\] - \\[SBA\\]: the walk takes it\n.*2 configurations played\n  property 1: 0 failed")
# A value the window puts in place of the one the walk sets back (a retrofit's plated cation bed
# becomes two vessels): the walk leaves the window's value for the visit, the options it governs
# keep theirs, and the plant after another project is designed the same.
add_test(NAME scenario.options.option-replaced COMMAND run_scenario --options each --limit 2 --given
                                                       "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/option-replaced.txt"
                                                       --known "${option_known}" ${option_changed_args}
                                                       "${CMAKE_CURRENT_BINARY_DIR}/options/07-ro-permeate-retrofit.scn")
set_tests_properties(
  scenario.options.option-replaced
  PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR}" PASS_REGULAR_EXPRESSION
             "metric-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the program set Frm_ChoiceLaYout.LstVesCat to \\[WAC\\] - \\[SAC\\] in place of \\[WAC \\| SAC\\]: the walk leaves it on this visit\n.*us-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: the program set Frm_ChoiceLaYout.LstVesCat to \\[WAC\\] - \\[SAC\\] in place of \\[WAC \\| SAC\\]: the walk leaves it on this visit\n.*2 configurations played\n  property 1: 0 failed\n  property 2: 0 failed\n  property 3: 0 failed\n  property 4: 0 failed\n  property 5: 0 failed\n  property 6: 0 failed")
# The walk after another project on a custom vessel list: the list entered anew under a name of
# its own, the design-parameter dialog filled by the walk's own lines, and the same design.
set(option_again_args --road 04-dealkalisation-sba-custom-vessels --units metric --set UNITS=mnu_Metric
                      ${option_road_sets_04-dealkalisation-sba-custom-vessels_metric} --units us --set UNITS=Mnu_NonMetric
                      ${option_road_sets_04-dealkalisation-sba-custom-vessels_us})
add_test(NAME scenario.options.walk-again COMMAND run_scenario --options each --limit 2 --given
                                                  "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/walk-again.txt"
                                                  --known "${option_known}" ${option_again_args}
                                                  "${CMAKE_CURRENT_BINARY_DIR}/options/04-dealkalisation-sba-custom-vessels.scn")
set_tests_properties(
  scenario.options.walk-again
  PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR}" PASS_REGULAR_EXPRESSION
             "metric-[0-9a-f]+: design complete\n.*us-[0-9a-f]+: design complete\n.*2 configurations played\n  property 1: 0 failed\n  property 2: 0 failed\n  property 3: 0 failed\n  property 4: 0 failed")
