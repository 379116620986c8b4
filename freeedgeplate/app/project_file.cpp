#include "freeedgeplate/app/project_file.h"

#include "platform/core/list_file.h"
#include "plate/window/plate_project_file.h"
#include "programs/common/saved_fields.h"

namespace freeedgeplate {

namespace {

// The values in file order, with the names a message gives them.
const char* const kValueNames[kProjectFileValues] = {"project name", "identification", "grade",
                                                     "fy",           "E",              "gm",
                                                     "s",            "t",              "Sigx"};

void readValues(platform::ListFileReader& reader, FreeEdgePlateCase& read) {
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
    read.E = plate::ReadWholeNumber32(reader);
    ++index;
    read.gm = reader.readSingle();
    ++index;
    read.s = reader.readSingle();
    ++index;
    read.t = reader.readSingle();
    ++index;
    read.Sigx = reader.readSingle();
  } catch (const platform::FileError& e) {
    stiffener::common::FailAtSavedValue(index + 1, kProjectFileValues, kValueNames[index], e);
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

void ReadProjectText(std::string text, FreeEdgePlateCase& scratch) {
  plate::ReadAllValues(platform::ListFileReader::fromText(std::move(text)), scratch, readValues);
}

void ReadProjectFile(const std::filesystem::path& path, FreeEdgePlateCase& scratch) {
  // The reader takes the whole text at once: the file is closed again whatever follows.
  plate::ReadAllValues(stiffener::common::OpenProjectFile(path), scratch, readValues);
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
