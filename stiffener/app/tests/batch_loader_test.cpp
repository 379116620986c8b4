#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/fakes/recording_notifier.h"
#include "platform/core/fakes/recording_view_port.h"
#include "stiffener/app/batch_database.h"
#include "stiffener/app/batch_listing.h"
#include "stiffener/app/batch_loader.h"
#include "platform/core/number_format.h"
#include "stiffener/engine/calculate.h"
#include "stiffener/engine/stiffener_session.h"

namespace stiffener {
namespace {

using platform::formatPattern;

class CountingWindow : public DatabaseWindowSteps {
 public:
  void refreshLoadSketch() override { ++sketches; }
  void showProject() override { ++shown; }
  int sketches = 0;
  int shown = 0;
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// A session as the program has it after start-up: grade tables with a user-defined last row,
// small catalogues, the default case, recording ports.
class BatchRun : public ::testing::Test {
 protected:
  BatchRun() {
    for (auto* table : {&session.plateGrades, &session.stiffenerGrades}) {
      for (const char* name : {"S235", "S275", "S355", "User defined"}) {
        MaterialGrade g;
        g.name = name;
        g.values = {355, 16, 345, 40, 335, 63, 315, 100, 295, 150, 285, 200, 275};
        table->rows.push_back(g);
      }
    }
    session.catalogue.hp.rows = {{200, 9, 28, 8, 2360}, {220, 10, 31, 9, 2840}};
    session.catalogue.angles.rows = {{100, 50, 8, 8, 0}, {150, 90, 10, 10, 0}};
    session.catalogue.tees.rows = {{100, 100, 8, 10, 0}};
    session.catalogue.flatBars.rows = {{100, 10, 0, 0, 0}};
    SetDefaults(session.record);
    session.mainForm = &view;
    session.notifier = &notifier;
  }

  StiffenerDatabase read(const std::string& text) {
    auto result = ReadInputDatabaseText(text, {}, session.catalogue);
    EXPECT_TRUE(result.database) << (result.error ? result.error->message : "");
    return result.database ? *result.database : StiffenerDatabase{};
  }

