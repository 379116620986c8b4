#pragma once
// The help window: one program's HTML help page in a small non-modal window, with a search field
// that finds text in the page. "Contents" shows the page at its table of contents; a missing help
// file is said in the window itself.

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace platform {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Loads the page (again when the file changed on disk) and shows it at its contents.
  void showContents(const QString& helpFile);
  // Loads the page and shows it with the search field focused.
  void showSearch(const QString& helpFile);

  // Finds the next occurrence of the search text, wrapping at the end; false when there is none.
  bool findNext();

  QTextBrowser* browser() const { return browser_; }
  QLineEdit* searchField() const { return searchField_; }
  QString loadedFile() const { return loadedFile_; }
  bool pageMissing() const { return missing_; }
  QString status() const;

 private:
  void load(const QString& helpFile);
  void present();
  QTextBrowser* browser_ = nullptr;
  QLineEdit* searchField_ = nullptr;
  QLabel* status_ = nullptr;
  QString loadedFile_;
  bool missing_ = false;
};

}  // namespace platform
