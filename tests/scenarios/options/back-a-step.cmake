# An option the road sets itself, set by the generator to a value that takes its window back a
# step (the button the road goes on with disabled): the play ends as one the road cannot play,
# not as a window that does not go on.
set(option_back_args --road 12-plating-acid --units metric --set UNITS=mnu_Metric ${option_road_sets_12-plating-acid_metric}
                     --units us --set UNITS=Mnu_NonMetric ${option_road_sets_12-plating-acid_us})
add_test(NAME scenario.options.back-a-step COMMAND run_scenario --options each --limit 2 --given
                                                   "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/back-a-step.txt"
                                                   --known "${option_known}" ${option_back_args}
                                                   "${CMAKE_CURRENT_BINARY_DIR}/options/12-plating-acid.scn")
set_tests_properties(
  scenario.options.back-a-step
  PROPERTIES ENVIRONMENT "PLZ_DATA_DIR=${PLZ_DATA_DIR}" PASS_REGULAR_EXPRESSION
             "metric-[0-9a-f]+: took Eplating.Option4 back a step with Option4\\(0\\)[^\n]*cannot play\n.*us-[0-9a-f]+: took Eplating.Option4 back a step with Option4\\(1\\)[^\n]*cannot play\n.*2 configurations played\n  property 1: 0 failed")
