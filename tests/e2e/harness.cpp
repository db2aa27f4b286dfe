/*
 * Drives the calculator as a separate process for end-to-end tests. App::start launches the
 * program with the test clock switched on and the run's DPI written to the prefix, then polls
 * until a visible top-level window of that process shows the main caption. That sets main_, which
 * nearly every other member uses, so start must come first. Mouse and key input goes through
 * SendInput as whole batches, and each batch is bracketed by wait_idle so the program has taken
 * earlier input before the next. Free functions around App capture pixels, find windows by process
 * and caption, handle the settings file and the clipboard, and close or kill the program.
 */
#include "harness.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

namespace orvanta::e2e {
namespace {

// LogPixels of the tests' prefix, which every program started in it reads at its start.
void set_prefix_dpi(DWORD dpi) {
  // The key is under HKEY_CURRENT_USER, so the value set here is read by every program started
  // afterwards in the same prefix until it is set back.
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", REG_DWORD, &dpi,
                  sizeof dpi);
}

constexpr wchar_t kMainCaption[] = L"Orvanta";

// EnumWindows wants a CALLBACK (stdcall on i686), which a lambda does not convert to.
BOOL CALLBACK collect_window(HWND hwnd, LPARAM lp) {
  // Every top-level window goes in unfiltered; top_level_windows filters them by process
  // afterwards.
  reinterpret_cast<std::vector<HWND>*>(lp)->push_back(hwnd);
  return TRUE;
}

BOOL CALLBACK collect_child_text(HWND hwnd, LPARAM lp) {
  reinterpret_cast<std::vector<std::wstring>*>(lp)->push_back(App::text_of(hwnd));
  return TRUE;
}

// Carries the wanted label into find_button and the match back out; found stays null when no child
// matches.
struct ButtonSearch {
  const std::wstring* label;
  HWND found;
};

BOOL CALLBACK find_button(HWND hwnd, LPARAM lp) {
  auto* s = reinterpret_cast<ButtonSearch*>(lp);
  // Text from "(&" onward is cut off, so a button's accelerator suffix does not stop the match.
  std::wstring text = App::text_of(hwnd);
  // "否(&N)" and "否" both match "否".
  const auto amp = text.find(L"(&");
  if (amp != std::wstring::npos) text.erase(amp);
  if (text == *s->label) {
    s->found = hwnd;
    // FALSE ends the enumeration, so the first child in enumeration order that matches wins.
    return FALSE;
  }
  return TRUE;
}

}  // namespace

bool Capture::save_bmp(const std::wstring& path) const {
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  // A negative height makes the rows top-down, so pixels is written in the order capture_dc filled
  // it and no row reversal is needed.
  info.biHeight = -height;
  info.biPlanes = 1;
  info.biBitCount = 32;
  // Each pixel is one 32-bit value, four bytes, written with no row padding; a 32-bit row never
  // needs any.
  const DWORD bytes = static_cast<DWORD>(pixels.size() * 4);
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + bytes;
  FILE* f = _wfopen(path.c_str(), L"wb");
  if (f == nullptr) return false;
  fwrite(&file, sizeof file, 1, f);
  fwrite(&info, sizeof info, 1, f);
  fwrite(pixels.data(), 1, bytes, f);
  return fclose(f) == 0;
}

bool wait_idle_window(HWND window) {
  // A sent message is taken at the thread's next look into its queue, ahead of the input
  // waiting there; the second one only at a later look, usually once that input has been
  // handled (or inside a box it opened). On a busy machine the input may still be on its way,
  // so a test that expects an effect polls for the effect.
  for (int round = 0; round < 2; ++round) {
    DWORD_PTR ignored = 0;
    // A reply within 5 s moves on to the second round; a timeout or failure falls through to the
    // window check.
    if (SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored)) continue;
    // A window that is gone (the program ended, as some tests want) has nothing left to do.
    return IsWindow(window) == FALSE;
  }
  // False is returned only when the window still exists but did not answer one of the two messages
  // within 5 s.
  return true;
}

