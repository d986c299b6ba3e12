// Writes the starting corpus of every harness with the program's own writers: fuzz_seeds <folder> makes
// <folder>/<harness>/seed-<n> for each harness.
#include "docwin/Protection.h"
#include "draw/TextList.h"
#include "draw/pictures/PictureList.h"
#include "figure/ConicNode.h"
#include "figure/FillPolygon.h"
#include "figure/HistoryBlock.h"
#include "figure/RecordIo.h"
#include "figure/Traces.h"
#include "figure/UserFunctions.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/BmpFile.h"
#include "platform/EmfWriter.h"
#include "platform/SingleInstance.h"
#include "plane/model/KeptRecordLists.h"
#include "plane/PlaneDocumentFile.h"
#include "plane/TKest2Win.h"
#include "special/penrose/PenroseAtlas.h"
#include "special/penrose/PenroseFile.h"
#include "base/TextEncoding.h"
#include "frame/PlacementFile.h"
#include "space/SpaceDocumentFile.h"
#include "space/TKestRMWin.h"
#include "space/model/RoundSurfaces.h"
#include "figure/StepCodes.h"
#include "sphere/SphereDocumentFile.h"
#include "sphere/TKestSWin.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using Corpus = std::vector<std::vector<uint8_t>>;

std::vector<uint8_t> TextBytes(const std::string& text) { return {text.begin(), text.end()}; }

ProtectionTexts SampleProtection() {
  ProtectionTexts texts;
  // The shape of a stored hash, without the cost of making one.
  texts.passwordHash = "$argon2id$v=19$m=8,t=1,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g";
  texts.author = "Ana";
  texts.date = "1.1.2024";
  texts.email = "ana@example.org";
  texts.homepage = "https://example.org/";
  return texts;
}

Corpus Settings() {
  Corpus corpus;
  for (const int32_t kind : {625, 441}) {
    SettingsAreas areas;
    areas.a[1] = 3;
    areas.a[2] = 24;
    areas.d[0] = 2.5L;
    areas.g[0] = 1;
    BinWriter out;
    WriteSettingsHeader(out, SampleSettingsHeader(kind, 28));
    WriteIniSettingsBlock(out, areas, "/home/ana/likovi/trokut.ql2");
    corpus.push_back(out.Data());
  }
  return corpus;
}

Corpus Placements() {
  FramePlacementRecord record;
  InitWindowPlacement(record.placement, 10, 20, 800, 600, 0);
  record.openLast = 1;
  return {EncodePlacementRecord(record)};
}

Corpus Protections() {
  BinWriter out;
  WriteProtectionBlock(out, SampleProtection());
  BinWriter empty;
  WriteProtectionBlock(empty, ProtectionTexts{});
  return {out.Data(), empty.Data()};
}

Corpus TextBlocks() {
  TextItem item;
  item.text = "Pravac p";
  item.colour = 0x000000FF;
  item.leftX = 1.5L;
  item.rightX = 3;
  item.bottomY = -0.5L;
  item.topY = 0.25L;
  item.font.escapement = 450;
  item.font.SetFaceName("Arial");
  item.pointSize = 12;
  TextItem frame = item;
  frame.ordinal = 1;
  frame.anchor = kAnchorFrame;
  BinWriter two;
  WriteTextList(two, {item, frame});
  BinWriter empty;
  WriteTextList(empty, {});
  return {two.Data(), empty.Data()};
}

Corpus FillBlocks() {
  FillPolygon polygon;
  SetFillVertices(polygon, {0, 1, 2, 7877});
  polygon.color = 7;
  polygon.hatch = 3;
  FillPolygon disk;
  disk.ordinal = 1;
  disk.circle = 0;
  disk.color = 24;
  BinWriter two;
  WriteFillList(two, {polygon, disk});
  BinWriter empty;
  WriteFillList(empty, {});
  return {two.Data(), empty.Data()};
}

Corpus PictureBlocks();

