#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <utility>

// The plant capacity window's boxes, as the project file, the print and the snapshot take them.
namespace plz::core {

// What a Put shows: a file section holds only some of the boxes, and the order of the events
// their setting runs is the window's behaviour. Put sets the marked value boxes in box order,
// then the UPW resin, the degasifier, the nitrate flow entry and the vessel list.
struct PlantParamPuts {
  std::array<bool, 14> Values{};
  bool UpwResin = false;
  bool Degasifier = false;
  bool FlowEntry = false;
  bool VesselList = false;
};

struct PlantParamInputs {
  // The text of a list with no entry selected.
  static constexpr const char* NoEntry = "Nothing";
  static constexpr int ValueCount = 14;

  // The value boxes' texts.
  std::string NetFlow;         // per line
  std::string Lines;           // lines of the same capacity
  std::string LinesInService;  // lines possibly operating at the same time
  std::string RunHours;        // time between two regenerations, hours
  std::string RunVolume;       // water per line between two regenerations
  std::string MaxNitrate;      // in the mixed water, mg/l
  std::string TotalFlow;       // after mixing
  std::string ResidualCo2;     // after the degasifier (or after the cation stage), mg/l
  std::string RunDays;         // time between two regenerations, days
  std::string UpwTempC;
  std::string UpwTempF;
  std::string SpecificFlow;          // design specific flow of the UPW mixed bed, Bv/h
  std::string Silica;                // UPW feed, ppb
  std::string Boron;                 // UPW feed, ppb
  int Degasifier = -1;               // 0 before SAC, 1 before WBA, 2 before SBA or after WBA, 3 none; -1 none set
  int FlowEntry = -1;                // the nitrate flow entry: 0 total flow after mixing, 1 net flow
  std::string VesselList = NoEntry;  // the custom vessel list
  std::string UpwResin = NoEntry;    // the UPW mixed-bed resin

  PlantParamPuts Puts;  // what Put shows; nothing for a record read from the window

  std::string& Value(int box);
  const std::string& Value(int box) const;
  // Sets a value box's text and marks it for Put.
  void PutValue(int box, std::string text) {
    Value(box) = std::move(text);
    Puts.Values[static_cast<std::size_t>(box)] = true;
  }
};

// The value boxes in the window's box order (0 to 13), the order of the file's lines.
inline constexpr std::array<std::string PlantParamInputs::*, PlantParamInputs::ValueCount> kPlantValueBoxes = {
    &PlantParamInputs::NetFlow,   &PlantParamInputs::Lines,       &PlantParamInputs::LinesInService,
    &PlantParamInputs::RunHours,  &PlantParamInputs::RunVolume,   &PlantParamInputs::MaxNitrate,
    &PlantParamInputs::TotalFlow, &PlantParamInputs::ResidualCo2, &PlantParamInputs::RunDays,
    &PlantParamInputs::UpwTempC,  &PlantParamInputs::UpwTempF,    &PlantParamInputs::SpecificFlow,
    &PlantParamInputs::Silica,    &PlantParamInputs::Boron};

inline std::string& PlantParamInputs::Value(int box) {
  return this->*kPlantValueBoxes.at(static_cast<std::size_t>(box));
}
inline const std::string& PlantParamInputs::Value(int box) const {
  return this->*kPlantValueBoxes.at(static_cast<std::size_t>(box));
}

}  // namespace plz::core
