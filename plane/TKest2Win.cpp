/*
 * Ties the plane window, in its plane or hyperbolic kind, to its document file and its settings
 * file. CollectDocument and TakeOverDocument are mirror images between the window's state and a
 * PlaneDocument, so a value added to one is needed in the other; StoreSettings and RestoreSettings
 * do the same for the numbered slots of the settings areas. The settings as read are kept in
 * keptSettings_ and serve as the base of the next save, which carries through whatever the window
 * does not set itself. Stored figures hold disk coordinates, and a window showing the half-plane
 * converts on both ways.
 */
#include "plane/TKest2Win.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <utility>

#include "base/PaletteSize.h"
#include "base/StatusCodes.h"
#include "commands/FigureDocumentViewOf.h"
#include "commands/FigureWindowFiles.h"
#include "figwin/TToolDlg.h"
#include "docwin/NumberFormat.h"
#include "docwin/SettingsFile.h"
#include "kernel/HyperbolicModels.h"
#include "plane/model/PlaneFigure.h"
#include "resources/Resources.h"
#include "resources/StringIds.h"

namespace {

// The half width of the disk's default view.
constexpr Real kDiskHalfView = 1.07L;

// The grain of the point dots a file stores; one that is not positive is the default one.
int16_t GrainOf(int16_t stored) { return stored > 0 ? stored : int16_t{2}; }

// What the plane and the hyperbolic window differ in: the menu (with its accelerators), the document kind, the
// settings file, the help and the file dialogs' filter and extension.
struct PlaneWindowKind {
  const char* menu;
  int32_t fileKind;
  const char* settingsFile;
  const char* help;
  StringId filter;
  const char* extension;
};

constexpr PlaneWindowKind kPlaneKind{"KES2MENU", PLANE_FILE_KIND, "quelmar2.ini", "QL2HELP", STR_PLANE_FILE_FILTER,
                                     "ql2"};
constexpr PlaneWindowKind kHyperbolicKind{"KESHMENU", HYPERBOLIC_FILE_KIND, "quelmarh.ini", "QLHHELP",
                                          STR_HYPERBOLIC_FILE_FILTER, "qlh"};

}  // namespace

// The kind is chosen once, here, from hyperbolic_. The coordinate conversions further down go by
// HalfPlaneFlag() instead, so the two tests are not interchangeable.
TKest2Win::TKest2Win(Window* parent, const std::string& title, int hyperbolic)
    : TKestEWin(parent, title, hyperbolic, 0), hyperbolic_(hyperbolic != 0) {
  const PlaneWindowKind& kind = hyperbolic_ ? kHyperbolicKind : kPlaneKind;
  AssignMenu(MenuName{kind.menu});
  LoadAccelerators(AcceleratorName{kind.menu});
  SetFileKind(kind.fileKind, kFormatVersion);
  SetSettingsFileName(kind.settingsFile);
  SetMainHelpName(kind.help);
  SetDocumentFilter(ResourceStringOrEmpty(kind.filter), kind.extension);
}

// The settings come back before the startup file is opened, so that values a document carries as
// well, such as the tick length or the grid bits, replace those of the settings file. The palette
// is shown last, and only when settings were read, accepted and asked for it.
void TKest2Win::SetupWindow() {
  TKestEWin::SetupWindow();
  const bool palette = SettingsRead() && RestoreSettings();
  OpenStartupFile();
  if (palette) ShowToolPalette();
}

void TKest2Win::CleanupWindow() {
  // Has to run while the window's values still stand, so it comes before the base class cleans up.
  StoreSettings();
  TKestEWin::CleanupWindow();
}

