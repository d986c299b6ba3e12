// The Penrose windows as a user works them: the menus, a new window's tile, the atlas, clicks that attach and
// refuse tiles, forcing, undo and redo, rotation, the counts, the colour schemes, recolouring and the settings.
#include <cmath>
#include <set>

#include "base/Angles.h"
#include "base/StatusCodes.h"
#include "platform/Keys.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/penrosewin/PenroseWindowFixture.h"

namespace {

using PenroseWindow = PenroseWindowFixture;

// One expected menu entry: the texts from the top menu down to the item, spelled exactly as the
// menu shows them, and the command id that item must carry. A path that leads nowhere gives -1
// from MenuCommand, so a misspelled text fails the comparison too.
struct MenuRow {
  std::vector<std::string> path;
  int command;
};

// Every command of the Penrose windows with its place in the menu of each mode.
TEST_F(PenroseWindow, EveryCommandHasItsMenuItem) {
  // Rows whose texts and commands are the same in KITEMENU and RHOMBMENU. Families 2 to 4 and
  // colour slots 3 to 5 are written as offsets from a first id, so those ids have to stay
  // consecutive; renumbering one of them breaks the rows here and the family loops further down.
  const std::vector<MenuRow> shared = {
      {{"Uredi", "Poništi"}, CM_UNDO},
      {{"Uredi", "Ponovi"}, CM_REDO},
      {{"Uredi", "Prisilno opločenje"}, CM_FORCED_TILING},
      {{"Uredi", "Uskladivost"}, CM_MATCHING_CHECK},
      {{"Izgled", "Prozor"}, CM_RESTORE_WINDOW},
      {{"Izgled", "Posljednji prozor"}, CM_LAST_VIEW},
      {{"Izgled", "Ammannove pruge", "Familija 1"}, CM_AMMANN_FAMILY1},
      {{"Izgled", "Ammannove pruge", "Familija 2"}, CM_AMMANN_FAMILY1 + 1},
      {{"Izgled", "Ammannove pruge", "Familija 3"}, CM_AMMANN_FAMILY1 + 2},
      {{"Izgled", "Ammannove pruge", "Familija 4"}, CM_AMMANN_FAMILY1 + 3},
      {{"Izgled", "Ammannove pruge", "Familija 5"}, CM_AMMANN_FAMILY5},
      {{"Izgled", "Ammannove pruge", "Sve familije"}, CM_AMMANN_ALL_FAMILIES},
      {{"Izgled", "Ammannove pruge", "Sakrij pruge"}, CM_HIDE_AMMANN_BARS},
      {{"Izgled", "Krivulje"}, CM_CURVES},
      {{"Izgled", "Boje pločica", "Sve u boji"}, CM_FULLY_COLORED},
      {{"Izgled", "Boje pločica", "Sive pločice"}, CM_GREY_TILES},
      {{"Izgled", "Boje pločica", "Bijele pločice"}, CM_WHITE_TILES},
      {{"Tipke miša", "Boja pločice (LijTip)"}, CM_TOOL_DRAG_VERTEX},
      {{"Tipke miša", "Tekst (LijTip vuče)"}, CM_TOOL_TEXT},
      {{"Tipke miša", "Slike (LijTip vuče)"}, CM_TOOL_PASTE},
      {{"Razno", "Atlas", "Zvijezda"}, CM_PATCH_STAR},
      {{"Razno", "Atlas", "Pomoć"}, CM_HELP_TOPIC4},
      {{"Razno", "Bilježnica"}, CM_NOTEBOOK},
      {{"Razno", "Boje", "Podloga ..."}, CM_COLOR_SLOT0},
      {{"Razno", "Boje", "Krivulja 1 ..."}, CM_COLOR_SLOT0 + 3},
      {{"Razno", "Boje", "Krivulja 2 ..."}, CM_COLOR_SLOT0 + 4},
      {{"Razno", "Boje", "Ammannove pruge ..."}, CM_COLOR_SLOT0 + 5},
      {{"Datoteka", "Otvori ..."}, CM_OPEN},
      {{"Datoteka", "Spremi"}, CM_SAVE},
      {{"Datoteka", "Spremi kao ..."}, CM_SAVE_AS},
      {{"Datoteka", "Ispis ..."}, CM_PRINT},
      {{"Datoteka", "Istovremen ispis ..."}, CM_BATCH_PRINT},
      {{"Datoteka", "Bitmapiraj u međuspremnik"}, CM_BITMAP_TO_CLIPBOARD},
      {{"Datoteka", "SVG datoteka ..."}, CM_SVG_FILE},
      {{"Datoteka", "PiCTeX datoteka ..."}, CM_PICTEX_FILE},
      {{"Datoteka", "Pomoć"}, CM_HELP_TOPIC0},
      {{"Izgled", "Pomoć"}, CM_HELP_TOPIC1},
      {{"Tipke miša", "Pomoć"}, CM_HELP_TOPIC2},
      {{"Razno", "Pomoć"}, CM_HELP_TOPIC3},
      // The drawing window's own commands, as in every drawing window.
      {{"Datoteka", "Format ..."}, CM_PRINT_FORMAT},
      {{"Datoteka", "Odabir pisača ..."}, CM_PRINTER_SETUP},
      {{"Datoteka", "Deblje crte pri ispisu ..."}, CM_THICKER_PRINT},
      {{"Datoteka", "Veličina slike ..."}, CM_PICTURE_SIZE},
      {{"Datoteka", "Kopiraj u međuspremnik"}, CM_COPY_TO_CLIPBOARD},
      {{"Datoteka", "Visoka razlučivost"}, CM_HIGH_RESOLUTION},
      {{"Datoteka", "Spremi kao metadatoteku ..."}, CM_SAVE_METAFILE},
      {{"Datoteka", "Zatvori"}, CM_CLOSE},
      {{"Uredi", "Briši sav tekst"}, CM_DELETE_TEXTS},
      {{"Izgled", "Izgled ..."}, CM_VIEW},
      {{"Izgled", "Zoom", "Umanji"}, CM_ZOOM_OUT},
      {{"Izgled", "Zoom", "Uvećaj"}, CM_ZOOM_IN},
      {{"Izgled", "Zoom", "Faktor ..."}, CM_ZOOM_FACTOR},
      {{"Izgled", "Miči", "Desno"}, CM_PAN_RIGHT},
      {{"Izgled", "Miči", "Lijevo"}, CM_PAN_LEFT},
      {{"Izgled", "Miči", "Gore"}, CM_PAN_UP},
      {{"Izgled", "Miči", "Dolje"}, CM_PAN_DOWN},
      {{"Izgled", "Miči", "Postotak ..."}, CM_PAN_PERCENT},
      {{"Izgled", "Ammannove pruge", "Boja točkanih crta ..."}, CM_DOTTED_LINE_COLOR},
      {{"Pomoć"}, CM_HELP},
  };
  // Rows that hold for mode 0 alone. Some of these commands, such as CM_ROTATE and
  // CM_EULER_COUNTS, are in the rhombs' menu as well but under other texts, so they can't move to
  // the shared list. The nine patches from "Sunce" to "Batman" have no counterpart in the rhombs'
  // list.
  const std::vector<MenuRow> kites = {
      {{"Uredi", "Rotiraj ..."}, CM_ROTATE},
      {{"Izgled", "Sakrij opločenje"}, CM_HIDE_TILING},
      {{"Izgled", "Ammannove pruge", "Ispune"}, CM_TILE_FILLS},
      {{"Tipke miša", "Zmaj (LijTip)"}, CM_TOOL_CIRCLES},
      {{"Razno", "Podaci ..."}, CM_EULER_COUNTS},
      {{"Razno", "Atlas", "Sunce"}, CM_PATCH_SUN},
      {{"Razno", "Atlas", "As"}, CM_PATCH_ACE},
      {{"Razno", "Atlas", "Duja"}, CM_PATCH_DEUCE},
      {{"Razno", "Atlas", "Dečko"}, CM_PATCH_JACK},
      {{"Razno", "Atlas", "Dama"}, CM_PATCH_QUEEN},
      {{"Razno", "Atlas", "Kralj"}, CM_PATCH_KING},
      {{"Razno", "Atlas", "Kratka leptir-kravata"}, CM_PATCH_SHORT_BOWTIE},
      {{"Razno", "Atlas", "Duga leptir-kravata"}, CM_PATCH_LONG_BOWTIE},
      {{"Razno", "Atlas", "Batman"}, CM_PATCH_BATMAN},
      {{"Razno", "Atlas", "Zmaj"}, CM_PATCH_WIDE_TILE},
      {{"Razno", "Atlas", "Koplje"}, CM_PATCH_NARROW_TILE},
      {{"Razno", "Boje", "Zmaj ..."}, CM_COLOR_SLOT1},
      {{"Razno", "Boje", "Koplje ..."}, CM_COLOR_SLOT2},
  };
  // The mode 1 counterparts. The fill entry differs in more than its text: here it is
  // CM_COLOR_DOTTED_LINES, while the kites use CM_TILE_FILLS, so code that handles one mode's fill
  // command does not thereby handle the other's.
  const std::vector<MenuRow> rhombs = {
      {{"Uredi", "Zakreni ..."}, CM_ROTATE},
      {{"Izgled", "Sakrij pločice"}, CM_HIDE_TILING},
      {{"Izgled", "Ammannove pruge", "Ispunjena"}, CM_COLOR_DOTTED_LINES},
      {{"Tipke miša", "Romb 72° (LijTip)"}, CM_TOOL_CIRCLES},
      {{"Razno", "Data ..."}, CM_EULER_COUNTS},
      {{"Razno", "Atlas", "Romb 72-stupnja"}, CM_PATCH_WIDE_TILE},
      {{"Razno", "Atlas", "Romb 36-stupnja"}, CM_PATCH_NARROW_TILE},
      {{"Razno", "Boje", "Romb 72° ..."}, CM_COLOR_SLOT1},
      {{"Razno", "Boje", "Romb 36° ..."}, CM_COLOR_SLOT2},
  };
  for (int mode : {0, 1}) {
    TPenrWin& window = Open(mode);
    std::vector<MenuRow> rows = shared;
    const std::vector<MenuRow>& own = mode == 0 ? kites : rhombs;
    // The full expectation for a mode is the shared rows followed by its own, so a new command
    // common to both menus needs one row and is checked in two windows.
    rows.insert(rows.end(), own.begin(), own.end());
    for (const MenuRow& row : rows) {
      // The joined path goes into the failure text, because a bare command number would not tell
      // which of the many rows failed.
      std::string where;
      for (const std::string& text : row.path) where += text + " > ";
      EXPECT_EQ(MenuCommand(MenuOf(mode), row.path), row.command) << MenuOf(mode) << ": " << where;
      // Asked separately from the menu: an item can carry the right id while the window has no
      // handler for it, and then choosing it would do nothing.
      EXPECT_TRUE(window.HasCommandHandler(row.command)) << where;
    }
  }
  // The tiling draws nothing into a metafile: its metafile commands stay grayed.
  for (int mode : {0, 1}) {
    TPenrWin& window = Open(mode);
    LoadPatch(window, "Zvijezda");
    // These three commands are among the shared rows, so they do have menu items and handlers.
    // What is tested here is the enabler, which must say no even with a patch of 155 or 170 tiles
    // loaded.
    for (int command : {CM_COPY_TO_CLIPBOARD, CM_HIGH_RESOLUTION, CM_SAVE_METAFILE}) {
      EXPECT_FALSE(CommandEnabled(window, command)) << command;
    }
  }
  // The kites' own entries are not in the rhombs' menu, and the other way round.
  EXPECT_EQ(MenuCommand("RHOMBMENU", {"Razno", "Atlas", "Sunce"}), -1);
  EXPECT_EQ(MenuCommand("RHOMBMENU", {"Izgled", "Ammannove pruge", "Ispune"}), -1);
  EXPECT_EQ(MenuCommand("KITEMENU", {"Izgled", "Ammannove pruge", "Ispunjena"}), -1);
}

TEST_F(PenroseWindow, ANewWindowStartsFromOneTileOnTheFirstEdge) {
  // Collects which tiles have come up, coded as mode * 2 + kind: a kite gives 0, a dart 1, a thick
  // rhomb 2 and a thin one 1 * 2 + 1 = 3.
  std::set<int> kinds;
  for (int round = 0; round < 8; ++round) {
    for (int mode : {0, 1}) {
      TPenrWin& window = Open(mode);
      const PenroseTiling& tiling = window.Tiling();
      ASSERT_EQ(tiling.Tiles().size(), 1u);
      ASSERT_EQ(tiling.Records().size(), 1u);
      const PlacedTile& tile = tiling.Tiles()[0];
      kinds.insert(mode * 2 + tile.kind);
      // The starting colours depend on the kind and not on the mode: 8 for kind 0 and 7 for kind
      // 1, in kite and rhomb windows alike.
      EXPECT_EQ(tile.colour, tile.kind == 0 ? 8 : 7);
      // On the left of the edge from the origin to the unit vector of direction 0.
      EXPECT_EQ(tiling.StartAngle(), 0);
      // Compared exactly and not within a tolerance: the first edge has to be the precise unit
      // step along the x axis, with no rounding left over from a sine or cosine.
      EXPECT_TRUE(tiling.Vertices()[0] == (Point2{0, 0}));
      EXPECT_TRUE(tiling.Vertices()[1] == (Point2{1, 0}));
      EXPECT_EQ(tiling.Edges()[0].leftTile, 0);
      EXPECT_FALSE(window.IsModified());
      // The first tile is the base of the patch and not a step that can be taken back, so a new
      // window offers neither undo nor redo.
      EXPECT_FALSE(CommandEnabled(window, CM_UNDO));
      EXPECT_FALSE(CommandEnabled(window, CM_REDO));
      for (const Point2& v : tiling.Vertices()) EXPECT_TRUE(window.GetView().InView(v));
      // Closing destroys the window, but its object stays in the fixture's list until the test
      // ends, so the references taken above remain valid.
      Close(window);
    }
  }
  // Either kind may come: over sixteen windows each of the four tiles has come (the generator is not seeded
  // anew, so this does not flicker).
  EXPECT_EQ(kinds.size(), 4u);
}

TEST_F(PenroseWindow, EveryAtlasPatchLoadsWithItsCounts) {
  // What a patch must look like straight after loading. When vertices is -1 the edge count is not
  // compared either, so the two are given together or not at all.
  struct Row {
    int mode;
    const char* name;
    size_t tiles;
    int vertices;  // -1: not fixed
    int edges;
    int startAngle;
  };
  // The fixed counts can be checked against Euler's formula for a patch without holes, vertices -
  // edges + tiles = 1: the sun gives 116 - 215 + 100 = 1, the ace 7 - 9 + 3 = 1, the rhombs' star
  // 196 - 365 + 170 = 1. Patches of several tiles start at 18 degrees plus a multiple of 36 (342 =
  // 18 + 9 * 36), single tiles at 0.
  const Row rows[] = {
      {0, "Sunce", 100, 116, 215, 18},   {0, "Zvijezda", 155, -1, -1, 18},
      {0, "As", 3, 7, 9, 18},            {0, "Duja", 6, -1, -1, 342},
      {0, "Dečko", 16, -1, -1, 234},     {0, "Dama", 27, -1, -1, 18},
      {0, "Kralj", 102, -1, -1, 198},    {0, "Kratka leptir-kravata", 5, -1, -1, 18},
      {0, "Duga leptir-kravata", 7, -1, -1, 18}, {0, "Batman", 330, -1, -1, 342},
      {0, "Zmaj", 1, 4, 4, 0},           {0, "Koplje", 1, 4, 4, 0},
      {1, "Zvijezda", 170, 196, 365, 18}, {1, "Romb 72-stupnja", 1, 4, 4, 0},
      {1, "Romb 36-stupnja", 1, 4, 4, 0},
  };
  // One window for each mode takes all its patches in turn, so a row also shows that nothing of
  // the previous patch is left behind in the counts, the start angle or the redo tail.
  TPenrWin* windows[2] = {&Open(0), &Open(1)};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TPenrWin& window = *windows[row.mode];
    LoadPatch(window, row.name);
    const PenroseTiling& tiling = window.Tiling();
    EXPECT_EQ(tiling.Tiles().size(), row.tiles);
    if (row.vertices >= 0) {
      EXPECT_EQ(static_cast<int>(tiling.Vertices().size()), row.vertices);
      EXPECT_EQ(static_cast<int>(tiling.Edges().size()), row.edges);
    }
    EXPECT_EQ(tiling.StartAngle(), row.startAngle);
    EXPECT_FALSE(tiling.CanRedo());
    // The next row relies on this as well: a modified document would make the atlas ask its save
    // question first, and no answer to it is queued here.
    EXPECT_FALSE(window.IsModified());
    // No tile of a loaded patch belongs to a forced group, which goes with the ace being undone
    // one tile at a time in the next test.
    for (const TileRecord& record : tiling.Records()) EXPECT_EQ(record.group, 0);
    // The whole patch is in view.
    for (const Point2& v : tiling.Vertices()) EXPECT_TRUE(window.GetView().InView(v));
  }
}

