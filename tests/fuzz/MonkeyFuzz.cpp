#include <cstddef>
#include <cstdint>
#include <string>

#include "ProgramPlay.h"

// The whole program from its start-up, played by a user who does what the input says: every byte
// is one choice of the user (see Player).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = plz::fuzz::Bytes(data, size);
  const plz::fuzz::FreshFolder folder;
  const plz::fuzz::OutsideWrites outside(folder.Path());
  plz::fuzz::PlayedProgram program(folder.Path());
  plz::fuzz::Player player(program.Ui(), bytes);
  program.Drive(player);
  try {
    program.Plenzo().StartUp();
    while (!player.Exhausted() && !program.Plenzo().App().Ended()) {
      if (!player.Act()) break;
    }
  } catch (const plz::ui::ScriptFailure&) {
    // A window that would not close when the bytes ran out, or a fault found below.
  }
  program.CheckNoFault();
  outside.Check();
  return 0;
}
