#pragma once
#include <array>
#include <filesystem>
#include <string>

namespace plz::printing {

// The print settings as the print code reads them, at the moment it prints.
struct PrintSettings {
  std::string Printer;
  std::string Font;
  std::string Language;
  std::string Logo;                   // the logo's file name
  std::filesystem::path LogoPicture;  // the logo's file in the start folder; empty when there is none
  int Paper = 0;                      // 0 "A4 (210x297)", 1 "8.5x11 inches"
  int Copies = 1;
  bool WarningReport = true;
  bool DesignLayout = true;
  bool OutletQuality = true;
  bool WasteComposition = false;
  bool AddDisclaimer = false;
  bool SaveAtExit = false;
  std::array<std::string, 9> DesignerReference;
  std::array<std::string, 4> Disclaimer;
};

}  // namespace plz::printing