// Tiling documents of both modes as the Penrose window writes them: an atlas patch with every option set, a text,
// two pictures and a notebook, and a single tile with the defaults and nothing else.
Corpus TilingDocuments() {
  Corpus corpus;
  for (int mode : {0, 1}) {
    TilingDocumentBody rich;
    const AtlasPatch patch = AtlasPatchFor(mode, AtlasPatchId::Star);
    rich.startAngle = patch.startAngle;
    rich.records = AtlasRecords(patch);
    rich.records[1].group = 1;
    rich.mouseTool = kPenroseToolRecolour;
    rich.display.families = {true, false, true, true, false};
    rich.display.dottedBars = false;
    rich.display.curves = true;
    rich.display.forcedTiling = true;
    rich.display.colourScheme = 1;
    rich.centreX = 0.5L;
    rich.halfWidth = 9;
    rich.zoom = 1.01L;
    TilingDocumentBody single;
    single.records = AtlasRecords(AtlasPatchFor(mode, AtlasPatchId::NarrowTile));
    single.zoom = 1.01L;
    for (const bool filled : {true, false}) {
      BinWriter out;
      WriteSettingsHeader(out, SampleSettingsHeader(mode == 0 ? kKitesFileKind : kRhombsFileKind,
                                                    kTilingFormatVersion));
      WriteTilingBody(out, filled ? rich : single);
      const std::vector<uint8_t> texts = TextBlocks()[filled ? 0 : 1];
      const std::vector<uint8_t> pictures = PictureBlocks()[filled ? 0 : 1];
      for (const std::vector<uint8_t>* block : {&texts, &pictures}) {
        for (uint8_t byte : *block) out.U8(byte);
      }
      out.CountedString(filled ? "bilješka" : "");
      corpus.push_back(out.Data());
    }
  }
  return corpus;
}

template <typename Record>
std::vector<uint8_t> RecordSeed(uint8_t kind, const Record& record, void (*write)(BinWriter&, const Record&)) {
  BinWriter out;
  out.U8(kind);
  write(out, record);
  return out.Data();
}

Corpus Records() {
  return {RecordSeed<ConstructionStep>(0, ConstructionStep{}, WriteConstructionStep),
          RecordSeed<PointDefinition>(1, PointDefinition{}, WritePointDefinition),
          RecordSeed<PointLabelRecord>(2, PointLabelRecord{}, WritePointLabelRecord),
          RecordSeed<SegmentRecord>(3, SegmentRecord{}, WriteSegmentRecord),
          RecordSeed<CircleRecord>(4, CircleRecord{}, WriteCircleRecord),
          RecordSeed<Face>(5, Face{}, WriteFace),
          RecordSeed<RoundSurface>(6, RoundSurface{}, WriteRoundSurface),
          RecordSeed<Conic5Node>(7, Conic5Node{}, WriteConic5Node)};
}

Corpus TraceBlocks() {
  TraceList three(3);
  InitTraceNode(three[0], 1, kTraceDriverAnimationParameter, 0, 2, 0, 1, 100, 4, 0);
  InitTraceNode(three[1], 2, kTraceDriverPointParameter, 5, 0, -1.5L, 2.5L, 40, 13, 2);
  InitTraceNode(three[2], 3, kTraceDriverAnimationParameter, 6, 1, 10, -10, 0, 24, 1);
  Corpus corpus;
  for (const TraceList& list : {TraceList{}, TraceList(1), three}) {
    BinWriter out;
    WriteTraces(out, list);
    corpus.push_back(out.Data());
  }
  return corpus;
}

Corpus Pictures() {
  Bitmap picture(3, 2);
  picture.SetPixel(0, 0, 0x000000FF);
  picture.SetPixel(2, 1, 0x00336699);
  return {EncodeBmp(picture), EncodeBmp(Bitmap(1, 1))};
}

// The reference screen of the seed metafiles: 1280 by 1024 pixels, 338 by 270 mm.
DeviceCaps SeedScreen() {
  DeviceCaps screen;
  screen.horzRes = 1280;
  screen.vertRes = 1024;
  screen.horzSizeMm = 338;
  screen.vertSizeMm = 270;
  return screen;
}