TEST_F(PenroseWindow, TheAceUndoesTileByTileDownToItsFirst) {
  TPenrWin& window = Open(0);
  LoadPatch(window, "As");
  const PenroseTiling& tiling = window.Tiling();
  ASSERT_EQ(tiling.Tiles().size(), 3u);
  int kites = 0;
  for (const PlacedTile& tile : tiling.Tiles()) {
    EXPECT_EQ(tile.colour, 3);
    // The comparison adds 1 for a kite and 0 for a dart; the ace is two kites and one dart.
    kites += tile.kind == 0;
  }
  EXPECT_EQ(kites, 2);
  // The three meet at one vertex.
  std::set<int16_t> shared(tiling.Tiles()[0].c.begin(), tiling.Tiles()[0].c.end());
  // Starts from the corners of the first tile and strikes out those that another tile lacks.
  // Comparing the first tile with itself removes nothing. What is left are the vertices common to
  // all three.
  for (const PlacedTile& tile : tiling.Tiles()) {
    std::set<int16_t> corners(tile.c.begin(), tile.c.end());
    std::erase_if(shared, [&](int16_t v) { return !corners.contains(v); });
  }
  EXPECT_EQ(shared.size(), 1u);

  // Two undos take the patch from three tiles to one. They go through the accelerator, so the key
  // binding is tested along with the command.
  ASSERT_TRUE(window.TranslateAccelerator('Z', kModCtrl));
  ASSERT_TRUE(window.TranslateAccelerator('Z', kModCtrl));
  EXPECT_EQ(tiling.Tiles().size(), 1u);
  EXPECT_TRUE(window.IsModified());
  // With one tile left undo is grayed, although the ace was loaded as three records: the first
  // tile can't be undone away.
  EXPECT_FALSE(CommandEnabled(window, CM_UNDO));
  EXPECT_TRUE(CommandEnabled(window, CM_REDO));
  // Undo has already marked the document as changed. The mark is cleared so that the check after
  // the redo shows that redo sets it by itself.
  window.ClearModified();
  ASSERT_TRUE(window.TranslateAccelerator('Y', kModCtrl));
  EXPECT_EQ(tiling.Tiles().size(), 2u);
  EXPECT_TRUE(window.IsModified());
}

