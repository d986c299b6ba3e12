#include "plane/TKest2Win.h"

#include "resources/Resources.h"
#include "base/StatusCodes.h"

namespace {

std::string StringOrEmpty(int id) {
  const char* text = ResourceString(id);
  return text != nullptr ? std::string(text) : std::string();
}

}  // namespace

TKest2Win::TKest2Win(Window* parent, const std::string& title, int hyperbolic)
    : TOAKWin(parent, title), hyperbolic_(hyperbolic != 0) {
  if (hyperbolic_) {
    AssignMenu(MenuName{"KESHMENU"});
    LoadAccelerators(AcceleratorName{"KESHMENU"});
    SetFileKind(441, kFormatVersion);
    SetSettingsFileName("quelmarh.ini");
    SetMainHelpName("QLHHELP");
    SetDocumentFilter(StringOrEmpty(641), "qlh");
  } else {
    AssignMenu(MenuName{"KES2MENU"});
    LoadAccelerators(AcceleratorName{"KES2MENU"});
    SetFileKind(625, kFormatVersion);
    SetSettingsFileName("quelmar2.ini");
    SetMainHelpName("QL2HELP");
    SetDocumentFilter(StringOrEmpty(640), "ql2");
  }
}

void TKest2Win::SetupWindow() {
  TOAKWin::SetupWindow();
  OpenStartupFile();
}

void TKest2Win::ClearDocument() {
  ResetProtection();
  ClearModified();
}

bool TKest2Win::WriteDocument() {
  if (!BeginDocumentWrite(DocumentPath(), 0)) return false;
  BinWriter& out = OpenFile().Out();
  out.I16(ProtectionFlags());
  if (ProtectionFlags() > 0) WriteProtectionBlock();
  return EndDocumentWrite();
}

int16_t TKest2Win::ReadDocument() {
  const int32_t version = BeginDocumentRead();
  if (version == 0) return ERR_CANNOT_OPEN;
  if (version > kFormatVersion) {
    AbandonDocumentRead();
    return ERR_INCOMPATIBLE_VERSION;
  }
  BinReader& in = OpenFile().In();
  const int16_t flags = in.I16();
  ProtectionTexts protection;
  if (flags > 0) ReadProtectionBlock(protection);
  if (!EndDocumentRead()) return ERR_CANNOT_OPEN;
  ClearDocument();
  TakeOverProtection(flags, protection);
  return 0;
}
