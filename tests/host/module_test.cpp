// The simulator driving a plug-in module loaded the way the host loads one:
// registration, routing of function ids, scratch-pad reports, refresh
// phases, tag items, input and the transcript.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/sim/scenario.h"
#include "host/sim/simulator.h"
#include "platform/gdi.h"
#include "platform/surface.h"
#include "platform/user.h"

using hostsim::Simulator;
using hostsim::TranscriptEvent;

namespace {

constexpr const char* kModule = APRONIS_TEST_PLUGIN;

// The texts of the plug-in's messages, in order.
std::vector<std::string> Messages(const Simulator& sim) {
  std::vector<std::string> out;
  for (const auto& e : const_cast<Simulator&>(sim).transcript().Events("message"))
    out.push_back(e.Text("text"));
  return out;
}

// The events after the last one of kind `from`, of the given kinds, as "ev text".
std::vector<std::string> Trail(Simulator& sim, std::size_t from,
                               const std::vector<std::string>& kinds) {
  std::vector<std::string> out;
  const auto& events = sim.transcript().Events();
  for (std::size_t i = from; i < events.size(); ++i)
    for (const auto& k : kinds)
      if (events[i].ev == k) out.push_back(events[i].ev + " " + events[i].Text("text"));
  return out;
}

class HostModule : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& plan = sim.AddFlightPlan("KLM1");
    plan.SetScratchPad("OLD");
    auto& target = sim.AddRadarTarget("KLM1");
    sim.AddReport(target, 0, 52.30, 4.76);
    auto& display = sim.AddDisplay("Test display", {{"GroundMode", "EHAM"}});
    display.centre = hostsim::MakePosition(52.30, 4.76);
    std::string error;
    ASSERT_TRUE(sim.LoadModule(kModule, &error)) << error;
    sim.Start();
  }

  std::size_t Mark() { return sim.transcript().Events().size(); }

  Simulator sim;
};

TEST_F(HostModule, RegistrationAndDisplayCreationAreRecorded) {
  auto& t = sim.transcript();
  ASSERT_EQ(t.Events("register").size(), 1u);
  EXPECT_EQ(t.Events("register")[0].Text("name"), "Test plugin");
  EXPECT_EQ(t.Events("register")[0].Int("compatibility"), 16);
  EXPECT_EQ(t.Events("tagItemType").size(), 2u);
  ASSERT_EQ(t.Events("displayType").size(), 1u);
  EXPECT_TRUE(t.Events("displayType")[0].Flag("geoReferenced"));
  ASSERT_EQ(t.Events("displayCreated").size(), 1u);
  EXPECT_TRUE(t.Events("displayCreated")[0].Flag("accepted"));
  EXPECT_TRUE(t.Events("problem").empty()) << t.Text();
}

TEST_F(HostModule, ScratchPadWritesAreReportedToTheSenderInOrder) {
  ASSERT_TRUE(sim.StartTagFunctionFromHost("KLM1", "Open menu"));
  const std::size_t mark = Mark();
  ASSERT_TRUE(sim.Choose("Write"));
  // Each write reaches the sender's own receiver before the next write, with
  // the text of that write in the scratch pad.
  EXPECT_EQ(Trail(sim, mark, {"scratchPad", "message"}),
            (std::vector<std::string>{"message plugin function 2 Write", "scratchPad TEST/1",
                                      "message scratch pad KLM1 \"TEST/1\"", "scratchPad OLD",
                                      "message scratch pad KLM1 \"OLD\""}));
  EXPECT_EQ(sim.world().FindPlan("KLM1")->ScratchPad(), "OLD");

  // A write of another controller reaches the plug-in the same way.
  ASSERT_TRUE(sim.ScratchPadFromOther("KLM1", "AXP/S/B12"));
  EXPECT_EQ(Messages(sim).back(), "scratch pad KLM1 \"AXP/S/B12\"");
}