void TKest2Win::ClearDocument() {
  TKestEWin::ClearDocument();
  static_cast<PlaneFigure&>(Figure()).SetAutoExtendLines(false);
  PlaneLists().Clear();
  ResetProtection();
  // A default-built document supplies the starting values, so a cleared window and a newly stored
  // document agree. Its settings also replace the kept ones; otherwise the next save would start
  // from those of the document just closed.
  const PlaneDocument fresh;
  keptSettings_ = fresh.settings;
  // A new document's billiard ball, as a new document stores it.
  BilliardSettings& billiard = Billiard();
  billiard.start = fresh.settings.shorts[PLANE_SHORT_BILLIARD_START];
  billiard.direction = fresh.settings.shorts[PLANE_SHORT_BILLIARD_SECOND];
  billiard.bounces = fresh.settings.shorts[PLANE_SHORT_BILLIARD_BOUNCES];
  keptTitle_ = Figure().Title();
  keptHasGraphState_ = false;
  ForgetKeptNotebook();
  // Comes last, so that nothing reset above leaves the empty document marked as modified.
  ClearModified();
}

bool TKest2Win::WriteDocument() {
  return WriteFigureDocument<PlaneDocument>(
      *this, [this](PlaneDocument& document) { CollectDocument(document); }, WritePlaneDocument);
}

int16_t TKest2Win::ReadDocument() {
  // Reading has two stages: the first function fills a PlaneDocument from the file and does not
  // touch the window's figure, the second moves the result into the window. The reader is also
  // given the current screen size.
  return ReadFigureDocument<PlaneDocument>(
      *this,
      [](BinReader& in, int32_t version, PlaneDocument& document) {
        const ScreenSize screen = CurrentBackend().Screen();
        ReadPlaneDocument(in, version, PlaneReadScreen{screen.width, screen.height}, document);
      },
      [this](PlaneDocument& document) { TakeOverDocument(document); });
}

namespace {

bool EndsWithBmp(const std::string& name) {
  if (name.size() < 4) return false;
  std::string end = name.substr(name.size() - 4);
  // The cast matters: std::tolower is undefined for negative values, which a plain char above 127
  // can have.
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".bmp";
}

// A document name without a folder gives an empty path, and a name joined to that stays as it is.
std::filesystem::path DocumentFolder(const std::string& documentPath) {
  return std::filesystem::path(documentPath).parent_path();
}

}  // namespace

// The name is stored relative to the document's folder, with forward slashes. For a document
// /figs/a.ql2 the picture /figs/img/b.bmp becomes "img/b.bmp". Where no relative path can be
// formed, for example between two drives, only the file name is left.
std::string TKest2Win::BackgroundPictureName() const {
  std::string path = const_cast<TKest2Win*>(this)->BackgroundBitmapDialog().path;
  // For a picture that did not come from a file and for which no name is found, "1.bmp" is
  // appended to the whole document path, extension included: a.ql2 gives a.ql21.bmp.
  if (!BackgroundFromFile() && !BackgroundBitmapFileName(path, DocumentPath())) path = DocumentPath() + "1.bmp";
  const std::filesystem::path relative =
      std::filesystem::path(path).lexically_relative(DocumentFolder(DocumentPath()));
  std::string name = relative.empty() ? std::filesystem::path(path).filename().generic_string()
                                      : relative.generic_string();
  // A name cut to the field would lead to another file: only the picture's own name is stored then.
  if (name.size() >= PLANE_PICTURE_NAME_SIZE) name = std::filesystem::path(path).filename().generic_string();
  return name;
}

// The counterpart of BackgroundPictureName; an empty result means that the stored name cannot be
// used. Backslashes are turned first, so that the tests below need to know one separator only.
std::string TKest2Win::BackgroundPicturePath(const std::string& stored, const std::string& documentPath) {
  if (stored.empty() || !EndsWithBmp(stored)) return {};
  std::string name = stored;
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  const bool absolute = name.front() == '/' || (name.size() > 1 && name[1] == ':');
  // An absolute name keeps only its last part, which is then looked for beside the document:
  // "C:\pics\b.bmp" stored in /figs/a.ql2 leads to /figs/b.bmp. A figure moved together with its
  // picture therefore still finds it.
  if (absolute) name = name.substr(name.rfind('/') + 1);
  if (name.empty()) return {};
  return (DocumentFolder(documentPath) / name).lexically_normal().string();
}

