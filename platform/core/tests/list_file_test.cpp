#include "platform/core/list_file.h"

#include <cfloat>
#include <cmath>
#include <fstream>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device seed;
    folder_ = fs::temp_directory_path() / ("kaldur_list_file_" + std::to_string(seed()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path write(const std::string& name, const std::string& contents) {
    fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << contents;
    return path;
  }
  fs::path folder_;
};

// One value of each kind, as a project file holds them, one per line.
std::string sampleProject() {
  ListFileWriter w;
  w.text("Project").endLine();
  w.text("Test, with comma").endLine();
  w.int16(2).endLine();
  w.int16(-32768).endLine();
  w.single(1.15f).endLine();
  w.single(210000.0f).endLine();
  w.number(3000.0).endLine();
  w.number(-100.0).endLine();
  w.number(0.5).endLine();
  w.number(static_cast<double>(0.1f)).endLine();
  w.single(1e7f).endLine();
  w.number(1e7).endLine();
  w.number(1.23456789012345e-5).endLine();
  w.single(-0.0f).endLine();
  w.text("").endLine();
  return w.contents();
}

TEST(ListFileWriter, WritesTheFilesTextualForm) {
  EXPECT_EQ(sampleProject(),
            "\"Project\"\r\n\"Test, with comma\"\r\n2\r\n-32768\r\n1.15\r\n210000\r\n3000\r\n-100\r\n"
            "0.5\r\n0.100000001490116\r\n1E+07\r\n10000000\r\n1.23456789012345E-05\r\n0\r\n\"\"\r\n");
}

TEST(ListFileWriter, SeparatesTheValuesOfOneLineByCommas) {
  ListFileWriter w;
  w.text("a").number(1.5).single(2.0f).int16(-3).endLine().number(4).endLine();
  EXPECT_EQ(w.contents(), "\"a\",1.5,2,-3\r\n4\r\n");
}

TEST(ListFileWriter, KeepsEveryTextReadableBack) {
  ListFileWriter w;
  w.text("say \"hi\"\r\nthere").endLine();
  EXPECT_EQ(w.contents(), "\"say 'hi'  there\"\r\n");
  EXPECT_EQ(ListFileReader::fromText(w.contents()).readText(), "say 'hi'  there");
}

TEST(ListFileWriter, RefusesValuesThatCouldNotBeReadBack) {
  ListFileWriter w;
  try {
    w.number(std::numeric_limits<double>::quiet_NaN());
    FAIL() << "a NaN was written";
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileErrorKind::NotFinite);
  }
  EXPECT_THROW(w.single(std::numeric_limits<float>::infinity()), FileError);
}

TEST_F(TempFolder, ProjectRoundTripGivesBackEveryValueExactly) {
  const fs::path path = write("case.tavro", sampleProject());
  ListFileReader r = ListFileReader::open(path);
  EXPECT_EQ(r.readText(), "Project");
  EXPECT_EQ(r.readText(), "Test, with comma");
  EXPECT_EQ(r.readInt16(), 2);
  EXPECT_EQ(r.readInt16(), -32768);
  EXPECT_EQ(r.readSingle(), 1.15f);
  EXPECT_EQ(r.readSingle(), 210000.0f);
  EXPECT_EQ(r.readNumber(), 3000.0);
  EXPECT_EQ(r.readNumber(), -100.0);
  EXPECT_EQ(r.readNumber(), 0.5);
  // 15 digits are what a number field keeps: a typed (single-precision) 0.1 comes back as the
  // double of its 15-digit text, which is the same single again.
  const double typed = r.readNumber();
  EXPECT_EQ(typed, 0.100000001490116);
  EXPECT_EQ(static_cast<float>(typed), 0.1f);
  EXPECT_EQ(r.readSingle(), 1e7f);
  EXPECT_EQ(r.readNumber(), 1e7);
  EXPECT_EQ(r.readNumber(), 1.23456789012345e-5);
  EXPECT_EQ(r.readSingle(), 0.0f);
  EXPECT_EQ(r.readText(), "");
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(r.valuesRead(), 15u);
}

