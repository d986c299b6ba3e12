/*
 * Drives the main frame through the headless backend by menu commands, function keys, file names,
 * dropped files and the startup name, and checks which child windows appear, in what order and
 * under which captions. The fixture tests start a frame, act on it and then read its state and
 * children. The frame keeps its children and counters from step to step, so the rows of a table
 * depend on the rows before them, above all for the untitled numbers. The last test takes the
 * cutting of the help text by itself.
 */
#include "FrameFixture.h"

#include "base/TextEncoding.h"
#include "docwin/TTextWin.h"

#include "plane/TKest2Win.h"
#include "platform/Keys.h"
#include "resources/CommandIds.h"
#include "space/TKestRMWin.h"
#include "special/guessing/TKestGWin.h"
#include "special/tessellations/TKestTWin.h"
#include "special/tessellations/TKestUWin.h"
#include "special/voronoi/TKestVWin.h"
#include "special/TPenrWin.h"
#include "special/colours/TRGBWin.h"
#include "sphere/TKestSMWin.h"
#include "sphere/tessellation/TKestWWin.h"

#include <typeinfo>

TEST_F(FrameTest, FrameShowsItsTitleMenusAndBackground) {
  TKestFrame& frame = StartFrame();
  EXPECT_EQ(frame.Title(), "Quelmar");
  ASSERT_EQ(frame.GetMenu().Popups().size(), 2u);
  EXPECT_EQ(frame.GetMenu().Popups()[0].text, "Prozor");
  EXPECT_EQ(frame.GetMenu().Popups()[1].text, "Pomo\xe6");  // "Pomoć" in code page 1250
  HeadlessWindow* native = backend_.NativeOf(frame);
  ASSERT_NE(native, nullptr);
  EXPECT_TRUE(native->AcceptsDrops());
  ASSERT_NE(native->Client(), nullptr);
  EXPECT_EQ(static_cast<HeadlessWindow*>(native->Client())->Background(), 0x808040u);
  ASSERT_NE(frame.HiddenWindow(), nullptr);
  EXPECT_FALSE(frame.HiddenWindow()->IsVisible());
  EXPECT_EQ(frame.HiddenWindow()->Title(), "name.ext");
}

TEST_F(FrameTest, EveryWindowCommandOpensItsKindUnderItsTitle) {
  TKestFrame& frame = StartFrame();
  struct Row {
    int command;
    // A type_info cannot be copied, so the row keeps a reference; the objects that typeid refers
    // to live until the program ends.
    const std::type_info& kind;
    const char* title;
  };
  // The rows run in one frame, so the numbers build up per kind: the third plane window is
  // bezimena3 although other kinds were opened in between, while the first hyperbolic one starts
  // at 1.
  const Row rows[] = {
      {CM_NEW_2D_WINDOW, typeid(TKest2Win), "bezimena1.ql2"},
      {CM_NEW_2D_WINDOW, typeid(TKest2Win), "bezimena2.ql2"},
      {CM_NEW_3D_WINDOW, typeid(TKestRMWin), "bezimena1.ql3"},
      {CM_NEW_VORONOI_WINDOW, typeid(TKestVWin), "bezimena1.vor"},
      {CM_NEW_HYPERBOLIC_WINDOW, typeid(TKest2Win), "bezimena1.qlh"},
      {CM_NEW_SPHERICAL_WINDOW, typeid(TKestSMWin), "bezimena1.qls"},
      {CM_NEW_KITES_WINDOW, typeid(TPenrWin), "bezimena1.kit"},
      {CM_NEW_RHOMBS_WINDOW, typeid(TPenrWin), "bezimena1.rho"},
      // The special windows name themselves: the exercise, the tiling shown, the hyperbolic tessellation.
      {CM_NEW_GUESS_WINDOW, typeid(TKestGWin), "promijeni crvenu u plavu"},
      {CM_NEW_TESSELLATION_WINDOW, typeid(TKestTWin), "opl4444.ql2"},
      {CM_NEW_TESSELLATION_WINDOW, typeid(TKestTWin), "opl4444.ql2"},
      {CM_NEW_HYPERBOLIC_TESSELLATION_WINDOW, typeid(TKestUWin), "hiperboličko opločenje"},
      {CM_NEW_SPHERICAL_TESSELLATION_WINDOW, typeid(TKestWWin), "sferno opločenje"},
      {CM_NEW_RGB_WINDOW, typeid(TRGBWin), "DoZeVu demo"},
      {CM_NEW_2D_WINDOW, typeid(TKest2Win), "bezimena3.ql2"},
  };
  for (const Row& row : rows) {
    ASSERT_TRUE(frame.ExecuteCommand(row.command)) << row.title;
    Window* newest = frame.Children().back().get();
    // typeid compares the exact dynamic type, so a Voronoi window would not pass for its base
    // TKest2Win.
    EXPECT_EQ(typeid(*newest), row.kind) << row.title;
    EXPECT_EQ(Cp1250ToUtf8(newest->Title()), row.title);
    EXPECT_TRUE(newest->IsCreated());
    EXPECT_TRUE(newest->IsVisible());
  }
  // The Voronoi window is a plane document window too.
  auto planes = WindowsOf<TKest2Win>();
  // Three plane windows, one Voronoi and one hyperbolic make five, in the order of opening: 0 and
  // 1 are plane, 2 is Voronoi, 3 hyperbolic and 4 the last plane window.
  ASSERT_EQ(planes.size(), 5u);
  EXPECT_FALSE(planes[0]->IsHyperbolic());
  EXPECT_NE(dynamic_cast<TKestVWin*>(planes[2]), nullptr);
  EXPECT_TRUE(planes[3]->IsHyperbolic());
  auto penrose = WindowsOf<TPenrWin>();
  ASSERT_EQ(penrose.size(), 2u);
  EXPECT_EQ(penrose[0]->Mode(), 0);
  EXPECT_EQ(penrose[1]->Mode(), 1);
  // The Voronoi window is in the list above but not in this count, which stays at 3.
  EXPECT_EQ(frame.WindowCount(TKestFrame::kPlane), 3);
  EXPECT_EQ(frame.WindowCount(TKestFrame::kHyperbolic), 1);
}

