#pragma once
// Typed label lists as the construction commands read them: the text is upper-cased and split into its groups
// (maximal runs of list characters, "AB CD" is two groups), and each label becomes its point, or -1 when it names
// no existing point, so that a command can tell a missing label from one that was never typed.
#include <string>
#include <vector>

class PointTables;

using LabelGroups = std::vector<std::vector<int>>;

LabelGroups TypedLabelGroups(const PointTables& points, const std::string& text);
// How many labels the groups hold, named points or not.
int LabelCount(const LabelGroups& groups);
// The labels of all groups one after another.
std::vector<int> Flatten(const LabelGroups& groups);
// The labels of the first n existing points (lowest numbers first), one after another: what a dialog proposes.
std::string FirstPointLabels(const PointTables& points, int n);