void TKest2Win::LoadStoredBackground(const std::string& stored) {
  const std::string path = BackgroundPicturePath(stored, DocumentPath());
  if (path.empty()) {
    ErrorBox(ERR_NOT_FOUND);
    return;
  }
  // The path goes into the dialog's data before loading, and BackgroundPictureName takes it from
  // there at the next save.
  BackgroundBitmapDialog().path = path;
  const int16_t status = LoadBackgroundBitmap();
  if (status > 0) ErrorBox(status);
}

void TKest2Win::CollectDocument(PlaneDocument& document) {
  PlaneFileSettings& settings = document.settings;
  // Must come before the other assignments: it lays down the settings as last read, and the lines
  // below overwrite what the window manages.
  settings = keptSettings_;
  CollectFigureDocument(FigureDocumentViewOf(document, document.lists));
  CollectPlaneSphereSettings(*this, settings);
  auto& shorts = settings.shorts;
  auto& flags = settings.flags;
  shorts[PLANE_SHORT_AXES_KIND] = axes.kind;
  shorts[PLANE_SHORT_TICK_LENGTH] = axes.tickLength;
  // The grain as read stays as it was stored unless it was changed.
  const int16_t grain = figureOptions.grainSize;
  // A stored 0 is shown as 2. If the window still has 2, GrainOf(0) equals it and the 0 stays in
  // the file; a change to 3 is written as 3.
  if (grain != GrainOf(shorts[FIGURE_SHORT_GRAIN_SIZE])) shorts[FIGURE_SHORT_GRAIN_SIZE] = grain;
  shorts[PLANE_SHORT_GRID_BITS] = axes.gridFlags;
  shorts[PLANE_SHORT_SCALE_BITS] = tickSettings.labelFlags;
  shorts[PLANE_SHORT_X_SCALE_DECIMALS] = tickSettings.xDecimals;
  shorts[PLANE_SHORT_Y_SCALE_DECIMALS] = tickSettings.yDecimals;
  shorts[PLANE_SHORT_X_LABEL_FREQUENCY] = tickSettings.xLabelFrequency;
  shorts[PLANE_SHORT_Y_LABEL_FREQUENCY] = tickSettings.yLabelFrequency;
  // The billiard ball: a marker in one place only (not shown) is written back as it was read.
  const BilliardSettings& billiard = Billiard();
  const bool marked = shorts[PLANE_SHORT_BILLIARD_MARK] == PLANE_BILLIARD_SHOWN &&
                      shorts[PLANE_SHORT_BILLIARD_MARK_AGAIN] == PLANE_BILLIARD_SHOWN;
  // Both shorts are touched only when the ball was switched on or off since reading, and then they
  // get the same value.
  if (marked != billiard.on) {
    shorts[PLANE_SHORT_BILLIARD_MARK] = billiard.on ? PLANE_BILLIARD_SHOWN : int16_t{0};
    shorts[PLANE_SHORT_BILLIARD_MARK_AGAIN] = shorts[PLANE_SHORT_BILLIARD_MARK];
  }
  shorts[PLANE_SHORT_BILLIARD_START] = billiard.start;
  shorts[PLANE_SHORT_BILLIARD_SECOND] = billiard.direction;
  shorts[PLANE_SHORT_BILLIARD_BOUNCES] = billiard.bounces;
  settings.measureDialogX = dialogPlaces.measurements.x;
  settings.measureDialogY = dialogPlaces.measurements.y;

  flags[PLANE_SPHERE_FLAG_AUTO_EXTEND] = static_cast<PlaneFigure&>(Figure()).AutoExtendLines() ? 1 : 0;
  flags[PLANE_FLAG_NEGATIVE_ANGLES] = NegativeAngles() ? 1 : 0;
  // This flag and the arrowhead flag below are stored in the negative: 0 means that there is a
  // picture, or that the arrowheads are filled.
  flags[PLANE_FLAG_NO_BACKGROUND_PICTURE] = BackgroundBitmap() != nullptr ? 0 : 1;
  flags[PLANE_FLAG_HOLLOW_ARROWHEADS] = axes.filledArrowheads ? 0 : 1;
  if (HalfPlaneFlag()) {
    // The document keeps the disk's coordinates whatever the window shows, and the disk's own view with them.
    settings.reals[FIGURE_REAL_VIEW_X] = 0;
    settings.reals[FIGURE_REAL_VIEW_Y] = 0;
    settings.reals[FIGURE_REAL_HALF_WIDTH] = kDiskHalfView;
  }

  const auto& characters = figureOptions.specialCharacters;
  for (std::size_t k = 0; k < characters.size(); ++k) settings.characters[k] = characters[k];
  settings.characters[PLANE_SPHERE_CHAR_SCALE_PI] = axes.piCharacter;
  const short* markSizes = MarkSizeSettings();
  for (std::size_t k = 0; k < settings.markSizes.size(); ++k) settings.markSizes[k] = markSizes[k];

  document.temporaryTrace = TemporaryTracePoints();
  document.title = Figure().Title();
  if (BackgroundBitmap() != nullptr) document.pictureName = BackgroundPictureName();

  document.points = CollectPlanePointTables(Points());
  if (HalfPlaneFlag()) {
    // Converts the positions in the document's tables, after they were collected; TakeOverDocument
    // applies the opposite conversion.
    for (Point2& p : document.points.positions) HalfPlaneToDisk(p);
  }
  document.lists.fills = FillsToStore();
  document.lists.kept = PlaneLists();
  // An open graph window's state goes with the figure.
  if (SaveGraphWindowState()) keptHasGraphState_ = true;
  document.hasGraphState = keptHasGraphState_;
  document.graphState = GraphStateOfFigure();
}

