#pragma once
// The four rolled-profile catalogues read at start-up (hprof.dat, lprof.dat, tprof.dat,
// fprof.dat). Every value is single precision, in mm (A in mm2).

#include <array>
#include <vector>

namespace stiffener {

struct CatalogueTable {
  int valuesPerRow = 0;
  int maxRows = 0;
  std::vector<std::array<float, 5>> rows;  // the first valuesPerRow entries of each row are used
  int lastRowIndex() const { return static_cast<int>(rows.size()) - 1; }
};

struct ProfileCatalogue {
  CatalogueTable hp{5, 46, {}};       // H, tw, c, r, A
  CatalogueTable angles{4, 41, {}};   // H, B, tw, tf
  CatalogueTable tees{4, 41, {}};     // H, B, tw, tf
  CatalogueTable flatBars{2, 41, {}}; // H, t
};

}  // namespace stiffener