TEST_F(HostModule, PopupChoicesGoToTheObjectThatOwnsTheFunction) {
  // A list the display opened: entries of the plug-in object and of the display.
  ASSERT_TRUE(sim.Click(0, 1, "button"));
  ASSERT_TRUE(sim.popup().open);
  EXPECT_EQ(sim.popup().title, "Display menu");
  ASSERT_TRUE(sim.Choose("One"));
  EXPECT_EQ(Messages(sim).back(), "plugin function 1 One");

  // The plug-in object's answer opened a list of its own; its display entry goes to the display.
  ASSERT_TRUE(sim.popup().open);
  ASSERT_TRUE(sim.Choose("Display"));
  EXPECT_EQ(Messages(sim).back(), "display function 102 Display");

  ASSERT_TRUE(sim.Click(0, 1, "button"));
  ASSERT_TRUE(sim.Choose("Two"));
  EXPECT_EQ(Messages(sim).back(), "display function 101 Two");
  const auto routed = sim.transcript().Events("function");
  ASSERT_EQ(routed.size(), 3u);
  EXPECT_EQ(routed[0].Text("to"), "plugin");
  EXPECT_EQ(routed[1].Text("to"), "display");
  EXPECT_EQ(routed[2].Text("to"), "display");

  // A disabled entry cannot be chosen, and a chosen list is closed.
  ASSERT_TRUE(sim.Click(0, 1, "button"));
  EXPECT_FALSE(sim.Choose("Off"));
  EXPECT_FALSE(sim.Choose("Nothing"));
  EXPECT_TRUE(sim.ChooseIndex(0));
  EXPECT_FALSE(sim.popup().open && sim.popup().title == "Display menu");
  EXPECT_EQ(sim.transcript().Events("actionFailed").size(), 2u);
}

TEST_F(HostModule, EditTextGoesToTheEditsFunction) {
  ASSERT_TRUE(sim.StartTagFunctionFromHost("KLM1", "1"));
  ASSERT_TRUE(sim.Choose("Edit"));
  ASSERT_TRUE(sim.popup().open && sim.popup().edit);
  EXPECT_EQ(sim.popup().editText, "KLM1");
  ASSERT_TRUE(sim.EnterText("B12"));
  EXPECT_EQ(Messages(sim).back(), "display function 103 B12");
  EXPECT_FALSE(sim.EnterText("again"));
}

TEST_F(HostModule, TagFunctionStartedByTheDisplayActsOnItsAircraft) {
  sim.Refresh(0);
  ASSERT_TRUE(sim.Click(0, 2, "KLM1"));
  const auto started = sim.transcript().Events("startTagFunction");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].Text("functionPlugIn"), "Test plugin");
  ASSERT_TRUE(sim.popup().open);
  EXPECT_EQ(sim.popup().title, "KLM1");
}

TEST_F(HostModule, BackgroundIsDrawnOnlyWhenItMustBe) {
  sim.RunUntil(3);
  auto backgrounds = [&] {
    std::vector<bool> out;
    for (const auto& e : sim.transcript().Events("refresh")) out.push_back(e.Flag("background"));
    return out;
  };
  // The first refresh draws it; the regular redraws of seconds 1 to 3 do not.
  EXPECT_EQ(backgrounds(), (std::vector<bool>{true, false, false, false}));

  // RefreshMapContent (display function 101) and a view change ask for it again, once.
  ASSERT_TRUE(sim.Click(0, 1, "button"));
  ASSERT_TRUE(sim.Choose("Two"));
  sim.RunUntil(4);
  sim.SetView(0, hostsim::MakePosition(52.0, 4.0), 500.0);
  sim.RunUntil(5);
  EXPECT_EQ(backgrounds(),
            (std::vector<bool>{true, false, false, false, false, true, false, true, false}));
}

TEST_F(HostModule, AHeldRedrawWaitsForTheNextAction) {
  sim.RunUntil(1);
  const std::size_t mark = Mark();
  sim.HoldRedraws(true);
  ASSERT_TRUE(sim.Click(0, 1, "button"));
  sim.HoldRedraws(false);
  // The click asked for a redraw; the host has not drawn yet.
  EXPECT_EQ(Trail(sim, mark, {"action", "requestRefresh", "refresh"}),
            (std::vector<std::string>{"action ", "requestRefresh "}));
  // The next action lets it through.
  ASSERT_TRUE(sim.Click(0, 1, "button"));
  EXPECT_EQ(Trail(sim, mark, {"action", "requestRefresh", "refresh"}),
            (std::vector<std::string>{"action ", "requestRefresh ", "action ", "requestRefresh ", "refresh "}));
}

