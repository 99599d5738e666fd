#include "results/ShownResults.h"

#include <string_view>
#include <utility>

#include "results/Frm_ReSultDSN.h"
#include "results/Frm_ReSultDSNreg.h"
#include "results/Frm_ReSultMB.h"
#include "results/Frm_ReSultReg.h"
#include "results/Frm_ReSultRegMB.h"
#include "results/Frm_ReSultShow.h"
#include "results/Frm_ReSultSize.h"
#include "results/Frm_ResultDesiGn.h"
#include "results/Frm_ResultNeuTral.h"
#include "results/Frm_WasTeConc.h"
#include "shell/FormNames.h"

namespace plz::results {

namespace {

template <class Window>
Window* Find(ui::Ui& ui, std::string_view name) {
  return dynamic_cast<Window*>(ui.FindForm(name));
}

// The sheet the window shows; `fresh` while the window is not part of the program.
template <class Window, class Sheet>
const Sheet& SheetOf(ui::Ui& ui, std::string_view name, const Sheet& fresh) {
  const auto* w = Find<Window>(ui, name);
  return w != nullptr ? w->Sheet() : fresh;
}

// The sheet with its window loaded (hidden) first, as reading a cell loads it; nothing while the
// window is not part of the program.
template <class Window>
auto LoadedSheetOf(ui::Ui& ui, std::string_view name) -> decltype(&std::declval<Window&>().Sheet()) {
  auto* w = Find<Window>(ui, name);
  if (w == nullptr) return nullptr;
  w->Load();
  return &w->Sheet();
}

template <class Window, class Sheet>
void PutTo(ui::Ui& ui, std::string_view name, const Sheet& sheet) {
  if (auto* w = Find<Window>(ui, name)) w->Put(sheet);
}

template <class Window>
bool IsLoaded(ui::Ui& ui, std::string_view name) {
  const auto* w = Find<Window>(ui, name);
  return w != nullptr && w->Loaded();
}

constexpr std::string_view kWaste = shell::form::Frm_WasTeConc;
constexpr std::string_view kSummary = shell::form::Frm_ResultNeuTral;
constexpr std::string_view kPolish = shell::form::Frm_ReSultMB;
constexpr std::string_view kFlowSheet = shell::form::Frm_ReSultReg;
constexpr std::string_view kPolishRegen = shell::form::Frm_ReSultRegMB;
constexpr std::string_view kMechanical = shell::form::Frm_ReSultSize;
constexpr std::string_view kSingleLine = shell::form::Frm_ReSultDSN;
constexpr std::string_view kSingleLineRegen = shell::form::Frm_ReSultDSNreg;
constexpr std::string_view kDesign = shell::form::Frm_ResultDesiGn;
constexpr std::string_view kOverview = shell::form::Frm_ReSultShow;

}  // namespace

const WasteSheet& ShownResults::Waste() const {
  static const WasteSheet kFresh;
  return SheetOf<Frm_WasTeConc>(ui_, kWaste, kFresh);
}

void ShownResults::Put(const WasteSheet& sheet) const { PutTo<Frm_WasTeConc>(ui_, kWaste, sheet); }

const RegenSummarySheet& ShownResults::RegenSummary() const {
  static const RegenSummarySheet kFresh;
  return SheetOf<Frm_ResultNeuTral>(ui_, kSummary, kFresh);
}

void ShownResults::Put(const RegenSummarySheet& sheet) const { PutTo<Frm_ResultNeuTral>(ui_, kSummary, sheet); }

const PolishResultsSheet& ShownResults::PolishResults() const {
  static const PolishResultsSheet kFresh;
  return SheetOf<Frm_ReSultMB>(ui_, kPolish, kFresh);
}

const PolishResultsSheet* ShownResults::LoadedPolishResults() const {
  return LoadedSheetOf<Frm_ReSultMB>(ui_, kPolish);
}

void ShownResults::Put(const PolishResultsSheet& sheet) const { PutTo<Frm_ReSultMB>(ui_, kPolish, sheet); }

const RegenFlowSheetView& ShownResults::RegenFlowSheet() const {
  static const RegenFlowSheetView kFresh;
  return SheetOf<Frm_ReSultReg>(ui_, kFlowSheet, kFresh);
}

void ShownResults::Put(const RegenFlowSheetView& sheet) const { PutTo<Frm_ReSultReg>(ui_, kFlowSheet, sheet); }

const PolishRegenSheet& ShownResults::PolishRegen() const {
  // No window: no text at all.
  static const PolishRegenSheet kFresh = [] {
    PolishRegenSheet s;
    s.TotalHours.clear();
    s.TotalWater.clear();
    s.ExcessUnit.clear();
    s.ChemicalUnit.clear();
    s.StockUnit.clear();
    return s;
  }();
  return SheetOf<Frm_ReSultRegMB>(ui_, kPolishRegen, kFresh);
}

void ShownResults::Put(const PolishRegenSheet& sheet) const { PutTo<Frm_ReSultRegMB>(ui_, kPolishRegen, sheet); }

const MechanicalSheet& ShownResults::Mechanical() const {
  static const MechanicalSheet kFresh;
  return SheetOf<Frm_ReSultSize>(ui_, kMechanical, kFresh);
}

const MechanicalSheet* ShownResults::LoadedMechanical() const {
  return LoadedSheetOf<Frm_ReSultSize>(ui_, kMechanical);
}

void ShownResults::Put(const MechanicalSheet& sheet) const { PutTo<Frm_ReSultSize>(ui_, kMechanical, sheet); }

const SingleLineSheet& ShownResults::SingleLine() const {
  static const SingleLineSheet kFresh;
  return SheetOf<Frm_ReSultDSN>(ui_, kSingleLine, kFresh);
}

const SingleLineSheet* ShownResults::LoadedSingleLine() const { return LoadedSheetOf<Frm_ReSultDSN>(ui_, kSingleLine); }

void ShownResults::Put(const SingleLineSheet& sheet) const { PutTo<Frm_ReSultDSN>(ui_, kSingleLine, sheet); }

const SingleLineRegenSheet& ShownResults::SingleLineRegen() const {
  static const SingleLineRegenSheet kFresh;
  return SheetOf<Frm_ReSultDSNreg>(ui_, kSingleLineRegen, kFresh);
}

bool ShownResults::SingleLineRegenLoaded() const { return IsLoaded<Frm_ReSultDSNreg>(ui_, kSingleLineRegen); }

const SingleLineRegenSheet* ShownResults::LoadedSingleLineRegen() const {
  return LoadedSheetOf<Frm_ReSultDSNreg>(ui_, kSingleLineRegen);
}

void ShownResults::Put(const SingleLineRegenSheet& sheet) const {
  PutTo<Frm_ReSultDSNreg>(ui_, kSingleLineRegen, sheet);
}

const DesignSheet& ShownResults::Design() const {
  static const DesignSheet kFresh;
  return SheetOf<Frm_ResultDesiGn>(ui_, kDesign, kFresh);
}

const DesignSheet& ShownResults::LoadedDesign() const {
  static const DesignSheet kFresh;
  const auto* sheet = LoadedSheetOf<Frm_ResultDesiGn>(ui_, kDesign);
  return sheet != nullptr ? *sheet : kFresh;
}

void ShownResults::Put(const DesignSheet& sheet) const { PutTo<Frm_ResultDesiGn>(ui_, kDesign, sheet); }

const OverviewSheet& ShownResults::Overview() const {
  static const OverviewSheet kFresh;
  return SheetOf<Frm_ReSultShow>(ui_, kOverview, kFresh);
}

bool ShownResults::OverviewLoaded() const { return IsLoaded<Frm_ReSultShow>(ui_, kOverview); }

}  // namespace plz::results
