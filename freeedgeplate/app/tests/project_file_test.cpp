// The free-edge plate project file: its exact form, the round trip of typed values, and the
// files that cannot be opened whole.
#include <clocale>
#include <fstream>

#include <gtest/gtest.h>

#include "freeedgeplate/app/project_file.h"
#include "platform/core/number_parse.h"
#include "programs/common/project_file_error.h"
#include "platform/core/fakes/extreme_values.h"
#include "programs/common/tests/support/temp_folder.h"

namespace freeedgeplate {
namespace {

using stiffener::common::ProjectFileError;

FreeEdgePlateCase Defaults(std::int16_t fy = 225) {
  FreeEdgePlateCase c;
  SetCaseDefaults(c);
  c.fy = fy;
  return c;
}

TEST(FreeEdgeProjectFile, DefaultsAreNineLinesWithThePoint) {
  EXPECT_EQ(ProjectFileText(Defaults()),
            "\"Project\"\r\n\"Test\"\r\n0\r\n225\r\n210000\r\n1.15\r\n500\r\n20\r\n-100\r\n");
}

TEST(FreeEdgeProjectFile, AGermanDesktopStillWritesThePoint) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "LOCPATH holds no de_DE.UTF-8";
  const std::string text = ProjectFileText(Defaults());
  FreeEdgePlateCase back;
  ReadProjectText(text, back);
  std::setlocale(LC_ALL, before.c_str());
  EXPECT_NE(text.find("\r\n1.15\r\n"), std::string::npos);
  EXPECT_EQ(back.gm, 1.15f);
}

TEST(FreeEdgeProjectFile, TypedValuesReadBackExactly) {
  FreeEdgePlateCase c = Defaults();
  std::string typed = "0,1";
  c.t = platform::ToNumber(typed, 0);
  typed = "1.3333333";
  c.gm = platform::ToNumber(typed, 0);
  c.s = 12345.67f;
  c.Sigx = -0.05f;
  c.E = 2147483647;
  c.grade = 5;
  c.fy = 355;
  c.project = "Jacket \"A\", leg 2";
  FreeEdgePlateCase back;
  ReadProjectText(ProjectFileText(c), back);
  EXPECT_EQ(back.t, c.t);
  EXPECT_EQ(back.gm, c.gm);
  EXPECT_EQ(back.s, c.s);
  EXPECT_EQ(back.Sigx, c.Sigx);
  EXPECT_EQ(back.E, c.E);
  EXPECT_EQ(back.grade, 5);
  EXPECT_EQ(back.fy, 355);
  // A double quote would end the text early: it is kept as an apostrophe.
  EXPECT_EQ(back.project, "Jacket 'A', leg 2");
  EXPECT_EQ(back.ident, "Test");
}

TEST(FreeEdgeProjectFile, WholeNumbersAreRoundedHalfToEven) {
  FreeEdgePlateCase back;
  ReadProjectText("\"p\"\r\n\"i\"\r\n2.5\r\n354.5\r\n210000.5\r\n1.15\r\n500\r\n20\r\n-100\r\n", back);
  EXPECT_EQ(back.grade, 2);
  EXPECT_EQ(back.fy, 354);
  EXPECT_EQ(back.E, 210000);
}

// A file that cannot be read whole changes nothing and names the value that failed.
TEST(FreeEdgeProjectFile, IncompleteOrBadFilesChangeNothing) {
  struct Row {
    const char* name;
    std::string text;
    const char* says;
  };
  const std::string good = ProjectFileText(Defaults());
  const std::string eightLines = good.substr(0, good.rfind("-100"));
  const Row rows[] = {
      {"eight lines", eightLines, "ends before value 9 of 9 (Sigx)"},
      {"empty", "", "ends before value 1 of 9"},
      {"text for a number", "\"p\"\r\n\"i\"\r\n0\r\nabc\r\n210000\r\n1.15\r\n500\r\n20\r\n-100\r\n",
       "Value 4 (fy) is not a number"},
      {"fy beyond 16 bits", "\"p\"\r\n\"i\"\r\n0\r\n40000\r\n210000\r\n1.15\r\n500\r\n20\r\n-100\r\n",
       "Value 4 (fy) is out of range"},
      {"E beyond 32 bits", "\"p\"\r\n\"i\"\r\n0\r\n235\r\n3E+09\r\n1.15\r\n500\r\n20\r\n-100\r\n",
       "Value 5 (E) is out of range"},
      {"inf", "\"p\"\r\n\"i\"\r\n0\r\n235\r\n210000\r\ninf\r\n500\r\n20\r\n-100\r\n",
       "Value 6 (gm) is not a number"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FreeEdgePlateCase c = Defaults(355);
    c.project = "kept";
    try {
      ReadProjectText(row.text, c);
      ADD_FAILURE() << "read without complaint";
    } catch (const ProjectFileError& e) {
      EXPECT_EQ(e.kind(), ProjectFileError::Kind::Unreadable);
      EXPECT_NE(std::string(e.what()).find(row.says), std::string::npos) << e.what();
    }
    EXPECT_EQ(c.project, "kept");
    EXPECT_EQ(c.fy, 355);
    EXPECT_EQ(c.Sigx, -100);
  }
}

TEST(FreeEdgeProjectFile, MissingFileIsTold) {
  stiffener::testing::TempFolder folder;
  FreeEdgePlateCase c = Defaults();
  try {
    ReadProjectFile(folder.path() / "none.fe2", c);
    ADD_FAILURE() << "read a missing file";
  } catch (const ProjectFileError& e) {
    EXPECT_EQ(e.kind(), ProjectFileError::Kind::MissingFile);
  }
}

TEST(FreeEdgeProjectFile, FileRoundTripOnDisk) {
  stiffener::testing::TempFolder folder;
  const auto path = folder.path() / "a.fe2";
  FreeEdgePlateCase c = Defaults(345);
  c.t = 40;
  { std::ofstream(path, std::ios::binary) << ProjectFileText(c); }
  FreeEdgePlateCase back;
  ReadProjectFile(path, back);
  EXPECT_EQ(back.t, 40);
  EXPECT_EQ(back.fy, 345);
  // The file is closed again: it can be written over at once.
  { std::ofstream(path, std::ios::binary | std::ios::trunc) << ProjectFileText(Defaults()); }
  ReadProjectFile(path, back);
  EXPECT_EQ(back.t, 20);
}

// A value at the edge of its field's range (gm from a file) saves to a file that opens again, as
// every field kind of the file.
TEST(FreeEdgeProjectFile, ExtremeValuesOfEveryFieldKindSaveAndReopen) {
  using platform::ExpectExtremesReopen;
  const FreeEdgePlateCase base = Defaults();
  ExpectExtremesReopen<FreeEdgePlateCase, float>("gm", base, [](FreeEdgePlateCase& c) -> float& { return c.gm; },
                                                 platform::kExtremeSingles, ProjectFileText, ReadProjectText);
  ExpectExtremesReopen<FreeEdgePlateCase, std::int16_t>(
      "grade", base, [](FreeEdgePlateCase& c) -> std::int16_t& { return c.grade; }, platform::kExtremeInt16, ProjectFileText, ReadProjectText);
  ExpectExtremesReopen<FreeEdgePlateCase, std::int32_t>(
      "E", base, [](FreeEdgePlateCase& c) -> std::int32_t& { return c.E; }, platform::kExtremeInt32, ProjectFileText, ReadProjectText);
}

}  // namespace
}  // namespace freeedgeplate
