#include "stiffener/engine/stiffener_case.h"

namespace stiffener {

void SetDefaults(StiffenerCase& c) {
  c.project = "Project";
  c.ident = "Test";

  c.plateGrade = 2;
  c.stiffenerGrade = 2;
  c.Sniped = 0;
  c.ManualContinuous = 0;
  c.ManualSniped = 0;
  c.ZStarOptimize = 0;
  c.OnlyMomentCheck = 0;
  c.catalogueRow = CatalogueRowIndex{};

  c.E = 210000;
  c.gm = 1.15f;

  c.s1 = 600;
  c.s2 = 600;
  c.lt = c.l = c.lv1 = c.lv2 = c.lks = c.lkc = 3000;
  c.s1s2 = 1200;
  c.Lg = 3000;
  c.t = 20;
  c.ms = 12;
  c.mfSniped = 8;
  c.mfContinuous = 24;

  c.Sigx1 = -100;
  c.Sigx2 = -100;
  c.Sigy1 = -30;
  c.Sigy3 = -30;
  c.Tau = 40;
  c.psd = 0;

  c.ProfileType = 1;
  c.H = 200;
  c.B = 90;
  c.tw = 9;
  c.tf = 12;
  c.c = 1;
  c.r = 10;
  c.tGoverning = 12;
}

}  // namespace stiffener
