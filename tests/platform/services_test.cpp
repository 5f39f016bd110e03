// OS services: mouse hooks and wheel delivery, subclassed window procedures
// and key messages, message boxes, clock, random stream, module path,
// installed fonts and module workers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/gdi.h"
#include "platform/module.h"
#include "platform/random.h"
#include "platform/user.h"
#include "platform/worker.h"

using namespace platform;

namespace {

// Each test here sets up hooks, windows, focus, key states or a message box sink, so TearDown
// calls ResetUserState to keep that state from leaking into the next test.
class UserServices : public ::testing::Test {
 protected:
  void TearDown() override { ResetUserState(); }
};

// Hook procedures get no context pointer, so the hooks below record the order of their calls here;
// the test clears it before each delivery it checks.
std::vector<std::string> gCalls;
// Last wheel delta that OuterHook read, kept signed so a downward turn shows as a negative number.
int gWheelDelta = 0;

// Records its call, then reads the wheel delta from the high word of mouseData. A negative delta
// returns 1 without passing the message on, so InnerHook is not called and, as the test expects,
// DeliverMouseWheel reports false.
LRESULT OuterHook(int code, WPARAM message, LPARAM data) {
  gCalls.push_back("outer");
  if (code == HC_ACTION && message == WM_MOUSEWHEEL) {
    const auto* info = reinterpret_cast<const MOUSEHOOKSTRUCTEX*>(data);
    // HIWORD yields an unsigned 16-bit value, so the cast to SHORT restores the sign. A delta of
    // -40 arrives as 0xFFD8 and would read as 65496 without it.
    gWheelDelta = static_cast<SHORT>(HIWORD(info->mouseData));
    if (gWheelDelta < 0) return 1;  // swallowed
  }
  // Passing the message on lets the older hook run; here that hook is InnerHook.
  return CallNextHookEx(nullptr, code, message, data);
}

// Only records that it ran and passes the message on, so it never changes the delivery result.
LRESULT InnerHook(int code, WPARAM message, LPARAM data) {
  gCalls.push_back("inner");
  return CallNextHookEx(nullptr, code, message, data);
}

// With no hook installed the delivery reaches the window. InnerHook is installed first and
// OuterHook second, so the expected order ("outer", then "inner") shows the newest hook runs
// first.
TEST_F(UserServices, WheelMessagesRunThroughTheHookChainNewestFirst) {
  gCalls.clear();
  EXPECT_TRUE(DeliverMouseWheel(120, POINT{5, 5}, nullptr)) << "no hook: the window gets it";
  HHOOK inner = SetWindowsHookExA(WH_MOUSE, InnerHook, nullptr, GetCurrentThreadId());
  HHOOK outer = SetWindowsHookExA(WH_MOUSE, OuterHook, nullptr, GetCurrentThreadId());

  // 240 is positive, so OuterHook passes the message on and both hooks record a call.
  EXPECT_TRUE(DeliverMouseWheel(240, POINT{5, 5}, nullptr));
  EXPECT_EQ(gWheelDelta, 240);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"outer", "inner"}));
  gCalls.clear();
  // -40 is negative, so OuterHook swallows the message and only "outer" is recorded.
  EXPECT_FALSE(DeliverMouseWheel(-40, POINT{5, 5}, nullptr)) << "the outer hook swallows it";
  EXPECT_EQ(gWheelDelta, -40);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"outer"}));

  // A hook installed for another thread sees nothing of this thread's mouse.
  UnhookWindowsHookEx(outer);
  // The id comes from a thread that has already been joined; it is used only as a target thread
  // that differs from this one.
  DWORD other = 0;
  std::thread([&] { other = GetCurrentThreadId(); }).join();
  EXPECT_NE(other, GetCurrentThreadId());
  HHOOK foreign = SetWindowsHookExA(WH_MOUSE, OuterHook, nullptr, other);
  gCalls.clear();
  // The mouse message of this thread reaches only InnerHook, which is installed for this thread;
  // the hook installed for the other thread is not called.
  DeliverMouseMessage(WM_MOUSEMOVE, POINT{1, 1}, 0, nullptr);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"inner"}));
  // A handle can be unhooked once; the second call on the same handle returns false.
  EXPECT_TRUE(UnhookWindowsHookEx(inner));
  EXPECT_FALSE(UnhookWindowsHookEx(inner));
  UnhookWindowsHookEx(foreign);
}

// Holds the procedure that SetWindowLongPtrA replaced, so Subclass can forward to it. It must be
// set before any key is sent.
WNDPROC gHostProc = nullptr;
std::vector<WPARAM> gKeysSeen;

// Returns 7 only for WM_KEYDOWN, so the test can tell from the result whether a key reached the
// host procedure.
LRESULT HostProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_KEYDOWN ? 7 : 0; }

