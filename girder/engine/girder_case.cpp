#include "girder/engine/girder_case.h"

namespace girder {

void SetDefaults(GirderCase& c) {
  c.project = "Project";
  c.ident = "Test";
  c.plateGrade = 2;
  c.girderGrade = 2;
  c.Sniped = 0;
  c.ManualContinuous = 0;
  c.ManualSniped = 0;
  c.ZStarOptimize = 0;
  c.WebClass4 = 0;
  c.EffectiveWidthMethod = 0;
  c.girderType = 3;  // T-built-up
  c.girder.catalogueRow = CatalogueRowIndex{};
  c.stiffenerType = 0;  // L-table
  c.stiffener.catalogueRow = CatalogueRowIndex{};

  c.E = 210000;
  c.gm = 1.15f;
  c.s = 600;
  c.Lt = 3000;
  c.l1 = 3000;
  c.l2 = 3000;
  c.Lg = 6000;
  c.ng = 1;
  c.lks = 6000;
  c.lkc = 6000;
  c.t = 20;
  c.ms = 12;
  c.mfSniped = 8;
  c.mfContinuous = 24;

  c.Sigx1 = -100;
  c.Sigx3 = -100;
  c.Sigy = -30;
  c.Tau = 40;
  c.psd = 0.1;
  c.M1 = 0;
  c.M2 = 0;
  c.V1 = 0;

  c.girder.H = 600;
  c.girder.B = 200;
  c.girder.tw = 12;
  c.girder.tf = 20;
  c.c = 1;
  c.r = 10;
  c.governingThickness = 12;
  c.stiffener.H = 200;
  c.stiffener.B = 90;
  c.stiffener.tw = 9;
  c.stiffener.tf = 12;
}

}  // namespace girder
