#include "plate/app/project_file.h"

#include <gtest/gtest.h>

#include "programs/common/project_file_error.h"
#include "platform/core/fakes/extreme_values.h"

namespace fenra1 {
namespace {

using stiffener::common::ProjectFileError;

plate::PlateCase DefaultCase() {
  plate::PlateCase c;
  plate::SetCaseDefaults(c);
  c.fy = 355;
  return c;
}

TEST(PlateProjectFile, WritesTheFifteenValuesOnePerLine) {
  EXPECT_EQ(ProjectFileText(DefaultCase()),
            "\"Project\"\r\n\"Test\"\r\n2\r\n355\r\n210000\r\n1.15\r\n2000\r\n1000\r\n10\r\n-50\r\n-50\r\n0\r\n0\r\n0\r\n0\r\n");
}

TEST(PlateProjectFile, TypedSinglePrecisionValuesReadBackAsTheyWere) {
  plate::PlateCase c = DefaultCase();
  c.project = "Deck \"A\", frame 12";
  c.Sigx1 = static_cast<double>(-100.1f);
  c.Sigy1 = static_cast<double>(0.1f);
  c.Sigx2 = 33.3f;
  c.t = 12.7f;
  c.gm = 1.1f;
  c.p = 0.025f;
  c.E = 205000;
  c.grade = 4;
  c.fy = 60;
  plate::PlateCase back;
  ReadProjectText(ProjectFileText(c), back);
  EXPECT_EQ(back.project, "Deck 'A', frame 12");
  EXPECT_EQ(back.Sigx1, c.Sigx1);
  EXPECT_EQ(back.Sigy1, c.Sigy1);
  EXPECT_EQ(back.Sigx2, c.Sigx2);
  EXPECT_EQ(back.t, c.t);
  EXPECT_EQ(back.gm, c.gm);
  EXPECT_EQ(back.p, c.p);
  EXPECT_EQ(back.E, 205000);
  EXPECT_EQ(back.grade, 4);
  EXPECT_EQ(back.fy, 60);
}

TEST(PlateProjectFile, AFileThatCannotBeReadWholeLeavesTheCaseAlone) {
  const std::string good = ProjectFileText(DefaultCase());
  struct Bad {
    std::string text;
    const char* says;
  };
  const Bad cases[] = {
      {good.substr(0, good.find("\r\n1000\r\n") + 2), "ends before value 8"},
      {"\"P\"\r\n\"I\"\r\n2\r\n355\r\nabc\r\n", "Value 5 (E) is not a number"},
      {"\"P\"\r\n\"I\"\r\n2\r\n99999\r\n", "Value 4 (fy) is out of range"},
      {"\"P\"\r\n\"I\"\r\n2\r\n355\r\n1E+12\r\n", "Value 5 (E) is out of range"},
  };
  for (const Bad& bad : cases) {
    plate::PlateCase c = DefaultCase();
    c.l = 1234;
    try {
      ReadProjectText(bad.text, c);
      ADD_FAILURE() << "read: " << bad.says;
    } catch (const ProjectFileError& e) {
      EXPECT_EQ(e.kind(), ProjectFileError::Kind::Unreadable);
      EXPECT_NE(std::string(e.what()).find(bad.says), std::string::npos) << e.what() << " / " << bad.says;
    }
    EXPECT_EQ(c.l, 1234.0f);
    EXPECT_EQ(c.project, "Project");
  }
}

TEST(PlateProjectFile, AMissingFileIsSaidApart) {
  plate::PlateCase c;
  try {
    ReadProjectFile("/nonexistent/folder/case.fe1", c);
    ADD_FAILURE();
  } catch (const ProjectFileError& e) {
    EXPECT_EQ(e.kind(), ProjectFileError::Kind::MissingFile);
  }
}

// A value at the edge of its field's range (gm from a file) saves to a file that opens again, as
// every field kind of the file.
TEST(PlateProjectFile, ExtremeValuesOfEveryFieldKindSaveAndReopen) {
  using plate::PlateCase;
  using platform::ExpectExtremesReopen;
  const PlateCase base = DefaultCase();
  ExpectExtremesReopen<PlateCase, float>("gm", base, [](PlateCase& c) -> float& { return c.gm; },
                                         platform::kExtremeSingles, ProjectFileText, ReadProjectText);
  ExpectExtremesReopen<PlateCase, double>("Sigx1", base, [](PlateCase& c) -> double& { return c.Sigx1; },
                                          platform::kExtremeDoubles, ProjectFileText, ReadProjectText);
  ExpectExtremesReopen<PlateCase, std::int16_t>("fy", base, [](PlateCase& c) -> std::int16_t& { return c.fy; },
                                                platform::kExtremeInt16, ProjectFileText, ReadProjectText);
  ExpectExtremesReopen<PlateCase, std::int32_t>("E", base, [](PlateCase& c) -> std::int32_t& { return c.E; },
                                                platform::kExtremeInt32, ProjectFileText, ReadProjectText);
}

}  // namespace
}  // namespace fenra1
