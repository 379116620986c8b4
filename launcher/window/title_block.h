#pragma once
// pic2: the title block of the launcher, with the suite's name in red over a line, what the suite
// checks and the standard it follows. The name and the first line of text are centred across
// the block.

#include <QWidget>

#include <vector>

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

  std::vector<QLabel*> centred_;  // pr21 and pr23
};

}  // namespace launcher
