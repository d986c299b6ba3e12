/*
 * Finds out whether a display server can be reached by connecting to its Unix socket and closing
 * the connection again, without speaking its protocol. MissingDisplayReason reads the environment,
 * decides which of X and Wayland are worth trying, and accepts the first that answers; otherwise
 * it words the message for the user.
 */
#include "platform/qt/QtDisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// An unset variable and an empty one are the same to the callers.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Connects to a Unix-domain socket: a file name, or an abstract name when `abstract` is set.
bool Answers(const std::string& path, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const size_t offset = abstract ? 1 : 0;
  // Keeps one byte for a file name's closing zero or an abstract name's leading one; a longer name
  // counts as no answer.
  if (path.size() + offset >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  // An abstract name is exactly as long as this length says, so no closing zero may be counted.
  // For the 17 characters of /tmp/.X11-unix/X0 both forms add 18 to the offset of sun_path.
  const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  ::close(fd);
  return connected;
}

// An X display on this machine (":N", ":N.S", "unix:N") answers on its socket; a display on another host is
// taken as it is.
bool XDisplayAnswers(const std::string& display) {
  // The last colon separates the display number, as a host may contain colons itself.
  const size_t colon = display.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string host = display.substr(0, colon);
  if (!host.empty() && host != "unix" && host.front() != '/') return true;
  if (!host.empty() && host.front() == '/') return Answers(display.substr(0, colon), false);  // launchd style
  std::string number = display.substr(colon + 1);
  // Cuts off the screen: ":1.0" leaves "1", hence socket X1.
  number = number.substr(0, number.find('.'));
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
  const std::string socket = "/tmp/.X11-unix/X" + number;
  return Answers(socket, true) || Answers(socket, false);
}

bool WaylandAnswers(const std::string& display) {
  // Needs a name that is not empty, which the caller checks first.
  if (display.front() == '/') return Answers(display, false);
  const std::string folder = Variable("XDG_RUNTIME_DIR");
  return !folder.empty() && Answers(folder + "/" + display, false);
}

}  // namespace

std::string MissingDisplayReason() {
  const std::string platform = Variable("QT_QPA_PLATFORM");
  const std::string x = Variable("DISPLAY");
  const std::string wayland = Variable("WAYLAND_DISPLAY");
  // A platform chosen by hand that needs no display (offscreen, vnc, ...) is the user's choice.
  const std::string_view chosen = std::string_view(platform).substr(0, platform.find(':'));
  // Searching inside the name also covers variants and lists: "wayland;xcb" wants both.
  const bool wantsX = chosen.empty() || chosen.find("xcb") != std::string_view::npos;
  const bool wantsWayland = chosen.empty() || chosen.find("wayland") != std::string_view::npos;
  if (!wantsX && !wantsWayland) return {};
  if (wantsWayland && !wayland.empty() && WaylandAnswers(wayland)) return {};
  if (wantsX && !x.empty() && XDisplayAnswers(x)) return {};
  if (x.empty() && wayland.empty()) {
    return "quelmar: nema grafičkog zaslona (DISPLAY ni WAYLAND_DISPLAY nisu postavljeni); pokrenite program u "
           "grafičkoj sesiji";
  }
  // With both variables set, only DISPLAY is named.
  const std::string named = !x.empty() ? "DISPLAY=" + x : "WAYLAND_DISPLAY=" + wayland;
  return "quelmar: grafički zaslon " + named + " ne odgovara; pokrenite program u grafičkoj sesiji";
}
