// Spellings that scripts/check-bare-codes lets pass (its test runs it on this folder).
namespace codes {
inline constexpr int Sba = 2;
inline constexpr int CoFlow = 5;
}  // namespace codes

struct Config {
  int AnionLayout = 0;
  int CationRegenSys = 0;
  int Layout = 0;  // not a code: a section of a file
};

int At(int section, int line) { return section + line; }

int Named(const Config& c, int k) {
  const int anion = c.AnionLayout;
  if (anion == codes::Sba || c.CationRegenSys == codes::CoFlow) return 1;  // anion == 2 in words
  switch (c.CationRegenSys) {
    case codes::CoFlow: return 2;
    default: break;
  }
  switch (k) {
    case 5: return 3;
    default: break;
  }
  const char* text = "c.AnionLayout == 2";
  return At(c.Layout, 2) + (text != nullptr ? 0 : 1);
}

// A parameter of the same name as the copy above, in a function of its own.
int Other(int anion) { return anion == 2 ? 1 : 0; }

namespace codes {
inline constexpr int NoDegasifier = 3;
inline constexpr int Declined = 3;
inline constexpr int Condensate = 6;
}  // namespace codes

// Members declared with their defaults, and quantities that share a code's name.
struct Plant {
  int ScavengerPos = 0;
  int DegasifierPos = 0;
};
struct Water {
  double Silica = 0;
};
struct Stage {
  double RegenWater = 0;  // a volume, not the water code of the regeneration input
  double MbRegenWater = 0;
};
struct ScanMemo {
  int Silica = 0;
};
void SwitchProcess(int code, const char* title);

int Stored(Plant& p, Water& w, Stage& d, ScanMemo& memo) {
  w.Silica = 3;
  d.RegenWater = 30;
  if (d.MbRegenWater == 0 || w.Silica > 2) return 1;
  p.DegasifierPos = codes::NoDegasifier;
  SwitchProcess(codes::Condensate, "Condensate Polishing");
  return memo.Silica == codes::Declined ? 2 : 0;
}
