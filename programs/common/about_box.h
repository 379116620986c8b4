#pragma once
// The about box of a program: the program's name spaced out, its version, what it checks and the
// standard, centred on the main window. One dialog for every program; the texts are parameters.

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace stiffener::common {

struct AboutText {
  std::string spacedName;  // "T A V R O": the caption is "About " + spacedName
  std::string version;     // "Version 1.6"
  std::string purpose;     // "Buckling Control of a Stiffener based on"
  std::string standard;    // "NORSOK - Design of Steel Structures -  N-004, Rev 1 Dec 98"
  std::string line5;       // shown below the standard; may be empty
  std::string line6;       // may hold several lines joined by line feeds
};

// The texts of the stiffener program's about box.
AboutText TavroAboutText();

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  AboutBox(const AboutText& text, QWidget* mainWindow);

  // Centres the box on the main window's outer frame (not on the screen).
  void centreOnMainWindow();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* mainWindow_;
};

}  // namespace stiffener::common
