/*
 * Holds the shared Win32 helpers: the UI font, child controls, tooltips fed mouse messages by
 * their owner, window text, class registration, and double-buffered painting. create_child enters
 * each control in the subclassing table with a handler that answers nothing, so a frameless
 * control skips its empty WM_NCPAINT. KeptPicture keeps a memory DC and bitmap from one paint to
 * the next and makes a new bitmap only when the client size changes; paint_off_screen uses a fresh
 * KeptPicture for each paint. PanelLook answers erasing and control-colour messages with its one
 * brush.
 */
#include "win32/system/controls.h"

#include <commctrl.h>

#include "platform/wide.h"
#include "win32/system/base_window.h"
#include "win32/system/win_check.h"

namespace orvanta::win32 {

UniqueFont make_song_font(int pixel_height, int weight) {
  // A negative height asks GDI for that character height rather than that cell height.
  return UniqueFont(
      check_handle(CreateFontW(-pixel_height, 0, 0, 0, weight, FALSE, FALSE, FALSE, GB2312_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, L"宋体"),
                   L"CreateFontW"));
}

HWND create_child(HWND parent, const wchar_t* window_class, const wchar_t* text, DWORD style,
                  RECT bounds, int id, HFONT font) {
  // A group box paints only its frame and caption. Transparent, it takes no area away from the
  // parent's or its siblings' painting (WS_CLIPCHILDREN, WS_CLIPSIBLINGS), so what lies inside
  // it gets drawn instead of keeping whatever was on the screen before.
  const bool group_box = lstrcmpiW(window_class, L"BUTTON") == 0 &&
                         (style & BS_TYPEMASK) == static_cast<DWORD>(BS_GROUPBOX);
  // A child window takes its id through the HMENU argument; labels pass -1.
  const HWND child = check_handle(
      CreateWindowExW(group_box ? WS_EX_TRANSPARENT : 0, window_class, text,
                      WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top,
                      bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr),
      L"CreateWindowExW (control)");
  // When creation fails, no font is set and nothing is subclassed.
  if (child == nullptr) return nullptr;
  // FALSE asks for no redraw now; the control shows the font at its next paint.
  if (font != nullptr) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // Into the subclassing table with nothing to add, which answers a frameless control's empty
  // WM_NCPAINT (nothing_to_paint_outside).
  subclass_control(
      child, [](HWND, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> { return std::nullopt; });
  return child;
}

HWND add_tooltip(HWND owner, HWND tool, const wchar_t* text) {
  const HWND tip =
      check_handle(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, nullptr, nullptr),
                   L"CreateWindowExW (tooltip)");
  if (tip == nullptr) return nullptr;
  TOOLINFOW info{};
  info.cbSize = sizeof info;
  // With TTF_IDISHWND, uId is the tool's handle, so the tool's whole window is the tip's area.
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = owner;
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  info.lpszText = const_cast<wchar_t*>(text);
  // A failed TTM_ADDTOOLW is only reported; the tip window is still returned.
  check(SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)) != FALSE,
        L"TTM_ADDTOOLW");
  return tip;
}

void relay_to_tooltip(HWND tip, HWND owner, UINT msg, WPARAM wp, LPARAM lp) {
  // Only mouse moves and button presses and releases are relayed. Any other message returns here,
  // before the null check on the tip.
  switch (msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      break;
    default:
      return;
  }
  if (tip == nullptr) return;
  MSG relayed{owner, msg, wp, lp, static_cast<DWORD>(GetMessageTime()), {}};
  SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

std::wstring window_text(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // The buffer has one extra character for the terminator that GetWindowTextW writes. For example,
  // a length of 5 gives a buffer of 6, n is 5, and the string is cut back to 5.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int n = GetWindowTextW(window, text.data(), length + 1);
  // A result of 0, whether the text is empty or the call failed, gives an empty string. Trimming
  // to n also drops any excess when the length asked for was larger than the text read.
  text.resize(static_cast<size_t>(n > 0 ? n : 0));
  return text;
}

std::string window_text_utf8(HWND window) {
  try {
    // Only a conversion error is turned into an empty string; other exceptions pass on.
    return from_wide(window_text(window));
  } catch (const EncodingError&) {
    return {};
  }
}

bool register_window_class(const wchar_t* name, WNDPROC proc, HBRUSH background, HICON icon,
                           UINT style, const wchar_t* cursor, HICON small_icon) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  // A class of that name that is already registered counts as success, whatever its procedure.
  if (GetClassInfoExW(instance, name, &wc)) return true;
  // Cleared again because the failed lookup may have left fields filled in.
  wc = WNDCLASSEXW{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, cursor);
  wc.hIcon = icon;
  wc.hIconSm = small_icon;
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  return check(RegisterClassExW(&wc) != 0, L"RegisterClassExW");
}