// The files keep 15 significant digits of a number and 7 of a single: what is read back is the
// value of that text, and writing it again gives the same text.
TEST(ListFileReader, RoundTripsRandomValuesToTheFilesPrecision) {
  std::mt19937 random(12345);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  ListFileWriter w;
  std::vector<double> numbers;
  std::vector<float> singles;
  for (int i = 0; i < 500; ++i) {
    numbers.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    singles.push_back(static_cast<float>(mantissa(random) * std::pow(10.0, exponent(random))));
    w.number(numbers.back()).single(singles.back()).endLine();
  }
  ListFileReader r = ListFileReader::fromText(w.contents());
  ListFileWriter again;
  for (int i = 0; i < 500; ++i) {
    const double number = r.readNumber();
    const float single = r.readSingle();
    EXPECT_NEAR(number, numbers[i], std::fabs(numbers[i]) * 5e-15);
    EXPECT_EQ(single, singles[i]);  // a single value reads back as the value written
    again.number(number).single(single).endLine();
  }
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(again.contents(), w.contents());
}

// Seven digits where they read back; more only where they do not, so a typed single value with
// eight digits survives a save and an open.
TEST(ListFileWriter, WritesASingleValueWithTheDigitsItNeedsToReadBack) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {{1.15f, "1.15"}, {1.3333333f, "1.3333333"}, {0.1f, "0.1"}, {16777217.0f, "16777216"}};
  for (const Case& k : cases) {
    ListFileWriter w;
    w.single(k.value);
    EXPECT_EQ(w.contents(), k.text);
    EXPECT_EQ(ListFileReader::fromText(w.contents()).readSingle(), k.value) << k.text;
  }
}

TEST(ListFileReader, AcceptsWhatHandWrittenListFilesHold) {
  // Leading blanks, "+", fractions without a leading zero, D exponents, LF and lone CR line ends,
  // several values on a line, blank-separated numbers, blank lines, a byte-order mark.
  ListFileReader r = ListFileReader::fromText(
      "\xEF\xBB\xBF  \"Batch\" , +355,.5, -.25,5.\n1E+07  2d3\r\r\n\r\n  bare text , \"x\"\r\n 7 , 8");
  EXPECT_EQ(r.readText(), "Batch");
  EXPECT_EQ(r.readNumber(), 355.0);
  EXPECT_EQ(r.readNumber(), 0.5);
  EXPECT_EQ(r.readNumber(), -0.25);
  EXPECT_EQ(r.readNumber(), 5.0);
  EXPECT_EQ(r.readSingle(), 1e7f);
  EXPECT_EQ(r.readNumber(), 2000.0);
  EXPECT_EQ(r.readText(), "bare text");
  EXPECT_EQ(r.readText(), "x");
  EXPECT_EQ(r.readInt16(), 7);
  EXPECT_FALSE(r.atEnd());
  EXPECT_EQ(r.readInt16(), 8);
  EXPECT_TRUE(r.atEnd());
}

TEST(ListFileReader, RoundsWholeNumberFieldsHalfToEven) {
  ListFileReader r = ListFileReader::fromText("2.5,3.5,-0.5");
  EXPECT_EQ(r.readInt16(), 2);
  EXPECT_EQ(r.readInt16(), 4);
  EXPECT_EQ(r.readInt16(), 0);
}

struct BadValueCase {
  const char* text;
  enum Kind { Number, Single, Int16 } read;
  FileErrorKind expected;
};

