#include "report_test_page.h"

#include <cmath>

#include "stiffener/engine/stiffener_case.h"

namespace report_test {

namespace {
constexpr double kTolerance = 1e-4;  // row cursors are single precision in places
}

stiffener::GradeTable PlateGrades() {
  stiffener::GradeTable t;
  for (const char* name : {"S235", "S275", "S355", "S420", "User defined"}) t.rows.push_back({name, {}});
  return t;
}

stiffener::GradeTable StiffenerGrades() {
  stiffener::GradeTable t;
  for (const char* name : {"NV-NS", "NV-27", "NV-36", "NV-40", "User defined"}) t.rows.push_back({name, {}});
  return t;
}

stiffener::StiffenerSession DistinctSession() {
  stiffener::StiffenerSession s;
  s.plateGrades = PlateGrades();
  s.stiffenerGrades = StiffenerGrades();
  s.CurrentFile = "/home/eng/Projects/Brage/Deck3.tavro";
  auto& c = s.record;
  stiffener::SetDefaults(c);
  c.project = "Brage Field";
  c.ident = "Deck 3 stiffener";
  c.plateGrade = 2;
  c.stiffenerGrade = 1;
  c.fyp = 355;
  c.fys = 345;
  c.gm = 1.15f;
  c.E = 210000;
  c.lkInUse = 2870;
  c.mfContinuous = 24;
  c.mfSniped = 8;
  c.ms = 12;
  c.l = 3000;
  c.lv1 = c.lv2 = 3000;
  c.Lg = 6000;
  c.t = 20;
  c.s1 = 600;
  c.s2 = 650;
  c.lt = 1500;
  c.Sigx1 = -100;
  c.Sigx2 = -80;
  c.Sigy1 = -30;
  c.Sigy3 = -20;
  c.Tau = 40;
  c.psd = 0.05;
  c.ProfileType = 1;
  c.H = 200;
  c.B = 90;
  c.tw = 9;
  c.tf = 12;
  c.A = 2772;
  c.g = 21.76;
  c.ez = 132.96;
  c.Iy = 11588672;
  c.Iz = 210000;
  c.zp = 40.14;
  c.Ae = 15012;
  c.Ie = 56712345;
  c.Wep = 1110400;
  c.Wes = 222040;
  c.zpPl = 15.5;
  c.Wp = 333000;
  c.MplRd = 118.24;
  c.WebClassPlateCompression = 1;
  c.WebClassPlateTension = 2;
  c.WebClassAxial = 3;
  c.FlangeClass = 1;
  c.se = 512.3;
  c.p0 = 0.012;
  c.zStar = 0.0123;
  c.NSd = 1500.4;
  c.NksRd = 2000.5;
  c.NkpRd = 2100.6;
  c.NRd = 2500.7;
  c.M1sSd = 10.1;
  c.M1pSd = 11.2;
  c.M2sSd = 13.4;
  c.M2pSd = 14.5f;
  c.MsRd = 80.8;
  c.MpRd = 90.9;
  c.Sigxs = -98.7;
  c.Sigys = -25.4;
  c.UF1s = 0.81;
  c.UF1p = 0.72;
  c.UF2s = 1.23f;
  c.UF2p = 0.64;
  c.Pl = 2;
  c.prd = 0.456f;
  c.UFl = 0.11;
  c.M1Sd = 55.5;
  c.M2Sd = 66.6f;
  c.UF1 = 0.47;
  c.UF2 = 0.56;
  return s;
}

platform::RecordingDrawTarget PrinterPage() { return platform::RecordingDrawTarget(4961, 7016, 600); }

double GridTextWidth(const std::string& text, double fontSize) {
  auto probe = PrinterPage();
  probe.setScaleRect(0, 0, 110, 68);
  probe.setFont({"arial", fontSize});
  return probe.textWidth(text);
}

std::vector<platform::RecordingDrawTarget::Text> TextsAt(const platform::RecordingDrawTarget& page,
                                                         const std::string& text, double row) {
  std::vector<platform::RecordingDrawTarget::Text> out;
  for (const auto& t : page.texts())
    if (t.text == text && std::abs(t.y - row) < kTolerance) out.push_back(t);
  return out;
}

::testing::AssertionResult PrintedAt(const platform::RecordingDrawTarget& page,
                                     const std::string& text, double x, double row) {
  auto found = TextsAt(page, text, row);
  for (const auto& t : found)
    if (std::abs(t.x - x) < kTolerance) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "\"" << text << "\" not at x " << x << ", row " << row;
  for (const auto& t : page.texts())
    if (t.text == text) failure << "; found at (" << t.x << ", " << t.y << ")";
  return failure;
}

::testing::AssertionResult PrintedEndingAt(const platform::RecordingDrawTarget& page,
                                           const std::string& text, double endX, double row) {
  auto found = TextsAt(page, text, row);
  for (const auto& t : found)
    if (std::abs(t.x + t.width - endX) < kTolerance) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure()
                 << "\"" << text << "\" does not end at x " << endX << " on row " << row;
  for (const auto& t : page.texts())
    if (t.text == text) failure << "; found from " << t.x << " to " << t.x + t.width << " on row " << t.y;
  return failure;
}

bool HasHorizontalLine(const platform::RecordingDrawTarget& page, double x1, double x2, double y) {
  for (const auto& l : page.lines())
    if (std::abs(l.x1 - x1) < kTolerance && std::abs(l.x2 - x2) < kTolerance &&
        std::abs(l.y1 - y) < kTolerance && std::abs(l.y2 - y) < kTolerance)
      return true;
  return false;
}

bool PrintedAnywhere(const platform::RecordingDrawTarget& page, const std::string& text) {
  return page.findText(text).has_value();
}

std::optional<platform::RecordingDrawTarget::Text> TextAfter(
    const platform::RecordingDrawTarget& page, const std::string& before, double row) {
  auto texts = page.texts();
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
    const auto& t = texts[i];
    if (t.text == before && std::abs(t.y - row) < kTolerance) {
      const auto& next = texts[i + 1];
      if (std::abs(next.y - row) < kTolerance && std::abs(next.x - (t.x + t.width)) < kTolerance)
        return next;
    }
  }
  return std::nullopt;
}

}  // namespace report_test