// The order matters: settings, lists and point tables go in first, the view follows, then the
// figure is replayed, and only after that come the steps that need a finished figure. The fills,
// the kept lists and a graph state are moved out of the document, so they must not be read from it
// afterwards.
void TKest2Win::TakeOverDocument(PlaneDocument& document) {
  const PlaneFileSettings& settings = document.settings;
  const auto& shorts = settings.shorts;
  const auto& flags = settings.flags;
  keptSettings_ = settings;
  keptTitle_ = document.title;
  Figure().SetTitle(document.title);
  keptHasGraphState_ = document.hasGraphState;
  TakeOverFigureDocument(FigureDocumentViewOf(document, document.lists));

  TakeOverPlaneSphereSettings(*this, settings);
  axes.kind = shorts[PLANE_SHORT_AXES_KIND];
  axes.tickLength = shorts[PLANE_SHORT_TICK_LENGTH];
  figureOptions.grainSize = GrainOf(shorts[FIGURE_SHORT_GRAIN_SIZE]);
  axes.gridFlags = shorts[PLANE_SHORT_GRID_BITS];
  tickSettings.labelFlags = shorts[PLANE_SHORT_SCALE_BITS];
  tickSettings.xDecimals = shorts[PLANE_SHORT_X_SCALE_DECIMALS];
  tickSettings.yDecimals = shorts[PLANE_SHORT_Y_SCALE_DECIMALS];
  tickSettings.xLabelFrequency = shorts[PLANE_SHORT_X_LABEL_FREQUENCY];
  tickSettings.yLabelFrequency = shorts[PLANE_SHORT_Y_LABEL_FREQUENCY];
  BilliardSettings& billiard = Billiard();
  billiard.on = shorts[PLANE_SHORT_BILLIARD_MARK] == PLANE_BILLIARD_SHOWN &&
                shorts[PLANE_SHORT_BILLIARD_MARK_AGAIN] == PLANE_BILLIARD_SHOWN;
  billiard.start = shorts[PLANE_SHORT_BILLIARD_START];
  billiard.direction = shorts[PLANE_SHORT_BILLIARD_SECOND];
  billiard.bounces = shorts[PLANE_SHORT_BILLIARD_BOUNCES];
  // The measurements dialog opens where it was left (x -1: beside the window).
  dialogPlaces.measurements = {settings.measureDialogX, settings.measureDialogY};

  static_cast<PlaneFigure&>(Figure()).SetAutoExtendLines(flags[PLANE_SPHERE_FLAG_AUTO_EXTEND] != 0);
  // The second flag is turned round: the argument is true when the stored clockwise flag is 0.
  SetAngleOptions(flags[PLANE_FLAG_NEGATIVE_ANGLES] != 0, flags[PLANE_SPHERE_FLAG_CLOCKWISE_ANGLES] == 0);
  axes.filledArrowheads = flags[PLANE_FLAG_HOLLOW_ARROWHEADS] == 0;

  auto& characters = figureOptions.specialCharacters;
  for (std::size_t k = 0; k < characters.size(); ++k) characters[k] = settings.characters[k];
  axes.piCharacter = settings.characters[PLANE_SPHERE_CHAR_SCALE_PI];
  short* markSizes = MarkSizeSettings();
  for (std::size_t k = 0; k < settings.markSizes.size(); ++k) markSizes[k] = settings.markSizes[k];

  SetTemporaryTracePoints(document.temporaryTrace);
  // The replay takes the free points' positions and the sliding points' parameters from the point tables.
  if (HalfPlaneFlag()) {
    // The stored places are the disk's: the window shows the half-plane.
    for (Point2& p : document.points.positions) DiskToHalfPlane(p);
  }
  // The half-plane conversion above has to be done by now, since the replay works from these
  // tables.
  TakeOverPlanePointTables(Points(), document.points);
  Fills() = std::move(document.lists.fills);
  PlaneLists() = std::move(document.lists.kept);
  if (document.hasGraphState) GraphStateOfFigure() = std::move(document.graphState);

  if (HalfPlaneFlag()) {
    // The stored view belongs to the disk, as CollectDocument writes it, and would not fit the
    // half-plane's coordinates. It is passed over for the default view.
    SetDefaultHyperbolicView();
  } else {
    TakeOverDocumentView(*this, settings.reals);
  }
  ReopenPanels(*this, flags, PLANE_SPHERE_FLAG_SLIDER_3_HIDDEN);
  // The menu checks below show the tool on the palette too.
  SetMouseToolMode(shorts[FIGURE_SHORT_MOUSE_TOOL]);
  // The steps may call the user functions, so the figure is rebuilt after they are back.
  Figure().RebuildFigure(nullptr);
  UpdateMacroCaption();
  // The ball leaves the object its start point lies on in the replayed figure.
  FindBilliardStartObject();
  RefreshMenuChecks(true);
  if (document.HasBackgroundPicture()) LoadStoredBackground(document.pictureName);
  RepaintAllLayers();
}

