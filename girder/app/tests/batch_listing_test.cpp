// The header lines of the girder result listing for each choice of options, and the profile
// texts of the data lines.
#include <gtest/gtest.h>

#include <string>

#include "girder/app/batch_listing.h"
#include "girder/engine/girder_session.h"

namespace durva {
namespace {

// Lines count from 0 and come back without their "\r\n". The text must hold at least `index`
// terminators: a failed find gives npos, and npos + 2 wraps round to 1, which would restart the
// search near the beginning.
std::string line(const std::string& text, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) start = text.find("\r\n", start) + 2;
  return text.substr(start, text.find("\r\n", start) - start);
}

TEST(GirderListingHeader, NamesTheOptionsOfTheCaseAsItStands) {
  struct Case {
    std::int16_t sniped, manualContinuous, manualSniped, zStar, method;
    const char* kind;
    const char* values;
    const char* zLine;
    const char* widthLine;
  };
  // Only the manual flag of the girder's own kind may count, so the first and third rows set the
  // other kind's flag and still expect "Recommended". The last row pins the sniped wording, which
  // ends in "No" where the continuous one ends in "Yes". Method is stored from 0 and printed from
  // 1, so 1 gives "Method_2".
  const Case cases[] = {
      {0, 0, 1, 0, 0, "Continuous-stiffener:  Yes", "Recommended_lk/m-values Yes", "z*-optimize: No",
       "Effective_width_of_plate: Method_1"},
      {0, 1, 0, 1, 1, "Continuous-stiffener:  Yes", "Manual_lk/m-values Yes", "z*-optimize: Yes",
       "Effective_width_of_plate: Method_2"},
      {1, 1, 0, 0, 0, "Sniped-stiffener:  Yes", "Recommended_lk/m-values Yes", "z*-optimize: No",
       "Effective_width_of_plate: Method_1"},
      {1, 0, 1, 0, 0, "Sniped-stiffener:  Yes", "Manual_lk/m-values No", "z*-optimize: No",
       "Effective_width_of_plate: Method_1"},
  };
  for (const Case& c : cases) {
    girder::GirderSession s;
    girder::SetDefaults(s);
    s.record.fyp = 355;
    s.record.fyg = 345.5f;
    s.record.Sniped = c.sniped;
    s.record.ManualContinuous = c.manualContinuous;
    s.record.ManualSniped = c.manualSniped;
    s.record.ZStarOptimize = c.zStar;
    s.record.EffectiveWidthMethod = c.method;
    const std::string text = ListingHeader(s);
    EXPECT_EQ(line(text, 0), "Project: Project");
    EXPECT_EQ(line(text, 2), "Material-stiff: 345.50");
    EXPECT_EQ(line(text, 5), c.kind);
    EXPECT_EQ(line(text, 6), c.values);
    EXPECT_EQ(line(text, 7), c.zLine);
    EXPECT_EQ(line(text, 8), c.widthLine);
    EXPECT_EQ(line(text, 9), " ");
  }
}

TEST(GirderListingHeader, HasTheFortyFourColumnNames) {
  girder::GirderSession s;
  girder::SetDefaults(s);
  const std::string names = line(ListingHeader(s), 10);
  int count = 0;
  bool inName = false;
  // A name is counted where a non-blank follows a blank or the start of the line, so a double
  // blank between two names adds nothing to the count.
  for (char ch : names) {
    if (ch != ' ' && !inName) ++count;
    inName = ch != ' ';
  }
  EXPECT_EQ(count, 44);
  // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
  // check.
  EXPECT_EQ(names.rfind("Girder Girder-Profile lk mf ms Stiffener-Profile l1 l2 Lg Lt t s ng ", 0), 0u);
}

TEST(GirderListingProfiles, EachTypeHasItsText) {
  struct Case {
    int type;
    const char* text;
  };
  // The same four dimensions go to each type, so a row shows which ones its text uses: both flat
  // bars (4 and 5) and HP drop 90 and 12, RHS and U drop only 12, and type 9 has no text at all.
  const Case cases[] = {{0, "L150x90x10.0x12.0"},   {1, "Built-up:L150x90x10.0x12.0"}, {2, "T150x90x10.0x12.0"},
                        {3, "Built-up:T150x90x10.0x12.0"}, {4, "Fb150x10.0"}, {5, "Fb150x10.0"},
                        {6, "HP150x10.0"},          {7, "RHS150x90x10.0"},             {8, "U150x90x10.0"},
                        {9, ""}};
  for (const Case& c : cases) EXPECT_EQ(ListingProfileText(c.type, 150, 90, 10, 12, '.'), c.text) << c.type;
  // The last argument replaces the decimal point. Thicknesses get one decimal, with the half
  // rounded up: 8.25 becomes "8,3".
  EXPECT_EQ(ListingProfileText(3, 600, 200, 12.5, 8.25, ','), "Built-up:T600x200x12,5x8,3");
}

}  // namespace
}  // namespace durva