// Metafiles as the clipboard brings them: one of our own with every primitive, a clip and a picture, and one with
// records other programs write (a path of an ellipse and a rectangle under a turning world transform, 16-bit
// points, a mapping mode).
Corpus Metafiles() {
  const DeviceCaps screen = SeedScreen();
  EmfWriter writer(screen, {0, 0, 2641, 1318}, std::string("Quelmar\0slika.ql2\0\0", 19));
  writer.SetPen(DevicePen::Solid(0x000000FF, 2));
  writer.SetBrush(DeviceBrush::Hatched(0x00FF0000, HatchStyle::Cross));
  writer.Rectangle({0, 0, 100, 50});
  writer.Ellipse({10, 10, 60, 40});
  writer.Arc({0, 0, 40, 40}, {40, 20}, {0, 20});
  writer.Pie({50, 0, 90, 40}, {90, 20}, {70, 0});
  const DevicePoint triangle[] = {{0, 0}, {30, 40}, {60, 0}};
  writer.Polygon(triangle);
  writer.Polyline(triangle);
  const DevicePoint clip[] = {{5, 5}, {95, 5}, {50, 45}};
  writer.SetClipPolygon(clip, FillMode::Winding);
  LogFontRecord font;
  font.height = -12;
  font.escapement = 450;
  font.SetFaceName("Arial");
  writer.SetFont(font);
  writer.TextOut(10, 10, "x\xE8");
  writer.ClearClip();
  writer.SetPixel(3, 3, 0x00123456);
  writer.DrawBitmap(20, 20, {2, 2}, Bitmap(2, 2), 0, 0, RasterOp::Copy);
  Corpus corpus{writer.Finish()};

  std::vector<uint8_t> body;
  uint32_t records = 0;
  auto record = [&](uint32_t type, std::initializer_list<uint32_t> values) {
    emf::PutU32(body, type);
    emf::PutU32(body, static_cast<uint32_t>(8 + 4 * values.size()));
    for (uint32_t v : values) emf::PutU32(body, v);
    ++records;
  };
  record(emf::kSetMapMode, {8});
  record(emf::kSetWindowExtEx, {800, 600});
  record(emf::kSetViewportExtEx, {400, 300});
  record(emf::kSetWorldTransform, {0x3F3504F3, 0x3F3504F3, 0xBF3504F3, 0x3F3504F3, 0, 0});  // 45 degrees
  record(emf::kBeginPath, {});
  record(emf::kEllipse, {10, 10, 200, 100});
  record(emf::kRectangle, {0, 0, 300, 200});
  record(emf::kPolygon16, {0, 0, 0, 0, 3, 0 | (20u << 16), 40 | (20u << 16), 20 | (60u << 16)});
  record(emf::kEndPath, {});
  record(emf::kStrokeAndFillPath, {0, 0, 0, 0});
  record(emf::kEof, {0, 16, 20});
  std::vector<uint8_t> bytes;
  emf::PutU32(bytes, emf::kHeader);
  emf::PutU32(bytes, 88);
  emf::PutRect(bytes, {0, 0, 399, 299});
  emf::PutRect(bytes, {0, 0, 10000, 7500});
  emf::PutU32(bytes, emf::kSignature);
  emf::PutU32(bytes, emf::kVersion);
  emf::PutU32(bytes, static_cast<uint32_t>(88 + body.size()));
  emf::PutU32(bytes, records + 1);
  emf::PutU16(bytes, 1);
  emf::PutU16(bytes, 0);
  for (uint32_t v : {0u, 0u, 0u, 1000u, 800u, 250u, 200u}) emf::PutU32(bytes, v);
  bytes.insert(bytes.end(), body.begin(), body.end());
  corpus.push_back(bytes);
  return corpus;
}

Corpus PictureBlocks() {
  const DeviceCaps screen = SeedScreen();
  EmfWriter writer(screen, {0, 0, 2641, 1318}, std::string("Quelmar\0slika.ql2\0\0", 19));
  writer.SetBrush(DeviceBrush::Solid(0x00FF0000));
  writer.Rectangle({0, 0, 100, 50});
  writer.MoveTo(0, 50);
  writer.LineTo(100, 0);
  writer.TextOut(10, 10, "x");
  PictureList list;
  AppendPastedPicture(list, std::make_shared<const EmfPicture>(*EmfPicture::FromBytes(writer.Finish())),
                      {-1, 1, -0.5L, 0.5L});
  AppendPastedPicture(list, list[0].metafile, {0, 2, 0, 1});
  list[1].anchor = 3;
  list[1].transparent = false;
  BinWriter two;
  WritePictures(two, list);
  BinWriter empty;
  WritePictures(empty, {});
  return {two.Data(), empty.Data()};
}