TEST(ListFileReader, ReportsValuesThatDoNotFitTheirField) {
  const BadValueCase cases[] = {
      {"abc", BadValueCase::Number, FileErrorKind::BadNumber},
      {"12abc", BadValueCase::Number, FileErrorKind::BadNumber},
      {"inf", BadValueCase::Number, FileErrorKind::BadNumber},
      {"nan", BadValueCase::Single, FileErrorKind::BadNumber},
      {"-infinity", BadValueCase::Number, FileErrorKind::BadNumber},
      {"0x1A", BadValueCase::Number, FileErrorKind::BadNumber},
      {"&H10", BadValueCase::Number, FileErrorKind::BadNumber},
      {",5", BadValueCase::Number, FileErrorKind::BadNumber},  // an empty field is no zero
      {"\"12\"", BadValueCase::Number, FileErrorKind::BadNumber},
      {"1,5E", BadValueCase::Number, FileErrorKind::BadNumber},  // "1", then "5E"
      {"1E999", BadValueCase::Number, FileErrorKind::OutOfRange},
      {"1E39", BadValueCase::Single, FileErrorKind::OutOfRange},
      {"3.4028236E+38", BadValueCase::Single, FileErrorKind::OutOfRange},
      {"1.79769313486232E+308", BadValueCase::Number, FileErrorKind::OutOfRange},
      {"32768", BadValueCase::Int16, FileErrorKind::OutOfRange},
      {"-1E10", BadValueCase::Int16, FileErrorKind::OutOfRange},
  };
  for (const BadValueCase& c : cases) {
    ListFileReader r = ListFileReader::fromText(c.text);
    if (std::string(c.text) == "1,5E") r.readNumber();
    try {
      switch (c.read) {
        case BadValueCase::Number: r.readNumber(); break;
        case BadValueCase::Single: r.readSingle(); break;
        case BadValueCase::Int16: r.readInt16(); break;
      }
      ADD_FAILURE() << "read without error: " << c.text;
    } catch (const FileError& e) {
      EXPECT_EQ(e.kind(), c.expected) << c.text << ": " << e.what();
    }
  }
}

// A text that rounds to a finite value of its field is read, however close to the edge of the
// range; the writer's text of the largest values is such a text.
TEST(ListFileReader, ReadsTextsThatRoundToTheLargestValueOfTheirField) {
  ListFileReader singles = ListFileReader::fromText("3.4028235E+38,-3.4028235E+38,3.40282346638529E+38");
  EXPECT_EQ(singles.readSingle(), FLT_MAX);
  EXPECT_EQ(singles.readSingle(), -FLT_MAX);
  EXPECT_EQ(keepSingleRounding(singles.readNumber()), FLT_MAX);
  ListFileReader doubles = ListFileReader::fromText("1.7976931348623158E+308,1.79769313486231E+308");
  EXPECT_EQ(doubles.readNumber(), DBL_MAX);
  EXPECT_EQ(doubles.readNumber(), 1.79769313486231E+308);
  FreeFormatNumberReader catalogue = FreeFormatNumberReader::fromText("3.4028235E+38 1E39");
  EXPECT_EQ(catalogue.nextSingle(), FLT_MAX);
  EXPECT_THROW(catalogue.nextSingle(), FileError);
}

TEST(ListFileWriter, WritesTheTopOfTheDoubleRangeSoThatItReadsBack) {
  ListFileWriter w;
  w.number(DBL_MAX).number(-DBL_MAX).number(1.797693134862315E+308).number(1.7976931348623E+308).single(FLT_MAX);
  EXPECT_EQ(w.contents(), "1.79769313486231E+308,-1.79769313486231E+308,1.79769313486231E+308,1.7976931348623E+308,3.4028235E+38");
}

TEST(ListFileReader, NamesTheLineOfABadValue) {
  ListFileReader r = ListFileReader::fromText("\"a\"\r\n1\r\nx\r\n");
  r.readText();
  r.readNumber();
  try {
    r.readNumber();
    FAIL();
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
  }
}

// A file cut anywhere before its last value must be reported as ending early, never read as a
// shorter case.
TEST(ListFileReader, ReportsATruncatedFileWhereverItIsCut) {
  const std::string whole = sampleProject();
  const std::size_t lastValueStart = whole.rfind("\"\"");
  auto readAll = [](ListFileReader& r) {
    r.readText(), r.readText(), r.readInt16(), r.readInt16(), r.readSingle(), r.readSingle();
    r.readNumber(), r.readNumber(), r.readNumber(), r.readNumber(), r.readSingle(), r.readNumber();
    r.readNumber(), r.readSingle(), r.readText();
  };
  for (std::size_t cut = 0; cut <= lastValueStart + 1; ++cut) {
    ListFileReader r = ListFileReader::fromText(whole.substr(0, cut));
    try {
      readAll(r);
      ADD_FAILURE() << "a file cut after " << cut << " characters read completely";
    } catch (const FileError& e) {
      // A cut inside a number such as "1E+07" leaves "1E", which is no number.
      EXPECT_TRUE(e.kind() == FileErrorKind::PrematureEnd || e.kind() == FileErrorKind::BadNumber)
          << "cut after " << cut << ": " << e.what();
    }
  }
  ListFileReader complete = ListFileReader::fromText(whole);
  EXPECT_NO_THROW(readAll(complete));
}

