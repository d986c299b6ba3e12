/*
 * Holds the constant table of the construction-input dialogs and turns its rows into dialog
 * descriptions. The table is indexed by the dialog id, and a compile-time check keeps rows and ids
 * in step. The first request for a description builds all of them into one static list; later
 * requests just index it. Each description points into a control list stored beside it, so the
 * order of building, moving and pointing matters.
 */
#include "figwin/InputDialogs.h"

#include <vector>

#include "figure/StepCodes.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/StringIds.h"

namespace {

using Id = InputDialogId;

// Value-initialised ids stand for "no text"; Build compares against the same value to leave a
// control out.
constexpr std::array<StringId, INPUT_EDITS> NoPrompts{};
// Fills the first two slots; the remaining ones are value-initialised and so count as having no
// prompt.
constexpr std::array<StringId, INPUT_EDITS> Prompts(StringId first, StringId second) { return {first, second}; }
constexpr std::array<StringId, INPUT_RADIOS> NoRadios{};
// With two captions the third slot stays empty, and Build makes no button for it.
constexpr std::array<StringId, INPUT_RADIOS> Radios(StringId a, StringId b, StringId c = {}) { return {a, b, c}; }

// id, resource, caption, kind, undo, space undo, hyperbolic kind and undo, edits, filled edits, prompts, radio
// buttons, same input again, opened by.
constexpr std::array<InputDialogRow, INPUT_DIALOG_COUNT> kRows = {{
    {Id::LineIntersection, "INTLL", STR_INPUT_INTERSECTION, INPUT_INTERSECTION, STEP_LINE_LINE_INTERSECTION, 0, 0, 0,
     2, 2, NoPrompts, NoRadios, false, CM_INTERSECT_LINE_LINE},
    {Id::CommonPerpendicular, "COMMPERP", STR_INPUT_COMMON_PERPENDICULARS, INPUT_COMMON_PERPENDICULAR,
     STEP_COMMON_PERPENDICULAR, 0, 0, 0, 2, 2, NoPrompts, NoRadios, false, CM_COMMON_PERPENDICULAR},
    {Id::CircleDivision, "CDIVIS", STR_INPUT_DIVIDE_CIRCLE, INPUT_CIRCLE_DIVISION, STEP_POINT_ON_CIRCLE_AT_ANGLE, 0, 0,
     0, 2, 2, NoPrompts, NoRadios, false, CM_POINT_ON_CIRCLE},
    {Id::Altitude, "ALTI", STR_INPUT_ALTITUDE, INPUT_ALTITUDE, STEP_PERPENDICULAR, 0, 0, 0, 2, 2,
     Prompts(STR_PROMPT_ON_LINE, STR_PROMPT_FROM_POINT), NoRadios, false, CM_ALTITUDES},
    {Id::Perpendicular, "PERP", STR_INPUT_PERPENDICULAR, INPUT_PERPENDICULAR, STEP_PERPENDICULAR, 0, 0, 0, 2, 2,
     Prompts(STR_PROMPT_ON_LINE, STR_PROMPT_THROUGH_POINT), NoRadios, false, CM_PERPENDICULAR},
    {Id::RelativeOnSegment, "RELCOO1", STR_INPUT_NEW_POINT, INPUT_RELCOORD_SEGMENT, STEP_POINT_ON_SEGMENT,
     STEP_POINT_RELATIVE_3D, 0, 0, 4, 4, NoPrompts, NoRadios, false, CM_RELATIVE_POINT1},
    {Id::RelativeInTriangle, "RELCOO2", STR_INPUT_NEW_POINT, INPUT_RELCOORD_TRIANGLE, STEP_POINT_IN_TRIANGLE,
     STEP_POINT_RELATIVE_3D, 0, 0, 4, 4, NoPrompts, NoRadios, false, CM_RELATIVE_POINT2},
    {Id::RelativeInTetrahedron, "RELCOO3", STR_INPUT_NEW_POINT, INPUT_RELCOORD_TETRAHEDRON, STEP_POINT_RELATIVE_3D, 0, 0,
     0, 4, 4, NoPrompts, NoRadios, false, CM_RELATIVE_POINT3},
    {Id::PointOnPolygon, "POLYPT", STR_INPUT_POINT_ON_POLYGON, INPUT_POINT_ON_POLYGON, STEP_POINT_ON_POLYGON, 0, 0, 0,
     2, 2, NoPrompts, Radios(STR_RADIO_MOVE_WITH_MOUSE, STR_RADIO_COORDINATE), false, CM_POINT_ON_POLYGON},
    {Id::SwapLabels, "SWAPBOX", STR_INPUT_SWAP_LABELS, INPUT_SWAP_LABELS, STEP_SWAP_LABELS, 0, 0, 0, 2, 2, NoPrompts,
     NoRadios, false, CM_SWAP_LABELS},
    {Id::Angle, "DRANG", STR_INPUT_ANGLE, INPUT_ANGLE, STEP_RAY_AT_ANGLE, 0, 0, 0, 2, 2,
     Prompts(STR_PROMPT_INITIAL_RAY, STR_PROMPT_ANGLE_SIZE), NoRadios, false, CM_NEW_ANGLE},
    {Id::Mirror, "MIRRA", STR_INPUT_MIRROR, INPUT_REFLECTION, STEP_REFLECTION, STEP_REFLECTION_3D, 0, 0, 2, 2,
     Prompts(STR_PROMPT_MIRROR, STR_PROMPT_VERTICES), NoRadios, false, CM_MIRROR},
    {Id::GlueRegularPolygon, "GLUEREG", STR_INPUT_GLUE, INPUT_GLUE_REGULAR_POLYGON, STEP_REGULAR_POLYGON_ON_SEGMENT, 0,
     0, 0, 2, 2, NoPrompts, NoRadios, false, CM_GLUE_REGULAR_POLYGON},
    {Id::Parallel, "PARA", STR_INPUT_PARALLEL, INPUT_PARALLEL, STEP_PERPENDICULAR, 0, INPUT_HYPERBOLIC_PARALLEL,
     STEP_HYPERBOLIC_PARALLELS, 2, 2, Prompts(STR_PROMPT_PARALLEL_TO, STR_PROMPT_THROUGH_POINT), NoRadios, false,
     CM_PARALLELS},
    {Id::PointXY, "XYINPUT", STR_INPUT_COORDINATES, INPUT_POINT_XY, STEP_POINT_FROM_COORDINATES, 0, 0, 0, 2, 2,
     NoPrompts, NoRadios, false, CM_POINT_COORDINATES},
    {Id::GluePolygon, "GLUE2", STR_INPUT_GLUE, INPUT_GLUE_POLYGON_EDGES, STEP_ATTACH_COPY, 0, 0, 0, 2, 2, NoPrompts,
     NoRadios, false, CM_GLUE_FIGURE},
    {Id::Equidistant, "EQUIDIST", STR_INPUT_EQUIDISTANT, INPUT_EQUIDISTANT, STEP_EQUIDISTANT_CURVE, 0, 0, 0, 2, 2,
     Prompts(STR_PROMPT_EQUIDISTANT_FROM, STR_PROMPT_THROUGH_POINT), NoRadios, false, CM_EQUIDISTANT_CURVE},
    {Id::Horocycle, "HOROCYC", STR_INPUT_HOROCYCLE, INPUT_HOROCYCLE, STEP_HOROCYCLE, 0, 0, 0, 2, 2,
     Prompts(STR_PROMPT_TANGENT_TO, STR_PROMPT_AT_POINT), NoRadios, false, CM_HOROCYCLE},
    {Id::PointXYZ, "XYZINPUT", STR_INPUT_NEW_POINT_COORDINATES, INPUT_POINT_XYZ, STEP_POINT_XYZ, 0, 0, 0, 4, 3,
     NoPrompts, Radios(STR_RADIO_FREELY_MOVABLE, STR_RADIO_FIXED_POSITION, STR_RADIO_BELONGS_TO_UNIT), false,
     CM_POINT_COORDINATES},
    {Id::LinePlaneIntersection, "INTSP", STR_INPUT_PIERCING_POINT, INPUT_INTERSECTION, STEP_LINE_PLANE_INTERSECTION, 0,
     0, 0, 2, 2, Prompts(STR_PROMPT_WHERE_SEGMENT, STR_PROMPT_PIERCES_PLANE), NoRadios, false, CM_INTERSECT_LINE_LINE},
    {Id::SpaceAltitude, "ALTI", STR_INPUT_ALTITUDE, INPUT_PERPENDICULAR_TO_LINE3, STEP_FOOT_ON_LINE_3D, 0, 0, 0, 2, 2,
     NoPrompts, NoRadios, false, CM_ALTITUDES},
    {Id::PerpendicularToFace, "ALTIFACE", STR_INPUT_ALTITUDE, INPUT_PERPENDICULAR_TO_PLANE, STEP_FOOT_ON_PLANE, 0, 0, 0,
     2, 2, NoPrompts, NoRadios, false, CM_PERPENDICULAR_TO_FACES},
    {Id::RegularPrism, "PRISM", STR_INPUT_REGULAR_PRISM, INPUT_REGULAR_PRISM, STEP_PRISM, 0, 0, 0, 3, 3, NoPrompts,
     NoRadios, true, CM_PRISM},
    {Id::Antiprism, "ANTIP", STR_INPUT_ANTIPRISM, INPUT_ANTIPRISM, STEP_ANTIPRISM, 0, 0, 0, 3, 3, NoPrompts, NoRadios,
     true, CM_ANTIPRISM},
    {Id::RandomPrism, "RNDPRI", STR_INPUT_PRISM, INPUT_RANDOM_PRISM, STEP_RANDOM_PRISM, 0, 0, 0, 2, 1, NoPrompts,
     Radios(STR_RADIO_REGULAR, STR_RADIO_INSCRIBED, STR_RADIO_CONVEX), true, CM_RANDOM_PRISM},
    {Id::RandomPyramid, "RNDPYR", STR_INPUT_PYRAMID, INPUT_RANDOM_PYRAMID, STEP_RANDOM_PRISM, 0, 0, 0, 2, 1, NoPrompts,
     Radios(STR_RADIO_REGULAR, STR_RADIO_INSCRIBED, STR_RADIO_CONVEX), true, CM_RANDOM_PYRAMID},
    {Id::RegularPyramid, "PYRAM", STR_INPUT_REGULAR_PYRAMID, INPUT_REGULAR_PYRAMID, STEP_PYRAMID, 0, 0, 0, 3, 3,
     NoPrompts, Radios(STR_RADIO_HEIGHT, STR_RADIO_SIDE_EDGE, STR_RADIO_SIDE_HEIGHT), true, CM_PYRAMID},
    {Id::GlueInSpace, "GLUE3", STR_INPUT_GLUE, INPUT_GLUE_POLYGON_TRIPLE, STEP_ATTACH_POLYGON_3D, 0, 0, 0, 3, 3,
     NoPrompts, Radios(STR_RADIO_REMOVE, STR_RADIO_KEEP), false, CM_GLUE_FIGURE},
    {Id::Hinge, "HINGE", STR_INPUT_HINGE, INPUT_HINGE, STEP_REGULAR_POLYGON_ON_EDGE_3D, 0, 0, 0, 3, 3, NoPrompts,
     NoRadios, false, CM_ATTACH_POLYGON_IN_SPACE},
    {Id::SphereApproximation, "SPHPOLY", STR_INPUT_SPHERE_APPROXIMATION, INPUT_SPHERE_APPROXIMATION,
     STEP_SPHERE_APPROXIMATION, 0, 0, 0, 3, 3, NoPrompts, Radios(STR_RADIO_NO_CENTRE, STR_RADIO_CENTRE_NORTH_POLE), true,
     CM_SPHERE_APPROXIMATION},
    {Id::LatitudeLongitudePoint, "LATLONG", STR_INPUT_POINT_ON_SPHERE, INPUT_LATLONG_POINT,
     STEP_POINT_LATITUDE_LONGITUDE, 0, 0, 0, 5, 5, NoPrompts, NoRadios, false, CM_LATITUDE_LONGITUDE_POINT},
    {Id::Meridian, "MERI", STR_INPUT_MERIDIAN, INPUT_MERIDIAN, STEP_MERIDIAN, 0, 0, 0, 4, 4, NoPrompts, NoRadios, false,
     CM_SPHERE_MERIDIAN},
    {Id::Latitude, "LATI", STR_INPUT_LATITUDE, INPUT_LATITUDE, STEP_LATITUDE_CIRCLE, 0, 0, 0, 3, 3, NoPrompts, NoRadios,
     false, CM_SPHERE_PARALLEL},
    {Id::GreatCircle, "GREAT", STR_INPUT_GREAT_CIRCLE, INPUT_GREAT_CIRCLE, STEP_GREAT_CIRCLE, 0, 0, 0, 3, 3, NoPrompts,
     Radios(STR_RADIO_WHOLE, STR_RADIO_MINOR, STR_RADIO_MAJOR), false, CM_SPHERE_GREAT_CIRCLE},
}};

// InputDialogRowOf and InputDialogResource use the id as an index without searching, so a row out
// of place would open the wrong dialog.
constexpr bool RowsInIdOrder() {
  for (int i = 0; i < INPUT_DIALOG_COUNT; ++i) {
    if (static_cast<int>(kRows[static_cast<std::size_t>(i)].id) != i) return false;
  }
  return true;
}
// This also catches a missing row: the table would then end in a zeroed row, whose id 0 does not
// match its index. A new dialog needs its enumerator, a higher INPUT_DIALOG_COUNT and a row at the
// matching place.
static_assert(RowsInIdOrder(), "the rows stand in the order of their ids");

constexpr const char* kEditOptions = "width=24";

// The description of one dialog, with the controls it points to.
struct BuiltDialog {
  // The resource holds a bare pointer into this vector, so adding controls after the pointer is
  // taken could leave it dangling.
  std::vector<DialogControlResource> controls;
  DialogResource resource{};
};

BuiltDialog Build(const InputDialogRow& row) {
  BuiltDialog built;
  int line = 0;
  // Goes by the number of edits the dialog has, not by how many the opening command fills:
  // RandomPrism shows two although only one is bound.
  for (int i = 0; i < row.edits; ++i, ++line) {
    const StringId prompt = row.prompts[static_cast<std::size_t>(i)];
    // A prompt shares its edit's line and is added just before it. Prompts all carry the number
    // -1, so they can't be told apart by number.
    if (prompt != StringId()) built.controls.push_back({ControlKind::Static, -1, ResourceStringOrEmpty(prompt), line, ""});
    built.controls.push_back({ControlKind::Edit, ControlNumber(INPUT::EDITS.At(i)), "", line, kEditOptions});
  }
  bool radios = false;
  // The control number follows the slot and not the count of buttons made, so button i keeps its
  // meaning even if an earlier slot were empty.
  for (int i = 0; i < INPUT_RADIOS; ++i) {
    const StringId caption = row.radios[static_cast<std::size_t>(i)];
    if (caption == StringId()) continue;
    built.controls.push_back(
        {ControlKind::Radio, ControlNumber(INPUT::RADIOS.At(i)), ResourceStringOrEmpty(caption), line, ""});
    radios = true;
  }
  // The radio buttons share one line, so it is stepped over once, and not at all in a dialog
  // without them, which would otherwise show an empty row.
  if (radios) ++line;
  built.controls.push_back({ControlKind::Button, ControlNumber(INPUT::DO), ResourceStringOrEmpty(STR_INPUT_DO), line, ""});
  built.controls.push_back({ControlKind::Button, ControlNumber(INPUT::UNDO), ResourceStringOrEmpty(STR_INPUT_UNDO), line, ""});
  // The pointer and the count are taken after the last control is added, because a growing vector
  // may move its storage.
  built.resource = {row.resource, ResourceStringOrEmpty(row.caption), built.controls.data(),
                    static_cast<int>(built.controls.size())};
  return built;
}

}  // namespace