// The marks and the three conic lists as the plane window's dialogs make them: int16 fields, expression texts
// and reals, the links as memory held them.
std::vector<uint8_t> KeptListBlocks(bool empty) {
  BinWriter out;
  if (empty) {
    out.Zeros(2);
    return out.Data();
  }
  out.I16(2);
  for (int16_t v : {0, 1, 0, 1 + 10 * 3, 3 + 100 * 4}) out.I16(v);
  out.I32(0);
  for (int16_t v : {2, 0, 1, 6, 1}) out.I16(v);
  out.I32(0x00a1b2c3);
  return out.Data();
}

std::vector<uint8_t> ConicBlock(int16_t kind) {
  BinWriter out;
  out.I16(1);
  for (int v : {0, 1, 2, 4, int{kind}}) out.I16(static_cast<int16_t>(v));
  out.FixedText("0.5", CONIC_NODE_TEXT_SIZE);
  out.Real80(0.5L);
  out.I32(0);
  return out.Data();
}

std::vector<uint8_t> Conic5Block() {
  BinWriter out;
  out.I16(1);
  WriteConic5Node(out, Conic5Node{});
  return out.Data();
}

// The lists after the history of a plane document: texts, traces, fills, marks, conics B, measure texts, user
// functions, pictures, conics C and A.
std::vector<uint8_t> PlaneFigureListBlocks(bool empty) {
  UserFunctionLibrary functions;
  if (!empty) {
    functions.Append("F", "X^2+1");
    functions.Append("KVAD", "X*X");
  }
  BinWriter out;
  const size_t pick = empty ? 1 : 0;
  auto append = [&out](const std::vector<uint8_t>& block) { out.Bytes(block.data(), block.size()); };
  append(TextBlocks()[pick]);
  append(TraceBlocks()[empty ? 0 : 2]);
  append(FillBlocks()[pick]);
  append(KeptListBlocks(empty));
  append(empty ? std::vector<uint8_t>(2, 0) : ConicBlock(0));
  append(TextBlocks()[pick]);
  functions.Write(out);
  append(PictureBlocks()[pick]);
  append(empty ? std::vector<uint8_t>(2, 0) : Conic5Block());
  append(empty ? std::vector<uint8_t>(2, 0) : ConicBlock(4));
  return out.Data();
}

Corpus PlaneFigureListCorpus() { return {PlaneFigureListBlocks(false), PlaneFigureListBlocks(true)}; }

// Plane, hyperbolic and Voronoi documents: an empty one, and one with two labelled points on a diagonal, protection, a
// temporary trace, macro lists, every list filled, the graph state and a notebook.
Corpus Documents() {
  Corpus corpus;
  for (const int32_t kind : {PLANE_FILE_KIND, HYPERBOLIC_FILE_KIND, VORONOI_FILE_KIND}) {
    for (const bool filled : {false, true}) {
      PlaneDocument document;
      if (filled) {
        for (short i = 0; i < 2; ++i) {
          document.points.positions.push_back({0.5L * i, -0.25L * i});
          PointLabelRecord label;
          label.code = i;
          document.points.labels.push_back(label);
          document.points.definitions.push_back(PointDefinition{});
        }
        document.settings.shorts[PLANE_SPHERE_SHORT_PROTECTION] = kProtectSave | kProtectHistory | kShowAuthorData;
        document.protection = SampleProtection();
        document.temporaryTrace = {1, -1};
        document.macroVariables = {0, -1};
        document.mapOnto = {1, -1};
        document.title = "lik";
        const std::vector<uint8_t> lists = PlaneFigureListBlocks(false);
        BinReader in(lists);
        ReadPlaneFigureLists(in, document.lists);
        document.hasGraphState = true;
        document.hasNotebook = true;
        document.notebook = "biljeska";
      }
      BinWriter out;
      WriteSettingsHeader(out, SampleSettingsHeader(kind, PLANE_FILE_VERSION));
      WritePlaneDocument(out, document);
      corpus.push_back(out.Data());
    }
  }
  return corpus;
}