TEST_F(PenroseWindow, ClicksAttachKitesAndDartsOnTheBoundary) {
  TPenrWin& window = Open(0);
  LoadPatch(window, "Zmaj");
  const PenroseTiling& tiling = window.Tiling();
  // Far from every edge, and on a corner: nothing.
  Click(window, {40, 40});
  // A corner belongs to two edges, so a click on it names neither and must attach nothing.
  Click(window, tiling.Vertices()[1]);
  EXPECT_EQ(tiling.Tiles().size(), 1u);
  EXPECT_FALSE(window.IsModified());

  // Left attaches kind 0 and right kind 1. Edge 1 is used first and edge 0 afterwards, which works
  // because attaching a tile keeps the numbers of the edges already there and edge 0 still has a
  // free side.
  ClickEdge(window, 1, MouseButton::Left);
  ASSERT_EQ(tiling.Tiles().size(), 2u);
  EXPECT_EQ(tiling.Tiles()[1].kind, 0);
  EXPECT_EQ(tiling.Tiles()[1].colour, 8);
  EXPECT_TRUE(window.IsModified());
  ClickEdge(window, 0, MouseButton::Right);
  ASSERT_EQ(tiling.Tiles().size(), 3u);
  EXPECT_EQ(tiling.Tiles()[2].kind, 1);
  EXPECT_EQ(tiling.Tiles()[2].colour, 7);
  // The list covers the whole test, so this also says that the clicks far away and on the corner
  // were ignored without any message.
  EXPECT_TRUE(backend_.MessageBoxes().empty());
  for (const Point2& v : tiling.Vertices()) EXPECT_TRUE(window.GetView().InView(v));

  // The rhombs: the left button a thick one, the right a thin one.
  TPenrWin& rhombs = Open(1);
  LoadPatch(rhombs, "Romb 72-stupnja");
  ClickEdge(rhombs, 0, MouseButton::Right);
  ASSERT_EQ(rhombs.Tiling().Tiles().size(), 2u);
  EXPECT_EQ(rhombs.Tiling().Tiles()[1].kind, 1);
}

