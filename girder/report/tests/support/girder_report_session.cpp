#include "girder_report_session.h"

#include "stiffener/report/tests/support/report_test_page.h"

namespace girder_report_test {

girder::GirderSession DistinctGirderSession() {
  girder::GirderSession s;
  girder::SetDefaults(s);
  s.plateGrades = report_test::PlateGrades();
  s.girderGrades = report_test::StiffenerGrades();
  s.CurrentFile = "/home/eng/Projects/Brage/Girder7.durva";
  auto& c = s.record;
  c.project = "Brage Field";
  c.ident = "Deck 3 girder";
  c.plateGrade = 2;
  c.girderGrade = 1;
  c.fyp = 355;
  c.fyg = 345;
  c.E = 210000;
  c.lk = 4870;
  c.l1 = 3100;
  c.l2 = 3200;
  c.Lg = 6000;
  c.Lt = 1500;
  c.s = 650;
  c.t = 20;
  c.ng = 2;
  c.Sigx1 = -100;
  c.Sigx3 = -80;
  c.Sigy = -30;
  c.Tau = 40;
  c.psd = 0.1;
  c.M1 = -120.5;
  c.M2 = 60.2;
  c.V1 = 350.4f;

  c.girderType = 3;
  c.girder.H = 600;
  c.girder.B = 200;
  c.girder.tw = 12;
  c.girder.tf = 20;
  c.girder.A = 10960;
  c.girder.g = 86.04;
  c.girder.Iy = 432101234;
  c.girder.Iz = 13345678;
  c.stiffenerType = 0;
  c.stiffener.H = 200;
  c.stiffener.B = 90;
  c.stiffener.tw = 9;
  c.stiffener.tf = 12;

  c.zp = 152.34;
  c.zpPlastic = 25;
  c.Ae = 23456;
  c.Ie = 1234567890;
  c.WepCompression = 8100000;
  c.WegCompression = 2200000;
  c.WepTension = 8800000;
  c.WegTension = 2300000;
  c.webClassMCompression = 1;
  c.webClassMTension = 3;
  c.webClassN = 2;
  c.flangeClass = 1;

  c.le = 1512.3;
  c.Sigxs = -98.7f;
  c.p0 = 0.012;
  c.zStar = 0.0123;
  c.NSd = 1500.4;
  c.NRd = 2500.7;
  c.NkgRd = 2000.5;
  c.NkpRd = 2100.6;
  c.M1gRd = 801.1;
  c.M1pRd = 902.2;
  c.M2gRd = 703.3;
  c.M2pRd = 604.4f;
  c.M1gSd = 101.5;
  c.M1pSd = 112.6;
  c.M2gSd = 123.7;
  c.M2pSd = 134.8f;
  c.UF1g = 0.81;
  c.UF1p = 0.72;
  c.UF2g = 1.23f;
  c.UF2p = 0.64;
  c.VRd = 1700.9f;
  c.VSd = 350.4;
  c.UF1v = 0.21f;
  return s;
}

}  // namespace girder_report_test