namespace {

// Two captures one poll apart alike, at most 5 s. (Two taken at once would always agree.)
Capture capture_still(const std::function<Capture()>& capture) {
  Capture last;
  // The first poll can never succeed because last is still empty, so at least two captures are
  // always taken. On timeout the latest capture is returned anyway, and the caller gets no sign
  // that it was not still.
  poll_until(
      [&] {
        Capture now = capture();
        const bool still = !last.pixels.empty() && now.pixels == last.pixels;
        last = std::move(now);
        return still;
      },
      std::chrono::seconds(5));
  return last;
}

}  // namespace

Capture capture_screen_still(const RECT& screen) {
  return capture_still([&] { return capture_screen(screen); });
}

Capture capture_client_still(HWND window) {
  return capture_still([&] { return capture_client(window); });
}

std::vector<HWND> top_level_windows(DWORD pid) {
  std::vector<HWND> all;
  EnumWindows(collect_window, reinterpret_cast<LPARAM>(&all));
  std::vector<HWND> own;
  for (HWND w : all) {
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    // Windows are matched only by owning process ID, so windows of a program that has already
    // ended never match.
    if (owner == pid) own.push_back(w);
  }
  return own;
}

HWND find_window_of(DWORD pid, const std::function<bool(HWND)>& wanted) {
  for (HWND w : top_level_windows(pid)) {
    // Hidden windows are skipped, so a box that exists but is not yet shown is not found.
    if (IsWindowVisible(w) && wanted(w)) return w;
  }
  return nullptr;
}

HWND open_menu(DWORD pid) {
  return find_window_of(pid, [](HWND w) {
    wchar_t name[16]{};
    GetClassNameW(w, name, 16);
    // The class name of the system's popup menu windows. The buffer of 16 characters is enough for
    // it.
    return std::wstring(name) == L"#32768";
  });
}

std::wstring program_folder() {
  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring s(path, n);
  // Everything from the last slash or backslash is cut off, leaving the folder of the test
  // executable. The calculator is started from that same folder.
  return s.substr(0, s.find_last_of(L"\\/"));
}

std::wstring settings_folder() {
  wchar_t path[MAX_PATH];
  if (!SHGetSpecialFolderPathW(nullptr, path, CSIDL_COMMON_APPDATA, FALSE)) return L"";
  return std::wstring(path) + L"\\Talvenor";
}

std::wstring settings_file() {
  return settings_folder() + L"\\Talvenor.ini";
}

void write_settings(const std::string& bytes) {
  CreateDirectoryW(settings_folder().c_str(), nullptr);
  const std::wstring path = settings_file();
  // The attribute is reset first so that a file left read-only by an earlier run can be
  // overwritten.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  FILE* f = _wfopen(path.c_str(), L"wb");
  // On failure the assertion returns from this function, and nothing is written.
  ASSERT_NE(f, nullptr);
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

std::wstring read_setting(const wchar_t* section, const wchar_t* key) {
  wchar_t value[512];
  // The "<absent>" default lets a test tell a missing key apart from a key whose value is empty.
  GetPrivateProfileStringW(section, key, L"<absent>", value, 512, settings_file().c_str());
  return value;
}

void remove_settings() {
  const std::wstring folder = settings_folder();
  WIN32_FIND_DATAW data;
  const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = data.cFileName;
      if (name != L"." && name != L"..") {
        const std::wstring file = folder + L"\\" + name;
        // Each file is made writable first, because DeleteFileW refuses read-only files. Only the
        // entries directly in the folder are handled.
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(file.c_str());
      }
    } while (FindNextFileW(find, &data));
    FindClose(find);
  }
  // RemoveDirectoryW only succeeds on an empty folder, so it comes after the file loop.
  RemoveDirectoryW(folder.c_str());
}

App::~App() {
  close();
  // The prefix goes back to 96 after the program is closed. That undoes what launch set for this
  // run.
  set_prefix_dpi(96);
  if (process_ != nullptr) CloseHandle(process_);
}

