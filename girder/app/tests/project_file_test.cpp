// The girder project file: the 52 values in their order, the round trip, and files that cannot
// be read whole.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "girder/app/project_file.h"
#include "girder/engine/girder_case.h"
#include "programs/common/project_file_error.h"
#include "platform/core/fakes/extreme_values.h"

namespace durva {
namespace {

using stiffener::common::ProjectFileError;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      out.push_back(text.substr(start));
      break;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

girder::GirderCase defaults() {
  girder::GirderCase c;
  girder::SetDefaults(c);
  c.fyp = 345;
  c.fyg = 355;
  return c;
}

TEST(ProjectFile, DefaultCaseHasFiftyTwoLinesInTheFileOrder) {
  const auto text = ProjectFileText(defaults());
  const auto l = lines(text);
  ASSERT_EQ(l.size(), 52u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  const std::vector<std::string> head = {"\"Project\"", "\"Test\"", "2", "2", "0", "0", "0", "0", "0", "0", "3",
                                         "0", "0", "0", "0", "0", "0", "0", "0", "0", "1.15", "345", "355", "210000"};
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(l[i], head[i]) << "value " << i + 1;
  // s, l1, l2, lks, lkc, Lt, Lg, ng, t, then the loads.
  const std::vector<std::string> middle = {"600", "3000", "3000", "6000", "6000", "3000", "6000", "1", "20",
                                           "-100", "-100", "-30", "40", "0.1", "0", "0", "0"};
  for (std::size_t i = 0; i < middle.size(); ++i) EXPECT_EQ(l[24 + i], middle[i]) << "value " << 25 + i;
  const std::vector<std::string> tail = {"600", "200", "12", "20", "200", "90", "9", "12", "12", "8", "24"};
  for (std::size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(l[41 + i], tail[i]) << "value " << 42 + i;
}

TEST(ProjectFile, EveryValueReadsBackIntoItsField) {
  girder::GirderCase c = defaults();
  c.project = "North \"deck\"";
  c.ident = "G12, frame 4";
  c.plateGrade = 4;
  c.girderGrade = 1;
  c.Sniped = 1;
  c.ManualContinuous = 1;
  c.ManualSniped = 1;
  c.ZStarOptimize = 1;
  c.WebClass4 = 1;
  c.EffectiveWidthMethod = 1;
  c.girderType = 6;
  c.girder.catalogueRow = {3, 4, 5, 6};
  c.stiffenerType = 9;
  c.stiffener.catalogueRow = {7, 8, 9, 10};
  c.gm = 1.1f;
  c.fyp = 312.5f;
  c.E = 205000;
  c.s = static_cast<double>(612.3f);
  c.l1 = 2999.5;
  c.lks = 4800;
  c.lkc = static_cast<double>(5123.4f);
  c.ng = 2.5f;
  c.t = static_cast<double>(0.1f);
  c.Sigx1 = -123.4;
  c.Sigx3 = -0.05f;
  c.Sigy = static_cast<double>(-30.7f);
  c.Tau = 12.25f;
  c.psd = 0.1;
  c.M1 = -250;
  c.M2 = 1e7;
  c.V1 = -0.001f;
  c.girder.H = 650;
  c.girder.tf = 25.5;
  c.stiffener.tf = 14.5f;
  c.ms = 10;
  c.mfSniped = 9.5f;
  c.mfContinuous = 20;

  girder::GirderCase back;
  ReadProjectText(ProjectFileText(c), back);
  EXPECT_EQ(back.project, "North 'deck'");  // a double quote is kept as an apostrophe
  EXPECT_EQ(back.ident, c.ident);
  EXPECT_EQ(back.plateGrade, 4);
  EXPECT_EQ(back.girderGrade, 1);
  EXPECT_EQ(back.Sniped, 1);
  EXPECT_EQ(back.ManualContinuous, 1);
  EXPECT_EQ(back.ManualSniped, 1);
  EXPECT_EQ(back.ZStarOptimize, 1);
  EXPECT_EQ(back.WebClass4, 1);
  EXPECT_EQ(back.EffectiveWidthMethod, 1);
  EXPECT_EQ(back.girderType, 6);
  EXPECT_EQ(back.girder.catalogueRow.HP, 3);
  EXPECT_EQ(back.girder.catalogueRow.F, 6);
  EXPECT_EQ(back.stiffenerType, 9);
  EXPECT_EQ(back.stiffener.catalogueRow.L, 8);
  EXPECT_EQ(back.stiffener.catalogueRow.T, 9);
  EXPECT_EQ(back.gm, 1.1f);
  EXPECT_EQ(back.fyp, 312.5f);
  EXPECT_EQ(back.E, 205000.0f);
  EXPECT_EQ(back.s, c.s);
  EXPECT_EQ(back.l1, 2999.5);
  EXPECT_EQ(back.lks, 4800);
  EXPECT_EQ(back.lkc, c.lkc);
  EXPECT_EQ(back.ng, 2.5f);
  EXPECT_EQ(back.t, c.t);
  EXPECT_EQ(back.Sigx1, -123.4);
  EXPECT_EQ(back.Sigx3, -0.05f);
  EXPECT_EQ(back.Sigy, c.Sigy);
  EXPECT_EQ(back.Tau, 12.25f);
  EXPECT_EQ(back.psd, 0.1);
  EXPECT_EQ(back.M1, -250);
  EXPECT_EQ(back.M2, 1e7);
  EXPECT_EQ(back.V1, -0.001f);
  EXPECT_EQ(back.girder.H, 650);
  EXPECT_EQ(back.girder.tf, 25.5);
  EXPECT_EQ(back.stiffener.tf, 14.5f);
  EXPECT_EQ(back.ms, 10);
  EXPECT_EQ(back.mfSniped, 9.5f);
  EXPECT_EQ(back.mfContinuous, 20.0f);
}

TEST(ProjectFile, NumbersAreReadWithOrWithoutTheLeadingZeroAndAnythingAfterTheLastValueIsIgnored) {
  auto l = lines(ProjectFileText(defaults()));
  l[37] = ".1";    // psd
  l[32] = "+0.5";  // t
  std::string text;
  for (const auto& line : l) text += line + "\r\n";
  text += "\"something else\"\r\n17\r\n";
  girder::GirderCase back;
  ReadProjectText(text, back);
  EXPECT_EQ(back.psd, 0.1);
  EXPECT_EQ(back.t, 0.5);
}

TEST(ProjectFile, FilesThatCannotBeReadWholeLeaveTheScratchUnusedAndSayWhy) {
  const std::string good = ProjectFileText(defaults());
  struct Bad {
    const char* what;
    std::string text;
    const char* says;
  };
  auto replaceLine = [&good](std::size_t index, const std::string& value) {
    auto l = lines(good);
    l[index] = value;
    std::string t;
    for (const auto& line : l) t += line + "\r\n";
    return t;
  };
  const std::vector<Bad> bad = {
      {"ends early", good.substr(0, good.find("\"Test\"")), "ends before value 2"},
      {"a word for a number", replaceLine(24, "six hundred"), "Value 25 (s) is not a number"},
      {"an integer out of range", replaceLine(2, "40000"), "Value 3 (plate grade) is out of range"},
      {"a girder type outside 0 to 8", replaceLine(10, "9"), "Value 11 (girder profile type) is 9"},
      {"a stiffener type outside 0 to 9", replaceLine(15, "-1"), "Value 16 (stiffener profile type) is -1"},
      {"infinity", replaceLine(30, "inf"), "Value 31 (Lg) is not a number"},
  };
  for (const Bad& b : bad) {
    girder::GirderCase scratch;
    try {
      ReadProjectText(b.text, scratch);
      ADD_FAILURE() << b.what << " was read";
    } catch (const ProjectFileError& e) {
      EXPECT_EQ(e.kind(), ProjectFileError::Kind::Unreadable) << b.what;
      EXPECT_NE(std::string(e.what()).find(b.says), std::string::npos) << b.what << ": " << e.what();
    }
  }
}

TEST(ProjectFile, AMissingFileIsItsOwnError) {
  girder::GirderCase scratch;
  try {
    ReadProjectFile("/nonexistent/folder/case.durva", scratch);
    ADD_FAILURE() << "read";
  } catch (const ProjectFileError& e) {
    EXPECT_EQ(e.kind(), ProjectFileError::Kind::MissingFile);
  }
}

TEST(ProjectFile, WritesPointsOnAGermanSystem) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  const char* locpath = std::getenv("LOCPATH");
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the de_DE.UTF-8 locale is missing (LOCPATH=" << (locpath ? locpath : "unset") << ")";
  const auto text = ProjectFileText(defaults());
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_NE(text.find("\r\n1.15\r\n"), std::string::npos);
  EXPECT_EQ(text.find("1,15"), std::string::npos);
}

// A value at the edge of its field's range (gm from a file) saves to a file that opens again, as
// every field kind of the file.
TEST(ProjectFile, ExtremeValuesOfEveryFieldKindSaveAndReopen) {
  using girder::GirderCase;
  using platform::ExpectExtremesReopen;
  const GirderCase base = defaults();
  ExpectExtremesReopen<GirderCase, float>("gm", base, [](GirderCase& c) -> float& { return c.gm; },
                                          platform::kExtremeSingles, ProjectFileText, ReadProjectText);
  ExpectExtremesReopen<GirderCase, double>("M1", base, [](GirderCase& c) -> double& { return c.M1; },
                                           platform::kExtremeDoubles, ProjectFileText, ReadProjectText);
  ExpectExtremesReopen<GirderCase, std::int16_t>(
      "girder HP catalogue row", base, [](GirderCase& c) -> std::int16_t& { return c.girder.catalogueRow.HP; },
      platform::kExtremeInt16, ProjectFileText, ReadProjectText);
}

}  // namespace
}  // namespace durva