// A space document as the space window writes it after a construction through its steps: a cube cut by a plane, a
// cylinder on the axis of two free points and a sphere about a third, so that a reader meets solids, a cut and
// round surfaces with their faces, colours and ids.
std::vector<uint8_t> ConstructedSpaceDocument() {
  UseHeadlessProgram();
  TKestRMWin window(nullptr, "seed");
  window.readSettings = false;
  window.SetWriteSettings(false);
  window.Create();
  const auto run = [&window](StepCode code, std::initializer_list<short> operands,
                             std::initializer_list<const char*> texts, int variant) {
    ConstructionStep step = FuzzStep(code, operands, texts);
    step.variant = static_cast<decltype(step.variant)>(variant);
    if (window.RunNewStep(step) != 0) std::fprintf(stderr, "fuzz_seeds: space step %d refused\n", code);
  };
  const auto point = [&window, &run](const Point3& P) {
    const short slot = static_cast<short>(window.Space().Points().LastPoint() + 1);
    window.Space().SetPosition(slot, P);
    run(STEP_FREE_POINT, {}, {}, 0);
    return slot;
  };
  run(STEP_CUBOID, {-1, -1, -1, 2}, {"2"}, 1);
  run(STEP_CUT_BY_PLANE, {}, {"1,1,1,1,", "", "A-H"}, 0);
  const short axisFoot = point({3, 0, 0});
  const short axisTop = point({3, 0, 2});
  run(STEP_CONE_CYLINDER_FRUSTUM, {ROUND_CYLINDER, axisFoot, axisTop}, {"0.5"}, 0);
  const short centre = point({-3, 0, 0});
  const short onSphere = point({-3, 0, 1});
  run(STEP_SPHERE_CENTRE_RADIUS, {centre, onSphere, 0}, {}, 0);
  const std::string path = ScratchFile("constructed.ql3");
  window.SetDocumentPath(path, true);
  if (!window.WriteDocument()) PromiseBroken("the constructed space document is written");
  std::vector<uint8_t> bytes = FileBytes(path);
  window.Destroy();
  return bytes;
}

// Space documents: an empty one, one with two labelled points, protection, a highlighted vector and a notebook,
// and one constructed through the window's steps.
Corpus SpaceDocuments() {
  Corpus corpus;
  for (const bool filled : {false, true}) {
    SpaceDocument document;
    if (filled) {
      document.positions = {{0, 0, 0}, {1, 2, 3}};
      for (short i = 0; i < 2; ++i) {
        PointLabelRecord label;
        label.code = i;
        document.labels.push_back(label);
        document.labelMap.push_back(i);
      }
      document.settings.shorts[SPACE_SHORT_PROTECTION] = kProtectSave | kProtectHistory | kShowAuthorData;
      document.protection = SampleProtection();
      document.highlights.push_back({0, 1, 1002, 4});
      document.hasNotebook = true;
      document.notebook = "biljeska";
    }
    BinWriter out;
    WriteSettingsHeader(out, SampleSettingsHeader(SPACE_FILE_KIND, SPACE_FILE_VERSION));
    WriteSpaceDocument(out, document);
    corpus.push_back(out.Data());
  }
  corpus.push_back(ConstructedSpaceDocument());
  return corpus;
}