namespace {

// The window's values in its settings file: int slots 0-41 run through the second and third int areas, real
// slots through the second real area.
enum PlaneSettingsSlot : int {
  SLOT_MOUSE_TOOL = 0,
  SLOT_OPAQUE_LABELS = 1,
  SLOT_WINDOW_VALUE = 3,
  SLOT_COLOURED_DOTTED_LINES = 4,
  SLOT_DOTTED_LINE_COLOUR = 5,
  SLOT_DECIMALS = 6,
  SLOT_SHOW_UNITS = 7,
  SLOT_TOOL_PALETTE = 9,
  SLOT_UNUSED_10 = 10,
  SLOT_UNUSED_11 = 11,
  SLOT_MARK_SIZES = 12,  // 12-15
  SLOT_TICK_LENGTH = 16,
  SLOT_FIELD_WIDTH = 17,
  SLOT_X_SCALE_DECIMALS = 18,
  SLOT_Y_SCALE_DECIMALS = 19,
  SLOT_GRID_BITS = 20,
  SLOT_SCALE_BITS = 21,
  SLOT_X_LABEL_FREQUENCY = 22,
  SLOT_Y_LABEL_FREQUENCY = 23,
  SLOT_SQUARE = 25,
  SLOT_PI = 26,
  SLOT_GOLDEN = 27,
  SLOT_ROOT = 28,
  SLOT_DEGREE = 29,
  SLOT_SCALE_PI = 32,
  SLOT_ERASE_ON_REDRAW = 33,
};
enum PlaneSettingsReal : int { REAL_ANIMATION_RATE = 0, REAL_ZOOM = 1, REAL_PAN = 2 };

// The pan step is stored less this amount and gets it back on reading: a step of 0.25 is stored as
// 0.20. An untouched slot holding 0 thus reads as 0.05, a usable step.
constexpr Real kPanStoredLess = 0.05L;
constexpr int32_t kWindowValue = 4;
constexpr int32_t kSmallestCharacter = 32;
constexpr int32_t kDefaultScalePi = 112;

// Returns a reference, so the same call serves for storing and for restoring.
Real& RealSlot(SettingsAreas& areas, int k) { return areas.e[static_cast<std::size_t>(k)]; }

// The special characters' slots, in the order the window keeps them (degree, pi, square, root, golden ratio), with
// their defaults.
struct CharacterSlot {
  int slot;
  int16_t fallback;
};
// Indexed side by side with specialCharacters in both directions, so it needs an entry for each
// character there, in the same order.
constexpr CharacterSlot kCharacterSlots[] = {
    {SLOT_DEGREE, 248}, {SLOT_PI, 227}, {SLOT_SQUARE, 253}, {SLOT_ROOT, 251}, {SLOT_GOLDEN, 232}};

constexpr SharedSettingSlots kSharedSlots{SLOT_MOUSE_TOOL, SLOT_OPAQUE_LABELS, SLOT_COLOURED_DOTTED_LINES,
                                          SLOT_DOTTED_LINE_COLOUR, SLOT_DECIMALS, SLOT_SHOW_UNITS, SLOT_TOOL_PALETTE, true};

}  // namespace