void App::close() {
  if (!running()) return;
  // main_ is null when the window never appeared. In that case only the poll and the kill below
  // act.
  if (main_ != nullptr) PostMessageW(main_, WM_CLOSE, 0, 0);
  // The close request asks for confirmation, answered as a user would; any other box left open
  // by the test, or a program that does not end, gets it killed.
  const bool ended = poll_until(
      [&] {
        if (!running()) return true;
        const HWND ask = find_window(L"提示");
        if (ask != nullptr) {
          const auto texts = child_texts(ask);
          if (std::find(texts.begin(), texts.end(), L"确认关闭语音计算器吗？") == texts.end()) {
            // A box with the expected caption but another message counts as a box the test left
            // open. Returning true here makes the check below kill the program.
            return true;
          }
          press_dialog_button(ask, L"是") || press_dialog_button(ask, L"Yes");
        }
        return find_window(L"警告") != nullptr;
      },
      std::chrono::seconds(5));
  // The poll also ends when the warning box is found. A program still running at that point is
  // killed, as is one that did not end within 5 s.
  if (!ended || running()) kill();
}

RECT rect_in(HWND window, HWND other) {
  RECT r{};
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, other != nullptr ? other : GetParent(window),
                  reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::string rect_text(const RECT& r) {
  return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + "}";
}

int e2e_dpi() {
  wchar_t value[16] = {};
  const DWORD n = GetEnvironmentVariableW(L"ORVANTA_E2E_DPI", value, 16);
  // The value is read only when it fits the buffer. Unset, too long, non-numeric or zero all give
  // 96; for example "144" gives 144, and "abc" gives 0 and so 96.
  const int dpi = n > 0 && n < 16 ? _wtoi(value) : 0;
  return dpi > 0 ? dpi : 96;
}

bool App::launch() {
  // The program's clock can be moved on by advance_clock (and by nothing else).
  SetEnvironmentVariableW(L"ORVANTA_TEST_CLOCK", L"1");
  // The scale of the run, for this start only: the prefix is at 96 again once the program is
  // closed, so the screenshot scripts and the next run find 100 %.
  set_prefix_dpi(static_cast<DWORD>(e2e_dpi()));
  std::wstring exe = program_folder() + L"\\orvanta.exe";
  std::wstring command = L"\"" + exe + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  // Under load Wine's process creation now and then fails with an internal error (1359) before
  // the program exists; that start is tried again, any other failure is the test's.
  bool made = false;
  DWORD error = 0;
  for (int attempt = 0; attempt < 3 && !made; ++attempt) {
    // CreateProcessW may write into its command-line argument, so it gets the string's own
    // writable buffer. The quotes keep a path with spaces together.
    made = CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          program_folder().c_str(), &si, &pi) != FALSE;
    error = made ? 0 : GetLastError();
    // Success sets error to 0 and leaves the loop. Only ERROR_INTERNAL_ERROR allows another try,
    // with at most three attempts in all.
    if (error != ERROR_INTERNAL_ERROR) break;
  }
  if (!made) {
    ADD_FAILURE() << "CreateProcessW failed: " << error;
    return false;
  }
  // The thread handle is not needed and is closed at once. The process handle is kept in process_
  // and closed by the destructor.
  CloseHandle(pi.hThread);
  process_ = pi.hProcess;
  pid_ = pi.dwProcessId;
  return true;
}

bool App::main_shown() {
  main_ = find_window(kMainCaption);
  return main_ != nullptr;
}

bool App::start() {
  if (!launch()) return false;
  const bool shown = poll_until([&] { return main_shown(); });
  if (!shown) ADD_FAILURE() << "the calculator window did not appear";
  return shown;
}

RECT App::window_rect() const {
  RECT r{};
  GetWindowRect(main_, &r);
  return r;
}

void App::send_mouse(int x, int y, DWORD flags) {
  send_mouse(x, y, std::vector<DWORD>{flags});
}

void App::send_mouse(int x, int y, const std::vector<DWORD>& events) {
  // The wait comes before ClientToScreen, so the window's position is read after earlier commands
  // have taken effect.
  wait_idle();  // what the test did to the window before (a posted command) is done
  POINT p{x, y};
  ClientToScreen(main_, &p);
  send_mouse_on_screen(p, events);
}