// Spherical documents: an empty one, and a rich one: points with labels and definitions, a segment, a line, a
// circle and a point sliding on it in the history, a fill, protection, the graph state and a notebook.
Corpus SphereDocuments() {
  Corpus corpus;
  for (const bool rich : {false, true}) {
    SphereDocument document;
    if (rich) {
      document.points.positions = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.6L, 0, 0.8L}};
      for (short i = 0; i < 4; ++i) {
        PointLabelRecord label;
        label.code = i;
        label.shown = 1;
        document.points.labels.push_back(label);
        PointDefinition definition;
        definition.group = i < 3 ? short{0} : short{-1};
        definition.parameter = i < 3 ? 0 : 0.25L;
        document.points.definitions.push_back(definition);
      }
      const auto step = [&document](StepCode code, std::initializer_list<short> operands) {
        ConstructionStep s;
        s.code = code;
        s.sequence = static_cast<short>(document.history.size());
        int k = 0;
        for (short value : operands) s.operands[k++] = value;
        document.history.push_back(s);
      };
      for (short i = 0; i < 3; ++i) step(STEP_FREE_POINT, {-1});
      step(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0});
      step(STEP_LINES, {1, 2, -1, 0, 0, 0});
      step(STEP_CIRCLE_CENTRE_POINT, {2, 0, -1, 0, 0, 0});
      step(STEP_MOVABLE_POINT_ON_CIRCLE, {2, 0, 0});
      FillPolygon fill;
      fill.points[0] = 0;
      fill.points[1] = 1;
      fill.points[2] = 2;
      fill.points[3] = -1;
      fill.color = 5;
      document.fills.push_back(fill);
      document.settings.shorts[PLANE_SPHERE_SHORT_PROTECTION] = kProtectSave | kProtectHistory | kShowAuthorData;
      document.protection = SampleProtection();
      document.hasGraphState = true;
      document.hasNotebook = true;
      document.notebook = "biljeska";
    }
    BinWriter out;
    WriteSettingsHeader(out, SampleSettingsHeader(SPHERE_FILE_KIND, SPHERE_FILE_VERSION));
    WriteSphereDocument(out, document);
    corpus.push_back(out.Data());
  }
  return corpus;
}

// A plane or hyperbolic document as its window writes it after a construction through its steps: five points, a
// segment and a point on it, a circle, a fill, a free text with Croatian letters and a short trace; with `macro`,
// the document defines the macro "the point on the segment" (variables A B onto B F).
std::vector<uint8_t> ConstructedPlaneDocument(int hyperbolic, bool macro) {
  UseHeadlessProgram();
  TKest2Win window(nullptr, "seed", hyperbolic);
  window.readSettings = false;
  window.SetWriteSettings(false);
  window.Create();
  window.SetFrame({0, 0, 200, 160});
  const auto run = [&window](StepCode code, std::initializer_list<short> operands,
                             std::initializer_list<const char*> texts) {
    if (window.ExecuteStep(FuzzStep(code, operands, texts)) != 0) std::fprintf(stderr, "fuzz_seeds: plane step %d refused\n", code);
  };
  const char* xs[] = {"0", "0.4", "0.1", "-0.3", "0.2"};
  const char* ys[] = {"0", "0", "0.5", "0.2", "-0.4"};
  for (int i = 0; i < 5; ++i) run(STEP_POINT_FROM_COORDINATES, {-1}, {xs[i], ys[i]});
  run(STEP_SEGMENTS, {0, 1, -1, 0, 0, 0}, {});
  run(STEP_POINT_ON_SEGMENT, {0, 1, 0}, {"0.5"});
  run(STEP_CIRCLE_CENTRE_POINT, {2, 3, -1, 0, 0, 0}, {});
  FillPolygon fill;
  for (int16_t k = 0; k < 3; ++k) fill.points[k] = k;
  fill.points[3] = -1;
  fill.color = 4;
  window.Fills().push_back(fill);
  TextItem note;
  note.text = Utf8ToCp1250("kut \xC4\x8D \xC5\xBE \"<&>\"");
  note.leftX = -0.4L;
  note.topY = 0.4L;
  window.Texts().push_back(note);
  TraceNode trace;
  InitTraceNode(trace, 2, kTraceDriverAnimationParameter, PARAM_HASH, 1, 0.1L, 0.3L, 4, 4, 1);
  window.Traces().push_back(trace);
  if (macro) {
    MacroDefinition& definition = window.Macro();
    definition.variables.fill(-1);
    definition.mapOnto.fill(-1);
    definition.variables[0] = 0;
    definition.variables[1] = 1;
    definition.mapOnto[0] = 1;
    definition.mapOnto[1] = 5;
    definition.firstStep = 6;
    definition.lastStep = 6;
  }
  const std::string path = ScratchFile("constructed.ql2");
  window.SetDocumentPath(path, true);
  if (!window.WriteDocument()) PromiseBroken("the constructed plane document is written");
  std::vector<uint8_t> bytes = FileBytes(path);
  window.Destroy();
  return bytes;
}