// Finds a boundary edge whose tile of some kind the engine refuses with `code` on the window's patch.
bool FindRefusal(const TPenrWin& window, int16_t code, int& edge, int& kind) {
  // Tries edges in index order and kind 0 before kind 1, and stops at the first refusal with the
  // wanted code. The two output arguments are written just on success, so after false they hold
  // what the caller put there.
  const PenroseTiling& tiling = window.Tiling();
  // The same reach in world units that a real click has at the current zoom; a different value
  // could find an edge that the later click would miss.
  const Point2 pixel = window.GetView().UnitsPerPixel();
  for (size_t e = 0; e < tiling.Edges().size(); ++e) {
    if (!tiling.Edges()[e].IsBoundary()) continue;
    const TileEdge& found = tiling.Edges()[e];
    const Point2 middle = (tiling.Vertices()[found.start] + tiling.Vertices()[found.end]) * 0.5L;
    // The caller will click this middle point, so the edge counts only if the hit test picks it
    // from there. If another edge were nearer, or none near enough, the click would not repeat the
    // refusal found here.
    if (tiling.EdgeNearPoint(middle, pixel) != static_cast<int>(e)) continue;
    for (int k : {0, 1}) {
      // The attempt is made on a copy, since an accepted tile would change the patch. Each kind
      // gets a fresh copy, so a success with kind 0 can't influence the attempt with kind 1.
      PenroseTiling trial = tiling;
      if (trial.AttachAtClick(middle, pixel, k, {}).code == code) {
        edge = static_cast<int>(e);
        kind = k;
        return true;
      }
    }
  }
  return false;
}