void App::send_mouse_on_screen(POINT p, const std::vector<DWORD>& events) {
  // The X pointer goes there too: windows moving under a pointer left behind would get the
  // display's own pointer events from the old place.
  SetCursorPos(p.x, p.y);
  // One batch: the events reach the program together, as a quick hand's would, however busy
  // the machine is (a double-click stays one).
  std::vector<INPUT> in(events.size());
  for (size_t i = 0; i < events.size(); ++i) {
    in[i].type = INPUT_MOUSE;
    in[i].mi.dx =
        (p.x * 65535 + GetSystemMetrics(SM_CXSCREEN) / 2) / (GetSystemMetrics(SM_CXSCREEN) - 1);
    in[i].mi.dy =
        (p.y * 65535 + GetSystemMetrics(SM_CYSCREEN) / 2) / (GetSystemMetrics(SM_CYSCREEN) - 1);
    // MOVE is added to every event, so each button event also places the pointer at p.
    in[i].mi.dwFlags = events[i] | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  }
  SendInput(static_cast<UINT>(in.size()), in.data(), sizeof in[0]);
  wait_idle();
}

namespace {
DWORD down_flag(Button b) {
  switch (b) {
    case Button::Right:
      return MOUSEEVENTF_RIGHTDOWN;
    case Button::Middle:
      return MOUSEEVENTF_MIDDLEDOWN;
    default:
      return MOUSEEVENTF_LEFTDOWN;
  }
}
DWORD up_flag(Button b) {
  switch (b) {
    case Button::Right:
      return MOUSEEVENTF_RIGHTUP;
    case Button::Middle:
      return MOUSEEVENTF_MIDDLEUP;
    default:
      return MOUSEEVENTF_LEFTUP;
  }
}
}  // namespace

void App::move_mouse(int x, int y) {
  // A flag of 0 plus the MOVE added by send_mouse_on_screen gives a pure move.
  send_mouse(x, y, 0);
}
void App::press(int x, int y, Button button) {
  send_mouse(x, y, down_flag(button));
}
void App::release(int x, int y, Button button) {
  send_mouse(x, y, up_flag(button));
}
void App::advance_clock(std::chrono::milliseconds by) const {
  // The registration runs once per test process. The program registers the same name and so gets
  // the same message ID.
  static const UINT message = RegisterWindowMessageW(L"OrvantaAdvanceClock");
  DWORD_PTR ignored = 0;
  // The wait is synchronous: when the send returns, the program has handled the advance.
  if (!SendMessageTimeoutW(main_, message, static_cast<WPARAM>(by.count()), 0, SMTO_NORMAL, 5000,
                           &ignored)) {
    ADD_FAILURE() << "the calculator did not take the clock's advance";
  }
}

HWND App::wait_menu() const {
  const DWORD thread = GetWindowThreadProcessId(main_, nullptr);
  HWND menu = nullptr;
  poll_until([&] {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // Both conditions must hold, a visible menu window of the process and the GUI thread in menu
    // mode, before the menu counts as open.
    return (menu = open_menu(pid_)) != nullptr && GetGUIThreadInfo(thread, &info) &&
           (info.flags & GUI_INMENUMODE) != 0;
  });
  return menu;
}

bool App::start_drag(int x, int y) {
  press(x, y);
  const DWORD thread = GetWindowThreadProcessId(main_, nullptr);
  return poll_until(
      [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        // The drag counts as started only once the main window holds the mouse capture and is in
        // the foreground.
        return GetGUIThreadInfo(thread, &info) && info.hwndCapture == main_ &&
               GetForegroundWindow() == main_;
      },
      std::chrono::seconds(5));
}

bool App::wait_capture_released() const {
  const DWORD thread = GetWindowThreadProcessId(main_, nullptr);
  const bool released = poll_until([&] {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(thread, &info) && info.hwndCapture == nullptr;
  });
  // After the capture is gone, the wait lets the program finish whatever handling followed the
  // release.
  wait_idle();
  return released;
}

void App::move_mouse_on_screen(POINT screen) {
  send_mouse_on_screen(screen, {0});
}
void App::release_here(Button button) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = up_flag(button);
  // No coordinates and no MOVE flag are given, so the button goes up wherever the pointer already
  // is.
  SendInput(1, &in, sizeof in);
  wait_idle();
}