void KeptPicture::paint(HWND window, const std::function<void(HDC, const RECT& area)>& draw) {
  // The region is made only when asked for. If CreateRectRgn or GetUpdateRgn fails, `clip` stays
  // false and `draw` runs unclipped.
  UniqueRegion update(clip_to_update_ ? CreateRectRgn(0, 0, 0, 0) : nullptr);
  // This must come before BeginPaint, which validates the window and leaves the update region
  // empty.
  const bool clip = update && GetUpdateRgn(window, update.get(), FALSE) != ERROR;
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(window, &ps);
  RECT client;
  GetClientRect(window, &client);
  const SIZE size{client.right, client.bottom};
  if (!dc_) dc_.reset(CreateCompatibleDC(dc));
  // The bitmap is remade only for a nonzero size that differs from the kept one. For example, a
  // resize from 200×100 to 240×100 makes a 240×100 bitmap. If creation fails, the old bitmap and
  // size_ stay, and the size test below skips drawing.
  if (dc_ && size.cx > 0 && size.cy > 0 && (size_.cx != size.cx || size_.cy != size.cy)) {
    if (UniqueBitmap bitmap(CreateCompatibleBitmap(dc, size.cx, size.cy)); bitmap) {
      SelectObject(dc_.get(), bitmap.get());  // the former one is out of the DC
      bitmap_ = std::move(bitmap);
      size_ = size;
    }
  }
  const RECT& r = ps.rcPaint;
  // Drawing needs a bitmap the size of the client area and a non-empty paint rectangle. Either way
  // EndPaint still validates the window.
  if (bitmap_ && size_.cx == size.cx && size_.cy == size.cy && !IsRectEmpty(&r)) {
    // The clip is removed again after drawing, so the kept DC starts the next paint unclipped.
    SelectClipRgn(dc_.get(), clip ? update.get() : nullptr);
    draw(dc_.get(), r);
    SelectClipRgn(dc_.get(), nullptr);
    // The window's DC is clipped to the update region too: only what was drawn goes out.
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, dc_.get(), r.left, r.top,
           SRCCOPY);
  }
  EndPaint(window, &ps);
}

void paint_off_screen(HWND window, const std::function<void(HDC, const RECT& area)>& draw) {
  // The temporary object, with its DC and bitmap, is destroyed when this statement ends.
  KeptPicture().paint(window, draw);  // a picture for this paint only
}

void PanelLook::paint_background(HWND panel, HDC dc) const {
  RECT client;
  GetClientRect(panel, &client);
  FillRect(dc, &client, brush_.get());
  // The edge is drawn after the fill so that it lies on top of it.
  DrawEdge(dc, &client, EDGE_RAISED, BF_RECT);
}

bool PanelLook::handle(HWND panel, UINT msg, WPARAM wp, LRESULT& result) const {
  switch (msg) {
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT:
      paint_background(panel, reinterpret_cast<HDC>(wp));
      // A nonzero answer tells Windows the background is erased.
      result = 1;
      return true;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      SetBkColor(reinterpret_cast<HDC>(wp), colour_);
      SetBkMode(reinterpret_cast<HDC>(wp), TRANSPARENT);
      // The control paints its own background with the panel's brush, and its text goes on that
      // colour with no box behind it.
      result = reinterpret_cast<LRESULT>(brush_.get());
      return true;
  }
  return false;
}

}  // namespace orvanta::win32