// Only fills the areas in memory from the window's values. The marker in SLOT_WINDOW_VALUE is what
// makes RestoreSettings accept them later.
void TKest2Win::StoreSettings() {
  SettingsAreas& areas = Areas();
  StoreSharedSettings(*this, areas, kSharedSlots);
  SettingsIntSlot(areas, SLOT_WINDOW_VALUE) = kWindowValue;
  SettingsIntSlot(areas, SLOT_UNUSED_10) = 0;
  SettingsIntSlot(areas, SLOT_UNUSED_11) = 0;
  const short* markSizes = MarkSizeSettings();
  for (int k = 0; k < 4; ++k) SettingsIntSlot(areas, SLOT_MARK_SIZES + k) = markSizes[k];
  SettingsIntSlot(areas, SLOT_TICK_LENGTH) = axes.tickLength;
  SettingsIntSlot(areas, SLOT_FIELD_WIDTH) = GetNumberFormat().fieldWidth;
  SettingsIntSlot(areas, SLOT_X_SCALE_DECIMALS) = tickSettings.xDecimals;
  SettingsIntSlot(areas, SLOT_Y_SCALE_DECIMALS) = tickSettings.yDecimals;
  SettingsIntSlot(areas, SLOT_GRID_BITS) = axes.gridFlags;
  SettingsIntSlot(areas, SLOT_SCALE_BITS) = tickSettings.labelFlags;
  SettingsIntSlot(areas, SLOT_X_LABEL_FREQUENCY) = tickSettings.xLabelFrequency;
  SettingsIntSlot(areas, SLOT_Y_LABEL_FREQUENCY) = tickSettings.yLabelFrequency;
  const auto& characters = figureOptions.specialCharacters;
  for (std::size_t k = 0; k < characters.size(); ++k) SettingsIntSlot(areas, kCharacterSlots[k].slot) = characters[k];
  SettingsIntSlot(areas, SLOT_SCALE_PI) = axes.piCharacter;
  SettingsIntSlot(areas, SLOT_ERASE_ON_REDRAW) = figureOptions.eraseOnRedraw ? 1 : 0;
  RealSlot(areas, REAL_ANIMATION_RATE) = Animation().Settings().speed;
  RealSlot(areas, REAL_ZOOM) = viewSteps.zoomFactor;
  RealSlot(areas, REAL_PAN) = viewSteps.panStep - kPanStoredLess;
}

