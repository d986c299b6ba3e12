#pragma once
// Qt's mouse and key events turned into the workbench's (platform/Input.h).
#include "platform/Input.h"

#include <optional>

class QKeyEvent;
class QMouseEvent;
class QWidget;
class Window;

// The event at client pixels: `top` is where the client area starts inside the widget (below a menu bar).
MouseEvent MouseEventFromQt(const QMouseEvent& event, MouseAction action, int top);
// Nothing for keys that are only modifiers.
std::optional<KeyPress> KeyPressFromQt(const QKeyEvent& event);
// Qt's key for a key code of ours.
int QtKeyOf(int key);

// Hands the event to the window; true when it took it (a mouse event above the client area is not taken).
bool DeliverQtMouse(Window& owner, const QMouseEvent& event, MouseAction action, int top);
bool DeliverQtKey(Window& owner, const QKeyEvent& event);
