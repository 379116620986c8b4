#include "programs/common/input_panels.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/qt/numeric_field.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/text_field.h"

namespace stiffener::common {

using platform::widgets::caption;
using platform::widgets::named;
using platform::widgets::numberBox;
using platform::widgets::option;
using platform::widgets::tight;

platform::PictureBox* FramePanel(QWidget* frame, const char* panelName, QObject* watcher) {
  auto* panel = named(new platform::PictureBox(frame), panelName);
  panel->setBackColor(platform::Rgb{240, 240, 240});
  panel->installEventFilter(watcher);
  return panel;
}

QVBoxLayout* PanelColumn(platform::PictureBox* panel) {
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(2, 2, 2, 2);
  return column;
}

namespace {
QLabel* boxCaption(const char* text, const char* name, QWidget* panel) {
  return name != nullptr ? named(new QLabel(text, panel), name) : caption(text, panel);
}
}  // namespace

GeneralInput StartGeneralInput(QWidget* parent, const char* projectCaptionName, const char* identCaptionName) {
  GeneralInput general{};
  general.panel = new QWidget(parent);
  general.column = tight(new QVBoxLayout(general.panel));
  general.column->setContentsMargins(0, 0, 0, 0);

  general.column->addWidget(boxCaption("Project name:", projectCaptionName, general.panel));
  general.project = named(new platform::TextField(general.panel), "iproj");
  general.column->addWidget(general.project);
  general.column->addWidget(boxCaption("Identification:", identCaptionName, general.panel));
  general.ident = named(new platform::TextField(general.panel), "iident");
  general.column->addWidget(general.ident);
  return general;
}

AnsweredQuestion AskWithOptions(QWidget* frame, const QString& question, int questionColumns, Answer yes, Answer no) {
  AnsweredQuestion asked{};
  asked.grid = tight(new QGridLayout(frame));
  auto* text = caption(question, frame);
  text->setWordWrap(true);
  asked.grid->addWidget(text, 0, 0, 1, questionColumns);
  asked.yes = option(yes.name, yes.text, frame);
  asked.no = option(no.name, no.text, frame);
  asked.grid->addWidget(asked.yes, 1, 0);
  asked.grid->addWidget(asked.no, 1, 1);
  return asked;
}

QTabWidget* EndConditionTab(QWidget* parent) {
  auto* tab = named(new QTabWidget(parent), "sstabcont");
  // A click on a tab takes the focus first, so the box being edited is left before the page
  // changes.
  tab->tabBar()->setFocusPolicy(Qt::StrongFocus);
  return tab;
}

std::vector<platform::NumericField*> AddBoxRows(QGridLayout* grid, int firstRow, const std::vector<BoxRowSpec>& rows,
                                                QWidget* parent, platform::widgets::RowCaption wrap) {
  std::vector<platform::NumericField*> boxes;
  int row = firstRow;
  for (const BoxRowSpec& r : rows) {
    auto* box = numberBox(r.name, parent);
    platform::widgets::boxRow(grid, row++, r.rowCaption, r.boxCaption, box, parent, r.unit, wrap);
    boxes.push_back(box);
  }
  return boxes;
}

QLabel* DesignationLabel(const char* name, QWidget* parent) {
  auto* label = named(new QLabel(parent), name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  return label;
}

}  // namespace stiffener::common
