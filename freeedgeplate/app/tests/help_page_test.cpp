// The shipped help page says what the program checks, every limit a box reports and the files
// it uses.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace fenra2 {
namespace {

std::string HelpPage() {
  const char* source = std::getenv("KALDUR_SOURCE_DIR");
  if (source == nullptr) return {};
  std::ifstream in(std::string(source) + "/help/fenra2.html", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Fenra2HelpPage, NamesEveryLimitAndTheFilesItUses) {
  const std::string page = HelpPage();
  ASSERT_FALSE(page.empty());
  for (const char* text :
       {" 50 &lt;= fyk &lt;= 2000 ", " 1000 &lt;= E-modulus ", " 0.5 &lt; gm &lt; 2.5 ", " 50 &lt;= b ",
        " 0.1 &lt;= t ", " Sigx &lt; 0  (compression stress) ", "Input string mismatch", "matpl.dat", "*.fe2",
        "id=\"contents\"", "0.425", "red at 1.0 and above", "ERROR in Calculation !"}) {
    EXPECT_NE(page.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace fenra2