// A tile that breaks the rules is refused with its message; the patch and what can be redone stay.
TEST_F(PenroseWindow, ARefusedTileShowsWhyAndLeavesThePatch) {
  // The code steers the search for a suitable edge; the message is what the user must then read in
  // the box for that code.
  struct Row {
    int mode;
    const char* patch;
    int16_t code;
    const char* message;
  };
  const Row rows[] = {
      {0, "Sunce", ERR_TILE_MISMATCH, "nepodudarna pločica"},
      {1, "Zvijezda", ERR_TILE_MISMATCH, "nepodudarna pločica"},
      {1, "Zvijezda", ERR_SEGMENTS_NOT_CONGRUENT, "nesukladne dužine"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    TPenrWin& window = Open(row.mode);
    LoadPatch(window, row.patch);
    // The three undos leave a redo tail. Without one, neither the unchanged redoTop nor the still
    // enabled redo after the refusal would prove anything.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(RunMenu(window, {"Uredi", "Poništi"}));
    int edge = -1;
    int kind = 0;
    ASSERT_TRUE(FindRefusal(window, row.code, edge, kind));
    const Patch before = PatchOf(window);
    // The back end keeps the boxes of earlier rows, so the refusal is recognised by one box more
    // than before and not by a total.
    const size_t boxes = backend_.MessageBoxes().size();
    ClickEdge(window, edge, kind == 0 ? MouseButton::Left : MouseButton::Right);
    ASSERT_EQ(backend_.MessageBoxes().size(), boxes + 1);
    EXPECT_EQ(LastBoxText(backend_), row.message);
    // Compares vertices, edges, tiles, records and the redo position together, so a half-attached
    // tile, say a vertex added before the refusal, would show up here.
    EXPECT_TRUE(PatchOf(window) == before);
    EXPECT_TRUE(CommandEnabled(window, CM_REDO));
    // With the matching check off the same tile goes in, when the bars were its only fault.
    if (row.code == ERR_TILE_MISMATCH) {
      // The window is new and starts with the check on, so one run of the toggle turns it off. The
      // congruence refusal is left out of this part, since the matching check is not what caused
      // it.
      ASSERT_TRUE(RunMenu(window, {"Uredi", "Uskladivost"}));
      EXPECT_FALSE(CommandChecked(window, CM_MATCHING_CHECK));
      ClickEdge(window, edge, kind == 0 ? MouseButton::Left : MouseButton::Right);
      EXPECT_EQ(window.Tiling().Tiles().size(), before.tiles.size() + 1);
      EXPECT_FALSE(CommandEnabled(window, CM_REDO));  // an attached tile drops the redo tail
    }
    Close(window);
  }
}

TEST_F(PenroseWindow, ForcedTilingCompletesTheSunInOneClickAndOneUndoRemovesIt) {
  TPenrWin& window = Open(0);
  LoadPatch(window, "Zmaj");
  const PenroseTiling& tiling = window.Tiling();
  // Corner c[2] of the first kite is the point around which the sun closes. The kite's angle there
  // is 72 degrees, so 360 / 72 = 5 kites fit around it.
  const int16_t tip = tiling.Tiles()[0].c[2];
  bool same = false;
  // FindEdge looks the edge up by its two end vertices, which spares the test from relying on edge
  // numbers. Its third argument is an output that is not needed here.
  ClickEdge(window, tiling.FindEdge(tip, tiling.Tiles()[0].c[1], same));
  ASSERT_EQ(tiling.Tiles().size(), 2u);
  // Forcing is switched on only now, with two kites in place, so that the single undo further down
  // has a definite state to return to: these two tiles.
  ASSERT_TRUE(RunMenu(window, {"Uredi", "Prisilno opločenje"}));
  EXPECT_TRUE(CommandChecked(window, CM_FORCED_TILING));
  EXPECT_TRUE(window.GetMenu().IsChecked(CM_FORCED_TILING));
  // The click goes to the side of the second kite that also ends at the tip. It attaches the third
  // kite, and forcing then has to supply the remaining two around that vertex.
  ClickEdge(window, tiling.FindEdge(tip, tiling.Tiles()[1].c[1], same));
  int tips = 0;
  // Counts kites whose own c[2] is the common tip; tiles that merely touch the vertex with another
  // corner are left out.
  for (const PlacedTile& t : tiling.Tiles()) tips += t.kind == 0 && t.c[2] == tip;
  EXPECT_EQ(tips, 5);
  // The total is taken from the patch and not assumed to be 5, because forcing may also add tiles
  // away from the tip.
  const size_t forced = tiling.Tiles().size();
  ASSERT_TRUE(window.TranslateAccelerator('Z', kModCtrl));
  // The clicked kite and everything forced after it go in one step, back to the two tiles placed
  // before forcing was on.
  EXPECT_EQ(tiling.Tiles().size(), 2u);
  // Redo brings them back one tile at a time.
  for (size_t n = 3; n <= forced; ++n) {
    ASSERT_TRUE(window.TranslateAccelerator('Y', kModCtrl));
    EXPECT_EQ(tiling.Tiles().size(), n);
  }
  // The loop has brought back as many tiles as the undo removed, so the redo tail must now be used
  // up exactly.
  EXPECT_FALSE(CommandEnabled(window, CM_REDO));
}

TEST_F(PenroseWindow, RotationTurnsTheWholePatchAboutTheOrigin) {
  TPenrWin& window = Open(0);
  LoadPatch(window, "As");
  const std::vector<Point2> before = window.Tiling().Vertices();
  const std::vector<TileRecord> records = window.Tiling().Records();
  struct Step {
    const char* typed;
    int angle;  // the start angle after it
    int turned;  // degrees the patch turned from `before`
  };
  // The ace starts at 18 degrees and the steps add up. 36 gives 54; 360 is a full turn and changes
  // nothing; -72 gives -18. From -400 only -40 counts, so the angle ends at -58 and the total turn
  // is 36 - 72 - 40 = -76. Negative angles are kept as they are and not brought into 0 to 359.
  const Step steps[] = {{"36", 54, 36}, {"360", 54, 36}, {"-72", -18, -36}, {"-400", -58, -76}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.typed);
    // The script must be queued before the command runs, because the dialog opens and closes
    // inside that command.
    backend_.QueueDialog(DialogScript("ONEINPUT").Type(ONEINPUT::VALUE, step.typed).Press(kOkButton));
    ASSERT_TRUE(RunMenu(window, {"Uredi", "Rotiraj ..."}));
    const auto& shown = backend_.Dialogs().back();
    EXPECT_EQ(Cp1250ToUtf8(shown.title), "rotiraj");
    // The value the dialog proposed, not the one typed: 360 or -400 would fail the range below.
    // Just the range is checked, as the proposal is not a fixed number.
    const int proposed = std::stoi(shown.shown.at(ONEINPUT::VALUE).text);
    EXPECT_GE(proposed, 10);
    EXPECT_LE(proposed, 49);
    EXPECT_EQ(window.Tiling().StartAngle(), step.angle);
    // Turning changes the start angle and the points but not the records, so the history of the
    // patch stays as it was.
    EXPECT_EQ(window.Tiling().Records(), records);
    const Real a = step.turned * RADIANS_PER_DEGREE;
    const auto& now = window.Tiling().Vertices();
    ASSERT_EQ(now.size(), before.size());
    for (size_t i = 0; i < now.size(); ++i) {
      // The counterclockwise rotation by the total angle, applied to the points saved before the
      // first step. Errors that build up over repeated turns would therefore count too; the
      // tolerance leaves room for ordinary rounding.
      EXPECT_NEAR(now[i].x, before[i].x * std::cos(a) - before[i].y * std::sin(a), 1e-12L);
      EXPECT_NEAR(now[i].y, before[i].x * std::sin(a) + before[i].y * std::cos(a), 1e-12L);
    }
  }
  // Cancelled: nothing turns.
  backend_.QueueDialog(DialogScript("ONEINPUT").Press(kCancelButton));
  // RunMenu still returns true, since the command did run; that the cancel had its effect is seen
  // from the unchanged angle.
  ASSERT_TRUE(RunMenu(window, {"Uredi", "Rotiraj ..."}));
  EXPECT_EQ(window.Tiling().StartAngle(), -58);
}

