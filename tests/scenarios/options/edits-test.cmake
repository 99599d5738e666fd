# The changes after the design (edits.part): the fine tuning of the SAC volume and the acid through
# the WAC typed on the flow sheet are made, each with the figure it changes, and the changed designs
# complete.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/scenarios/options/edits.txt")
add_option_road_test(
  scenario.options.edits edits.txt 01-demineralisation
  "metric-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: changed after the design: fine tuning\n  answered: changed after the design: Frm_ResultDesiGn.Text1\\(1\\) from [0-9,]+ to [0-9]+\n.*us-[0-9a-f]+: design complete\n(  [^\n]*\n)*  answered: changed after the design: acid through the WAC\n  answered: changed after the design: Frm_ReSultReg.Label14\\(6\\) from [0-9.]+ to [0-9.]+\n.*2 configurations played\n  property 1: 0 failed")