const std::array<InputDialogRow, INPUT_DIALOG_COUNT>& InputDialogTable() { return kRows; }

// The id must be one of the enumerators, as the index is not checked. Rows are told apart by id
// alone: "ALTI" is the resource of both Altitude and SpaceAltitude, and CM_GLUE_FIGURE opens both
// GluePolygon and GlueInSpace.
const InputDialogRow& InputDialogRowOf(InputDialogId id) { return kRows[static_cast<std::size_t>(id)]; }

const DialogResource& InputDialogResource(InputDialogId id) {
  // A local static is initialised once, on the first call, even if several threads arrive
  // together. The captions and prompts are looked up at that moment for all dialogs, so the string
  // resources must be available by then.
  static const std::vector<BuiltDialog> built = [] {
    std::vector<BuiltDialog> all;
    // Room for all rows up front keeps the list from regrowing while it is filled.
    all.reserve(kRows.size());
    for (const InputDialogRow& row : kRows) all.push_back(Build(row));
    // Each description points into its own control list, which the moves above left where it was.
    for (BuiltDialog& dialog : all) dialog.resource.controls = dialog.controls.data();
    // Returning the list hands over its storage, so the elements and the pointers just set stay
    // valid.
    return all;
  }();
  // The list is const and not touched again, so callers may keep the reference.
  return built[static_cast<std::size_t>(id)].resource;
}
