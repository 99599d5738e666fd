#pragma once
#include <cstdint>
#include <string>

namespace plz::printing {

// The working state of the report printing that every print procedure shares.
struct PrintJob {
  static constexpr std::size_t kLabelWidth = 55;
  static constexpr std::size_t kSavedLabelWidth = 185;

  std::int16_t FileNumber = 0;  // the open print-language file; 0 when none is open
  std::string LanguageFileName;
  std::string LineBuffer = std::string(kLabelWidth, ' ');  // the label line read last
  std::int16_t Index = 0;                                  // loop counter of the report procedures
  std::int16_t CopyIndex = 0;                              // the copy counter of a print job
  std::string ReportTitle;
  std::int16_t PageCount = 0;
  float ColumnShift = 0;
  float ScavengerShift = 0;
  std::string SavedLabel = std::string(kSavedLabelWidth, ' ');
  double CationBedDepth = 0;
  double AnionBedDepth = 0;
  // The train codes of the report headings ("[WAC]-[SAC]").
  std::string CationTrainCode;
  std::string AnionTrainCode;
  std::string PolishTrainCode;
  // The estimated treated-water quality.
  double EstimatedConductivity = 0;
  double EstimatedSodium = 0;
  double EstimatedSodiumEnd = 0;
  double EstimatedPolishSodium = 0;
  double EstimatedPh = 0;
  double EstimatedPhEnd = 0;
  double EstimatedSbaOrganics = 0;
  double EstimatedWbaOrganics = 0;
  double EstimatedPolishOrganics = 0;
};

}  // namespace plz::printing
