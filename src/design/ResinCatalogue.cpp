/*
 * Turns the item texts of the resin lists into model class names, and class names into model
 * objects. The lookups scan small constant tables from top to bottom and take the first exact
 * match; the views they return point at string literals, so they stay valid as long as the program
 * runs. Plain uses go through the two Find overloads. Working mixed beds, condensate polishing and
 * the polishing slot share kPolish through FindPolish, and the first and last of these can take
 * the ready-to-use list through FindReady instead. A failed lookup needs no special handling on
 * the way to CreateResinModel, which turns an empty name into an empty slot.
 */
#include "design/ResinCatalogue.h"

#include <memory>
#include <utility>

#include "core/Codes.h"
#include "resins/MixedBedClasses.h"
#include "resins/PelBSR.h"
#include "resins/PolishCationClasses.h"
#include "resins/ReadyMixedBedClasses.h"
#include "resins/SacClasses.h"
#include "resins/SbaClasses.h"
#include "resins/ScavengerClasses.h"
#include "resins/SofteningClasses.h"
#include "resins/TNS4.h"
#include "resins/TWK4.h"
#include "resins/UpwMixedBedClasses.h"
#include "resins/WbaClasses.h"

namespace plz::design {

namespace {

// Both class columns have to be filled: Find returns the chosen one and does not fall back to the
// other. A resin with one class for both systems repeats it, as "Strativ Pel K-660" does with
// PelK660RFR.
struct ByRegeneration {
  std::string_view entry;
  std::string_view coFlow;
  std::string_view otherwise;
};

struct Single {
  std::string_view entry;
  std::string_view className;
};

constexpr ByRegeneration kDemineralisationSac[] = {
    {"Pellion 710K", "Pel710KCFR", "Pel710KRFR"}, {"Strativ Pel K-660", "PelK660RFR", "PelK660RFR"},
    {"Orvane K1", "OrvK1CFR", "OrvK1RFR"},        {"Orvane K2", "OrvK2CFR", "OrvK2RFR"},
    {"Tarvon KG-1", "TKG1CFR", "TKG1RFR"},        {"Tarvon KG-2", "TKG2CFR", "TKG2RFR"},
    {"Orvane KM", "OrvKMCFR", "OrvKMRFR"},
};

// Not every demineralisation resin has a row here: "Pellion 710K" has none, so SofteningSacClass
// gives an empty name for it.
constexpr Single kSofteningSac[] = {
    {"Strativ Pel K-660", "PelK660soft"}, {"Orvane K1", "OrvK1soft"},  {"Orvane K2", "OrvK2soft"},
    {"Tarvon KG-1", "TKG1Soft"},          {"Tarvon KG-2", "TKG2soft"}, {"Orvane KM", "OrvKMsoft"},
};

// Different item texts may lead to the same class, and each needs its own row because the
// comparison is exact: "Orvane NL" and "Orvane N-L" both give OrvNLCFR in co-flow and OrvNLRFR
// otherwise.
constexpr ByRegeneration kSba[] = {
    {"Pellion 620N", "Pel620NCFR", "Pel620NRFR"},
    {"Strativ Pel N-690", "PelN690RFR", "PelN690RFR"},
    {"Strativ Pel N-560", "PelN560RFR", "PelN560RFR"},
    {"Strativ Pel NM-660", "PelNM660RFR", "PelNM660RFR"},
    {"Strativ Pel N2-560", "PelN2560RFR", "PelN2560RFR"},
    {"Orvane N7", "OrvN7CFR", "OrvN7RFR"},
    {"Orvane NL", "OrvNLCFR", "OrvNLRFR"},
    {"Orvane N-L", "OrvNLCFR", "OrvNLRFR"},
    {"Orvane N1", "OrvN1CFR", "OrvN1RFR"},
    {"Orvane N2", "OrvN2CFR", "OrvN2RFR"},
    {"Orvane N-2", "OrvN2CFR", "OrvN2RFR"},
    {"Tarvon NS-4", "TNS4", "TNS4"},
    {"Tarvon NG-2", "TNG2CFR", "TNG2RFR"},
    {"Tarvon NG-0", "TNG2CFR", "TNG2RFR"},
    {"Orvane NM", "OrvNMCFR", "OrvNMRFR"},
    {"Tarvon NM-3", "TNM3CFR", "TNM3CFR"},
};

constexpr Single kWac[] = {{"Strativ WK-4", "TWK4"}, {"Tarvon WK-4", "TWK4"}, {"Tarvon WK-4 PX", "TWK4"}};

constexpr Single kWba[] = {
    {"Strativ Pel B-560", "PelB560"}, {"Orvane B1", "OrvB1"}, {"Orvane B2", "OrvB2"}, {"Tarvon BW-2", "TBW2"}};

constexpr Single kScavenger[] = {{"Orvane N7", "OrvN7scav"}, {"Orvane NM", "OrvNMscav"}};

// The SAC list entries of the polishing window; "Orvane K2" is told apart by its SBA partner.
struct PolishEntry {
  std::string_view sacEntry;
  std::string_view sbaEntry;  // empty: any
  std::string_view mixedBed;
  std::string_view workingSac;
  std::string_view workingSba;
  std::string_view polisher;
  std::string_view condensateSac;
  std::string_view condensateSba;
};

// The row order matters for "Orvane K2": the rows that name an anion must stand before the one
// that accepts any, or that row would match first and the mixed-bed classes could not be reached.
constexpr PolishEntry kPolish[] = {
    {"Tarvon KG-2", "", "MBGel10", "TKG2CFR", "TNG1CFR", "TKG2polish", "TKG2RFR", "TNG1RFR"},
    {"Orvane KM", "", "MBmpOrvan", "OrvKMCFR", "OrvNMCFR", "OrvKMpoLish", "OrvKMCFR", "OrvNMCFR"},
    {"Orvane K1", "", "MBGelOrv08", "OrvK1CFR", "OrvN1CFR", "OrvK1pOLish", "", ""},
    {"Orvane K2", "Orvane N1", "MBGelOrv10", "OrvK2CFR", "OrvN1CFR", "OrvK2Polish", "OrvK2CFR", "OrvN1CFR"},
    {"Orvane K2", "Orvane NM", "MBGel10mpOrv", "OrvK2CFR", "OrvNMCFR", "OrvK2Polish", "OrvK2CFR", "OrvNMCFR"},
    // "Orvane K2" with any other anion: the cation polisher and the condensate SAC only.
    {"Orvane K2", "", "", "", "", "OrvK2Polish", "OrvK2CFR", ""},
    {"Pellion 710K", "", "MBGelPel10", "Pel710KCFR", "Pel620NCFR", "Pel710KpoLish", "Pel710KCFR", "Pel620NCFR"},
    {"Pellion 640K", "", "MBGelPel12", "Pel640KCFr", "Pel620NCFR", "Pel640Kpolish", "Pel640KCFr", "Pel620NCFR"},
};

// For "Orvane K2" with "Orvane NM" the first K2 row fails on the anion and the second matches,
// giving MBGel10mpOrv. With "Tarvon NG-2" both fail and the third K2 row is returned: a valid
// pointer whose mixed-bed and working fields are empty.
const PolishEntry* FindPolish(std::string_view sacEntry, std::string_view sbaEntry) {
  for (const auto& e : kPolish) {
    if (e.sacEntry == sacEntry && (e.sbaEntry.empty() || e.sbaEntry == sbaEntry)) return &e;
  }
  return nullptr;
}

template <std::size_t N>
std::string_view Find(const Single (&table)[N], std::string_view entry) {
  for (const auto& e : table) {
    if (e.entry == entry) return e.className;
  }
  return {};
}

template <std::size_t N>
std::string_view Find(const ByRegeneration (&table)[N], std::string_view entry, bool coFlow) {
  for (const auto& e : table) {
    if (e.entry == entry) return coFlow ? e.coFlow : e.otherwise;
  }
  return {};
}

// The ready-to-use mixed beds: a name outside the list stands for the custom mixture.
struct ReadyEntry {
  std::string_view entry;
  std::string_view mixedBed;
  std::string_view workingSac;
  std::string_view workingSba;
};
constexpr ReadyEntry kReady[] = {
    {"Orvane MZ", "MBOrvMZ", "OrvK1CFR", "OrvN1CFR"},
    {"Tarvon MX-5", "MBX5", "TKG1CFR", "TNG1CFR"},
};
constexpr ReadyEntry kCustomMixture{"", "MBGelOrv08", "OrvK1CFR", "OrvN1CFR"};

// Cannot fail: an unknown or misspelt name gives MBGelOrv08 with OrvK1CFR and OrvN1CFR, not an
// empty result. The reference is to a constant at namespace scope, so callers may keep it.
const ReadyEntry& FindReady(std::string_view entry) {
  for (const auto& e : kReady) {
    if (e.entry == entry) return e;
  }
  return kCustomMixture;
}

bool Contains(std::span<const std::string_view> names, std::string_view name) {
  for (auto n : names) {
    if (n == name) return true;
  }
  return false;
}

}  // namespace

std::string_view DemineralisationSacClass(std::string_view entry, bool coFlow) {
  return Find(kDemineralisationSac, entry, coFlow);
}

std::string_view SofteningSacClass(std::string_view entry) { return Find(kSofteningSac, entry); }

std::string_view SbaClass(std::string_view entry, bool coFlow) { return Find(kSba, entry, coFlow); }

std::string_view WacClass(std::string_view entry) { return Find(kWac, entry); }

std::string_view WbaClass(std::string_view entry) { return Find(kWba, entry); }

std::string_view ScavengerClass(std::string_view entry) { return Find(kScavenger, entry); }

// An unknown SAC and "Orvane K2" with an anion that has no row of its own both end in three empty
// names, so a caller need not tell the two cases apart.
WorkingMixedBedClasses WorkingMixedBedClassesFor(bool readyToUse, std::string_view readyEntry,
                                                 std::string_view sacEntry, std::string_view sbaEntry) {
  if (readyToUse) {
    const ReadyEntry& e = FindReady(readyEntry);
    return {e.mixedBed, e.workingSac, e.workingSba};
  }
  const PolishEntry* e = FindPolish(sacEntry, sbaEntry);
  if (e == nullptr) return {};
  return {e->mixedBed, e->workingSac, e->workingSba};
}

// One name can be empty while the other is set, so each has to be tested: "Orvane K2" with an
// unlisted anion gives OrvK2CFR and no SBA, while "Orvane K1" gives neither.
CondensateClasses CondensateClassesFor(std::string_view sacEntry, std::string_view sbaEntry) {
  const PolishEntry* e = FindPolish(sacEntry, sbaEntry);
  if (e == nullptr) return {};
  return {e->condensateSac, e->condensateSba};
}

// The order of the tests sets the precedence. A ready-to-use bed wins over any layout, and the WAC
// layout is answered before the SAC list is searched, so it works with an unknown SAC entry.
// Layouts not named here get the mixed bed, which is empty for "Orvane K2" with an unlisted anion.
std::string_view PolishingClass(std::int16_t polishLayout, bool readyToUse, std::string_view readyEntry,
                                std::string_view sacEntry, std::string_view sbaEntry) {
  if (readyToUse) return FindReady(readyEntry).mixedBed;
  if (polishLayout == core::polish_layout::Wac) return "TWK4poLish";
  const PolishEntry* e = FindPolish(sacEntry, sbaEntry);
  if (e == nullptr) return {};
  if (polishLayout == core::polish_layout::Sac || polishLayout == core::polish_layout::SacSbaAfterWba)
    return e->polisher;
  return e->mixedBed;
}

// The families are tried in turn and the first that knows the name creates the model, so a name
// held by two lists would go to the earlier one. Case counts: a polisher such as "OrvK1pOLish"
// must be spelled the same here and in its family's list. env is moved only in the branch that
// returns, so no later test sees it emptied.
ResinSlot CreateResinModel(std::string_view className, resins::ResinEnv env) {
  using namespace resins;
  if (className.empty()) return {};
  if (Contains(SacClassNames(), className)) return ResinSlot(CreateSacModel(className, std::move(env)));
  if (Contains(SofteningClassNames(), className)) return ResinSlot(CreateSofteningModel(className, std::move(env)));
  // The pointer to the base type selects the cation constructor of ResinSlot, so the model is
  // reached through Cation() and not Anion().
  if (className == "TWK4") return ResinSlot(std::unique_ptr<CationResinModel>(std::make_unique<TWK4>(std::move(env))));
  if (Contains(PolishCationClassNames(), className)) {
    return ResinSlot(CreatePolishCationModel(className, std::move(env)));
  }
  if (Contains(SbaClassNames(), className)) return ResinSlot(CreateSbaModel(className, std::move(env)));
  if (className == "TNS4") return ResinSlot(std::unique_ptr<AnionResinModel>(std::make_unique<TNS4>(std::move(env))));
  if (Contains(WbaClassNames(), className)) return ResinSlot(CreateWbaModel(className, std::move(env)));
  if (className == "PelBSR") {
    return ResinSlot(std::unique_ptr<AnionResinModel>(std::make_unique<PelBSR>(std::move(env))));
  }
  if (Contains(ScavengerClassNames(), className)) return ResinSlot(CreateScavengerModel(className, std::move(env)));
  if (Contains(MixedBedClassNames(), className)) return ResinSlot(CreateMixedBedModel(className, std::move(env)));
  if (Contains(ReadyMixedBedClassNames(), className)) {
    return ResinSlot(CreateReadyMixedBedModel(className, std::move(env)));
  }
  if (Contains(UpwMixedBedClassNames(), className)) {
    return ResinSlot(CreateUpwMixedBedModel(className, std::move(env)));
  }
  return {};
}

}  // namespace plz::design
