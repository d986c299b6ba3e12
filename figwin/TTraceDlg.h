#pragma once
// The figure's traces: the list dialog ("nov", "uredi", "briši", "briši sve"), and the editor of one trace, which
// closes with "u redu" only on input it can take.
#include "figure/Traces.h"
#include "shell/TDlg.h"

class TKest10Win;

// A new trace: the locus of point 0 as "#" runs from 0 to 1 in 100 positions, in colour 4.
TraceNode DefaultTraceNode();

// Thickness of a trace's pen: 0 counts as 1, and it is kept below 128 (with the colour in one 16-bit word a
// thickness of 128 would turn the word negative).
inline constexpr int TRACE_THICKEST = 127;

class TTrEditDlg : public TDlg {
 public:
  static constexpr int kFirstParameterRadio = 251;  // 251 "#" to 256 "?"
  static constexpr int kTimeRadio = 260;            // "[t]", parameter 6
  static constexpr int kPointDriverRadio = 257;
  static constexpr int kPointRadio = 258;           // "pero na vrhu"
  static constexpr int kFigureRadio = 259;          // "trag cijelog lika"
  static constexpr int kDriverEdit = 211;
  static constexpr int kFromEdit = 212;
  static constexpr int kToEdit = 213;
  static constexpr int kPositionsEdit = 214;
  static constexpr int kTracedPointEdit = 215;
  static constexpr int kThicknessEdit = 216;
  static constexpr int kLabelsCheck = 271;
  static constexpr int kColourButton = 206;

  TTrEditDlg(TKest10Win& window, TraceNode& trace);
  // The typed trace, when it can be taken; the trace is left as it was otherwise.
  bool TakeInput();

 protected:
  void SetupDialog() override;
  bool CanClose() override;
  bool HandleButton(int id) override;
  void CleanupDialog() override;

 private:
  TKest10Win& window_;
  TraceNode& trace_;
};

class TTraceDlg : public TDlg {
 public:
  static constexpr int kList = 293;
  static constexpr int kNewButton = 53;
  static constexpr int kEditButton = 51;
  static constexpr int kDeleteButton = 52;
  static constexpr int kDeleteAllButton = 54;

  explicit TTraceDlg(TKest10Win& window);

  void NewTrace();
  void EditTrace();
  void DeleteTrace();
  void DeleteAllTraces();

 protected:
  void SetupDialog() override;
  bool HandleButton(int id) override;

 private:
  void ShowList(int selected);
  // The traces changed: the trails go, the background with the traces is drawn anew.
  void TracesChanged();

  TKest10Win& window_;
};
