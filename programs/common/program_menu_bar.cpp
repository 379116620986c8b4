/*
 * Builds the bar as a table, lets the platform turn that table into menus on the window, then
 * connects Exit. The object names given here are the keys by which commands later look up their
 * actions, so a changed name must change there too.
 */
#include "programs/common/program_menu_bar.h"

#include <QAction>
#include <QMainWindow>

namespace stiffener::common {

std::vector<platform::MenuSpec> ProgramMenus(const ProgramMenuBar& bar) {
  std::vector<platform::MenuSpec> menus;
  menus.push_back({"mnufile",
                   "&File",
                   {{"mnuopen", "&Open"},
                    {"mnusave", "&Save"},
                    {"mnusaveas", "Save &As"},
                    // The recent files: a separator and four entries, hidden until the list is shown.
                    {"mnurecentfile0", "-", true},
                    {"mnurecentfile1", bar.recentFiles[0], true},
                    {"mnurecentfile2", bar.recentFiles[1], true},
                    {"mnurecentfile3", bar.recentFiles[2], true},
                    {"mnurecentfile4", bar.recentFiles[3], true},
                    {bar.exitSeparator, "-"},
                    {"mnuexit", "&Exit"}}});
  // The program's own menus keep their given order; with two of them, Print stands fourth in the
  // bar.
  menus.insert(menus.end(), bar.ownMenus.begin(), bar.ownMenus.end());
  // Has no items, so the command hangs on the bar entry itself.
  menus.push_back({"mnuprint", "&Print", {}});
  menus.push_back({"mnukaldur", "&KALDUR - NORSOK", {}});
  menus.push_back({"mnuhelp",
                   "&Help",
                   {{"mnuhelpcont", "&Contents"},
                    {"mnuhelpsearch", bar.helpSearchCaption},
                    {"line", "-"},
                    {"mnuabout", bar.aboutCaption}}});
  return menus;
}

void BuildProgramMenuBar(QMainWindow& window, const ProgramMenuBar& bar) {
  platform::BuildMenuBar(window, ProgramMenus(bar));
  // Must follow the build, because findChild only finds an action that already exists. Closing
  // this way passes through the window's closeEvent.
  QObject::connect(window.findChild<QAction*>("mnuexit"), &QAction::triggered, &window, &QWidget::close);
}

}  // namespace stiffener::common
