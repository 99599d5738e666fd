#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "ProgramPlay.h"
#include "core/Files.h"
#include "shell/Frm_MaiN.h"
#include "shell/Shell.h"

namespace {

// A file of the start folder and the main-window menu entry whose window reads it (none: the
// start-up or a design reads it).
struct FolderFile {
  std::string_view Name;
  std::string_view Command;
};
constexpr FolderFile kFiles[] = {
    {"plenzo.ini", ""},
    {"Currency.plz", "Mnu_UpdCurrency"},
    {"StoPrice.plz", "Mnu_InFoPrice"},
    {"DefoMetr.plz", "Mnu_DefoChange"},
    {"DefoUSA.plz", "Mnu_DefoChange"},
    {"Standard.smt", "Mnu_CustLineEdit"},
    {"Standard.sus", "Mnu_CustLineEdit"},
    {"Alpine Lake.wat", "Mnu_EditDefoWaTer"},
    {"Coastal Well.wat", "Mnu_ChanGeDefoWaTer"},
    {"StoAmine.plz", "MnuCondPolisH"},
    {"English.lge", "Mnu_PrintConfig"},
    {"Sources.sheet", "mnu_FeedWater"},
    {"IonicVar.sheet", "mnu_FeedWater"},
    {"EPlating.txt", "mnuPlating"},
};

}  // namespace

// A damaged file of the start folder, in place before the program starts, then read by its
// window. The first byte picks the file, the next two give its length, the file's bytes follow;
// the rest plays the user in that window (see Player).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const FolderFile& file = kFiles[data[0] % std::size(kFiles)];
  const std::size_t length = std::min<std::size_t>(size - 3, (std::size_t{data[1]} << 8) | data[2]);
  const std::string content = plz::fuzz::Bytes(data + 3, length);
  const std::string play = plz::fuzz::Bytes(data + 3 + length, size - 3 - length);

  const plz::fuzz::FreshFolder folder;
  const plz::fuzz::OutsideWrites outside(folder.Path());
  plz::core::SaveFileAtomically(folder.Path() / std::string(file.Name), content);
  plz::fuzz::PlayedProgram program(folder.Path());
  plz::fuzz::Player player(program.Ui(), play);
  program.Drive(player);
  try {
    program.Plenzo().StartUp();
    program.Plenzo().App().Headless()->Advance(8000);  // the welcome window closes
    // The menu entry, when the engineer can reach it now.
    if (!file.Command.empty() && !program.Plenzo().App().Ended()) {
      plz::ui::Menu& entry = program.Plenzo().App().Shell().Main().Mnu(file.Command);
      if (entry.Usable()) entry.UserClick();
    }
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