TEST_F(PenroseWindow, TheCountsMessageNamesKitesDartsTilesEdgesAndVertices) {
  TPenrWin& kites = Open(0);
  LoadPatch(kites, "Zmaj");
  ASSERT_TRUE(RunMenu(kites, {"Razno", "Podaci ..."}));
  // The first two numbers count kind 0 and kind 1, and after the empty line come tiles, edges and
  // vertices. Lines end in \r\n, which the comparison includes.
  EXPECT_EQ(LastBoxText(backend_), "zmajevi: 1\r\nkoplja: 0\r\n\r\npločice: 1\r\nbridovi: 4\r\nvrhovi: 4");
  EXPECT_EQ(Cp1250ToUtf8(backend_.MessageBoxes().back().caption), "podaci [bezimena1.kit]");
  LoadPatch(kites, "Sunce");
  ASSERT_TRUE(RunMenu(kites, {"Razno", "Podaci ..."}));
  EXPECT_EQ(LastBoxText(backend_), "zmajevi: 60\r\nkoplja: 40\r\n\r\npločice: 100\r\nbridovi: 215\r\nvrhovi: 116");
  TPenrWin& rhombs = Open(1);
  LoadPatch(rhombs, "Zvijezda");
  ASSERT_TRUE(RunMenu(rhombs, {"Razno", "Data ..."}));
  // The labels are the same in a rhomb window: the 100 thick tiles stand in the first row and the
  // 70 thin ones in the second, together 170.
  EXPECT_EQ(LastBoxText(backend_), "zmajevi: 100\r\nkoplja: 70\r\n\r\npločice: 170\r\nbridovi: 365\r\nvrhovi: 196");
}

TEST_F(PenroseWindow, GreyAndWhiteTilesCannotBeRecoloured) {
  TPenrWin& window = Open(0);
  EXPECT_TRUE(CommandChecked(window, CM_FULLY_COLORED));
  EXPECT_TRUE(CommandEnabled(window, CM_TOOL_DRAG_VERTEX));
  // Choosing this tool also opens the colour picker, so the loop below has both a tool and a
  // picker to take away.
  ASSERT_TRUE(RunMenu(window, {"Tipke miša", "Boja pločice (LijTip)"}));
  EXPECT_EQ(window.MouseToolMode(), CM_TOOL_DRAG_VERTEX);
  EXPECT_TRUE(window.ColorPickerShown());
  // The first scheme must drop the colouring tool and close the picker; the second must leave the
  // window on the attaching tool, CM_TOOL_CIRCLES.
  for (const char* scheme : {"Sive pločice", "Bijele pločice"}) {
    ASSERT_TRUE(RunMenu(window, {"Izgled", "Boje pločica", scheme}));
    EXPECT_EQ(window.MouseToolMode(), CM_TOOL_CIRCLES);
    EXPECT_FALSE(window.ColorPickerShown());
    EXPECT_FALSE(CommandEnabled(window, CM_TOOL_DRAG_VERTEX));
    // RunMenu refreshes the command states first and then finds the command disabled, so it
    // returns false and the tool stays unchanged.
    EXPECT_FALSE(RunMenu(window, {"Tipke miša", "Boja pločice (LijTip)"}));
    EXPECT_EQ(window.MouseToolMode(), CM_TOOL_CIRCLES);
  }
  // The three schemes exclude one another: choosing white takes the mark off grey.
  EXPECT_TRUE(CommandChecked(window, CM_WHITE_TILES));
  EXPECT_FALSE(CommandChecked(window, CM_GREY_TILES));
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Boje pločica", "Sve u boji"}));
  EXPECT_TRUE(CommandEnabled(window, CM_TOOL_DRAG_VERTEX));
}