TEST_F(HostModule, TagItemsAreAskedWithTheirSixteenByteBuffer) {
  sim.RecordTagItems();
  const auto items = sim.transcript().Events("tagItem");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Text("text"), "KLM1");
  EXPECT_EQ(items[0].Int("colour"), 1);
  EXPECT_EQ(items[0].Text("rgb"), "#00ff00");
  EXPECT_EQ(items[1].Text("text"), "ABCDEFGHIJKLMNO");
  EXPECT_FALSE(items[1].Has("rgb"));
}

TEST_F(HostModule, WheelKeysMessageBoxesAndDragsReachThePlugIn) {
  sim.Wheel(0, 1, POINT{50, 50});
  sim.Wheel(0, -1, POINT{50, 50});
  const auto wheels = sim.transcript().Events("wheel");
  ASSERT_EQ(wheels.size(), 2u);
  EXPECT_FALSE(wheels[0].Flag("reachedHost"));  // swallowed by the plug-in's hook
  EXPECT_TRUE(wheels[1].Flag("reachedHost"));

  // The plug-in's window procedure keeps F1 down and passes everything else to the host.
  sim.KeyPress(0, VK_F1);
  EXPECT_EQ(Messages(sim).back(), "F1");
  sim.KeyPress(0, 'A');
  std::vector<std::string> reached;
  for (const auto& e : sim.transcript().Events("hostKey"))
    reached.push_back((e.Int("message") == WM_KEYDOWN ? "down " : "up ") +
                      std::to_string(e.Int("key")));
  EXPECT_EQ(reached, (std::vector<std::string>{"up 112", "down 65", "up 65"}));

  sim.ReceiveMetar("BOX", "BOX 011200Z 27010KT CAVOK 15/10 Q1013");
  ASSERT_EQ(sim.transcript().Events("messageBox").size(), 1u);
  EXPECT_EQ(sim.transcript().Events("messageBox")[0].Text("caption"), "Test plugin");

  EXPECT_FALSE(sim.Drag(0, 1, "button", POINT{0, 0}));  // not moveable
  ASSERT_TRUE(sim.Drag(0, 3, "handle", POINT{200, 150}, 4));
  EXPECT_EQ(Messages(sim).back(), "moved handle to 200,150");
}

TEST_F(HostModule, ActionsOnMissingObjectsFailWithAReason) {
  EXPECT_FALSE(sim.Click(0, 1, "nothing"));
  EXPECT_FALSE(sim.Click(5, 1, "button"));
  EXPECT_FALSE(sim.ScratchPadFromOther("NOPE", "x"));
  const auto failed = sim.transcript().Events("actionFailed");
  ASSERT_EQ(failed.size(), 3u);
  EXPECT_NE(failed[0].Text("reason").find("\"nothing\""), std::string::npos);
  EXPECT_NE(failed[1].Text("reason").find("display 5"), std::string::npos);
}

TEST_F(HostModule, FramesAreRenderedWithTheirTexts) {
  const auto out =
      std::filesystem::temp_directory_path() / ("apronis-frames-" + std::to_string(::getpid()));
  sim.options().outputFolder = out.string();
  sim.ScheduleFrame(1);
  sim.RunUntil(1);
  const auto frames = sim.transcript().Events("frame");
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(out / frames[0].Text("png")));
  std::vector<std::string> texts;
  for (const auto& e : sim.transcript().Events("text"))
    texts.push_back(e.Text("text") + (e.Flag("background") ? " (background)" : ""));
  EXPECT_EQ(texts, (std::vector<std::string>{"background (background)", "KLM1"}));
  std::filesystem::remove_all(out);
}

// Off-screen pictures, made the way the plug-in makes them: records for the
// tests to read by default; with recordDrawing off, pixels when a frame will
// show them and nothing at all when none will.
TEST(HostModuleRuns, OffScreenPicturesKeepWhatSomethingWillRead) {
  struct Case {
    bool recordDrawing;
    bool frame;
    platform::Backend backend;
    std::size_t records;
  } cases[] = {{true, false, platform::Backend::Recording, 1},
               {false, false, platform::Backend::Discard, 0},
               {false, true, platform::Backend::Cairo, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.recordDrawing) + " " + std::to_string(c.frame));
    Simulator sim;
    sim.options().recordDrawing = c.recordDrawing;
    if (c.frame) sim.ScheduleFrame(5);
    sim.Start();
    HDC screen = GetDC(nullptr);
    HDC picture = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 10, 10);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(picture, bitmap);
    TextOutA(picture, 0, 0, "X");
    EXPECT_EQ(platform::SurfaceBackend(picture), c.backend);
    EXPECT_EQ(platform::Records(picture).size(), c.records);
    SelectObject(picture, previous);
    DeleteObject(bitmap);
    DeleteDC(picture);
  }
  EXPECT_EQ(platform::ScreenBackend(), platform::Backend::Recording) << "put back for the next simulator";
}

