#include "freeedgeplate/app/fenra2/project_file.h"

#include <cmath>
#include <optional>

#include "platform/core/list_file.h"
#include "platform/core/number_parse.h"
#include "stiffener/app/common/project_file_error.h"

namespace freeedgeplate {

namespace {

using stiffener::common::ProjectFileError;

// The values in file order, with the names a message gives them.
const char* const kValueNames[kProjectFileValues] = {"project name", "identification", "grade",
                                                     "fy",           "E",              "gm",
                                                     "s",            "t",              "Sigx"};

[[noreturn]] void failAt(int index, const platform::FileError& e) {
  using platform::FileErrorKind;
  const std::string where = "Value " + std::to_string(index + 1) + " (" + kValueNames[index] + ")";
  switch (e.kind()) {
    case FileErrorKind::MissingFile:
      throw ProjectFileError(ProjectFileError::Kind::MissingFile, e.what());
    case FileErrorKind::PrematureEnd:
      throw ProjectFileError(ProjectFileError::Kind::Unreadable,
                             "The file ends before value " + std::to_string(index + 1) + " of " +
                                 std::to_string(kProjectFileValues) + " (" + kValueNames[index] +
                                 "): it is not a complete project file.");
    case FileErrorKind::BadNumber:
      throw ProjectFileError(ProjectFileError::Kind::Unreadable, where + " is not a number.");
    case FileErrorKind::OutOfRange:
      throw ProjectFileError(ProjectFileError::Kind::Unreadable, where + " is out of range.");
    default:
      throw ProjectFileError(ProjectFileError::Kind::Unreadable, where + ": " + e.what());
  }
}

std::int32_t readInt32(platform::ListFileReader& reader) {
  const double value = reader.readNumber();
  try {
    return platform::toInt32Rounded(value);
  } catch (const platform::OverflowError& e) {
    throw platform::FileError(platform::FileErrorKind::OutOfRange, e.what());
  }
}

}  // namespace

std::string ProjectFileText(const FreeEdgePlateCase& c) {
  platform::ListFileWriter out;
  out.text(c.project).endLine();
  out.text(c.ident).endLine();
  out.int16(c.grade).endLine();
  out.int16(c.fy).endLine();
  out.number(static_cast<double>(c.E)).endLine();
  out.single(c.gm).endLine();
  out.single(c.s).endLine();
  out.single(c.t).endLine();
  out.single(c.Sigx).endLine();
  return out.contents();
}

namespace {

// Reads the nine values into a copy first, so that a file that fails half-way changes nothing.
void readValues(platform::ListFileReader& reader, FreeEdgePlateCase& scratch) {
  FreeEdgePlateCase read = scratch;
  int index = 0;
  try {
    read.project = reader.readText();
    ++index;
    read.ident = reader.readText();
    ++index;
    read.grade = reader.readInt16();
    ++index;
    read.fy = reader.readInt16();
    ++index;
    read.E = readInt32(reader);
    ++index;
    read.gm = reader.readSingle();
    ++index;
    read.s = reader.readSingle();
    ++index;
    read.t = reader.readSingle();
    ++index;
    read.Sigx = reader.readSingle();
  } catch (const platform::FileError& e) {
    failAt(index, e);
  }
  scratch = std::move(read);
}

}  // namespace

void ReadProjectText(std::string text, FreeEdgePlateCase& scratch) {
  platform::ListFileReader reader = platform::ListFileReader::fromText(std::move(text));
  readValues(reader, scratch);
}

void ReadProjectFile(const std::filesystem::path& path, FreeEdgePlateCase& scratch) {
  std::optional<platform::ListFileReader> reader;
  try {
    // The reader takes the whole text at once: the file is closed again whatever follows.
    reader.emplace(platform::ListFileReader::open(path));
  } catch (const platform::FileError& e) {
    if (e.kind() == platform::FileErrorKind::MissingFile) {
      throw ProjectFileError(ProjectFileError::Kind::MissingFile, e.what());
    }
    throw ProjectFileError(ProjectFileError::Kind::Unreadable, "The file cannot be read.");
  }
  readValues(*reader, scratch);
}

void CopySavedFields(const FreeEdgePlateCase& from, FreeEdgePlateCase& to) {
  to.project = from.project;
  to.ident = from.ident;
  to.grade = from.grade;
  to.fy = from.fy;
  to.E = from.E;
  to.gm = from.gm;
  to.s = from.s;
  to.t = from.t;
  to.Sigx = from.Sigx;
}

}  // namespace freeedgeplate
