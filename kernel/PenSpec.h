#pragma once
// The pen of a drawn object: palette colour index (0 .. 24), width and line style (0 solid,
// 1 dotted, 2 dashed, 3 dash-dot, 4 dash-dot-dot, -1 invisible). Drawing windows build their device
// pens from such a record.

struct PenSpec {
  short color = 0;
  short width = 0;
  short style = 0;

  bool operator==(const PenSpec&) const = default;
};

// Writes the three fields in this order; returns the record as well.
PenSpec SetPenSpec(PenSpec& spec, short color, short width, short style);
