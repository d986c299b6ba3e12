/*
 * Translates Qt's mouse and key events into the program's own and hands them to a Window. A single
 * table, kQtKeys, serves both directions of the key translation, with function keys handled by
 * their offset from F1. The Deliver functions convert first, then decide whether the window gets
 * the event, and return false for one that was not passed on.
 */
#include "platform/qt/QtInput.h"

#include "platform/Keys.h"
#include "platform/Window.h"
#include "platform/qt/QtText.h"
#include "resources/Resources.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <iterator>
#include <utility>

namespace {

// Qt's key for each named key of base/KeyCodes.h; letters and digits are their ASCII capitals in both, and the
// function keys run in order in both.
constexpr std::pair<KeyCode, int> kQtKeys[] = {
    {kKeyBackspace, Qt::Key_Backspace}, {kKeyTab, Qt::Key_Tab},       {kKeyEnter, Qt::Key_Return},
    {kKeyEscape, Qt::Key_Escape},       {kKeySpace, Qt::Key_Space},   {kKeyPageUp, Qt::Key_PageUp},
    {kKeyPageDown, Qt::Key_PageDown},   {kKeyEnd, Qt::Key_End},       {kKeyHome, Qt::Key_Home},
    {kKeyLeft, Qt::Key_Left},           {kKeyUp, Qt::Key_Up},         {kKeyRight, Qt::Key_Right},
    {kKeyDown, Qt::Key_Down},           {kKeyInsert, Qt::Key_Insert}, {kKeyDelete, Qt::Key_Delete},
    {kKeyPlus, Qt::Key_Plus},           {kKeyMinus, Qt::Key_Minus},
};

// Runs at compile time. Equal sizes on top of the search also catch a leftover or doubled entry in
// kQtKeys.
constexpr bool EveryNamedKeyHasQtKey() {
  for (const NamedKey& named : kNamedKeys) {
    bool found = false;
    for (const auto& [ours, qt] : kQtKeys) found = found || ours == named.code;
    if (!found) return false;
  }
  return std::size(kQtKeys) == std::size(kNamedKeys);
}
static_assert(EveryNamedKeyHasQtKey(), "a key named in base/KeyCodes.h has no Qt key here");
// The offset arithmetic for function keys relies on both ranges having the same length.
static_assert(Qt::Key_F24 - Qt::Key_F1 + 1 == kFunctionKeyCount);

uint8_t MouseKeysFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  uint8_t keys = 0;
  if (buttons & Qt::LeftButton) keys |= kMouseKeyLeft;
  if (buttons & Qt::RightButton) keys |= kMouseKeyRight;
  if (buttons & Qt::MiddleButton) keys |= kMouseKeyMiddle;
  if (modifiers & Qt::ShiftModifier) keys |= kMouseKeyShift;
  if (modifiers & Qt::ControlModifier) keys |= kMouseKeyControl;
  return keys;
}

MouseButton ButtonFromQt(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::None;
  }
}

}  // namespace

// The fifth function key, kKeyF1 + 4, becomes Qt::Key_F1 + 4. A code in neither the range nor the
// table is returned unchanged.
int QtKeyOf(int key) {
  if (key >= kKeyF1 && key <= kKeyF24) return Qt::Key_F1 + (key - kKeyF1);
  for (const auto& [ours, qt] : kQtKeys) {
    if (ours == key) return qt;
  }
  return key;
}

MouseEvent MouseEventFromQt(const QMouseEvent& event, MouseAction action, int top) {
  // Qt gives fractional positions; they are rounded to whole pixels. With top 22, a y of 30
  // becomes 8 and a y of 10 becomes -12, above the client area.
  const QPoint at = event.position().toPoint();
  return MouseEvent{action, at.x(), at.y() - top, ButtonFromQt(event.button()),
                    MouseKeysFromQt(event.buttons(), event.modifiers())};
}

std::optional<KeyPress> KeyPressFromQt(const QKeyEvent& event) {
  const int qtKey = event.key();
  switch (qtKey) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_AltGr:
      return std::nullopt;
    default: break;
  }
  KeyPress press;
  press.key = qtKey;
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) press.key = kKeyF1 + (qtKey - Qt::Key_F1);
  // Qt tells the keypad's Enter from Return, and the table holds only Return.
  if (qtKey == Qt::Key_Enter) press.key = kKeyEnter;
  for (const auto& [ours, qt] : kQtKeys) {
    if (qt == qtKey) press.key = ours;
  }
  if (press.key > 0xFF) press.key = 0;  // a key with no code of ours still types its character
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers & Qt::ShiftModifier) press.modifiers |= kModShift;
  if (modifiers & Qt::ControlModifier) press.modifiers |= kModCtrl;
  if (modifiers & Qt::AltModifier) press.modifiers |= kModAlt;
  const std::string text = FromQt(event.text());
  // Takes only text that converts to a single byte and is no control character. Ctrl+A, whose text
  // is the byte 1, thus arrives as key A with kModCtrl and no character.
  if (text.size() == 1 && static_cast<unsigned char>(text[0]) >= 0x20) press.character = static_cast<unsigned char>(text[0]);
  // These four control characters (Enter, Backspace, Tab, Escape) are let through all the same.
  if (text.size() == 1 && (text[0] == '\r' || text[0] == '\b' || text[0] == '\t' || text[0] == 0x1B)) {
    press.character = static_cast<unsigned char>(text[0]);
  }
  // With neither a code nor a character there is nothing to deliver.
  if (press.key == 0 && press.character == 0) return std::nullopt;
  return press;
}

bool DeliverQtMouse(Window& owner, const QMouseEvent& event, MouseAction action, int top) {
  const MouseEvent mouse = MouseEventFromQt(event, action, top);
  // Presses above the client area are refused unless the window has the capture. Releases and
  // moves always pass, so a button let go up there is still reported.
  if (mouse.y < 0 && !owner.HasCapture() && action != MouseAction::Release && action != MouseAction::Move) {
    return false;
  }
  owner.DeliverMouse(mouse);
  return true;
}

// True means the key was delivered, not that the window did anything with it.
bool DeliverQtKey(Window& owner, const QKeyEvent& event) {
  const std::optional<KeyPress> press = KeyPressFromQt(event);
  if (!press) return false;
  owner.DeliverKey(*press);
  return true;
}