// Where the parameter records start in a document body of a kind: the first record of a body written with a
// sentinel first parameter.
template <class Document, class Write>
std::size_t ParameterOffset(Write write) {
  Document document;
  constexpr Real kSentinel = 98765.4321L;
  document.parameters[0].lower = kSentinel;
  BinWriter body;
  write(body, document);
  BinWriter sentinel;
  sentinel.Real80(kSentinel);
  const std::vector<uint8_t>& bytes = body.Data();
  const std::vector<uint8_t>& mark = sentinel.Data();
  const auto at = std::search(bytes.begin(), bytes.end(), mark.begin(), mark.end());
  if (at == bytes.end()) PromiseBroken("the parameter records are found");
  return static_cast<std::size_t>(at - bytes.begin());
}

// A document of the current version as an older version stores it: the version in its header, and before version
// 24 the parameters in their older records (three reals each, one record fewer); the steps keep their bytes, so
// a reader of an older step form meets them as that version's steps.
std::vector<uint8_t> AsOlderVersion(std::vector<uint8_t> document, int32_t version, std::size_t parameterOffset) {
  BinWriter header;
  header.I32(version);
  std::copy(header.Data().begin(), header.Data().end(), document.begin() + 4);
  if (version >= 24) return document;
  const std::size_t start = kSettingsHeaderSize + parameterOffset;
  const std::size_t records = FIGURE_FILE_PARAMETER_COUNT + 4;
  std::vector<uint8_t> older(document.begin(), document.begin() + static_cast<std::ptrdiff_t>(start));
  for (std::size_t i = 0; i + 1 < records; ++i) {
    const auto record = document.begin() + static_cast<std::ptrdiff_t>(start + i * ANIMATION_PARAMETER_RECORD_SIZE);
    older.insert(older.end(), record, record + static_cast<std::ptrdiff_t>(ANIMATION_PARAMETER_OLDER_RECORD_SIZE));
  }
  older.insert(older.end(),
               document.begin() + static_cast<std::ptrdiff_t>(start + records * ANIMATION_PARAMETER_RECORD_SIZE),
               document.end());
  return older;
}

// The versions whose layout or step forms differ: the oldest, the step forms before faces by their vertices
// (16) and before surface ids (23), the older parameter records (up to 23), no column width (24), and the last
// one before the current.
constexpr int32_t kOlderVersions[] = {1, 15, 22, 23, 24, 27};

// Says so when the window kind refuses a seed written for it: such a seed reaches no reader past the refusal.
template <class W, class Make>
void WarnWhenRefused(const char* what, const std::vector<uint8_t>& document, Make make) {
  UseHeadlessProgram();
  W* window = make();
  window->readSettings = false;
  window->SetWriteSettings(false);
  window->Create();
  const std::string path = ScratchFile("older");
  PutFile(path, document.data(), document.size());
  window->SetDocumentPath(path, true);
  if (window->LoadDocument() != 0) std::fprintf(stderr, "fuzz_seeds: the %s is refused\n", what);
  window->Destroy();
  delete window;
}

Corpus OlderPlaneDocuments() {
  const std::size_t offset = ParameterOffset<PlaneDocument>(WritePlaneDocument);
  Corpus corpus;
  for (const int hyperbolic : {0, 1}) {
    const std::vector<uint8_t> current = ConstructedPlaneDocument(hyperbolic, hyperbolic == 0);
    corpus.push_back(current);
    for (const int32_t version : kOlderVersions) {
      corpus.push_back(AsOlderVersion(current, version, offset));
      WarnWhenRefused<TKest2Win>("older plane document", corpus.back(),
                                 [hyperbolic] { return new TKest2Win(nullptr, "seed", hyperbolic); });
    }
  }
  return corpus;
}

