#pragma once
// Small helpers the panels share: the Chinese UI font, child controls laid out from tables, and
// tooltips.
#include <windows.h>

#include <functional>
#include <string>

#include "platform/handles_win32.h"

namespace orvanta::win32 {

// Registers a window class of this program once; true when it is (or already was) registered.
bool register_window_class(const wchar_t* name, WNDPROC proc, HBRUSH background = nullptr,
                           HICON icon = nullptr, UINT style = 0, const wchar_t* cursor = IDC_ARROW,
                           HICON small_icon = nullptr);

// The look of a panel over the face: one colour with a raised edge, and its labels, check boxes
// and group boxes on that colour.
class PanelLook {
 public:
  explicit PanelLook(COLORREF colour) : colour_(colour), brush_(CreateSolidBrush(colour)) {}
  // Background erasing (also for themed controls, which ask through WM_PRINTCLIENT) and the
  // control colours; true when `msg` was one of these, with its answer in `result`.
  bool handle(HWND panel, UINT msg, WPARAM wp, LRESULT& result) const;

 private:
  void paint_background(HWND panel, HDC dc) const;
  COLORREF colour_;
  UniqueBrush brush_;
};

// Answers WM_PAINT: `draw` paints the part of the client area that needs it, in client
// coordinates, into a bitmap that is then copied to the screen in one piece (no flicker).
void paint_off_screen(HWND window, const std::function<void(HDC, const RECT& area)>& draw);

// The same for a window that paints on every key press, with its picture kept from one paint to
// the next: making it and its device context anew cost more than drawing a line or a few cells.
class KeptPicture {
 public:
  // With `clip_to_update`, `draw` is clipped to the window's update region, so that what it
  // skips where `RectVisible` says no, and what it draws outside, costs nothing; asking for the
  // region is one more trip to the window server, worth it only where most of a paint is skipped.
  explicit KeptPicture(bool clip_to_update = false) : clip_to_update_(clip_to_update) {}
  void paint(HWND window, const std::function<void(HDC, const RECT& area)>& draw);

 private:
  bool clip_to_update_;
  UniqueBitmap bitmap_;  // declared first: the DC goes first, then the bitmap it holds
  UniqueMemoryDc dc_;
  SIZE size_{};
};

// "宋体" at the given pixel height (character height, as the face's fonts are given).
UniqueFont make_song_font(int pixel_height, int weight = FW_NORMAL);

// Creates a child control with the font set; nullptr (and a debug trace) on failure.
HWND create_child(HWND parent, const wchar_t* window_class, const wchar_t* text, DWORD style,
                  RECT bounds, int id, HFONT font);

// A tooltip that shows `text` while the mouse rests on `tool`, a child of `owner`. The owner
// destroys it when it is destroyed itself (a tooltip is a pop-up, not a child).
HWND add_tooltip(HWND owner, HWND tool, const wchar_t* text);
// Hands a mouse message of `owner` to its tooltip `tip`, as a tool added with TTF_SUBCLASS has
// comctl32 do. Relayed by the owner itself: comctl32's subclassing reads window properties for
// every message of the window, each a round trip to the wineserver under Wine, and the face and
// the converter get messages on every key press.
void relay_to_tooltip(HWND tip, HWND owner, UINT msg, WPARAM wp, LPARAM lp);

// The control's text, and the same in UTF-8; empty when it does not convert (a lone surrogate
// pasted in).
std::wstring window_text(HWND window);
std::string window_text_utf8(HWND window);

}  // namespace orvanta::win32
