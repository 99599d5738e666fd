// Bare code comparisons that scripts/check-bare-codes must find (its test runs it on this folder).
struct Config {
  int AnionLayout = 0;
  int CationRegenSys = 0;
};

bool Bare(const Config& c, int DesignType) {
  return c.AnionLayout > 2 || c.CationRegenSys == 5 || DesignType != 1 || 9 <= c.AnionLayout;
}
