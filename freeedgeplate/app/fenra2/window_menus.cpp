// The menu bar of the main window. Every item carries its object name, so the file, print, help
// and launcher commands are connected to it by name.
#include <QAction>

#include <vector>

#include "freeedgeplate/app/fenra2/fenra2_window.h"
#include "platform/qt/menu_bar_table.h"

namespace fenra2 {

namespace {

const std::vector<platform::MenuSpec>& menuBarSpec() {
  static const std::vector<platform::MenuSpec> spec = {
      {"mnufile",
       "&File",
       {{"mnuopen", "&Open"},
        {"mnusave", "&Save"},
        {"mnusaveas", "Save &As"},
        // The recent files: a separator and four entries, hidden until the list is shown.
        {"mnurecentfile0", "-", true},
        {"mnurecentfile1", "RecentFile1", true},
        {"mnurecentfile2", "RecentFile2", true},
        {"mnurecentfile3", "RecentFile3", true},
        {"mnurecentfile4", "RecentFile4", true},
        {"spacer", "-"},
        {"mnuexit", "&Exit"}}},
      {"mnuprint", "&Print", {}},
      {"mnukaldur", "&KALDUR - NORSOK", {}},
      {"mnuhelp",
       "&Help",
       {{"mnuhelpcont", "&Contents"},
        {"mnuhelpsearch", "&Search for Help On ..."},
        {"line", "-"},
        {"mnuabout", "&About FENRA2"}}},
  };
  return spec;
}

}  // namespace

void Fenra2Window::buildMenus() {
  platform::BuildMenuBar(*this, menuBarSpec());
  // Exit closes the main window, which ends the program without asking.
  connect(menuAction("mnuexit"), &QAction::triggered, this, &QWidget::close);
}

}  // namespace fenra2
