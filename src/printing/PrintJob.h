#pragma once
#include <cstdint>
#include <optional>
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
  // The estimated treated-water quality, worked out afresh for each print of the design basis;
  // an estimate that could not be worked out this time is empty and prints nothing.
  std::optional<double> EstimatedConductivity;
  std::optional<double> EstimatedSodium;
  std::optional<double> EstimatedSodiumEnd;
  std::optional<double> EstimatedPolishSodium;
  std::optional<double> EstimatedPh;
  std::optional<double> EstimatedPhEnd;
  std::optional<double> EstimatedSbaOrganics;
  std::optional<double> EstimatedWbaOrganics;
  std::optional<double> EstimatedPolishOrganics;
};

}  // namespace plz::printing
