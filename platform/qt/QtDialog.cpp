/*
 * Builds a QDialog from a resource's table of controls and carries calls both ways between the
 * owner and the Qt widgets. The constructor makes the widgets and files them by id in controls_;
 * later calls look them up there, and an unknown id or a control of the wrong kind is ignored or
 * gives an empty answer. User actions travel from a widget's signal through Pressed, Changed or
 * Dismissed to the owner, which may destroy the QtDialog during the call, so nothing may touch
 * members after it. The widgets are deleted later than the QtDialog, which is why Forget and
 * alive_ cut off late callbacks.
 */
#include "platform/qt/QtDialog.h"

#include "platform/ControlOptions.h"
#include "platform/Dialog.h"
#include "platform/qt/QtPainterDeviceContext.h"
#include "platform/qt/QtProgramIcon.h"
#include "platform/qt/QtText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

// Escape and the close box dismiss the dialog (by default what button 2 does); the OK key presses button 1.
class ResourceDialog : public QDialog {
 public:
  ResourceDialog(QtDialog& native, QWidget* parent) : QDialog(parent), native_(native) {}

  // Called when the QtDialog is going away: this window lives on until Qt deletes it, and native_
  // must not be used in that time.
  void Forget() { forgotten_ = true; }

 protected:
  // QDialog's own reject is not called, so Escape or the close box closes nothing by itself; the
  // dialog stays open until the owner ends or hides it.
  void reject() override {
    if (!forgotten_) native_.Dismissed();
  }
  // Like reject, this leaves out QDialog's version, which would close the dialog and set its
  // result before the owner had its say.
  void accept() override {
    if (!forgotten_) native_.Pressed(kIdOk);
  }

 private:
  QtDialog& native_;
  bool forgotten_ = false;
};


// Tells when its widget loses the keyboard focus; owned by the widget.
class FocusLossWatcher : public QObject {
 public:
  // The widget becomes the parent, which settles only the lifetime; the caller still has to
  // install the filter on it.
  FocusLossWatcher(QObject* widget, std::function<void()> lost) : QObject(widget), lost_(std::move(lost)) {}

 protected:
  // The event is only observed: the base class's answer lets it go on to the widget, which still
  // does its own focus handling.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) lost_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> lost_;
};

// A static text. One of several lines (height=n) wraps its words inside a fixed width (width=n characters), left
// and top aligned, so that a long text shows whole and the dialog keeps its size whatever it holds. An icon
// static (icon=...) shows the program's icon.
QLabel* MakeStatic(const QString& text, const ControlOptions& options, const QFontMetrics& metrics) {
  auto* label = new QLabel(text);
  if (options.Value("icon")) {
    label->setPixmap(ProgramIconPixmap(32));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An icon returns before the height is looked at, so the line and wrapping rules below do not
    // touch it.
    return label;
  }
  const int lines = options.Number("height", 1);
  // A one-line static keeps its natural size here; its width option is applied by the constructor
  // as a minimum.
  if (lines <= 1) return label;
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Without this QLabel guesses the format, and a text that looks like markup would be rendered
  // instead of shown as written.
  label->setTextFormat(Qt::PlainText);
  const int widthChars = options.Number("width", -1);
  // Widths count the digit 0 of the dialog's font: width=40 with a 7-pixel digit gives 280 pixels.
  if (widthChars > 0) label->setFixedWidth(metrics.horizontalAdvance(QLatin1Char('0')) * widthChars);
  // Only a minimum, so a text that wraps to more lines than announced can still make the label
  // taller.
  label->setMinimumHeight(metrics.lineSpacing() * lines);
  return label;
}

}  // namespace