// A recoloured tile keeps its colour through undo and redo, also where earlier records attached nothing, and
// the change counts as one to save.
TEST_F(PenroseWindow, RecolouringIsKeptInTheRecordAndMarksTheDocumentModified) {
  TPenrWin& window = Open(1);
  LoadPatch(window, "Zvijezda");
  ASSERT_TRUE(RunMenu(window, {"Tipke miša", "Boja pločice (LijTip)"}));
  // Slot 6 holds the colour that a recolouring click gives to a tile.
  window.ColorSlotAt(6).index = 12;  // as the picker sets it
  window.ClearModified();  // opening the picker counts as a change of the document's colours
  const PenroseTiling& tiling = window.Tiling();
  // Tile numbers and record numbers drift apart once a record has attached nothing. A tile this
  // late shows whether the colour is stored with the right record; a low number would agree either
  // way.
  const int tile = 150;  // attached after the records that attach nothing
  const PlacedTile& placed = tiling.Tiles()[tile];
  Point2 centre{0, 0};
  // The mean of the four corners, a quarter of each. In a rhomb that is the crossing of the
  // diagonals, well inside the tile and away from its edges.
  for (int16_t v : placed.c) centre = centre + tiling.Vertices()[v] * 0.25L;
  Click(window, centre);
  EXPECT_EQ(tiling.Tiles()[tile].colour, 12);
  EXPECT_TRUE(window.IsModified());
  ASSERT_TRUE(window.TranslateAccelerator('Z', kModCtrl));
  ASSERT_TRUE(window.TranslateAccelerator('Y', kModCtrl));
  EXPECT_EQ(tiling.Tiles()[tile].colour, 12);
  // Exactly one tile may have the new colour; a second would mean that the colour had landed in
  // another tile's record as well.
  int twelve = 0;
  for (const PlacedTile& t : tiling.Tiles()) twelve += t.colour == 12;
  EXPECT_EQ(twelve, 1);

  // Closing asks before the colours are lost; cancel keeps the window.
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(kCancelButton));
  EXPECT_FALSE(window.CanClose());
  EXPECT_EQ(backend_.Dialogs().back().resource, "YNCMBOX");

  // The right button centres the view on the click; the last view comes back.
  const Point2 oldCentre = window.GetView().Centre();
  // Any vertex away from the centre would do; the view's old centre is saved first, since the
  // click replaces it.
  const Point2 target = tiling.Vertices()[5];
  Click(window, target, MouseButton::Right);
  // The click falls on a whole pixel, so the new centre can differ from the vertex by the
  // rounding; two pixels in world units are allowed for it.
  EXPECT_NEAR(window.GetView().Centre().x, target.x, 2 * window.GetView().UnitsPerPixel().x);
  EXPECT_NEAR(window.GetView().Centre().y, target.y, 2 * window.GetView().UnitsPerPixel().y);
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Posljednji prozor"}));
  // Equal to the last bit, so the earlier view has to be put back as it was stored, not worked out
  // again from the shift.
  EXPECT_TRUE(window.GetView().Centre() == oldCentre);
}

TEST_F(PenroseWindow, DisplayTogglesCarryTheirCheckMarks) {
  TPenrWin& window = Open(0);
  struct Toggle {
    std::vector<std::string> path;
    int command;
    bool before;  // checked in a new window
  };
  // Most options start off; the matching check is the one that starts on, so its first run must
  // clear the mark.
  const Toggle toggles[] = {
      {{"Izgled", "Krivulje"}, CM_CURVES, false},
      {{"Izgled", "Sakrij opločenje"}, CM_HIDE_TILING, false},
      {{"Izgled", "Ammannove pruge", "Ispune"}, CM_TILE_FILLS, false},
      {{"Izgled", "Ammannove pruge", "Familija 3"}, CM_AMMANN_FAMILY1 + 2, false},
      {{"Uredi", "Prisilno opločenje"}, CM_FORCED_TILING, false},
      {{"Uredi", "Uskladivost"}, CM_MATCHING_CHECK, true},
  };
  for (const Toggle& toggle : toggles) {
    SCOPED_TRACE(toggle.command);
    EXPECT_EQ(CommandChecked(window, toggle.command), toggle.before);
    EXPECT_EQ(window.GetMenu().IsChecked(toggle.command), toggle.before);
    ASSERT_TRUE(RunMenu(window, toggle.path));
    EXPECT_EQ(CommandChecked(window, toggle.command), !toggle.before);
    // RunMenu refreshes the states before the command and not after it, so the new mark in the
    // menu has to come from running the command or from the events processed afterwards.
    EXPECT_EQ(window.GetMenu().IsChecked(toggle.command), !toggle.before);
  }
  // The fills mark is the opposite of this flag: running "Ispune" in the loop above turned the
  // dotted bars off.
  EXPECT_FALSE(window.Display().dottedBars);
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Ammannove pruge", "Sve familije"}));
  // Family 3 was already switched on in the loop, so this also shows that the command sets all
  // five and does not flip them.
  for (int f = 0; f < 5; ++f) EXPECT_TRUE(window.GetMenu().IsChecked(CM_AMMANN_FAMILY1 + f)) << f;
  ASSERT_TRUE(RunMenu(window, {"Izgled", "Ammannove pruge", "Sakrij pruge"}));
  for (int f = 0; f < 5; ++f) EXPECT_FALSE(CommandChecked(window, CM_AMMANN_FAMILY1 + f)) << f;
  // The display options change nothing of the document.
  EXPECT_FALSE(window.IsModified());
}