TEST_F(TempFolder, TellsAMissingFileFromAnUnreadableOne) {
  try {
    ListFileReader::open(folder_ / "nothing.tavro");
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileErrorKind::MissingFile);
  }
  try {
    ListFileReader::open(folder_);
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileErrorKind::CannotRead);
  }
  try {
    FreeFormatNumberReader::open(folder_ / "hprof.dat");
    FAIL();
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileErrorKind::MissingFile);
  }
}

std::vector<double> readAllValues(FreeFormatNumberReader r) {
  std::vector<double> values;
  while (!r.atEnd()) values.push_back(r.next());
  return values;
}

TEST(FreeFormatNumberReader, ReadsTheSameValuesHoweverTheyAreSpreadOverLines) {
  const std::vector<double> rows = {200, 9, 10, 5, 2000, 220, 10, 11.5, 6, 2400};
  const char* layouts[] = {
      "200,9,10,5,2000\r\n220,10,11.5,6,2400\r\n",
      "200 9 10 5 2000 220 10 11.5 6 2400",
      "200\r\n9\r\n10\r\n5\r\n2000\r\n220\r\n10\r\n11.5\r\n6\r\n2400\r\n\r\n\r\n",
      "  200 , 9,10\n5,2000,220\n\n10   11.5\t6 ,2400 \n",
      "200,9,10,5,2000,\r\n220,10,11.5,6,2400,\r\n",
  };
  for (const char* layout : layouts) {
    EXPECT_EQ(readAllValues(FreeFormatNumberReader::fromText(layout)), rows) << layout;
  }
}

TEST(FreeFormatNumberReader, AnEmptyFileHasNoValues) {
  EXPECT_TRUE(FreeFormatNumberReader::fromText("").atEnd());
  EXPECT_TRUE(FreeFormatNumberReader::fromText("\r\n  \r\n").atEnd());
}

TEST(FreeFormatNumberReader, ReportsBadAndMissingValues) {
  struct Case {
    const char* text;
    int goodValues;
    FileErrorKind expected;
  };
  for (const Case& c : {Case{"1,,2", 1, FileErrorKind::BadNumber}, Case{"1,abc", 1, FileErrorKind::BadNumber},
                        Case{"nan", 0, FileErrorKind::BadNumber}, Case{"1;2", 0, FileErrorKind::BadNumber},
                        Case{"1E999", 0, FileErrorKind::OutOfRange},
                        Case{"1,2\r\n", 2, FileErrorKind::PrematureEnd}}) {
    FreeFormatNumberReader r = FreeFormatNumberReader::fromText(c.text);
    for (int i = 0; i < c.goodValues; ++i) r.next();
    try {
      r.next();
      ADD_FAILURE() << c.text;
    } catch (const FileError& e) {
      EXPECT_EQ(e.kind(), c.expected) << c.text << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(KeepSingleRounding, ATypedSingleWrittenWithFifteenDigitsReadsBackAsThatSingle) {
  for (float typed : {0.1f, -100.1f, 33.3f, 1e-7f, 123456.7f}) {
    const double stored = static_cast<double>(typed);
    const std::string text = ListFileWriter().number(stored).contents();
    const double reread = ListFileReader::fromText(text).readNumber();
    EXPECT_EQ(keepSingleRounding(reread), stored) << text;
  }
  // A double that is no single-precision value stays as it is.
  EXPECT_EQ(keepSingleRounding(0.1), 0.1);
  EXPECT_EQ(keepSingleRounding(-50.0), -50.0);
}

}  // namespace
}  // namespace platform