TEST_F(FrameTest, NewWindowsGetTheFramesToggles) {
  TKestFrame& frame = StartFrame();
  // The toggle is switched before any window opens. Which flags arrive depends on the kind: the
  // plane window gets both open-last and the reading of settings, the sphere only the first, the
  // tessellation neither and the RGB window only the second.
  frame.ExecuteCommand(CM_OPEN_LAST);  // open-last on, use-suggested off
  frame.ExecuteCommand(CM_NEW_2D_WINDOW);
  frame.ExecuteCommand(CM_NEW_SPHERICAL_WINDOW);
  frame.ExecuteCommand(CM_NEW_TESSELLATION_WINDOW);
  frame.ExecuteCommand(CM_NEW_RGB_WINDOW);
  auto* plane = WindowsOf<TKest2Win>().at(0);
  EXPECT_TRUE(plane->openLast);
  EXPECT_TRUE(plane->readSettings);
  EXPECT_TRUE(plane->notebookEnabled);
  EXPECT_EQ(plane->startupFileName, "");
  auto* sphere = WindowsOf<TKestSMWin>().at(0);
  EXPECT_TRUE(sphere->openLast);
  EXPECT_FALSE(sphere->readSettings);  // the spherical window never reads its settings file
  auto* tessellation = WindowsOf<TKestTWin>().at(0);
  EXPECT_FALSE(tessellation->openLast);
  EXPECT_FALSE(tessellation->readSettings);
  auto* rgb = WindowsOf<TRGBWin>().at(0);
  EXPECT_FALSE(rgb->notebookEnabled);
  EXPECT_FALSE(rgb->openLast);
  EXPECT_TRUE(rgb->readSettings);
}

TEST_F(FrameTest, FunctionKeysOpenPlaneAndSpaceWindows) {
  TKestFrame& frame = StartFrame();
  EXPECT_TRUE(frame.TranslateAccelerator(kKeyF2, kModNone));
  EXPECT_TRUE(frame.TranslateAccelerator(kKeyF3, kModNone));
  // False means the frame leaves F4 unhandled, and the title list shows that it opened nothing.
  EXPECT_FALSE(frame.TranslateAccelerator(kKeyF4, kModNone));
  EXPECT_EQ(DocumentTitles(), (std::vector<std::string>{"bezimena1.ql2", "bezimena1.ql3"}));
}

