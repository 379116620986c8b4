// The stiffener project file: the exact bytes of a case, and that every saved field comes back
// exactly, also the typed values that the case holds rounded to single precision.
#include "stiffener/app/project_file.h"

#include <clocale>
#include <cstdlib>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "programs/common/project_file_error.h"
#include "platform/core/fakes/extreme_values.h"
#include "programs/common/tests/support/temp_folder.h"

namespace stiffener {
namespace {

using common::ProjectFileError;
using ::testing::HasSubstr;

// The default case with the values start-up computes (grade 2 for t = 20, the default angle).
StiffenerCase StartUpCase() {
  StiffenerCase c;
  SetDefaults(c);
  c.fyp = 355;
  c.fys = 355;
  c.A = 2748;
  return c;
}

const char* const kStartUpFile =
    "\"Project\"\r\n\"Test\"\r\n"
    "2\r\n2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n"
    "1.15\r\n355\r\n355\r\n210000\r\n"
    "600\r\n600\r\n3000\r\n3000\r\n3000\r\n3000\r\n3000\r\n3000\r\n3000\r\n20\r\n"
    "-100\r\n-100\r\n-30\r\n-30\r\n40\r\n0\r\n"
    "2748\r\n200\r\n90\r\n9\r\n12\r\n10\r\n1\r\n12\r\n8\r\n24\r\n";

TEST(ProjectFileText, StartUpCaseIsWrittenByteForByte) {
  EXPECT_EQ(ProjectFileText(StartUpCase()), kStartUpFile);
}

TEST(ProjectFileText, CommaLocaleStillWritesAndReadsThePoint) {
  const char* locpath = std::getenv("LOCPATH");
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the de_DE.UTF-8 locale is missing (LOCPATH=" << (locpath ? locpath : "unset") << ")";
  StiffenerCase c = StartUpCase();
  c.Tau = 12.5f;
  const std::string text = ProjectFileText(c);
  StiffenerCase back;
  ReadProjectText(text, back);
  std::setlocale(LC_ALL, "C");
  EXPECT_THAT(text, HasSubstr("\r\n1.15\r\n"));
  EXPECT_THAT(text, HasSubstr("\r\n12.5\r\n"));
  EXPECT_EQ(back.gm, 1.15f);
  EXPECT_EQ(back.Tau, 12.5f);
}

// Every saved field with a value of its own, so a swapped pair of lines shows. The number fields
// hold what a typed box stores: a value rounded to single precision.
StiffenerCase DistinctiveCase() {
  auto typed = [](float v) { return static_cast<double>(v); };
  StiffenerCase c;
  c.project = "North Sea, jacket A";  // a comma inside a text
  c.ident = "Deck 2 stiffener S-14";
  c.plateGrade = 3;
  c.stiffenerGrade = 5;
  c.Sniped = 1;
  c.ManualContinuous = 1;
  c.ManualSniped = 1;
  c.ZStarOptimize = 1;
  c.OnlyMomentCheck = 1;
  c.ProfileType = 9;
  c.catalogueRow = {11, 12, 13, 14};
  c.gm = 1.13f;
  c.fyp = 321.7f;
  c.fys = 412.3f;
  c.E = 205000.5f;
  c.s1 = typed(610.3f);
  c.s2 = typed(590.7f);
  c.lv1 = typed(2410.1f);
  c.lv2 = typed(2420.9f);
  c.l = typed(3300.2f);
  c.lks = typed(2900.4f);
  c.lkc = typed(2100.6f);
  c.lt = typed(1500.8f);
  c.Lg = 4400.4f;
  c.t = typed(20.1f);
  c.Sigx1 = typed(-123.4f);
  c.Sigx2 = -87.6f;
  c.Sigy1 = typed(-33.3f);
  c.Sigy3 = 12.1f;
  c.Tau = 45.6f;
  c.psd = typed(0.075f);
  c.A = 2748.123456789012;  // a computed area: all 15 digits
  c.H = typed(250.5f);
  c.B = typed(95.5f);
  c.tw = typed(9.7f);
  c.tf = typed(14.3f);
  c.r = typed(11.2f);
  c.c = typed(1.1f);
  c.ms = typed(11.9f);
  c.mfSniped = 7.9f;
  c.mfContinuous = 23.1f;
  return c;
}

void ExpectSameSavedFields(const StiffenerCase& a, const StiffenerCase& b) {
  EXPECT_EQ(a.project, b.project);
  EXPECT_EQ(a.ident, b.ident);
  EXPECT_EQ(a.plateGrade, b.plateGrade);
  EXPECT_EQ(a.stiffenerGrade, b.stiffenerGrade);
  EXPECT_EQ(a.Sniped, b.Sniped);
  EXPECT_EQ(a.ManualContinuous, b.ManualContinuous);
  EXPECT_EQ(a.ManualSniped, b.ManualSniped);
  EXPECT_EQ(a.ZStarOptimize, b.ZStarOptimize);
  EXPECT_EQ(a.OnlyMomentCheck, b.OnlyMomentCheck);
  EXPECT_EQ(a.ProfileType, b.ProfileType);
  EXPECT_EQ(a.catalogueRow.HP, b.catalogueRow.HP);
  EXPECT_EQ(a.catalogueRow.L, b.catalogueRow.L);
  EXPECT_EQ(a.catalogueRow.T, b.catalogueRow.T);
  EXPECT_EQ(a.catalogueRow.F, b.catalogueRow.F);
  EXPECT_EQ(a.gm, b.gm);
  EXPECT_EQ(a.fyp, b.fyp);
  EXPECT_EQ(a.fys, b.fys);
  EXPECT_EQ(a.E, b.E);
  EXPECT_EQ(a.s1, b.s1);
  EXPECT_EQ(a.s2, b.s2);
  EXPECT_EQ(a.lv1, b.lv1);
  EXPECT_EQ(a.lv2, b.lv2);
  EXPECT_EQ(a.l, b.l);
  EXPECT_EQ(a.lks, b.lks);
  EXPECT_EQ(a.lkc, b.lkc);
  EXPECT_EQ(a.lt, b.lt);
  EXPECT_EQ(a.Lg, b.Lg);
  EXPECT_EQ(a.t, b.t);
  EXPECT_EQ(a.Sigx1, b.Sigx1);
  EXPECT_EQ(a.Sigx2, b.Sigx2);
  EXPECT_EQ(a.Sigy1, b.Sigy1);
  EXPECT_EQ(a.Sigy3, b.Sigy3);
  EXPECT_EQ(a.Tau, b.Tau);
  EXPECT_EQ(a.psd, b.psd);
  EXPECT_EQ(a.H, b.H);
  EXPECT_EQ(a.B, b.B);
  EXPECT_EQ(a.tw, b.tw);
  EXPECT_EQ(a.tf, b.tf);
  EXPECT_EQ(a.r, b.r);
  EXPECT_EQ(a.c, b.c);
  EXPECT_EQ(a.ms, b.ms);
  EXPECT_EQ(a.mfSniped, b.mfSniped);
  EXPECT_EQ(a.mfContinuous, b.mfContinuous);
}

TEST(ProjectFileRoundTrip, EveryFieldComesBackExactly) {
  const StiffenerCase original = DistinctiveCase();
  StiffenerCase back;
  ReadProjectText(ProjectFileText(original), back);
  ExpectSameSavedFields(original, back);
  // The computed area keeps the 15 digits the file holds.
  EXPECT_DOUBLE_EQ(back.A, original.A);
}

TEST(ProjectFileRoundTrip, TheFileOrderIsTheDocumentedOne) {
  const std::string text = ProjectFileText(DistinctiveCase());
  // gm before fyp, fys and E; the spacings before lv1, lv2 and l; r before c.
  EXPECT_THAT(text, HasSubstr("\r\n1.13\r\n321.7\r\n412.3\r\n205000.5\r\n"));
  EXPECT_THAT(text, HasSubstr("\r\n11.1999998092651\r\n1.10000002384186\r\n"));
  EXPECT_THAT(text, HasSubstr("\r\n7.9\r\n23.1\r\n"));
  EXPECT_EQ(text.rfind("\"North Sea, jacket A\"\r\n\"Deck 2 stiffener S-14\"\r\n3\r\n5\r\n", 0), 0u);
}

TEST(ProjectFileRoundTrip, ADoubleQuoteInATextBecomesAnApostrophe) {
  StiffenerCase c = StartUpCase();
  c.project = "Jacket \"B\", leg 2";
  c.ident = "S\"1";
  StiffenerCase back;
  ReadProjectText(ProjectFileText(c), back);
  EXPECT_EQ(back.project, "Jacket 'B', leg 2");
  EXPECT_EQ(back.ident, "S'1");
  EXPECT_EQ(back.ProfileType, 1);  // nothing after the texts moved
  EXPECT_EQ(back.mfContinuous, 24.0f);
}

TEST(ProjectFileRoundTrip, ExactDoublesAreNotMistakenForSingleValues) {
  // 0.1 is not a single-precision value; it must come back as the double 0.1.
  StiffenerCase c = StartUpCase();
  c.psd = 0.1;
  c.t = 12.25;
  StiffenerCase back;
  ReadProjectText(ProjectFileText(c), back);
  EXPECT_EQ(back.psd, 0.1);
  EXPECT_EQ(back.t, 12.25);
}

TEST(ProjectFileRead, AcceptsTheFormsOtherWritersUse) {
  // LF only, blanks before values, a fraction without its leading zero, commas between values.
  std::string text =
      "  \"P\",\"I\"\n2,2,0,0,0,0,0,6,0,0,0,0\n1.15\n355\n355\n210000\n600\n600\n3000\n3000\n3000\n"
      "3000\n3000\n3000\n3000\n20\n-100\n-100\n-30\n-30\n40\n.05\n2748\n200\n90\n9\n12\n10\n1\n12\n"
      "8\n24\n";
  StiffenerCase back;
  ReadProjectText(text, back);
  EXPECT_EQ(back.project, "P");
  EXPECT_EQ(back.ProfileType, 6);
  EXPECT_EQ(back.psd, 0.05);
  EXPECT_EQ(back.mfContinuous, 24.0f);
}

std::string WithValue(int valueNumber, const std::string& replacement) {
  std::string text = kStartUpFile;
  std::size_t start = 0;
  for (int k = 1; k < valueNumber; ++k) start = text.find("\r\n", start) + 2;
  const std::size_t end = text.find("\r\n", start);
  return text.replace(start, end - start, replacement);
}

struct BadFile {
  const char* name;
  std::string text;
  const char* detail;  // part of the message
};

class ProjectFileRejects : public ::testing::TestWithParam<BadFile> {};

TEST_P(ProjectFileRejects, WithAClearReasonAndNothingOfTheFileUsed) {
  // Reading stops at the bad value; the caller reads into a scratch record and drops it.
  StiffenerCase scratch = DistinctiveCase();
  try {
    ReadProjectText(GetParam().text, scratch);
    FAIL() << "the file was accepted";
  } catch (const ProjectFileError& e) {
    EXPECT_EQ(e.kind(), ProjectFileError::Kind::Unreadable);
    EXPECT_THAT(e.what(), HasSubstr(GetParam().detail));
  }
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, ProjectFileRejects,
    ::testing::Values(
        BadFile{"Empty", "", "ends before value 1 of 44 (project name)"},
        BadFile{"EndsAfter43Values", std::string(kStartUpFile).substr(0, std::string(kStartUpFile).rfind("24\r\n")),
                "ends before value 44 of 44 (mf (continuous))"},
        BadFile{"TextWhereANumberBelongs", WithValue(19, "\"wide\""), "Value 19 (s1) is not a number"},
        BadFile{"NotANumber", WithValue(28, "twenty"), "Value 28 (t) is not a number"},
        BadFile{"Infinity", WithValue(35, "inf"), "Value 35 (A) is not a number"},
        BadFile{"FlagBeyondSixteenBits", WithValue(5, "40000"), "Value 5 (sniped stiffener) is out of range"},
        BadFile{"SingleBeyondItsRange", WithValue(18, "1E+39"), "Value 18 (E) is out of range"},
        BadFile{"ProfileTypeTen", WithValue(10, "10"), "profile type) is 10; the profile types are 0 to 9"},
        BadFile{"NegativeProfileType", WithValue(10, "-1"), "profile type) is -1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectFileRead, AMissingFileIsToldApartFromABadOne) {
  testing::TempFolder folder;
  StiffenerCase scratch;
  try {
    ReadProjectFile(folder.file("none.tavro"), scratch);
    FAIL() << "a missing file was read";
  } catch (const ProjectFileError& e) {
    EXPECT_EQ(e.kind(), ProjectFileError::Kind::MissingFile);
  }
  try {
    ReadProjectFile(folder.path(), scratch);  // a folder is no file
    FAIL() << "a folder was read";
  } catch (const ProjectFileError& e) {
    EXPECT_EQ(e.kind(), ProjectFileError::Kind::Unreadable);
  }
}

TEST(ProjectFileRead, GradeIndicesAndCatalogueRowsPassUnchanged) {
  // They are checked where they are used: a grade at or past the last row is the user-defined
  // grade, a catalogue row outside its catalogue is reported when its dialog opens.
  StiffenerCase back;
  ReadProjectText(WithValue(3, "-4"), back);
  EXPECT_EQ(back.plateGrade, -4);
  ReadProjectText(WithValue(11, "300"), back);
  EXPECT_EQ(back.catalogueRow.HP, 300);
}

TEST(CopySavedFields, CopiesTheSavedFieldsOnly) {
  StiffenerCase from = DistinctiveCase();
  StiffenerCase to = StartUpCase();
  to.UF1s = 0.75;
  to.s1s2 = 1200;
  to.tGoverning = 12;
  CopySavedFields(from, to);
  ExpectSameSavedFields(from, to);
  EXPECT_EQ(to.UF1s, 0.75);
  EXPECT_EQ(to.s1s2, 1200);
  EXPECT_EQ(to.tGoverning, 12.0f);
}

// A value at the edge of its field's range (Sigx2 has no limit in its box) saves to a file that
// opens again, as every field kind of the file.
TEST(ProjectFileRoundTrip, ExtremeValuesOfEveryFieldKindSaveAndReopen) {
  using platform::ExpectExtremesReopen;
  const StiffenerCase base = StartUpCase();
  ExpectExtremesReopen<StiffenerCase, float>("Sigx2", base, [](StiffenerCase& c) -> float& { return c.Sigx2; },
                                             platform::kExtremeSingles, ProjectFileText, ReadProjectText);
  ExpectExtremesReopen<StiffenerCase, double>("Sigx1", base, [](StiffenerCase& c) -> double& { return c.Sigx1; },
                                              platform::kExtremeDoubles, ProjectFileText, ReadProjectText);
  ExpectExtremesReopen<StiffenerCase, std::int16_t>(
      "HP catalogue row", base, [](StiffenerCase& c) -> std::int16_t& { return c.catalogueRow.HP; },
      platform::kExtremeInt16, ProjectFileText, ReadProjectText);
}

}  // namespace
}  // namespace stiffener
