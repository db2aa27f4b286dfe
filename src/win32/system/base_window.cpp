#include "win32/system/base_window.h"

#include <memory>
#include <unordered_map>

#include "win32/system/win_check.h"

namespace orvanta::win32 {
namespace {

std::function<void()>& fault_display() {
  static std::function<void()> show;
  return show;
}

// Each subclassed control's own procedure and our handler. Kept here rather than in a window
// property, as comctl32's SetWindowSubclass keeps it: under Wine every property read is a round
// trip to the wineserver, three of them for each message to the control.
struct Subclass {
  WNDPROC original = nullptr;
  std::shared_ptr<ControlHandler> handler;
};
// A window's messages come to the thread that made it.
thread_local std::unordered_map<HWND, Subclass> subclasses;

LRESULT CALLBACK control_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  const auto it = subclasses.find(hwnd);
  if (it == subclasses.end()) return DefWindowProcW(hwnd, msg, wp, lp);
  const WNDPROC original = it->second.original;
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    subclasses.erase(it);
    return CallWindowProcW(original, hwnd, msg, wp, lp);
  }
  if (nothing_to_paint_outside(hwnd, msg)) return 0;
  // Held for the call: the handler may destroy its own control.
  const std::shared_ptr<ControlHandler> handler = it->second.handler;
  try {
    if (const std::optional<LRESULT> answer = (*handler)(hwnd, msg, wp, lp)) return *answer;
  } catch (...) {
    show_fault();
    return 0;
  }
  return CallWindowProcW(original, hwnd, msg, wp, lp);
}

}  // namespace

void set_fault_display(std::function<void()> show) {
  fault_display() = std::move(show);
}

void show_fault() noexcept {
  try {
    if (fault_display()) fault_display()();
  } catch (...) {
    MessageBeep(MB_ICONHAND);  // the display itself failed: nothing more can be shown
  }
}

bool nothing_to_paint_outside(HWND window, UINT msg) {
  if (msg != WM_NCPAINT) return false;
  RECT outer{}, inner{};
  if (!GetWindowRect(window, &outer) || !GetClientRect(window, &inner)) return false;
  return outer.right - outer.left == inner.right && outer.bottom - outer.top == inner.bottom;
}

LRESULT control_default(HWND control, UINT msg, WPARAM wp, LPARAM lp) {
  const auto it = subclasses.find(control);
  if (it == subclasses.end()) return DefWindowProcW(control, msg, wp, lp);
  return CallWindowProcW(it->second.original, control, msg, wp, lp);
}

bool subclass_control(HWND control, ControlHandler handler) {
  auto owned = std::make_shared<ControlHandler>(std::move(handler));
  if (const auto it = subclasses.find(control); it != subclasses.end()) {
    it->second.handler = std::move(owned);  // a second handler replaces the first
    return true;
  }
  const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_WNDPROC));
  if (!check(original != nullptr, L"GetWindowLongPtrW (GWLP_WNDPROC)")) return false;
  subclasses[control] = Subclass{original, std::move(owned)};
  SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&control_proc));
  return true;
}

}  // namespace orvanta::win32
