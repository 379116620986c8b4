#include "platform/qt/qt_view_port.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include "platform/qt/value_label.h"

namespace platform {

namespace {

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QColor colorOf(BackColor color) {
  switch (color) {
    case BackColor::White: return QColor(255, 255, 255);
    case BackColor::LightRed: return QColor(255, 0, 0);
    case BackColor::LightMagenta: return QColor(255, 0, 255);
  }
  return QColor(255, 255, 255);
}

// A child window is a window of its own (a dialog, a top-level widget); a menu is a popup of
// this window and belongs to it.
bool isChildWindow(QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  return w && w->isWindow() && !qobject_cast<QMenu*>(w);
}

// The tab widget whose page `w` is, or null.
QTabWidget* tabWidgetOfPage(QWidget* w) {
  for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(p)) return tabs->indexOf(w) >= 0 ? tabs : nullptr;
  }
  return nullptr;
}

}  // namespace

QtViewPort::QtViewPort(QWidget* window) : window_(window) { remap(); }

void QtViewPort::remap() {
  controls_.clear();
  add(window_);
  collect(window_);
}

void QtViewPort::add(QObject* object) {
  const QString name = object->objectName();
  // Qt names the inner parts of its composite widgets "qt_..."; they are not program controls.
  if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) return;
  if (!qobject_cast<QWidget*>(object) && !qobject_cast<QAction*>(object)) return;
  if (!controls_.emplace(name.toStdString(), QPointer<QObject>(object)).second) throw DuplicateControlError(name.toStdString());
}

void QtViewPort::collect(QObject* parent) {
  for (QObject* child : parent->children()) {
    if (isChildWindow(child)) continue;
    add(child);
    collect(child);
  }
}

QObject* QtViewPort::object(std::string_view control) const {
  auto it = controls_.find(control);
  // A control deleted since the window was mapped is as unknown as a misspelt one.
  if (it == controls_.end() || it->second.isNull()) throw UnknownControlError(control);
  return it->second.data();
}

QWidget* QtViewPort::widget(std::string_view control) const {
  auto* w = qobject_cast<QWidget*>(object(control));
  if (!w) throw UnsupportedControlError(control, "widget operations");
  return w;
}

void QtViewPort::setText(std::string_view control, std::string_view text) {
  QObject* o = object(control);
  const QSignalBlocker blocker(o);
  const QString value = toQString(text);
  if (auto* edit = qobject_cast<QLineEdit*>(o)) {
    edit->setText(value);
    // A box not being edited shows the start of its text: a long number cut at its left end
    // reads as another number.
    edit->setCursorPosition(0);
  } else if (auto* result = qobject_cast<ValueLabel*>(o)) result->showValue(value);
  else if (auto* label = qobject_cast<QLabel*>(o)) label->setText(value);
  else if (auto* button = qobject_cast<QAbstractButton*>(o)) button->setText(value);
  else if (auto* frame = qobject_cast<QGroupBox*>(o)) frame->setTitle(value);
  else if (auto* combo = qobject_cast<QComboBox*>(o)) {
    // A combo's text names one of its entries, which it selects; an editable combo takes any text.
    if (combo->isEditable()) combo->setEditText(value);
    else combo->setCurrentIndex(combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(o)) plain->setPlainText(value);
  else if (auto* rich = qobject_cast<QTextEdit*>(o)) rich->setPlainText(value);
  else if (auto* action = qobject_cast<QAction*>(o)) action->setText(value);
  else if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) w->setWindowTitle(value);
  else throw UnsupportedControlError(control, "a text");
}

std::string QtViewPort::text(std::string_view control) const {
  QObject* o = object(control);
  QString value;
  if (auto* edit = qobject_cast<QLineEdit*>(o)) value = edit->text();
  else if (auto* label = qobject_cast<QLabel*>(o)) value = label->text();
  else if (auto* button = qobject_cast<QAbstractButton*>(o)) value = button->text();
  else if (auto* frame = qobject_cast<QGroupBox*>(o)) value = frame->title();
  else if (auto* combo = qobject_cast<QComboBox*>(o)) value = combo->currentText();
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(o)) value = plain->toPlainText();
  else if (auto* rich = qobject_cast<QTextEdit*>(o)) value = rich->toPlainText();
  else if (auto* action = qobject_cast<QAction*>(o)) value = action->text();
  else if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) value = w->windowTitle();
  else throw UnsupportedControlError(control, "a text");
  return value.toStdString();
}