  platform::RecordingViewPort view;
  platform::RecordingNotifier notifier;
  StiffenerSession session;
  CountingWindow window;
};

const std::string kGeometry = "3000,3000,20,600,600,3000,3000,3000,-100,-100,-30,-30,40,0";

TEST_F(BatchRun, LoadingAnEntryPutsHeaderAndEntryIntoTheCaseAndChecksIt) {
  auto db = read("\"Jacket\",0,300,320,205000,1.1,0,1,0,1\r\n"
                 "\"HP1\",6,1,0,0,0,0,2500,20,10," + kGeometry + "\r\n");
  ASSERT_TRUE(LoadDatabaseEntry(session, db, 0, window));
  const StiffenerCase& c = session.record;
  EXPECT_EQ(c.project, "Jacket");
  EXPECT_EQ(c.ident, "HP1");
  EXPECT_EQ(c.fyp, 300);  // the header's strengths stand: both grades are the user-defined ones
  EXPECT_EQ(c.fys, 320);
  EXPECT_EQ(c.plateGrade, 3);
  EXPECT_EQ(c.stiffenerGrade, 3);
  EXPECT_EQ(c.E, 205000);
  EXPECT_EQ(c.OnlyMomentCheck, 1);
  EXPECT_EQ(c.ProfileType, 6);
  EXPECT_EQ(c.catalogueRow.HP, 1);
  EXPECT_EQ(c.H, 220);  // the catalogue row's dimensions
  EXPECT_EQ(c.tw, 10);
  EXPECT_NEAR(c.A, 2840, 1e-3);  // worked out again, through single-precision flange values
  EXPECT_EQ(c.lkc, 2500);
  EXPECT_EQ(c.mfContinuous, 20);
  EXPECT_EQ(c.ms, 10);
  EXPECT_EQ(window.sketches, 1);
  EXPECT_EQ(window.shown, 1);
  EXPECT_TRUE(std::isfinite(c.UF1s));
  EXPECT_GT(c.UF1s, 0);
  EXPECT_FALSE(LoadDatabaseEntry(session, db, 1, window)) << "no entry 1";
}

TEST_F(BatchRun, ASnipedEntryTakesItsManualLengthAndFactor) {
  auto db = read("\"P\",0,355,355,210000,1.15,0,0,1,1\r\n"
                 "\"S\",5,0,180,11,0,0,2200,9,77," + kGeometry + "\r\n");
  LoadDatabaseEntry(session, db, 0, window);
  EXPECT_EQ(session.record.lks, 2200);
  EXPECT_EQ(session.record.mfSniped, 9);
  EXPECT_EQ(session.record.tw, 11) << "the flat bar's thickness";
}

TEST_F(BatchRun, AManualFlagOtherThanOneStillTakesTheEntrysValues) {
  // The reader keeps the lk/m numbers for any manual flag, and the check uses typed values for
  // any flag but 0: the loader must give it the entry's values, not the window's.
  auto db = read("\"P\",0,355,355,210000,1.15,0,0,0,2\r\n"
                 "\"C\",1,0,200,90,9,12,2100,18,11," + kGeometry + "\r\n");
  session.record.lkc = 9999;
  LoadDatabaseEntry(session, db, 0, window);
  EXPECT_EQ(session.record.lkc, 2100);
  EXPECT_EQ(session.record.mfContinuous, 18);
  EXPECT_EQ(session.record.ms, 11);
}

const char* const kTwoEntryFile =
    "\"Platform A\",0,355,355,210000,1.15,1,0,0,1\r\n"
    "\"Good\",1,0,200,90,9,12,3000,24,12,3000,3000,20,600,600,3000,3000,3000,-100,-100,-30,-30,40,0\r\n"
    "\"Bad\",3,0,250,100,10,14,3000,24,12,3000,3000,40,600,600,3000,3000,3000,-100,-100,-355,-355,40,0\r\n";

TEST_F(BatchRun, TheListingHasItsHeaderAndMarksAnEntryThatMetANegativeRoot) {
  auto db = read(kTwoEntryFile);
  const std::string text = BuildResultListing(session, db, window);
  auto out = lines(text);
  ASSERT_EQ(out.size(), 13u);
  EXPECT_EQ(out[0], "Project: Platform A");
  EXPECT_EQ(out[1], "Material-plate: 355.00");
  EXPECT_EQ(out[2], "Material-stiff: 355.00");
  EXPECT_EQ(out[3], "E-modulus: 2.10E+5");
  EXPECT_EQ(out[4], "Materialfactor: 1.15");
  EXPECT_EQ(out[5], "Continuous-stiffener:  Yes");
  EXPECT_EQ(out[6], "Manual_lk/m-values Yes");
  EXPECT_EQ(out[7], "z*-optimize: Yes");
  EXPECT_EQ(out[8], "Only_moment_calculation_if_N<0.1*Nsd: Yes");
  EXPECT_EQ(out[9], " ");
  EXPECT_EQ(out[10],
            "Stiffener Profile lk mf ms L Lg t s1 s2 lv1 lv2 lt Sigx1 Sigx2 Sigy1 Sigy2 Tau pd z* lk se Sigxs Sigys "
            "Nsd Nrd Nksrd Nkprd Msrd Mprd M1sSd M1pSd M2sSd M2pSd prd UF1s UF1p UF2s UF2p  UFl ");
  EXPECT_EQ(out[11].rfind("Good Built-up:L200x90x9.0x12.0 3000 24.0 12.0 3000 3000 20 600 600 3000 3000 3000 -100 -100 -30 -30 40 0 ", 0), 0u)
      << out[11];
  EXPECT_EQ(out[11].back(), ' ');
  EXPECT_EQ(out[11].find("ERROR"), std::string::npos);
  EXPECT_EQ(out[12].rfind("Bad_ERROR Built-up:T250x100x10.0x14.0 ", 0), 0u) << out[12];
  EXPECT_EQ(out[12].substr(out[12].size() - 6), " ERROR");
  // The negative root's messages were shown for the entry that met it.
  EXPECT_FALSE(notifier.messages.empty());
}

TEST_F(BatchRun, TheListingDoesNotDependOnWhatTheWindowShowedBefore) {
  auto db = read(kTwoEntryFile);
  const std::string first = BuildResultListing(session, db, window);

  // Another window state: other options, profile, grades and lengths typed meanwhile.
  StiffenerCase& c = session.record;
  c.ZStarOptimize = 0;
  c.OnlyMomentCheck = 1;
  c.Sniped = 1;
  c.ManualSniped = 1;
  c.lkc = c.lks = 1234;
  c.ms = 3;
  c.mfContinuous = 5;
  c.ProfileType = 6;
  c.H = 120;
  c.c = 40;
  c.r = 2;
  c.plateGrade = 0;
  c.fyp = 235;
  session.EffectiveWidthError = 1;
  const std::string second = BuildResultListing(session, db, window);
  EXPECT_EQ(first, second);
}

// One entry of every profile type the batch file takes, continuous and sniped headers.
std::string everyTypeFile(const char* header) {
  std::string text = header;
  const char* const profiles[] = {"0,1,0,0,0,0", "1,0,200,90,9,12", "2,0,0,0,0,0", "3,0,250,100,10,14",
                                  "4,0,0,0,0,0", "5,0,180,11,0,0",  "6,1,0,0,0,0", "7,0,200,100,8,0",
                                  "8,0,160,80,7,0"};
  int n = 0;
  for (const char* profile : profiles) {
    text += "\"E" + std::to_string(n++) + "\"," + profile + ",2800,20,11," + kGeometry + "\r\n";
  }
  return text;
}

TEST_F(BatchRun, NoProfileTypesListingDependsOnWhatTheWindowShowedBefore) {
  for (const char* header : {"\"P\",0,355,355,210000,1.15,1,0,0,1\r\n", "\"P\",0,355,355,210000,1.15,0,0,1,0\r\n",
                             "\"P\",0,355,355,210000,1.15,0,1,0,0\r\n"}) {
    SCOPED_TRACE(header);
    auto db = read(everyTypeFile(header));
    ASSERT_EQ(db.EntryCount(), 9);
    SetDefaults(session.record);
    const std::string first = BuildResultListing(session, db, window);

    // Every profile and option field the entries do not all carry holds something else now.
    StiffenerCase& c = session.record;
    c.H = 333; c.B = 44; c.tw = 3; c.tf = 27; c.c = 55; c.r = 3; c.A = 9999;
    c.catalogueRow = {0, 0, 0, 0};
    c.lkc = c.lks = 1234; c.ms = 3; c.mfContinuous = 5; c.mfSniped = 33;
    c.zStar = 0.05; c.tGoverning = 40;
    c.ZStarOptimize = 1 - c.ZStarOptimize;
    session.LateralPressureError = 1;
    session.EffectiveWidthError = 1;
    const std::string second = BuildResultListing(session, db, window);
    EXPECT_EQ(first, second);
  }
}

// A listing line piece by piece: each value in its pattern, one blank between pieces, the
// sniped " - " in the place of ms, and the trailing blank of a line without error.
struct Piece {
  const char* column;
  double value;
  int decimals;  // -1: the default text form of a single-precision value
  int minIntegerDigits = 1;
};

void ExpectLinePieces(const std::string& line, const std::string& head, const std::vector<Piece>& pieces) {
  ASSERT_EQ(line.rfind(head, 0), 0u) << line;
  ASSERT_EQ(line.back(), ' ') << line;
  std::vector<std::string> tokens;
  std::stringstream rest(line.substr(head.size(), line.size() - head.size() - 1));
  for (std::string token; std::getline(rest, token, ' ');) tokens.push_back(token);
  ASSERT_EQ(tokens.size(), pieces.size()) << line;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    const std::string& token = tokens[i];
    SCOPED_TRACE(std::string(p.column) + " = \"" + token + "\"");
    if (p.decimals >= 0) {
      const std::string digits = token[0] == '-' ? token.substr(1) : token;
      const std::size_t point = std::min(digits.find('.'), digits.size());
      EXPECT_EQ(static_cast<int>(point == digits.size() ? 0 : digits.size() - point - 1), p.decimals);
      EXPECT_GE(static_cast<int>(point), p.minIntegerDigits);
      EXPECT_NEAR(std::stod(token), p.value, 0.5 * std::pow(10.0, -p.decimals) + 1e-9);
    } else {
      EXPECT_EQ(static_cast<float>(std::stod(token)), static_cast<float>(p.value)) << "7 digits give the single value back";
    }
  }
}

TEST_F(BatchRun, EveryPieceOfAnEntryLineHasItsPatternAndOneBlankBetween) {
  for (bool sniped : {false, true}) {
    SCOPED_TRACE(sniped ? "sniped" : "continuous");
    auto db = read(std::string(sniped ? "\"P\",0,355,355,210000,1.15,0,0,1,1\r\n" : "\"P\",0,355,355,210000,1.15,1,0,0,1\r\n") +
                   "\"Odd\",3,0,250,100,10,14,2700,20.5,11.5,2900,3100,18.5,610,590,2400,2500,2600,-120.5,-110,-25,-35,30.5,0.05\r\n");
    auto out = lines(BuildResultListing(session, db, window));
    ASSERT_EQ(out.size(), 12u);
    const StiffenerCase& c = session.record;
    ASSERT_FALSE(RunHasError(session));
    std::vector<Piece> pieces = {{"lk", c.lkInUse, 0}, {"mf", sniped ? c.mfSniped : c.mfContinuous, 1}};
    if (!sniped) pieces.push_back({"ms", c.ms, 1});
    const std::vector<Piece> inputsAndResults = {
        {"L", c.l, -1},          {"Lg", c.Lg, -1},        {"t", c.t, -1},          {"s1", c.s1, -1},
        {"s2", c.s2, -1},        {"lv1", c.lv1, -1},      {"lv2", c.lv2, -1},      {"lt", c.lt, -1},
        {"Sigx1", c.Sigx1, -1},  {"Sigx2", c.Sigx2, -1},  {"Sigy1", c.Sigy1, -1},  {"Sigy2", c.Sigy3, -1},
        {"Tau", c.Tau, -1},      {"pd", c.psd, -1},       {"z*", c.zStar * 1000, 1}, {"lk", c.lkInUse, 0},
        {"se", c.se, 1, 2},      {"Sigxs", c.Sigxs, 1, 2}, {"Sigys", c.Sigys, 1, 2}, {"Nsd", c.NSd, 1, 2},
        {"Nrd", c.NRd, 1, 2},    {"Nksrd", c.NksRd, 1},   {"Nkprd", c.NkpRd, 1},   {"Msrd", c.MsRd, 1},
        {"Mprd", c.MpRd, 1},     {"M1sSd", c.M1sSd, 1},   {"M1pSd", c.M1pSd, 1},   {"M2sSd", c.M2sSd, 1},
        {"M2pSd", c.M2pSd, 1},   {"prd", c.prd, 3},       {"UF1s", c.UF1s, 2},     {"UF1p", c.UF1p, 2},
        {"UF2s", c.UF2s, 2},     {"UF2p", c.UF2p, 2},     {"UFl", c.UFl, 2}};
    pieces.insert(pieces.end(), inputsAndResults.begin(), inputsAndResults.end());
    // The listing ends by loading entry 0 again, so the case holds the entry's results.
    const std::string head = "Odd Built-up:T250x100x10.0x14.0 ";
    if (sniped) {
      // lk, mf, then " - " between single blanks in the place of ms.
      const std::string lkmf = formatPattern(c.lkInUse, "0") + " " + formatPattern(c.mfSniped, "0.0");
      pieces.erase(pieces.begin(), pieces.begin() + 2);
      ExpectLinePieces(out[11], head + lkmf + "  -  ", pieces);
    } else {
      ExpectLinePieces(out[11], head, pieces);
    }
  }
}

TEST_F(BatchRun, AfterTheListingTheWindowShowsEntryZeroAndTheDialogWillReopenAtOne) {
  auto db = read(kTwoEntryFile);
  BuildResultListing(session, db, window);
  EXPECT_EQ(session.record.ident, "Good");
  EXPECT_EQ(db.ChosenEntry, 1);
}

TEST_F(BatchRun, ASnipedListingShowsADashForMs) {
  auto db = read("\"P\",0,355,355,210000,1.15,0,0,1,0\r\n"
                 "\"S\",1,0,200,90,9,12,0,0,0," + kGeometry + "\r\n");
  auto out = lines(BuildResultListing(session, db, window));
  ASSERT_EQ(out.size(), 12u);
  EXPECT_EQ(out[5], "Sniped-stiffener:  Yes");
  EXPECT_EQ(out[6], "Recommended_lk/m-values Yes");
  EXPECT_NE(out[11].find(" 8.0  -  3000 3000 20 "), std::string::npos) << out[11];
}

TEST_F(BatchRun, ListingNumbersUseTheScreensDecimalSeparator) {
  session.DecimalSeparatorFlag = -1;
  auto db = read("\"P\",0,355,355,210000,1.15,0,0,0,1\r\n"
                 "\"F\",5,0,180,11.5,0,0,3000,24,12,3000,3000,20.5,600,600,3000,3000,3000,-100,-100.5,-30,-30,40,0.1\r\n");
  auto out = lines(BuildResultListing(session, db, window));
  EXPECT_EQ(out[1], "Material-plate: 355,00");
  EXPECT_EQ(out[11].rfind("F Fb180x11,5 3000 24,0 12,0 3000 3000 20,5 600 600 3000 3000 3000 -100 -100,5 -30 -30 40 0,1 ", 0), 0u)
      << out[11];
}

TEST_F(BatchRun, WithoutEntriesTheListingIsTheFilesHeader) {
  auto db = read("\"Jacket\",0,300,320,205000,1.1,1,1,1,1\r\n");
  // The window shows its own case meanwhile; the header describes the file, not the window.
  session.record.project = "Window";
  session.record.fyp = 235;
  const StiffenerCase before = session.record;
  auto out = lines(BuildResultListing(session, db, window));
  ASSERT_EQ(out.size(), 11u);
  EXPECT_EQ(out[0], "Project: Jacket");
  EXPECT_EQ(out[1], "Material-plate: 300.00");
  EXPECT_EQ(out[2], "Material-stiff: 320.00");
  EXPECT_EQ(out[3], "E-modulus: 2.05E+5");
  EXPECT_EQ(out[4], "Materialfactor: 1.10");
  EXPECT_EQ(out[5], "Sniped-stiffener:  Yes");
  EXPECT_EQ(out[6], "Manual_lk/m-values Yes");
  EXPECT_EQ(out[7], "z*-optimize: Yes");
  EXPECT_EQ(out[8], "Only_moment_calculation_if_N<0.1*Nsd: No");
  EXPECT_EQ(session.record.project, before.project) << "no entry was loaded into the window";
  EXPECT_EQ(session.record.fyp, before.fyp);
}

}  // namespace
}  // namespace stiffener
