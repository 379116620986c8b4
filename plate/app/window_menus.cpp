// The menu bar of the main window. Every item carries its object name, so the file, print, help
// and launcher commands are connected to it by name.
#include <QAction>

#include <vector>

#include "plate/app/fenra1_window.h"
#include "platform/qt/menu_bar_table.h"

namespace fenra1 {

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
        {"mnurecentfile1", "oldfile1", true},
        {"mnurecentfile2", "oldfile2", true},
        {"mnurecentfile3", "oldfile3", true},
        {"mnurecentfile4", "oldfile4", true},
        {"mnuspace", "-"},
        {"mnuexit", "&Exit"}}},
      {"mnuprint", "&Print", {}},
      {"mnukaldur", "&KALDUR - NORSOK", {}},
      {"mnuhelp",
       "&Help",
       {{"mnuhelpcont", "&Contents"},
        {"mnuhelpsearch", "&Search for Help On ..."},
        {"line", "-"},
        {"mnuabout", "&About FENRA1"}}},
  };
  return spec;
}

}  // namespace

void Fenra1Window::buildMenus() {
  platform::BuildMenuBar(*this, menuBarSpec());
  // Exit closes the main window, which ends the program without asking.
  connect(menuAction("mnuexit"), &QAction::triggered, this, &QWidget::close);
}

}  // namespace fenra1