// The same scenario twice gives the same transcript, byte for byte.
TEST(HostModuleRuns, AScenarioGivesTheSameTranscriptEveryTime) {
  auto run = [] {
    Simulator sim;
    const auto info = hostsim::LoadScenario("tests/host/fixtures/session.json", sim);
    std::string error;
    EXPECT_TRUE(sim.LoadModule(kModule, &error)) << error;
    sim.RunUntil(info.duration);
    sim.Unload();
    return sim.transcript().Text();
  };
  const std::string first = run();
  EXPECT_EQ(first, run());
  EXPECT_NE(first.find("\"ev\":\"scratchPad\""), std::string::npos) << first;
  EXPECT_NE(first.find("tick 3"), std::string::npos);
  EXPECT_EQ(first.find("\"ev\":\"problem\""), std::string::npos) << first;
  EXPECT_EQ(first.find("\"ev\":\"actionFailed\""), std::string::npos) << first;
}

}  // namespace

namespace {

TEST(HostModuleLoad, ModulesThatCannotBeLoadedSayWhy) {
  Simulator sim;
  std::string error;
  EXPECT_FALSE(sim.LoadModule("no/such/module.so", &error));
  EXPECT_NE(error.find("cannot load no/such/module.so"), std::string::npos) << error;

  sim.options().dataFolder = "no/such/folder";
  EXPECT_FALSE(sim.LoadModule(kModule, &error));
  EXPECT_EQ(error, "data folder no/such/folder does not exist");

  // With a data folder, the module is loaded from a folder that also holds the data files.
  sim.options().dataFolder = "tests/host/fixtures";
  ASSERT_TRUE(sim.LoadModule(kModule, &error)) << error;
  EXPECT_EQ(Messages(sim), std::vector<std::string>{"data file found"});
  EXPECT_FALSE(sim.LoadModule(kModule, &error));
  EXPECT_EQ(error, "a plug-in is loaded already");
}

}  // namespace

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(HostModuleLoad, ADataFileChangesInThePluginFolderOnly) {
  Simulator sim;
  EXPECT_FALSE(sim.ReplaceDataFile("test-plugin.txt", "tests/host/fixtures/session.json", "session.json"));

  const std::string out = ::testing::TempDir() + "apronis-data-file-" + std::to_string(::getpid());
  sim.options().dataFolder = "tests/host/fixtures";
  sim.options().outputFolder = out;
  std::string error;
  ASSERT_TRUE(sim.LoadModule(kModule, &error)) << error;
  const std::string fixture = ReadWhole("tests/host/fixtures/test-plugin.txt");
  for (const char* name : {"../test-plugin.txt", "sub/test-plugin.txt", ""})
    EXPECT_FALSE(sim.ReplaceDataFile(name, "tests/host/fixtures/session.json", "session.json")) << name;
  EXPECT_FALSE(sim.ReplaceDataFile("test-plugin.txt", "tests/host/fixtures/none.txt", "none.txt"));
  ASSERT_TRUE(sim.ReplaceDataFile("test-plugin.txt", "tests/host/fixtures/session.json", "session.json"));
  EXPECT_EQ(ReadWhole(std::filesystem::path(out) / "plugin" / "test-plugin.txt"),
            ReadWhole("tests/host/fixtures/session.json"));
  // The scenario's own data folder is left as it was.
  EXPECT_EQ(ReadWhole("tests/host/fixtures/test-plugin.txt"), fixture);
  std::vector<std::string> reasons;
  for (const auto& e : sim.transcript().Events("actionFailed")) reasons.push_back(e.Text("reason"));
  EXPECT_EQ(reasons, (std::vector<std::string>{"the scenario has no data folder",
                                               "\"../test-plugin.txt\" is no file name of the data folder",
                                               "\"sub/test-plugin.txt\" is no file name of the data folder",
                                               "\"\" is no file name of the data folder", "none.txt is no file"}));
  sim.Unload();
  std::filesystem::remove_all(out);
}

}  // namespace
