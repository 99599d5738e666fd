#pragma once
#include <array>
#include <string>

// The existing plant's boxes: one vessel per column (0 WAC, 1 layered cation vessel, 2 SAC, 3
// WBA, 4 layered anion vessel, 5 SBA, 6 the separate WBA of anion layout 6) and the reference
// ionic form of each resin.
namespace plz::core {

struct ExistingVesselInputs {
  std::string Diameter;
  std::string Wall;
  std::string CylindricalHeight;
  std::string ResinVolume;
  std::string ResinHeight;  // the reference resin height
  std::string Area;
  int TopDistributor = 0;       // check box: top distributor, no top nozzle plate
  int ImmersedDistributor = 0;  // check box: bottom cross distributor immersed into the resin
};

struct ExistingPlantInputs {
  static constexpr int kVessels = 7;
  std::array<ExistingVesselInputs, kVessels> Vessels;
  // The set member of each form group, -1 when none is: WAC 0 H / 1 Ca (on a working mixed bed
  // the anion's 0 OH / 1 Cl), SAC 0 H / 1 Na, WBA 0 FB / 1 HCl, SBA 0 OH / 1 Cl.
  int WacForm = -1;
  int SacForm = -1;
  int WbaForm = -1;
  int SbaForm = -1;
};

}  // namespace plz::core
