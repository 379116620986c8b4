#pragma once
// What the shared file, help and launcher commands need to know of the program they serve.

#include <string>
#include <vector>

namespace stiffener::common {

struct ProgramIdentity {
  std::string name;                 // "TAVRO": the window caption is name + ": " + the file
  std::string settingsApplication;  // application name of the recent-file list ("TAVRO", "mainform")
  std::string projectExtension;     // "tavro", without the dot
  std::string helpFile;             // "tavro.html", looked for in the program's folder
  // Extensions of the batch input files and result listings the program writes ("tai", "tao"):
  // the project Save never writes over such a file.
  std::vector<std::string> batchExtensions;
};

// The launcher's program file, in the program's folder.
inline constexpr const char* kLauncherProgram = "kaldur-norsok";

}  // namespace stiffener::common
