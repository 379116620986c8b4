#include "plate/app/project_file.h"

#include <optional>

#include "platform/core/list_file.h"
#include "platform/core/number_parse.h"
#include "stiffener/app/common/project_file_error.h"

namespace fenra1 {

namespace {

using stiffener::common::ProjectFileError;

// The values in the file's order, as the user knows them (for messages).
const char* const kValueNames[kProjectFileValues] = {
    "project name", "identification", "grade", "fy", "E", "gm", "l", "s", "t",
    "Sigx1", "Sigx2", "Sigy1", "Sigy3", "Tau", "p"};

[[noreturn]] void FailAt(int valueNumber, const platform::FileError& e) {
  using platform::FileErrorKind;
  const std::string where = "Value " + std::to_string(valueNumber) + " (" + kValueNames[valueNumber - 1] + ")";
  switch (e.kind()) {
    case FileErrorKind::MissingFile:
      throw ProjectFileError(ProjectFileError::Kind::MissingFile, e.what());
    case FileErrorKind::PrematureEnd:
      throw ProjectFileError(ProjectFileError::Kind::Unreadable,
                             "The file ends before value " + std::to_string(valueNumber) + " of " +
                                 std::to_string(kProjectFileValues) + " (" + kValueNames[valueNumber - 1] +
                                 "): it is not a complete project file.");
    case FileErrorKind::BadNumber:
      throw ProjectFileError(ProjectFileError::Kind::Unreadable, where + " is not a number.");
    case FileErrorKind::OutOfRange:
      throw ProjectFileError(ProjectFileError::Kind::Unreadable, where + " is out of range.");
    default:
      throw ProjectFileError(ProjectFileError::Kind::Unreadable, where + ": " + e.what());
  }
}

std::int32_t ReadInt32(platform::ListFileReader& reader) {
  const double value = reader.readNumber();
  try {
    return platform::toInt32Rounded(value);
  } catch (const platform::OverflowError&) {
    throw platform::FileError(platform::FileErrorKind::OutOfRange, "out of range");
  }
}

void ReadFields(platform::ListFileReader& reader, plate::PlateCase& c) {
  int n = 0;
  try {
    ++n, c.project = reader.readText();
    ++n, c.ident = reader.readText();
    ++n, c.grade = reader.readInt16();
    ++n, c.fy = reader.readInt16();
    ++n, c.E = ReadInt32(reader);
    ++n, c.gm = reader.readSingle();
    ++n, c.l = reader.readSingle();
    ++n, c.s = reader.readSingle();
    ++n, c.t = reader.readSingle();
    ++n, c.Sigx1 = platform::keepSingleRounding(reader.readNumber());
    ++n, c.Sigx2 = reader.readSingle();
    ++n, c.Sigy1 = platform::keepSingleRounding(reader.readNumber());
    ++n, c.Sigy3 = reader.readSingle();
    ++n, c.Tau = reader.readSingle();
    ++n, c.p = reader.readSingle();
  } catch (const platform::FileError& e) {
    FailAt(n, e);
  }
}

}  // namespace

std::string ProjectFileText(const plate::PlateCase& c) {
  platform::ListFileWriter w;
  w.text(c.project).endLine();
  w.text(c.ident).endLine();
  w.int16(c.grade).endLine();
  w.int16(c.fy).endLine();
  w.number(c.E).endLine();
  w.single(c.gm).endLine();
  w.single(c.l).endLine();
  w.single(c.s).endLine();
  w.single(c.t).endLine();
  w.number(c.Sigx1).endLine();
  w.single(c.Sigx2).endLine();
  w.number(c.Sigy1).endLine();
  w.single(c.Sigy3).endLine();
  w.single(c.Tau).endLine();
  w.single(c.p).endLine();
  return w.contents();
}

void ReadProjectFile(const std::filesystem::path& path, plate::PlateCase& scratch) {
  std::optional<platform::ListFileReader> reader;
  try {
    reader.emplace(platform::ListFileReader::open(path));
  } catch (const platform::FileError& e) {
    if (e.kind() == platform::FileErrorKind::MissingFile) {
      throw ProjectFileError(ProjectFileError::Kind::MissingFile, e.what());
    }
    throw ProjectFileError(ProjectFileError::Kind::Unreadable, "The file cannot be read.");
  }
  plate::PlateCase read = scratch;
  ReadFields(*reader, read);
  scratch = std::move(read);
}

void ReadProjectText(std::string text, plate::PlateCase& scratch) {
  auto reader = platform::ListFileReader::fromText(std::move(text));
  plate::PlateCase read = scratch;
  ReadFields(reader, read);
  scratch = std::move(read);
}

void CopySavedFields(const plate::PlateCase& from, plate::PlateCase& to) {
  to.project = from.project;
  to.ident = from.ident;
  to.grade = from.grade;
  to.fy = from.fy;
  to.E = from.E;
  to.gm = from.gm;
  to.l = from.l;
  to.s = from.s;
  to.t = from.t;
  to.Sigx1 = from.Sigx1;
  to.Sigx2 = from.Sigx2;
  to.Sigy1 = from.Sigy1;
  to.Sigy3 = from.Sigy3;
  to.Tau = from.Tau;
  to.p = from.p;
}

}  // namespace fenra1
