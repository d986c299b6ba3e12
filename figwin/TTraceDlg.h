#pragma once
// The figure's traces: the list dialog ("nov", "uredi", "briši", "briši sve"), and the editor of one trace, which
// closes with "u redu" only on input it can take.
#include "figure/Traces.h"
#include "shell/WindowDialog.h"

class TKest10Win;

// A new trace: the locus of point 0 as "#" runs from 0 to 1 in 100 positions, in colour 4.
TraceNode DefaultTraceNode();

// Thickness of a trace's pen: 0 counts as 1, and it is kept below 128 (with the colour in one 16-bit word a
// thickness of 128 would turn the word negative).
inline constexpr int TRACE_THICKEST = 127;

class TTrEditDlg : public ColourDialog<TTrEditDlg, TKest10Win> {
 public:
  TTrEditDlg(TKest10Win& window, TraceNode& trace);
  static DialogButtons<TTrEditDlg> Buttons();
  // The typed trace, when it can be taken; the trace is left as it was otherwise.
  bool TakeInput();

 protected:
  void SetupDialog() override;
  bool CanClose() override;

 private:
  void EditColour();
  void FocusDriverPoint();

  TraceNode& trace_;
};

class TTraceDlg : public WindowDialog<TTraceDlg, TKest10Win> {
 public:
  explicit TTraceDlg(TKest10Win& window);
  static DialogButtons<TTraceDlg> Buttons();

  void NewTrace();
  void EditTrace();
  void DeleteTrace();
  void DeleteAllTraces();

 protected:
  void SetupDialog() override;

 private:
  void ShowList(int selected);
  // The traces changed: the trails go, the background with the traces is drawn anew.
  void TracesChanged();
};
