#pragma once
// Small data tables for a main window's start-up: the plate and stiffener grade tables and two
// rows of each profile catalogue.

namespace stiffener::testing {

// Grades: index 2 is the common structural grade, the last row is the user's own.
inline constexpr const char* kFixtureGrades =
    "\"S235\",235,16,225,40,215,63,215,80,215,100,195,150,185\r\n"
    "\"S275\",275,16,265,40,255,63,245,80,235,100,225,150,215\r\n"
    "\"S355\",355,16,345,40,335,63,325,80,315,100,295,150,285\r\n"
    "\"S420\",420,16,400,40,390,63,370,80,360,100,340,150,330\r\n"
    "\"User defined\",355,16,345,40,335,63,325,80,315,100,295,150,285\r\n";

// Writes the data tables a start-up reads into `folder` (anything with write(name, contents)).
template <class Folder>
void WriteFixtureTables(const Folder& folder) {
  folder.write("matpl.dat", kFixtureGrades);
  folder.write("matst.dat", kFixtureGrades);
  folder.write("hprof.dat", "200,9,30,8,2300\r\n220,10,32,9,2800\r\n");
  folder.write("lprof.dat", "150,90,10,12\r\n200,100,10,14\r\n");
  folder.write("tprof.dat", "200,100,8,12\r\n250,120,10,14\r\n");
  folder.write("fprof.dat", "100,8\r\n120,10\r\n");
}

}  // namespace stiffener::testing