void QtViewPort::setBackColor(std::string_view control, BackColor color) {
  QWidget* w = widget(control);
  QPalette palette = w->palette();
  palette.setColor(w->backgroundRole(), colorOf(color));  // Window for labels, Base for boxes
  w->setPalette(palette);
  w->setAutoFillBackground(true);
}

void QtViewPort::setVisible(std::string_view control, bool visible) {
  QObject* o = object(control);
  if (auto* action = qobject_cast<QAction*>(o)) action->setVisible(visible);
  else widget(control)->setVisible(visible);
}

void QtViewPort::setEnabled(std::string_view control, bool enabled) {
  QObject* o = object(control);
  if (auto* action = qobject_cast<QAction*>(o)) action->setEnabled(enabled);
  else widget(control)->setEnabled(enabled);
}

void QtViewPort::setBold(std::string_view control, bool bold) {
  QWidget* w = widget(control);
  QFont font = w->font();
  font.setBold(bold);
  w->setFont(font);
}

void QtViewPort::setFocus(std::string_view control) {
  // "Other" is a leaving reason: the box that loses the focus runs its leaving steps.
  widget(control)->setFocus(Qt::OtherFocusReason);
}

void QtViewPort::fillList(std::string_view control, const std::vector<std::string>& items) {
  QObject* o = object(control);
  QStringList list;
  for (const std::string& item : items) list << toQString(item);
  const QSignalBlocker blocker(o);
  if (auto* combo = qobject_cast<QComboBox*>(o)) {
    combo->clear();
    combo->addItems(list);
    combo->setCurrentIndex(-1);
  } else if (auto* listWidget = qobject_cast<QListWidget*>(o)) {
    listWidget->clear();
    listWidget->addItems(list);
    listWidget->setCurrentRow(-1);
  } else {
    throw UnsupportedControlError(control, "a list");
  }
}

void QtViewPort::selectListIndex(std::string_view control, int index) {
  QObject* o = object(control);
  // Tabs are selected unblocked: the page change runs the tab handler.
  if (auto* tabs = qobject_cast<QTabWidget*>(o)) {
    tabs->setCurrentIndex(index);
    return;
  }
  if (auto* bar = qobject_cast<QTabBar*>(o)) {
    bar->setCurrentIndex(index);
    return;
  }
  const QSignalBlocker blocker(o);
  if (auto* combo = qobject_cast<QComboBox*>(o)) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
  } else if (auto* listWidget = qobject_cast<QListWidget*>(o)) {
    listWidget->setCurrentRow(index >= 0 && index < listWidget->count() ? index : -1);
  } else {
    throw UnsupportedControlError(control, "a list selection");
  }
}

int QtViewPort::listIndex(std::string_view control) const {
  QObject* o = object(control);
  if (auto* combo = qobject_cast<QComboBox*>(o)) return combo->currentIndex();
  if (auto* listWidget = qobject_cast<QListWidget*>(o)) return listWidget->currentRow();
  if (auto* tabs = qobject_cast<QTabWidget*>(o)) return tabs->currentIndex();
  if (auto* bar = qobject_cast<QTabBar*>(o)) return bar->currentIndex();
  throw UnsupportedControlError(control, "a list selection");
}

void QtViewPort::setChecked(std::string_view control, bool checked) {
  QObject* o = object(control);
  // Not blocked: an option button's or a tab's handler runs when the selection changes.
  if (auto* button = qobject_cast<QAbstractButton*>(o)) {
    button->setChecked(checked);
  } else if (auto* action = qobject_cast<QAction*>(o)) {
    action->setChecked(checked);
  } else if (QTabWidget* tabs = tabWidgetOfPage(qobject_cast<QWidget*>(o))) {
    if (checked) tabs->setCurrentWidget(static_cast<QWidget*>(o));
  } else {
    throw UnsupportedControlError(control, "a selection");
  }
}

bool QtViewPort::isChecked(std::string_view control) const {
  QObject* o = object(control);
  if (auto* button = qobject_cast<QAbstractButton*>(o)) return button->isChecked();
  if (auto* action = qobject_cast<QAction*>(o)) return action->isChecked();
  if (QTabWidget* tabs = tabWidgetOfPage(qobject_cast<QWidget*>(o))) return tabs->currentWidget() == o;
  throw UnsupportedControlError(control, "a selection");
}

}  // namespace platform
