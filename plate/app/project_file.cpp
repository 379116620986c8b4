#include "plate/app/project_file.h"

#include "platform/core/list_file.h"
#include "platform/core/number_parse.h"
#include "plate/window/plate_project_file.h"
#include "programs/common/saved_fields.h"

namespace fenra1 {

namespace {

// The values in the file's order, as the user knows them (for messages).
const char* const kValueNames[kProjectFileValues] = {
    "project name", "identification", "grade", "fy", "E", "gm", "l", "s", "t",
    "Sigx1", "Sigx2", "Sigy1", "Sigy3", "Tau", "p"};

void ReadFields(platform::ListFileReader& reader, plate::PlateCase& c) {
  int n = 0;
  try {
    ++n, c.project = reader.readText();
    ++n, c.ident = reader.readText();
    ++n, c.grade = reader.readInt16();
    ++n, c.fy = reader.readInt16();
    ++n, c.E = plate::ReadWholeNumber32(reader);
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
    stiffener::common::FailAtSavedValue(n, kProjectFileValues, kValueNames[n - 1], e);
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
  plate::ReadAllValues(stiffener::common::OpenProjectFile(path), scratch, ReadFields);
}

void ReadProjectText(std::string text, plate::PlateCase& scratch) {
  plate::ReadAllValues(platform::ListFileReader::fromText(std::move(text)), scratch, ReadFields);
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
