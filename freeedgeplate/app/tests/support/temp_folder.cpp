// The stiffener tests' temporary folder, built into these tests as well (one source, two test
// binaries).
#include "stiffener/app/tests/support/temp_folder.cpp"
