// The shipped help page says what the program checks and every limit a box reports.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace fenra1 {
namespace {

std::string HelpPage() {
  const char* source = std::getenv("KALDUR_SOURCE_DIR");
  if (source == nullptr) return {};
  std::ifstream in(std::string(source) + "/help/fenra1.html", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Fenra1HelpPage, NamesEveryLimitAndTheFilesItUses) {
  const std::string page = HelpPage();
  ASSERT_FALSE(page.empty());
  for (const char* text : {" 50 &lt;= fy &lt;= 2000 ", " 1000 &lt;= E-modulus ", " 0.5 &lt; gm &lt; 2.5 ",
                           " 50 &lt;= a ", " a &gt;= b ", " 50 &lt;= b ", " 0.1 &lt;= t ", " 0 &lt;= p ",
                           "Input string mismatch ", "matpl.dat", "*.fe1", "id=\"contents\"", "light red"}) {
    EXPECT_NE(page.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace fenra1