TEST_F(PenroseWindow, ANewWindowOfTheSameKindStartsWithTheLastOnesOptions) {
  // Reading the settings is asked for here, but the test's folders are its own, so the first
  // window still finds nothing stored and begins with the built-in values. Each toggle below
  // therefore moves an option away from its default.
  TPenrWin& first = Open(0, true);
  ASSERT_TRUE(RunMenu(first, {"Izgled", "Ammannove pruge", "Familija 2"}));
  ASSERT_TRUE(RunMenu(first, {"Izgled", "Ammannove pruge", "Ispune"}));
  ASSERT_TRUE(RunMenu(first, {"Izgled", "Sakrij opločenje"}));
  ASSERT_TRUE(RunMenu(first, {"Izgled", "Krivulje"}));
  ASSERT_TRUE(RunMenu(first, {"Uredi", "Prisilno opločenje"}));
  ASSERT_TRUE(RunMenu(first, {"Uredi", "Uskladivost"}));
  ASSERT_TRUE(RunMenu(first, {"Izgled", "Boje pločica", "Bijele pločice"}));
  ASSERT_TRUE(RunMenu(first, {"Tipke miša", "Tekst (LijTip vuče)"}));
  first.viewSteps.zoomFactor = 1.5L;
  first.viewSteps.panStep = 0.25L;
  // The second window opens after this one is closed, so whatever it shows must have been stored
  // by then.
  Close(first);

  TPenrWin& second = Open(0, true);
  // "Familija 2" is index 1, as the families are counted from 0 here.
  EXPECT_TRUE(second.Display().families == (std::array<bool, 5>{false, true, false, false, false}));
  EXPECT_FALSE(second.Display().dottedBars);
  EXPECT_TRUE(second.Display().tilesHidden);
  EXPECT_TRUE(second.Display().curves);
  EXPECT_TRUE(second.Display().forcedTiling);
  EXPECT_FALSE(second.Display().matchingCheck);
  EXPECT_EQ(second.Display().colourScheme, 2);
  EXPECT_EQ(second.MouseToolMode(), CM_TOOL_TEXT);
  // Both steps, 1.5 and 0.25, are exact in binary, so they can be compared for equality after
  // being stored and read back.
  EXPECT_EQ(second.viewSteps.zoomFactor, 1.5L);
  EXPECT_EQ(second.viewSteps.panStep, 0.25L);
  EXPECT_TRUE(second.GetMenu().IsChecked(CM_TILE_FILLS));
  EXPECT_TRUE(second.GetMenu().IsChecked(CM_WHITE_TILES));

  // The rhombs keep their own settings; a window that does not read them starts from the built-in ones.
  TPenrWin& rhombs = Open(1, true);
  // This window reads its settings too, yet it has the dotted bars and the matching check on,
  // while the kites' last window left both off.
  EXPECT_TRUE(rhombs.Display().dottedBars);
  EXPECT_TRUE(rhombs.Display().matchingCheck);
  TPenrWin& fresh = Open(0, false);
  EXPECT_TRUE(fresh.Display().dottedBars);
  EXPECT_EQ(fresh.MouseToolMode(), CM_TOOL_CIRCLES);
}

TEST_F(PenroseWindow, ANewKiteColourTakesOnlyTilesAttachedAfterIt) {
  TPenrWin& window = Open(0);
  LoadPatch(window, "Zmaj");
  window.ColorSlotAt(1).index = 12;  // as the picker of "Zmaj ..." sets it
  // Setting the index alone tells the window nothing; this call passes on the change, with the
  // slot's own refresh kind. The kite already placed keeps colour 8, since a tile carries its
  // colour from the moment it is attached.
  window.ColorSlotChanged(window.ColorSlotAt(1).refreshKind);
  EXPECT_EQ(window.Tiling().Tiles()[0].colour, 8);
  ClickEdge(window, 1);
  ASSERT_EQ(window.Tiling().Tiles().size(), 2u);
  EXPECT_EQ(window.Tiling().Tiles()[1].colour, 12);
}

TEST_F(PenroseWindow, TheTextToolAddsAndTheAtlasAsksBeforeReplacingTheDocument) {
  TPenrWin& window = Open(0);
  ASSERT_TRUE(RunMenu(window, {"Tipke miša", "Tekst (LijTip vuče)"}));
  // Queued before the mouse press, because the click itself opens the dialog for the new text.
  backend_.QueueDialog(DialogScript("NEWTEXT").Type(NEWTEXT::TEXT, "zvijezda").Press(kOkButton));
  backend_.PressMouse(window, 100, 100, MouseButton::Right);
  backend_.ReleaseMouse(window, 100, 100, MouseButton::Right);
  backend_.ProcessEvents();
  ASSERT_EQ(window.Texts().size(), 1u);
  // The added text makes the document modified, and that is why the atlas asks the save question
  // below.
  EXPECT_TRUE(window.IsModified());
  // Loading a patch replaces the document after the save question; cancel keeps it.
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(kCancelButton));
  // LoadPatch passes even when the question is cancelled, as the command did run. The one tile and
  // the one text that are still there show that nothing was replaced.
  LoadPatch(window, "Sunce");
  EXPECT_EQ(window.Tiling().Tiles().size(), 1u);
  EXPECT_EQ(window.Texts().size(), 1u);
  // "No" goes on without saving: the sun's 100 tiles replace the old tile, the text goes with the
  // old document, and the new one starts unmodified.
  backend_.QueueDialog(DialogScript("YNCMBOX").Press(MESSAGE_BOX::NO));
  LoadPatch(window, "Sunce");
  EXPECT_EQ(window.Tiling().Tiles().size(), 100u);
  EXPECT_TRUE(window.Texts().empty());
  EXPECT_FALSE(window.IsModified());
}

}  // namespace
