// Bare code comparisons that scripts/check-bare-codes must find (its test runs it on this folder).
struct Config {
  int AnionLayout = 0;
  int CationRegenSys = 0;
};

bool Bare(const Config& c, int DesignType) {
  return c.AnionLayout > 2 || c.CationRegenSys == 5 || DesignType != 1 || 9 <= c.AnionLayout;
}

struct Run {
  int RinseMode = 0;
  double OperatingMode = 0;
};

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

int Spelt(const Config& c, const Run& r) {
  const int anion = c.AnionLayout;
  if (anion == 2) return 1;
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
  int L() const { return c.AnionLayout; }
  bool Pair() const { return L() == 3; }
};