Corpus OlderSpaceDocuments() {
  const std::size_t offset = ParameterOffset<SpaceDocument>(WriteSpaceDocument);
  const std::vector<uint8_t> current = ConstructedSpaceDocument();
  Corpus corpus;
  for (const int32_t version : kOlderVersions) {
    corpus.push_back(AsOlderVersion(current, version, offset));
    WarnWhenRefused<TKestRMWin>("older space document", corpus.back(), [] { return new TKestRMWin(nullptr, "seed"); });
  }
  return corpus;
}

// Each document behind each of the harness's choice bytes.
Corpus Prefixed(const Corpus& documents, std::initializer_list<uint8_t> choices) {
  Corpus corpus;
  for (const std::vector<uint8_t>& document : documents) {
    for (const uint8_t choice : choices) {
      std::vector<uint8_t> seed{choice};
      seed.insert(seed.end(), document.begin(), document.end());
      corpus.push_back(seed);
    }
  }
  return corpus;
}

Corpus Join(Corpus a, const Corpus& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Corpus Texts(const std::vector<std::string>& texts) {
  Corpus corpus;
  for (const std::string& text : texts) corpus.push_back(TextBytes(text));
  return corpus;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
    return 2;
  }
  const std::map<std::string, Corpus> corpora = {
      {"document_fuzz", Join(Documents(), OlderPlaneDocuments())},
      {"space_document_fuzz", Join(SpaceDocuments(), OlderSpaceDocuments())},
      {"export_fuzz", Prefixed(Join(Documents(), OlderPlaneDocuments()), {0, 1, 2, 5})},
      {"macro_fuzz", Prefixed({ConstructedPlaneDocument(0, true), ConstructedPlaneDocument(1, true)}, {0, 1})},
      {"clipboard_fuzz", Join(Prefixed(Texts({"1 2\r\n3.5 -4", "(0.5, 2e3); (1e-3, -7)", "A = (1, 2)", "1 2 3\n4 5 6",
                                                "1,5 2,5", "1e4000 2", "x"}),
                                         {0, 1, 2}),
                                Prefixed(Texts({"zalijepi \xE8", std::string(40, 'y')}), {3}))},
      {"textfile_fuzz", Texts({"prva linija\r\ndruga\r\n", Utf8ToCp1250("bilje\xC5\xA1ka \xC4\x8D\xC4\x87"),
                               std::string("do nule\0iza nule", 17), std::string(300, 'a')})},
      {"sphere_document_fuzz", SphereDocuments()},
      {"settings_fuzz", Settings()},
      {"placement_fuzz", Placements()},
      {"protection_fuzz", Protections()},
      {"records_fuzz", Records()},
      {"textlist_fuzz", TextBlocks()},
      {"trace_fuzz", TraceBlocks()},
      {"picturelist_fuzz", PictureBlocks()},
      {"metafile_fuzz", Metafiles()},
      {"fill_fuzz", FillBlocks()},
      {"tiling_fuzz", TilingDocuments()},
      {"planelists_fuzz", PlaneFigureListCorpus()},
      {"labels_fuzz", Texts({"A", "AB'C", "A-F", "A_1-A_9/B\"", "AB#3@2> CD", "Z88", "A'_12, B C"})},
      {"expression_fuzz", Texts({"1+2*3", "SIN(PI/6)^2", "[SQRT](2)*-3", "(1+2", "2^-0.5", "A_1+B'"})},
      {"numbers_fuzz", Texts({"3.14", "-1e10", "  12abc", ".5", "1.5E+02", "2147483648", "-0"})},
      {"handover_fuzz", {MakeHandOverMessage("/home/ana/likovi/kocka.ql3"), MakeHandOverMessage("x")}},
      {"bmp_fuzz", Pictures()},
      {"encoding_fuzz", Texts({"čćđšž ČĆĐŠŽ – „navodnici“", "plain ascii", Utf8ToCp1250("bilješka")})},
  };
  for (const auto& [harness, corpus] : corpora) {
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / harness;
    std::filesystem::create_directories(folder);
    for (size_t i = 0; i < corpus.size(); ++i) {
      const std::string path = (folder / ("seed-" + std::to_string(i))).string();
      PutFile(path, corpus[i].data(), corpus[i].size());
    }
  }
  return 0;
}