TEST_F(FrameTest, ExtensionChoosesTheWindowKindInAnyCase) {
  TKestFrame& frame = StartFrame();
  // Plane, Voronoi, hyperbolic, sphere and Penrose windows read their documents: those rows name real files, whose names
  // become the captions. The other kinds keep their untitled caption.
  struct Row {
    std::string path;
    const char* title;  // empty: nothing opens
  };
  // The initialisers write the files, so these exist before the first row is opened. Only the part
  // after the last dot of the file name decides: lik.ql2.bak is refused, and so is .ql2, which has
  // nothing before the dot, while .trokut.ql3 opens. That row is the second space window, hence
  // bezimena2.ql3.
  const Row rows[] = {
      {WriteTestFile("lik.QL2", EmptyPlaneDocument()), "lik.QL2"},
      {"/tmp/lik.ql3", "bezimena1.ql3"},
      {WriteTestFile("lik.Vor", EmptyPlaneDocument(1936)), "lik.Vor"},
      {WriteTestFile("lik.kit", EmptyTilingDocument(1945)), "lik.kit"},
      {WriteTestFile("lik.RHO", EmptyTilingDocument(1947)), "lik.RHO"},
      {WriteTestFile("lik.qlh", EmptyPlaneDocument(441)), "lik.qlh"},
      {WriteTestFile("lik.qLs", EmptySphereDocument()), "lik.qLs"},
      {"/tmp/lik.txt", ""},
      {"/tmp/lik", ""},
      {"/tmp/lik.ql22", ""},
      {"/tmp/lik.ql2.bak", ""},
      {"/tmp/.ql2", ""},
      {"", ""},
      // Folders with dots are everywhere on Linux; the file's own extension decides.
      {WriteTestFile(".config/likovi.v2/trokut.ql2", EmptyPlaneDocument()), "trokut.ql2"},
      {"/home/ana/.skriveno/.trokut.ql3", "bezimena2.ql3"},
      {WriteTestFile("relative.dir/lik.kit", EmptyTilingDocument(1945)), "lik.kit"},
  };
  for (const Row& row : rows) {
    const size_t before = DocumentTitles().size();
    frame.OpenDocumentByExtension(row.path);
    const auto titles = DocumentTitles();
    if (row.title[0] == '\0') {
      EXPECT_EQ(titles.size(), before) << row.path;
    } else {
      ASSERT_EQ(titles.size(), before + 1) << row.path;
      EXPECT_EQ(titles.back(), row.title) << row.path;
      auto* window = dynamic_cast<TFileMsgWin*>(frame.Children().back().get());
      ASSERT_NE(window, nullptr);
      // Whatever the caption shows, the window keeps the path exactly as it was given.
      EXPECT_EQ(window->startupFileName, row.path);
    }
  }
  // Names with an unknown extension are passed over without a message.
  EXPECT_TRUE(backend_.MessageBoxes().empty());
}

TEST_F(FrameTest, DroppedFilesOpenInOrderAndOthersAreIgnored) {
  TKestFrame& frame = StartFrame();
  const std::string plane = WriteTestFile("a.QL2", EmptyPlaneDocument());
  const std::string rhombs = WriteTestFile("b.rho", EmptyTilingDocument(1947));
  // The text file stands between the two documents, so skipping it must not end the handling of
  // the drop.
  frame.OnDropFiles({plane, "/tmp/notes.txt", rhombs});
  EXPECT_EQ(DocumentTitles(), (std::vector<std::string>{"a.QL2", "b.rho"}));
  EXPECT_EQ(WindowsOf<TKest2Win>().at(0)->startupFileName, plane);
  EXPECT_EQ(WindowsOf<TPenrWin>().at(0)->startupFileName, rhombs);
}

TEST_F(FrameTest, StartupFileOpensAtFirstPaintOnce) {
  StartupFileName = "/tmp/x.y/start.ql3";
  StartFrame();
  EXPECT_EQ(DocumentTitles(), (std::vector<std::string>{"bezimena1.ql3"}));
  EXPECT_TRUE(StartupFileName.empty());
  // This forces a second paint; the startup name was cleared when it was used, so the document
  // must not open again.
  frame_->Invalidate();
  backend_.ProcessEvents();
  EXPECT_EQ(DocumentTitles().size(), 1u);
}

TEST_F(FrameTest, AboutAndHelpShowTheirTexts) {
  TKestFrame& frame = StartFrame();
  ASSERT_TRUE(frame.ExecuteCommand(CM_ABOUT));
  ASSERT_EQ(backend_.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend_.MessageBoxes()[0].caption, "o quelmaru");
  EXPECT_NE(backend_.MessageBoxes()[0].text.find("Quelmar"), std::string::npos);
  // Help is the help window with the whole text, not a message box.
  ASSERT_TRUE(frame.ExecuteCommand(CM_HELP));
  EXPECT_EQ(backend_.MessageBoxes().size(), 1u);
  TTextWin* help = frame.HiddenWindow()->HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->IsVisible());
  HeadlessWindow* shown = backend_.NativeOf(*help);
  ASSERT_TRUE(shown->HasTextView());
  EXPECT_FALSE(shown->TextView().text.empty());
  EXPECT_EQ(shown->TextView().text.find("???"), std::string::npos);
}

TEST_F(FrameTest, ExitClosesTheFrame) {
  TKestFrame& frame = StartFrame();
  frame.ExecuteCommand(CM_NEW_2D_WINDOW);
  ASSERT_TRUE(frame.ExecuteCommand(CM_EXIT));
  // The fixture still owns the frame object, so it can be asked after closing; children that are
  // still listed must have been destroyed with it.
  EXPECT_FALSE(frame.IsCreated());
  for (const auto& child : frame.Children()) EXPECT_FALSE(child->IsCreated());
}

TEST(HelpText, StopsAtTheEndMarker) {
  EXPECT_EQ(HelpTextBody("prvi red\r\ndrugi???ostatak"), "prvi red\r\ndrugi");
  EXPECT_EQ(HelpTextBody("bez oznake"), "bez oznake");
  EXPECT_EQ(HelpTextBody(nullptr), "");
  // Without a marker the length is capped: 70000 characters come back as 64000.
  const std::string huge(70000, 'a');
  EXPECT_EQ(HelpTextBody(huge.c_str()).size(), 64000u);
}
