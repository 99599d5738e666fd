#pragma once
#include <filesystem>
#include <string>

namespace plz::core {

// The per-user data folder: $XDG_DATA_HOME/plenzo, else $HOME/.local/share/plenzo.
// The values of the two variables are passed in; empty means unset.
std::filesystem::path DefaultStartFolder(const std::string& xdgDataHome, const std::string& home);

// The folder below share/plenzo that an install puts the shipped data files in.
inline constexpr const char* kInstalledShippedFolder = "shipped";

// The program's shipped data folder: `overridden` (the value of $PLZ_DATA_DIR) when not empty,
// else share/plenzo/shipped beside the program's bin folder (the folder of `executable`) where
// the program is installed, share/plenzo there in the build tree.
std::filesystem::path ShippedDataFolder(const std::filesystem::path& executable, const std::string& overridden);
// What to tell the engineer when the shipped data folder is not there; empty when it is.
std::string MissingShippedFolderText(const std::filesystem::path& folder);

// Creates the start folder when missing and copies into it every shipped file
// (recursively) that it does not hold yet, compared without regard to case.
// Existing files are never overwritten. Returns the number of files copied.
int SeedStartFolder(const std::filesystem::path& startFolder, const std::filesystem::path& shippedFolder);

// The mark, in the start folder, of the shipped waters put into the default-water library.
inline constexpr const char* kDefaultWatersMark = ".default-waters";
// Puts each typical analysis of the shipped folder ("name.wat") into the default-water library
// of the start folder as "name.dfo", once: the mark left afterwards keeps a water the engineer
// deleted from coming back. A library water of that name (any capitals) is kept as it is. Without
// a shipped folder nothing is copied and no mark is left. Returns the number of waters copied.
int SeedDefaultWaters(const std::filesystem::path& startFolder, const std::filesystem::path& shippedFolder);

}  // namespace plz::core
