#pragma once
// pic2: the title block of the launcher, with the suite's name in red over a line, what the suite
// checks and the standard it follows. The name and the first line of text are centred across
// the block.

#include <QWidget>

#include "launcher/window/launcher_layout.h"

class QLabel;

namespace launcher {

class TitleBlock : public QWidget {
 public:
  TitleBlock(const ScreenMetrics& screen, QWidget* parent);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void centreTitles();

  QLabel* pr21_ = nullptr;
  QLabel* pr23_ = nullptr;
};

}  // namespace launcher
