#include "platform/qt/help_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("helpWindow");
  setAttribute(Qt::WA_DeleteOnClose, false);
  resize(720, 560);

  auto* contents = new QPushButton(tr("Contents"), this);
  contents->setObjectName("helpContents");
  contents->setAutoDefault(false);
  searchField_ = new QLineEdit(this);
  searchField_->setObjectName("helpSearchField");
  searchField_->setPlaceholderText(tr("Search for..."));
  auto* find = new QPushButton(tr("Find"), this);
  find->setObjectName("helpFind");
  find->setAutoDefault(false);
  status_ = new QLabel(this);
  status_->setObjectName("helpStatus");

  browser_ = new QTextBrowser(this);
  browser_->setObjectName("helpBrowser");
  browser_->setOpenExternalLinks(false);
  browser_->setOpenLinks(true);

  auto* bar = new QHBoxLayout;
  bar->addWidget(contents);
  bar->addWidget(searchField_, 1);
  bar->addWidget(find);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(status_);
  layout->addWidget(browser_, 1);

  connect(contents, &QPushButton::clicked, this, [this] { showContents(loadedFile_); });
  connect(find, &QPushButton::clicked, this, [this] { findNext(); });
  connect(searchField_, &QLineEdit::returnPressed, this, [this] { findNext(); });
}

QString HelpWindow::status() const { return status_->text(); }

void HelpWindow::load(const QString& helpFile) {
  loadedFile_ = helpFile;
  status_->clear();
  const QFileInfo info(helpFile);
  missing_ = !info.isFile() || !info.isReadable();
  if (missing_) {
    browser_->setSource(QUrl());
    browser_->setHtml(tr("<h2>Help is not available</h2><p>The help file <b>%1</b> was not found.</p>")
                          .arg(helpFile.toHtmlEscaped()));
    setWindowTitle(tr("Help"));
    return;
  }
  // Always reload, so the page follows the file and the view starts at its top.
  browser_->setSource(QUrl());
  browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
  browser_->reload();
  const QString title = browser_->documentTitle();
  setWindowTitle(title.isEmpty() ? tr("Help") : title);
}

void HelpWindow::present() {
  show();
  raise();
  activateWindow();
}

void HelpWindow::showContents(const QString& helpFile) {
  load(helpFile);
  if (!missing_) browser_->scrollToAnchor("contents");
  browser_->moveCursor(QTextCursor::Start);
  present();
}

void HelpWindow::showSearch(const QString& helpFile) {
  load(helpFile);
  present();
  searchField_->setFocus(Qt::OtherFocusReason);
  searchField_->selectAll();
}

bool HelpWindow::findNext() {
  const QString text = searchField_->text().trimmed();
  if (text.isEmpty() || missing_) {
    status_->clear();
    return false;
  }
  if (browser_->find(text)) {
    status_->clear();
    return true;
  }
  // Wrap to the start of the page and try once more.
  browser_->moveCursor(QTextCursor::Start);
  if (browser_->find(text)) {
    status_->setText(tr("Search continued from the top."));
    return true;
  }
  status_->setText(tr("\"%1\" was not found.").arg(text));
  return false;
}

}  // namespace platform
