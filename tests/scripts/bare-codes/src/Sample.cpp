// Bare code comparisons that scripts/check-bare-codes must find (its test runs it on this folder).
struct Config {
  int AnionLayout = 0;
  int CationRegenSys = 0;
};

// The number stands right of the name in three tests and left of it in the last.
bool Bare(const Config& c, int DesignType) {
  return c.AnionLayout > 2 || c.CationRegenSys == 5 || DesignType != 1 || 9 <= c.AnionLayout;
}

struct Run {
  int RinseMode = 0;
  double OperatingMode = 0;
};

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

int Spelt(const Config& c, const Run& r) {
  // The field is compared through this local copy from here on, under another name.
  const int anion = c.AnionLayout;
  if (anion == 2) return 1;
  // Both bounds count: 3 and 8 return 2, while 2 has already returned 1 above.
  if (InRange(c.AnionLayout, 3, 8)) return 2;
  if (r.OperatingMode == 23 || r.RinseMode != 0) return 3;
  switch (c.CationRegenSys) {
    case 5: return 4;
    default: break;
  }
  return 0;
}

struct Sheet {
  Config c;
  // Pair compares the field through this call, so its own line never names AnionLayout.
  int L() const { return c.AnionLayout; }
  bool Pair() const { return L() == 3; }
};

struct Plant {
  int ScavengerPos = 0;
  int DegasifierPos = 0;
  int SilicaRisk = 0;
};
struct ScanMemo {
  int SacLeak = 0;
  int Silica = 0;
};
struct RegenInput {
  int RegenWater = 0;
};
struct State {
  Plant PlantConfig;
  ScanMemo ScanMemo;
  RegenInput RegenInput;
};
void SwitchProcess(int code, const char* title);

int Positions(State& s, bool wide) {
  // A reference, not a copy: memo.Silica below reads the field of s itself.
  ScanMemo& memo = s.ScanMemo;
  if (s.PlantConfig.ScavengerPos > 0) return 1;
  if (memo.Silica == 3) return 2;
  if (s.ScanMemo.SacLeak != 2) return 5;
  s.PlantConfig.DegasifierPos = 3;
  s.PlantConfig.SilicaRisk = wide ? 2 : 1;
  SwitchProcess(6, "Condensate Polishing");
  // Reached only with ScavengerPos at most 0, Silica not 3 and SacLeak 2.
  return s.RegenInput.RegenWater == 0 ? 3 : 4;
}