// Takes the controls in resource order and puts them into rows from top to bottom, left to right.
// The resource is only read here; what later calls need is kept in controls_ and
// expressionControls_.
QtDialog::QtDialog(Dialog& owner, const DialogResource& resource, bool modal, QWidget* parent) : owner_(&owner) {
  auto* dialog = new ResourceDialog(*this, parent);
  dialog_ = dialog;
  dialog_->setModal(modal);
  dialog_->setWindowTitle(ToQt(resource.caption));
  auto* column = new QVBoxLayout(dialog_);
  const QFontMetrics metrics(dialog_->font());

  QHBoxLayout* rowLayout = nullptr;
  // The first control's row must differ from this starting value, because that difference is what
  // creates the first row layout.
  int row = -1;
  QButtonGroup* radioGroup = nullptr;
  QPushButton* defaultButton = nullptr;
  QPushButton* okButton = nullptr;
  // A control reaches the dialog through one of its signals, as a press (Pressed) or as a change (Changed).
  const auto forward = [this](auto* widget, auto signal, int id, void (QtDialog::*to)(int)) {
    // The signal's own argument (checked state, row or value) is dropped: the owner learns only
    // the id and asks for the new state itself.
    QObject::connect(widget, signal, [this, id, to] { (this->*to)(id); });
  };
  for (int i = 0; i < resource.count; ++i) {
    const DialogControlResource& control = resource.controls[i];
    // Only the previous control's row is compared, so controls of one row must stand together:
    // rows 0, 0, 1, 0 give three lines on screen, not two.
    if (control.row != row) {
      row = control.row;
      rowLayout = new QHBoxLayout;
      column->addLayout(rowLayout);
    }
    const QString text = ToQt(control.text);
    const int widthChars = ControlOptions(control.options).Number("width", -1);
    QWidget* widget = nullptr;
    // Any other kind of control ends the run of radios: radio, radio, static, radio makes one
    // group of two and one of a single button. A new row alone does not end it.
    if (control.kind != ControlKind::Radio) radioGroup = nullptr;
    switch (control.kind) {
      case ControlKind::Static: widget = MakeStatic(text, ControlOptions(control.options), metrics); break;
      // A group box is only a bold heading; the controls after it are laid out in the dialog's
      // rows and are not its children.
      case ControlKind::GroupBox: {
        auto* label = new QLabel(text);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        widget = label;
        break;
      }
      case ControlKind::Edit: {
        auto* edit = new QLineEdit(text);
        if (ControlOptions(control.options).Has("password")) {
          edit->setEchoMode(QLineEdit::Password);
        }
        widget = edit;
        break;
      }
      case ControlKind::MultiEdit: widget = new QPlainTextEdit(text); break;
      case ControlKind::Button:
      case ControlKind::DefaultButton: {
        auto* button = new QPushButton(text);
        forward(button, &QPushButton::clicked, control.id, &QtDialog::Pressed);
        // If several controls are marked as default, the last one wins.
        if (control.kind == ControlKind::DefaultButton) defaultButton = button;
        if (control.id == kIdOk) okButton = button;
        widget = button;
        break;
      }
      case ControlKind::CheckBox: {
        // A click on a check box reaches the dialog like a button, for dialogs that act on it at once.
        auto* box = new QCheckBox(text);
        // Uses clicked rather than toggled, so SetChecked from the program does not come back to
        // the owner as a press.
        forward(box, &QCheckBox::clicked, control.id, &QtDialog::Pressed);
        widget = box;
        break;
      }
      case ControlKind::Radio: {
        auto* radio = new QRadioButton(text);
        // Radio buttons of one run of consecutive radios exclude each other.
        if (radioGroup == nullptr) {
          // The dialog owns the group, so it lasts as long as its buttons.
          radioGroup = new QButtonGroup(dialog_);
          radioGroup->setExclusive(true);
        }
        radioGroup->addButton(radio);
        // A click on the radio that is already on is reported too, so Changed does not prove that
        // the choice differs.
        forward(radio, &QRadioButton::clicked, control.id, &QtDialog::Changed);
        widget = radio;
        break;
      }
      case ControlKind::ListBox: {
        auto* list = new QListWidget;
        if (ControlOptions(control.options).Has("multiple")) {
          list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        }
        // Lines chosen by the program block this signal (SelectListItem, ClearList).
        forward(list, &QListWidget::currentRowChanged, control.id, &QtDialog::Changed);
        widget = list;
        break;
      }
      case ControlKind::ComboBox: {
        auto* combo = new QComboBox;
        combo->setEditable(true);
        combo->setEditText(text);
        widget = combo;
        break;
      }
      case ControlKind::ScrollBar: {
        auto* bar = new QScrollBar(Qt::Horizontal);
        const int id = control.id;
        // Positions set by the program block this signal (SetScrollRange, SetScrollPosition).
        forward(bar, &QScrollBar::valueChanged, id, &QtDialog::Changed);
        // A scroll bar takes no keyboard focus by default, and without it the watcher below would
        // never see a focus loss.
        bar->setFocusPolicy(Qt::StrongFocus);
        // The lambda holds its own share of the alive_ flag, so the flag can still be read after
        // this object is gone. It has to be tested before owner_, which is a member of that
        // object.
        bar->installEventFilter(new FocusLossWatcher(bar, [this, id, alive = alive_] {
          if (*alive && owner_ != nullptr) owner_->ControlLostFocus(ControlId{id});
        }));
        widget = bar;
        break;
      }
    }
    if (widget == nullptr) continue;
    // A label whose width MakeStatic fixed (minimum equals maximum) is left alone; other controls
    // get just a minimum and may grow with their row.
    if (widthChars > 0 && widget->minimumWidth() != widget->maximumWidth()) {
      widget->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('0')) * widthChars);
    }
    rowLayout->addWidget(widget);
    // A control with a negative id is shown but cannot be reached by later calls. If an id is
    // repeated, the map keeps the later control.
    if (control.id >= 0) {
      widget->setObjectName(QString("control-%1").arg(control.id));
      controls_[control.id] = widget;
      if (ControlOptions(control.options).Has("expression")) expressionControls_.insert(control.id);
    }
  }
  // Without a marked default button, the one with id kIdOk takes the Enter key; if there is none
  // either, no default is set here.
  if (defaultButton == nullptr) defaultButton = okButton;
  if (defaultButton != nullptr) defaultButton->setDefault(true);
  dialog_->adjustSize();
}

