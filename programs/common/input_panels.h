#pragma once
// The pieces of the input side that the stiffener and girder windows build alike: the grey panel
// inside a frame, the general-input column that opens with the project name and identification
// boxes, a question answered by a pair of option buttons, the end-condition tab, rows of number
// boxes down a grid and the sunken label that shows a profile's designation. Each window keeps
// its own frames, captions and order.

#include <QString>

#include <vector>

#include "platform/qt/widget_building.h"

class QGridLayout;
class QLabel;
class QObject;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace platform {
class NumericField;
class PictureBox;
class TextField;
}  // namespace platform

namespace stiffener::common {

// The grey panel that fills a frame and places its controls; `watcher` sees the panel's events
// (a resize places the controls again).
platform::PictureBox* FramePanel(QWidget* frame, const char* panelName, QObject* watcher);

// A column down the panel with a small margin, for the panel's one widget.
QVBoxLayout* PanelColumn(platform::PictureBox* panel);

struct GeneralInput {
  QWidget* panel;
  QVBoxLayout* column;
  platform::TextField* project;
  platform::TextField* ident;
};

// The general inputs in `parent`: a tight column without margins that opens with "Project name:"
// over the project box "iproj" and "Identification:" over the box "iident". The captions take
// the names given; a null name leaves a caption unnamed.
GeneralInput StartGeneralInput(QWidget* parent, const char* projectCaptionName = nullptr,
                               const char* identCaptionName = nullptr);

// One answer of a question: the option's object name and its text.
struct Answer {
  const char* name;
  const char* text;
};

struct AnsweredQuestion {
  QGridLayout* grid;  // row 1 from column 2 on is free for more controls
  QRadioButton* yes;
  QRadioButton* no;
};

// A question over its two answers in `frame`: the question wraps across the first
// `questionColumns` columns of row 0, the answers stand in columns 0 and 1 of row 1.
AnsweredQuestion AskWithOptions(QWidget* frame, const QString& question, int questionColumns, Answer yes, Answer no);

// The continuous/sniped tab "sstabcont", whose tabs take the focus on a click.
QTabWidget* EndConditionTab(QWidget* parent);

// One "caption  x = [box]  unit" row: the box's object name and the row's texts.
struct BoxRowSpec {
  const char* name;
  const char* rowCaption;
  const char* boxCaption;
  const char* unit;
};

// The rows' number boxes, made in order down `grid` from `firstRow`.
std::vector<platform::NumericField*> AddBoxRows(QGridLayout* grid, int firstRow, const std::vector<BoxRowSpec>& rows,
                                                QWidget* parent,
                                                platform::widgets::RowCaption wrap = platform::widgets::RowCaption::OneLine);

// The sunken label in which a profile's designation is shown.
QLabel* DesignationLabel(const char* name, QWidget* parent);

}  // namespace stiffener::common
