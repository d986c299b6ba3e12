#pragma once
// The settings dialogs of the exports: PICTEX (width in centimetres, box number, mode, blank radius factor) and
// SVG (canvas width and height in pixels). Both refuse values out of range with status 17 and stay open.
#include "draw/PictexWriter.h"
#include "draw/SvgWriter.h"
#include "shell/TDlg.h"

class TFileMsgWin;

class TTeXDlg : public TDlg {
 public:
  TTeXDlg(TFileMsgWin& window, PictexSettings& settings);

 protected:
  void SetupDialog() override;
  void Ok() override;

 private:
  TFileMsgWin& window_;
  PictexSettings& settings_;
};

class TSVGDlg : public TDlg {
 public:
  TSVGDlg(TFileMsgWin& window, int32_t& width, int32_t& height);

 protected:
  void SetupDialog() override;
  void Ok() override;

 private:
  TFileMsgWin& window_;
  int32_t& width_;
  int32_t& height_;
};