// May run inside a signal of one of the dialog's own widgets, so the window is hidden and left to
// deleteLater instead of being deleted on the spot. Callbacks are cut off before hiding, since
// hiding can itself take the focus from a scroll bar. A parent may have deleted the window
// already; dialog_ is then null.
QtDialog::~QtDialog() {
  *alive_ = false;
  owner_ = nullptr;
  if (dialog_) {
    // The cast holds because the constructor puts nothing but a ResourceDialog into dialog_.
    static_cast<ResourceDialog*>(dialog_.data())->Forget();
    dialog_->hide();
    dialog_->deleteLater();
  }
}

void QtDialog::Pressed(int id) {
  if (owner_ != nullptr) owner_->ButtonPressed(ControlId{id});  // may destroy this object
}

void QtDialog::Changed(int id) {
  if (owner_ != nullptr) owner_->ControlChanged(ControlId{id});  // may destroy this object
}

void QtDialog::Dismissed() {
  if (owner_ != nullptr) owner_->DismissRequested();  // may destroy this object
}

QWidget* QtDialog::Control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

// The cast passes a null through, so a missing control and one of another kind look the same to
// the caller.
template <class Widget>
Widget* QtDialog::ControlAs(ControlId which) const {
  return qobject_cast<Widget*>(Control(ControlNumber(which)));
}

template <class Widget, class Change>
void QtDialog::ChangeQuietly(ControlId which, Change change) {
  if (auto* widget = ControlAs<Widget>(which)) {
    // Silences the widget until the end of this block, then restores its previous state.
    const QSignalBlocker quiet(widget);
    change(*widget);
  }
}

void QtDialog::SetTitle(const std::string& title) {
  if (dialog_) dialog_->setWindowTitle(ToQt(title));
}

QString QtDialog::ToControl(int id, const std::string& text) const {
  return expressionControls_.count(id) != 0 ? ExpressionToQt(text) : ToQt(text);
}

std::string QtDialog::FromControl(int id, const QString& text) const {
  return expressionControls_.count(id) != 0 ? ExpressionFromQt(text) : FromQt(text);
}

// Tries the kinds that hold text in turn; a list box or scroll bar is left as it is. The dialog is
// then resized to fit its contents again.
void QtDialog::SetControlText(ControlId which, const std::string& text) {
  const int id = ControlNumber(which);
  QWidget* widget = Control(id);
  const QString value = ToControl(id, text);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(value);
  else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) multi->setPlainText(value);
  else if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(value);
  else if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(value);
  else if (auto* combo = qobject_cast<QComboBox*>(widget)) combo->setEditText(value);
  if (dialog_) dialog_->adjustSize();
}

std::string QtDialog::ControlText(ControlId which) const {
  const int id = ControlNumber(which);
  QWidget* widget = Control(id);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return FromControl(id, edit->text());
  if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) return FromQt(multi->toPlainText());
  if (auto* label = qobject_cast<QLabel*>(widget)) return FromQt(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return FromQt(button->text());
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return FromQt(combo->currentText());
  return {};
}

void QtDialog::SetControlFont(ControlId which, const LogFontRecord& font) {
  if (QWidget* control = Control(ControlNumber(which))) control->setFont(QtFontFor(font));
}

// A negative limit counts as 0, which lets no character in. Qt also cuts a text already longer
// than the new limit.
void QtDialog::SetTextLimit(ControlId which, int maxChars) {
  if (auto* edit = ControlAs<QLineEdit>(which)) edit->setMaxLength(maxChars < 0 ? 0 : maxChars);
}

// Switching a radio on switches off the others of its group. Switching off the one that is on has
// no effect, since Qt keeps one button of an exclusive group checked.
void QtDialog::SetChecked(ControlId which, bool checked) {
  if (auto* button = ControlAs<QAbstractButton>(which)) button->setChecked(checked);
}