void App::click(int x, int y, Button button) {
  send_mouse(x, y, {down_flag(button), up_flag(button)});
}

void App::double_click(int x, int y) {
  const DWORD down = down_flag(Button::Left);
  const DWORD up = up_flag(Button::Left);
  // Both clicks go in one SendInput batch, so the system sees them as a double-click regardless of
  // load.
  send_mouse(x, y, {down, up, down, up});
}

void App::key(WORD virtual_key) {
  // SendInput goes to the foreground window, so the calculator is brought forward first.
  SetForegroundWindow(main_);
  INPUT in[2]{};
  in[0].type = in[1].type = INPUT_KEYBOARD;
  in[0].ki.wVk = in[1].ki.wVk = virtual_key;
  in[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, in, sizeof in[0]);
  wait_idle();
}

void App::wait_idle() const {
  if (!wait_idle_window(main_)) {
    ADD_FAILURE() << "the calculator did not answer within 5 s";
  }
}

void App::key_chord(std::initializer_list<WORD> held, WORD virtual_key) {
  SetForegroundWindow(main_);
  std::vector<INPUT> in;
  const auto add = [&](WORD vk, DWORD flags) {
    INPUT one{};
    one.type = INPUT_KEYBOARD;
    one.ki.wVk = vk;
    one.ki.dwFlags = flags;
    in.push_back(one);
  };
  // For held = {VK_CONTROL, VK_SHIFT} and 'C' the sequence is Ctrl down, Shift down, C down, C up,
  // Shift up, Ctrl up. Modifiers are released in reverse order.
  for (const WORD vk : held) add(vk, 0);
  add(virtual_key, 0);
  add(virtual_key, KEYEVENTF_KEYUP);
  for (auto it = std::rbegin(held); it != std::rend(held); ++it) add(*it, KEYEVENTF_KEYUP);
  SendInput(static_cast<UINT>(in.size()), in.data(), sizeof in[0]);
  wait_idle();
}

BITMAPINFO top_down_bitmap_info(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  return info;
}

namespace {

// The rectangle at x, y of a device context (a window's or the screen's).
Capture capture_dc(HDC source, int x, int y, int width, int height) {
  Capture c;
  c.width = width;
  c.height = height;
  // The buffer is zeroed first, so a failed copy leaves a black capture rather than stale data.
  c.pixels.assign(static_cast<size_t>(c.width) * c.height, 0);
  const HDC memory = CreateCompatibleDC(source);
  const BITMAPINFO info = top_down_bitmap_info(c.width, c.height);
  void* bits = nullptr;
  const HBITMAP dib = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, c.width, c.height, source, x, y, SRCCOPY);
  // The flush makes sure GDI has finished writing to the DIB before its bits are read directly.
  GdiFlush();
  const auto* p = static_cast<const std::uint32_t*>(bits);
  // The top byte of each pixel is masked off, so comparisons between captures depend only on the
  // colour channels.
  for (size_t i = 0; i < c.pixels.size(); ++i) c.pixels[i] = p[i] & 0x00FFFFFF;
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
  return c;
}

}  // namespace

Capture capture_client(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  const HDC window_dc = GetDC(window);
  // The size comes from the client rectangle, whose origin is always 0, 0, so right and bottom are
  // the width and height.
  Capture c = capture_dc(window_dc, 0, 0, client.right, client.bottom);
  ReleaseDC(window, window_dc);
  return c;
}

Capture capture_screen(const RECT& r) {
  const HDC screen = GetDC(nullptr);
  Capture c = capture_dc(screen, r.left, r.top, r.right - r.left, r.bottom - r.top);
  ReleaseDC(nullptr, screen);
  return c;
}