// Returns whether the tool palette is to be shown; false also stands for settings that were
// refused, in which case nothing has been changed. Numbers out of range leave the window's present
// value alone, while the characters, the animation speed and the zoom factor fall back to a fixed
// default.
bool TKest2Win::RestoreSettings() {
  SettingsAreas& areas = Areas();
  auto slot = [&areas](int k) { return SettingsIntSlot(areas, k); };
  // A plane window always writes 4 in slot 3: a file without it was written before its areas held these values.
  if (slot(SLOT_WINDOW_VALUE) != kWindowValue) return false;
  // Narrows without checking, so each use below follows a range test on the same slot.
  auto asShort = [](int32_t value) { return static_cast<int16_t>(value); };
  const bool palette = RestoreSharedSettings(*this, areas, kSharedSlots);
  short* markSizes = MarkSizeSettings();
  for (int k = 0; k < 4; ++k) {
    if (InSettingsRange(slot(SLOT_MARK_SIZES + k), 1, 1000)) markSizes[k] = asShort(slot(SLOT_MARK_SIZES + k));
  }
  if (InSettingsRange(slot(SLOT_TICK_LENGTH), 0, 32767)) axes.tickLength = asShort(slot(SLOT_TICK_LENGTH));
  if (InSettingsRange(slot(SLOT_X_SCALE_DECIMALS), 0, 99)) tickSettings.xDecimals = asShort(slot(SLOT_X_SCALE_DECIMALS));
  if (InSettingsRange(slot(SLOT_Y_SCALE_DECIMALS), 0, 99)) tickSettings.yDecimals = asShort(slot(SLOT_Y_SCALE_DECIMALS));
  if (InSettingsRange(slot(SLOT_GRID_BITS), 0, 32767)) axes.gridFlags = asShort(slot(SLOT_GRID_BITS));
  if (InSettingsRange(slot(SLOT_SCALE_BITS), 0, 32767)) tickSettings.labelFlags = asShort(slot(SLOT_SCALE_BITS));
  // Label frequencies start at 1, unlike the decimals and the tick length, where 0 is accepted.
  if (InSettingsRange(slot(SLOT_X_LABEL_FREQUENCY), 1, 32767)) {
    tickSettings.xLabelFrequency = asShort(slot(SLOT_X_LABEL_FREQUENCY));
  }
  if (InSettingsRange(slot(SLOT_Y_LABEL_FREQUENCY), 1, 32767)) {
    tickSettings.yLabelFrequency = asShort(slot(SLOT_Y_LABEL_FREQUENCY));
  }
  auto& characters = figureOptions.specialCharacters;
  for (std::size_t k = 0; k < characters.size(); ++k) {
    const int32_t code = slot(kCharacterSlots[k].slot);
    // Codes from 32 to 255 are taken; a slot still at 0 gets the default from the table, such as
    // 248 for the degree sign.
    characters[k] = InSettingsRange(code, kSmallestCharacter, 255) ? asShort(code) : kCharacterSlots[k].fallback;
  }
  const int32_t scalePi = slot(SLOT_SCALE_PI);
  axes.piCharacter = InSettingsRange(scalePi, kSmallestCharacter, 255) ? asShort(scalePi) : asShort(kDefaultScalePi);
  figureOptions.eraseOnRedraw = slot(SLOT_ERASE_ON_REDRAW) != 0;
  const Real rate = RealSlot(areas, REAL_ANIMATION_RATE);
  // The finite test turns away infinities and NaN, and the lower bound turns away zero and
  // negative speeds; all of these become 0.2.
  Animation().Settings().speed = std::isfinite(rate) && rate >= 1e-16L ? rate : 0.2L;
  const Real zoom = RealSlot(areas, REAL_ZOOM);
  viewSteps.zoomFactor = std::isfinite(zoom) && zoom >= 1e-13L ? zoom : FIGURE_DEFAULT_ZOOM;
  const Real pan = RealSlot(areas, REAL_PAN) + kPanStoredLess;
  // A stored value of -0.05 or less would give a step that is zero or negative; the current step
  // is kept then.
  if (std::isfinite(pan) && pan > 0) viewSteps.panStep = pan;
  return palette;
}