bool QtDialog::IsChecked(ControlId which) const {
  const auto* button = ControlAs<QAbstractButton>(which);
  return button != nullptr && button->isChecked();
}

void QtDialog::EnableControl(ControlId which, bool enabled) {
  if (QWidget* widget = Control(ControlNumber(which))) widget->setEnabled(enabled);
}

void QtDialog::ClearList(ControlId which) {
  ChangeQuietly<QListWidget>(which, [](QListWidget& list) { list.clear(); });
}

void QtDialog::AddListItem(ControlId which, const std::string& text) {
  if (auto* list = ControlAs<QListWidget>(which)) list->addItem(ToControl(ControlNumber(which), text));
}

int QtDialog::ListCount(ControlId which) const {
  const auto* list = ControlAs<QListWidget>(which);
  return list != nullptr ? list->count() : 0;
}

// An index outside the list finds no item and gives an empty string.
std::string QtDialog::ListItem(ControlId which, int index) const {
  const auto* list = ControlAs<QListWidget>(which);
  const QListWidgetItem* item = list != nullptr ? list->item(index) : nullptr;
  return item != nullptr ? FromControl(ControlNumber(which), item->text()) : std::string();
}

void QtDialog::SelectListItem(ControlId which, int index) {
  ChangeQuietly<QListWidget>(which, [index](QListWidget& list) { list.setCurrentRow(index); });
}

int QtDialog::SelectedListItem(ControlId which) const {
  const auto* list = ControlAs<QListWidget>(which);
  // Qt can keep a current row with nothing selected, so the selection is checked before the row is
  // trusted.
  if (list == nullptr || list->selectedItems().isEmpty()) return -1;
  return list->currentRow();
}

std::vector<int> QtDialog::SelectedListItems(ControlId which) const {
  std::vector<int> lines;
  const auto* list = ControlAs<QListWidget>(which);
  if (list == nullptr) return lines;
  for (const QListWidgetItem* item : list->selectedItems()) lines.push_back(list->row(item));
  std::sort(lines.begin(), lines.end());
  return lines;
}

void QtDialog::FocusControl(ControlId which) {
  if (QWidget* widget = Control(ControlNumber(which))) widget->setFocus();
}

// The range starts at 0. Narrowing it can move the bar, silently here: a position of 80 becomes 50
// when the maximum drops to 50, and the owner hears no Changed.
void QtDialog::SetScrollRange(ControlId which, int maximum, int pageStep) {
  ChangeQuietly<QScrollBar>(which, [maximum, pageStep](QScrollBar& bar) {
    bar.setRange(0, maximum < 0 ? 0 : maximum);
    bar.setPageStep(pageStep < 1 ? 1 : pageStep);
  });
}

// Qt clamps the position to the current range, so the range has to be set first.
void QtDialog::SetScrollPosition(ControlId which, int position) {
  ChangeQuietly<QScrollBar>(which, [position](QScrollBar& bar) { bar.setValue(position); });
}

int QtDialog::ScrollPosition(ControlId which) const {
  const auto* bar = ControlAs<QScrollBar>(which);
  return bar != nullptr ? bar->value() : 0;
}

void QtDialog::ShowControl(ControlId which, bool shown) {
  if (QWidget* widget = Control(ControlNumber(which))) widget->setVisible(shown);
}

// Includes the window's title bar and borders, and its corner is the same point that Move sets.
// All zeros once the window is gone.
ScreenRect QtDialog::Frame() const {
  if (!dialog_) return {};
  const QRect r = dialog_->frameGeometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

void QtDialog::Move(int x, int y) {
  if (dialog_) dialog_->move(x, y);
}

void QtDialog::SetVisible(bool visible) {
  if (dialog_) dialog_->setVisible(visible);
}

bool QtDialog::IsVisible() const { return dialog_ && dialog_->isVisible(); }

// Runs at most one modal loop to its end by EndModal: ended_ is never reset, so a later call
// returns the stored result at once. This object must outlive exec(), as its members are read
// afterwards. If the window closes without EndModal, exec's own result is returned.
int QtDialog::RunModal() {
  if (ended_ || !dialog_) return result_;
  const int result = dialog_->exec();
  return ended_ ? result_ : result;
}

// Also works before RunModal: EndModal(2) during set-up makes RunModal return 2 without opening
// the window. done closes the dialog without passing through the overridden accept and reject.
void QtDialog::EndModal(int result) {
  ended_ = true;
  result_ = result;
  if (dialog_) dialog_->done(result);
}
