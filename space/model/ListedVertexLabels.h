#pragma once
// The labels of the listed vertices that open a compressed figure, carried in the listed-vertices step's own
// record so that every replay and every reopening gives them back whoever built the step.
//
// A record that carries them has the variant byte kListedLabelsCarried and, from operand 1 on, runs of
// consecutive label codes: the first code of a run, then how many points take it and the codes after it (operands
// 1 and 2, 3 and 4, ... up to 37 and 38; a run of length 0 or a negative first code ends the list). The runs label
// points 0, 1, ... in order; the points past them take the lowest free labels, as every point of a record without
// them does.
#include <vector>

#include "figure/ConstructionStep.h"

inline constexpr unsigned char kListedLabelsCarried = 1;
inline constexpr int kListedLabelRuns = 19;

// Writes the runs of labels[0], labels[1], ... into the step (as many as fit; a code that names no label ends them)
// and marks it as carrying them. Returns how many points, from point 0 on, the runs label.
int PackListedLabels(ConstructionStep& step, const std::vector<short>& labels);

// The labels the step gives points 0..last: the codes of its runs, -1 where none (and for every point of a step
// that carries none). Damaged runs are cut where they stop making sense.
std::vector<short> ListedLabels(const ConstructionStep& step, int last);

// The records of an older document keep the labels of its listed vertices in the point records it stores (codes
// labels[0..]): each listed-vertices step of the history that carries none takes them into its record, except one
// followed at once by a label step, whose labels were the lowest free ones put right by the steps after it.
void CarryStoredListedLabels(StepList& history, const std::vector<short>& labels);