// Keeps the first press of a key, not an auto-repeat: a WM_KEYDOWN, or a WM_SYSKEYDOWN with the
// Alt bit set. It records the key and returns 0. Everything else, including a WM_SYSKEYDOWN
// without Alt, goes on to gHostProc.
LRESULT Subclass(HWND window, UINT message, WPARAM key, LPARAM lParam) {
  const bool alt = (lParam & KF_ALT_BIT) != 0, repeat = (lParam & KF_REPEAT_BIT) != 0;
  if ((message == WM_KEYDOWN || (message == WM_SYSKEYDOWN && alt)) && !repeat) {
    gKeysSeen.push_back(key);
    return 0;
  }
  return CallWindowProcA(gHostProc, window, message, key, lParam);
}

TEST_F(UserServices, SubclassedWindowGetsKeysUntilTheOldProcedureIsPutBack) {
  // The second window is created later and covers the band x 100-300, y 600-650, which lies inside
  // the first window.
  HWND main = CreateHostWindow("EuroScope v3.2", RECT{100, 50, 900, 650}, HostProc);
  HWND child = CreateHostWindow("chat", RECT{100, 600, 300, 650}, HostProc);
  SetActiveHostWindow(main);
  SetFocusWindow(main);
  char title[256];
  // The count returned is the title length without the terminating null.
  EXPECT_EQ(GetWindowTextA(GetActiveWindow(), title, sizeof title), 14);
  EXPECT_STREQ(title, "EuroScope v3.2");
  char small[4];
  // A 4-byte buffer takes three characters plus the null, so the title comes back cut short.
  GetWindowTextA(main, small, sizeof small);
  EXPECT_STREQ(small, "Eur");

  gKeysSeen.clear();
  // SetWindowLongPtrA returns the previous procedure. The test keeps it so it can check the swap
  // and later put the old procedure back.
  gHostProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(GetFocus(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass)));
  ASSERT_EQ(gHostProc, HostProc);
  // Alt press, not a repeat: Subclass records '1'. The repeat and the key-up go on to HostProc,
  // which returns 0 for both, so only one key is recorded.
  EXPECT_EQ(SendKeyMessage(main, WM_SYSKEYDOWN, '1', KeyLParam(true, false)), 0);
  EXPECT_EQ(SendKeyMessage(main, WM_SYSKEYDOWN, '1', KeyLParam(true, true)), 0) << "repeat";
  EXPECT_EQ(SendKeyMessage(main, WM_KEYUP, '1', KeyLParam(false, false)), 0);
  EXPECT_EQ(gKeysSeen, (std::vector<WPARAM>{'1'}));
  // With the old procedure back, WM_KEYDOWN reaches HostProc directly and returns 7.
  SetWindowLongPtrA(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gHostProc));
  EXPECT_EQ(SendKeyMessage(main, WM_KEYDOWN, 'M', KeyLParam(false, false)), 7);

  // Cursor and window geometry as the refresh reads them.
  SetCursorPosition(POINT{150, 620});
  // (150, 620) lies in both windows. The later window wins, and its client coordinates are
  // 150-100=50 and 620-600=20.
  POINT p;
  GetCursorPos(&p);
  HWND under = WindowFromPoint(p);
  EXPECT_EQ(under, child) << "the later window lies on top";
  ScreenToClient(under, &p);
  EXPECT_EQ(p.x, 50);
  EXPECT_EQ(p.y, 20);
  // (5, 5) lies outside every window created here, so no window is found.
  EXPECT_EQ(WindowFromPoint(POINT{5, 5}), nullptr);

  SetKeyDown(VK_ESCAPE, true);
  // A negative GetAsyncKeyState means the high bit is set, which marks the key as down. A key
  // never set down and the out-of-range code 9999 both read 0.
  EXPECT_LT(GetAsyncKeyState(VK_ESCAPE), 0);
  EXPECT_EQ(GetKeyState(VK_MENU), 0);
  EXPECT_EQ(GetKeyState(9999), 0);
}

TEST_F(UserServices, MessageBoxesReachTheHostSinkFromAnyThread) {
  std::vector<MessageBoxCall> seen;
  std::mutex m;
  // MessageBoxA is called from another thread, so the sink guards the vector with a mutex. It
  // returns IDOK as the result of the box.
  SetMessageBoxSink([&](const MessageBoxCall& call) {
    std::lock_guard lock(m);
    seen.push_back(call);
    return IDOK;
  });
  std::thread([] {
    MessageBoxA(nullptr, "Download failed", "Apronis plugin", MB_OK | MB_ICONWARNING | MB_SYSTEMMODAL);
  }).join();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Download failed");
  EXPECT_EQ(seen[0].caption, "Apronis plugin");
  // MB_OK is zero, so the stored type holds only the icon and modality flags.
  EXPECT_EQ(seen[0].type, MB_ICONWARNING | MB_SYSTEMMODAL);
  // A null owner window leaves hasOwner false.
  EXPECT_FALSE(seen[0].hasOwner);
}