void pump() {
  MSG msg;
  // Drains the test thread's own queue, for windows it creates itself, such as those from
  // make_test_window.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void put_on_clipboard(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) {
    ADD_FAILURE() << "the clipboard could not be opened";
    return;
  }
  EmptyClipboard();
  // The length includes the terminating null, as CF_UNICODETEXT requires.
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) {
    ADD_FAILURE() << "no memory for the clipboard";
  } else {
    memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    // Once SetClipboardData succeeds, the clipboard owns the memory, and this code does not free
    // it.
    SetClipboardData(CF_UNICODETEXT, memory);
  }
  CloseClipboard();
}

std::wstring clipboard_text() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    // The text is copied into the wstring before the handle is unlocked.
    text = static_cast<const wchar_t*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

HWND make_test_window(const wchar_t* class_name, RECT place, WNDPROC proc) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
  wc.lpszClassName = class_name;
  RegisterClassExW(&wc);
  const HWND window = CreateWindowExW(
      0, class_name, L"test", WS_POPUP | WS_CLIPCHILDREN, place.left, place.top,
      place.right - place.left, place.bottom - place.top, nullptr, nullptr, wc.hInstance, nullptr);
  // The window is shown as soon as it is created; only the creation result is returned.
  if (window != nullptr) ShowWindow(window, SW_SHOWNORMAL);
  return window;
}

Capture App::capture() const {
  return capture_client(main_);
}

std::wstring App::text_at(int x, int y) const {
  const HWND child = ChildWindowFromPointEx(main_, POINT{x, y}, CWP_SKIPINVISIBLE);
  // When no visible child is at the point, ChildWindowFromPointEx returns main_ itself, which then
  // gives an empty string. The point is in main_'s client coordinates.
  return child == nullptr || child == main_ ? std::wstring() : text_of(child);
}

HWND App::find_window(const std::wstring& caption) const {
  return find_window_of(pid_, [&](HWND w) { return text_of(w) == caption; });
}

HWND App::wait_window(const std::wstring& caption, std::chrono::milliseconds timeout) const {
  HWND found = nullptr;
  poll_until([&] { return (found = find_window(caption)) != nullptr; }, timeout);
  return found;
}

HWND App::wait_child(const std::wstring& label) const {
  HWND found = nullptr;
  poll_until([&] {
    found = find_child(main_, label);
    return found != nullptr && IsWindowVisible(found);
  });
  // The result is checked again after the poll, so a child that never became visible within the
  // wait gives null.
  return found != nullptr && IsWindowVisible(found) ? found : nullptr;
}

std::wstring App::text_of(HWND window) {
  // WM_GETTEXT rather than GetWindowText: the latter does not ask controls of other processes.
  DWORD_PTR length = 0;
  // SMTO_ABORTIFHUNG gives up at once on a hung program. A failure or a 2-second timeout gives an
  // empty string.
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) {
    return {};
  }
  // One extra character makes room for the terminator that WM_GETTEXT writes. The string is then
  // cut back to the count the program actually copied.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 2000, &copied);
  text.resize(static_cast<size_t>(copied));
  return text;
}

std::vector<std::wstring> App::child_texts(HWND window) {
  std::vector<std::wstring> texts;
  EnumChildWindows(window, collect_child_text, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

HWND App::find_child(HWND window, const std::wstring& label) {
  ButtonSearch s{&label, nullptr};
  EnumChildWindows(window, find_button, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

bool App::press_dialog_button(HWND dialog, const std::wstring& label) {
  const HWND button = find_child(dialog, label);
  if (button == nullptr) return false;
  // The click is posted as the dialog's own BN_CLICKED command, so it works without the dialog
  // being in the foreground. The call returns before the dialog acts on it.
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
  return true;
}

bool App::wait_exit(std::chrono::milliseconds timeout) {
  // With no process started there is nothing to wait for, so this counts as ended.
  if (process_ == nullptr) return true;
  return WaitForSingleObject(process_, static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0;
}

bool App::running() const {
  // A zero-time wait that times out means the process handle is not yet signalled, so the process
  // is still running.
  return process_ != nullptr && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

void App::kill() {
  if (running()) {
    TerminateProcess(process_, 1);
    // After TerminateProcess the wait, at most 5 s, lets the process actually end before running()
    // is asked again.
    WaitForSingleObject(process_, 5000);
  }
}

}  // namespace orvanta::e2e
