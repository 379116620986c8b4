// Numbers on screen and in files must not follow the C locale: Qt sets it from the desktop, and a
// German desktop would otherwise write "1,15" into project files and misread them.
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/list_file.h"
#include "platform/core/number_format.h"
#include "platform/core/number_parse.h"

namespace platform {
namespace {

// Everything this layer turns into text or reads from text, as one list of strings.
std::vector<std::string> numberWork() {
  std::vector<std::string> out;
  for (const char* pattern : {"#0.0", "0.00", "#.00", "0.00E+0", "0.000E+0", "###"}) {
    out.push_back(formatPattern(1234.5678, pattern));
    out.push_back(formatPattern(0.95f, pattern, ','));
  }
  out.push_back(generalText(12.5f));
  out.push_back(generalText(1e7f));
  out.push_back(generalText(1.15));

  ListFileWriter w;
  w.text("Project").single(1.15f).number(2.5e-7).number(210000).int16(-7).endLine();
  out.push_back(w.contents());

  // Values read are shown as bit-exact general text (17 digits), which is locale-free itself.
  auto exact = [](double v) { return generalText(v) + "/" + formatPattern(v, "0.00000000000000E+0"); };
  ListFileReader r = ListFileReader::fromText("1.15, 2.5E-07 ,+3.75\r\n");
  out.push_back(exact(r.readSingle()));
  out.push_back(exact(r.readNumber()));
  out.push_back(exact(r.readNumber()));
  FreeFormatNumberReader f = FreeFormatNumberReader::fromText("12.5 100.25\r\n");
  out.push_back(exact(f.next()));
  out.push_back(exact(f.next()));

  for (int flag : {0, -1}) {
    for (const char* typed : {"2.5", "2,5", "1.5E3"}) {
      std::string text = typed;
      out.push_back(exact(ToNumber(text, flag)) + " " + text);
    }
  }
  return out;
}

TEST(LocaleFree, GermanLocaleChangesNoTextAndNoValue) {
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  const std::vector<std::string> underC = numberWork();
  // The file text under C is the point form itself.
  EXPECT_NE(std::find(underC.begin(), underC.end(), "\"Project\",1.15,2.5E-07,210000,-7\r\n"), underC.end());

  // The build generates this locale into a folder named by LOCPATH; without it the test proves
  // nothing, so it fails rather than skips.
  const char* locpath = std::getenv("LOCPATH");
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "the de_DE.UTF-8 locale is missing (LOCPATH=" << (locpath ? locpath : "unset") << ")";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.2f", 1.15);
  EXPECT_STREQ(probe, "1,15") << "the German locale is not in effect";

  const std::vector<std::string> underGerman = numberWork();
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(underGerman, underC);
}

}  // namespace
}  // namespace platform