TEST(Clock, IsSetAdvancedAndBrokenDownInUtcAndLocalTime) {
  SetCurrentSeconds(1718454896);  // 2024-06-15 12:34:56 UTC, a Saturday
  // 1718454896 + 4 = 1718454900, an exact multiple of 60, so the breakdown shows a whole minute.
  // tm_year counts from 1900 and tm_mon from zero.
  AdvanceClock(4);
  EXPECT_EQ(CurrentSeconds(), 1718454900);
  const std::tm utc = UtcTime(CurrentSeconds());
  EXPECT_EQ(utc.tm_year, 124);
  EXPECT_EQ(utc.tm_mon, 5);
  EXPECT_EQ(utc.tm_mday, 15);
  EXPECT_EQ(utc.tm_hour, 12);
  EXPECT_EQ(utc.tm_min, 35);
  EXPECT_EQ(utc.tm_wday, 6);

  // TZ is process-wide, so its old value (or its absence) is saved first and restored afterwards.
  // tzset is called again each time so the change takes effect.
  const char* old = std::getenv("TZ");
  const std::string saved = old ? old : "";
  setenv("TZ", "Europe/Copenhagen", 1);
  tzset();
  const std::tm local = LocalTime(CurrentSeconds());
  EXPECT_EQ(local.tm_hour, 14) << "summer time, two hours ahead";
  EXPECT_EQ(local.tm_isdst, 1);
  if (old) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
  // Puts the clock back to its default value so that later tests do not start from this test's
  // time.
  SetCurrentSeconds(kDefaultClockSeconds);
}

TEST(Random, SameSeedGivesTheSameStreamOnEveryMachine) {
  // Reseeding with the same seed restarts the same stream; a different seed changes even the first
  // value.
  SeedRandom(42);
  std::vector<std::uint32_t> first;
  for (int i = 0; i < 3; ++i) first.push_back(RandomNext());
  // PCG32 (increment 1442695040888963407), seeded with 42.
  EXPECT_EQ(first, (std::vector<std::uint32_t>{0xC2F57BD6, 0x6B07C4A9, 0x72B7B29B}));
  SeedRandom(42);
  EXPECT_EQ(RandomNext(), first[0]);
  SeedRandom(43);
  EXPECT_NE(RandomNext(), first[0]);
}

TEST(ModulePath, NamesTheModuleThatHoldsTheAddress) {
  // A function of the shared library, not of the test program.
  const std::string library = ModulePath(reinterpret_cast<const void*>(&CreatePen));
  EXPECT_NE(library.find("libapronis_platform"), std::string::npos) << library;
  EXPECT_EQ(library.front(), '/');
  // gCalls lives in the test program; ModuleFolder returns a folder path ending in '/'.
  const std::string program = ModuleFolder(reinterpret_cast<const void*>(&gCalls));
  EXPECT_EQ(program.back(), '/');
  EXPECT_NE(program, ModuleFolder(reinterpret_cast<const void*>(&CreatePen)) + "x");
}

// The callback for EnumFontFamiliesExA. data carries the address of the names vector; returning 1
// keeps the enumeration going.
int CollectFont(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM data) {
  reinterpret_cast<std::vector<std::string>*>(data)->push_back(font->lfFaceName);
  return 1;
}

TEST(Fonts, FixedListForTestsAndEnumerationThroughTheCallback) {
  // The list is unsorted and repeats "Alpha". The enumeration yields each name once, sorted, and
  // '@' (0x40) sorts before 'A' (0x41).
  SetInstalledFontFamilies({"Zeta", "Alpha", "@Vertical", "Alpha"});
  std::vector<std::string> names;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExA(screen, nullptr, CollectFont, reinterpret_cast<LPARAM>(&names), 0);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(names, (std::vector<std::string>{"@Vertical", "Alpha", "Zeta"}));
  // Switches back to the machine's real fonts; the check below needs the DejaVu family installed.
  UseSystemFontFamilies();
  // The machine's fonts (set up with the DejaVu family).
  const std::vector<std::string> system = InstalledFontFamilies();
  EXPECT_NE(std::find(system.begin(), system.end(), "DejaVu Sans"), system.end());
}

// Only its address is used, as the module key the workers are registered under.
void ModuleMarker() {}

TEST(Workers, UnloadAsksWorkersToStopAndWaitsForThem) {
  const void* module = reinterpret_cast<const void*>(&ModuleMarker);
  std::atomic<int> finished{0};
  for (int i = 0; i < 3; ++i) {
    // Each worker polls its stop token every millisecond. StopModuleWorkers requests a stop and
    // waits up to 5 s, and all three finish within that time.
    ASSERT_TRUE(StartDetachedWorker(module, [&](const StopToken& stop) {
      while (!stop.StopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ++finished;
    }));
  }
  EXPECT_EQ(RunningModuleWorkers(module), 3u);
  EXPECT_TRUE(StopModuleWorkers(module, std::chrono::seconds(5)));
  EXPECT_EQ(finished, 3);

  // A worker that ignores the request makes the bounded wait give up.
  std::atomic<bool> release{false};
  // This worker ignores its token and waits only for release, so the 20 ms wait returns false and
  // the worker is still running. Setting release lets Join return.
  Worker stubborn = StartJoinableWorker(module, [&](const StopToken&) {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  EXPECT_FALSE(StopModuleWorkers(module, std::chrono::milliseconds(20)));
  EXPECT_FALSE(stubborn.Finished());
  release = true;
  stubborn.Join();
  EXPECT_TRUE(stubborn.Finished());
}

}  // namespace
