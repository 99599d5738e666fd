#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <utility>

// The electro-plating window's choices and boxes, as the project file, the print and the
// snapshot take them.
namespace plz::core {

// What a Put shows, in this order: the rinse water, the entry mode, the make-up choice, the
// marked plant-data boxes, the marked load boxes, then the status. A reader sets the status
// after the load items, so in a Put of its own.
struct PlatingPuts {
  bool RinseWater = false;
  bool EntryMode = false;
  bool MakeUpAnalysis = false;
  std::array<bool, 8> PlantData{};
  std::array<bool, 3> Load{};
  bool Status = false;
};

struct PlatingInputs {
  static constexpr int PlantDataCount = 8;
  static constexpr int LoadCount = 3;

  int RinseWater = -1;      // 0 alkaline cyanide, 1 acidic; -1 none chosen
  int EntryMode = -1;       // 0 species in g/h, 1 ions, 2 equivalents typed directly; -1 none set
  int MakeUpAnalysis = -1;  // 0 the make-up water analysis is available, 1 it is not
  // The plant data, in box order.
  std::string RinseFlow;
  std::string RinseTempC;
  std::string RinseTempF;
  std::string MakeUpFlow;
  std::string MakeUpTds;  // mg/l
  std::string MakeUpMeq;  // meq/l
  std::string MakeUpTempC;
  std::string MakeUpTempF;
  // The ionic load in equivalents.
  std::string LoadCations;
  std::string LoadWeakAnions;
  std::string LoadStrongAnions;
  std::string Status;  // the status caption

  PlatingPuts Puts;  // what Put shows; nothing for a record read from the window

  std::string& PlantData(int k);
  const std::string& PlantData(int k) const;
  std::string& Load(int k);
  const std::string& Load(int k) const;
  // Set a box's text and mark it for Put.
  void PutPlantData(int k, std::string text) {
    PlantData(k) = std::move(text);
    Puts.PlantData[static_cast<std::size_t>(k)] = true;
  }
  void PutLoad(int k, std::string text) {
    Load(k) = std::move(text);
    Puts.Load[static_cast<std::size_t>(k)] = true;
  }
};

inline constexpr std::array<std::string PlatingInputs::*, PlatingInputs::PlantDataCount> kPlatingPlantData = {
    &PlatingInputs::RinseFlow, &PlatingInputs::RinseTempC, &PlatingInputs::RinseTempF,  &PlatingInputs::MakeUpFlow,
    &PlatingInputs::MakeUpTds, &PlatingInputs::MakeUpMeq,  &PlatingInputs::MakeUpTempC, &PlatingInputs::MakeUpTempF};
// Cations, weak anions, strong anions.
inline constexpr std::array<std::string PlatingInputs::*, PlatingInputs::LoadCount> kPlatingLoad = {
    &PlatingInputs::LoadCations, &PlatingInputs::LoadWeakAnions, &PlatingInputs::LoadStrongAnions};

inline std::string& PlatingInputs::PlantData(int k) { return this->*kPlatingPlantData.at(static_cast<std::size_t>(k)); }
inline const std::string& PlatingInputs::PlantData(int k) const {
  return this->*kPlatingPlantData.at(static_cast<std::size_t>(k));
}
inline std::string& PlatingInputs::Load(int k) { return this->*kPlatingLoad.at(static_cast<std::size_t>(k)); }
inline const std::string& PlatingInputs::Load(int k) const {
  return this->*kPlatingLoad.at(static_cast<std::size_t>(k));
}

}  // namespace plz::core
