/*
 * Runs the calculator's face window: a topmost, frameless tool window whose procedure is
 * BaseWindow's, so each message reaches handle_message. The timer table and key pad hold a pointer
 * to hwnd_, which is set only at WM_NCCREATE. apply_scale rebuilds the pictures, canvas, LCD,
 * keys, focus mark and tooltips for one DPI, and shape sets the window's outline from the mask or
 * the mini outline. A mouse press goes first to the keys, then to the strip, the hand, the LCD and
 * dragging. Messages not answered here go to the host, then to DefWindowProc.
 */
#include "win32/window/main_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include "face/face_layout.h"
#include "face/window_outline.h"
#include "win32/chrome/face_tooltips.h"
#include "win32/system/controls.h"
#include "win32/system/dpi.h"
#include "win32/system/geometry.h"
#include "win32/system/win_check.h"
#include "win32/window/window_shape.h"

namespace orvanta::win32 {
namespace {

constexpr wchar_t kClassName[] = L"Tcomputer_qel";
constexpr wchar_t kCaption[] = L"Orvanta";

// This lookup is what answer_face_accessibility asks through. It gives nullptr once the window is
// gone.
AccessibleFace* from_face(HWND face) {
  return Tcomputer_qel::from_hwnd(face);
}

}  // namespace

Tcomputer_qel::Tcomputer_qel(HINSTANCE instance, WindowHost& host, ProgramClock& clock)
    : instance_(instance),
      host_(host),
      timers_(&hwnd_, clock),
      keys_(&hwnd_, canvas_.dib(), timers_,
            [this](const std::string& name, MouseButton b) { host_.run_key(name, b); }) {}

// CS_DBLCLKS is what brings the WM_LBUTTONDBLCLK that toggles mini mode on the LCD.
bool Tcomputer_qel::create(HICON icon, HICON small_icon) {
  if (!register_window_class(kClassName, &BaseWindow::window_proc, nullptr, icon, CS_DBLCLKS,
                             IDC_ARROW, small_icon)) {
    return false;
  }
  // A tool window has no taskbar button; the calculator lives in the notification area. Made at
  // the system's scale; WM_CREATE corrects it to the scale of the monitor it lands on.
  const face::DisplayScale at(window_dpi(nullptr));
  // Passing `this` lets BaseWindow find the object at WM_NCCREATE. WM_CREATE, and so on_create,
  // runs inside this call.
  const HWND hwnd = CreateWindowExW(
      WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClassName, kCaption, WS_POPUP | WS_CLIPCHILDREN, at(kLeft),
      at(kTop), at.client_width(), at.client_height(), nullptr, nullptr, instance_, this);
  return check(hwnd != nullptr, L"CreateWindowExW");
}

void Tcomputer_qel::on_create() {
  apply_scale(window_dpi(hwnd_));
  // The window was sized at the system DPI and is resized only when its monitor's DPI differs. For
  // example, with the system at 96 and the monitor at 144, it takes the 144 face size.
  if (const face::DisplayScale& s = scale(); s.dpi() != window_dpi(nullptr)) {
    check(SetWindowPos(hwnd_, nullptr, 0, 0, s.client_width(), s.client_height(),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE) != FALSE,
          L"SetWindowPos (scale)");
  }
  // Out of sight, it holds the focus so that the keyboard keys reach the key preview.
  focus_home_ = check_handle(CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, -200, -200, 20,
                                             20, hwnd_, nullptr, instance_, nullptr),
                             L"CreateWindowExW (focus holder)");
}

void Tcomputer_qel::apply_scale(int dpi) {
  ScaledPictures pictures(instance_, face::DisplayScale(dpi));
  canvas_.create(pictures);
  lcd_.create(pictures);
  keys_.create(canvas_.pictures(), scale());
  keys_.paint_all();
  focus_.set_scale(scale());
  mover_.set_dpi(dpi);
  // The old tooltip window is destroyed before the new one is made, so the face keeps only one.
  if (tooltip_ != nullptr) DestroyWindow(tooltip_);
  tooltip_ = create_face_tooltips(hwnd_, scale());
}

void Tcomputer_qel::on_dpi_changed(int dpi, const RECT& suggested) {
  // A DPI change to the scale already in use changes nothing.
  if (dpi == scale().dpi()) return;
  apply_scale(dpi);
  // The suggested place keeps the window under the mouse; the size is the face's own.
  check(SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, scale().client_width(),
                     scale().client_height(), SWP_NOZORDER | SWP_NOACTIVATE) != FALSE,
        L"SetWindowPos (new scale)");
  // The host hears of the scale first; then the outline is remade at the new size and the whole
  // face is repainted.
  host_.scale_changed(scale());
  shape();
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void Tcomputer_qel::shape() {
  // Mini mode has one rectangle for its outline; otherwise the outline is the mask's runs.
  const std::vector<Rect> runs = mover_.mini_mode() ? std::vector<Rect>{mini_outline(scale().dpi())}
                                                    : mask_runs(canvas_.mask().view());
  set_outline(hwnd_, region_from_rects(runs), false);
  host_.outline_changed();
}

void Tcomputer_qel::toggle_mini_mode() {
  if (!mover_.mini_mode()) {
    mover_.enter_mini();
    set_outline(hwnd_, region_from_rects({mini_outline(scale().dpi())}), true);
    host_.mini_mode_changed(true);
    return;
  }
  mover_.leave_mini(hwnd_);
  shape();
  // Hidden and shown again: the whole face appears at once in its restored outline.
  ShowWindow(hwnd_, SW_HIDE);
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
  host_.mini_mode_changed(false);
}

void Tcomputer_qel::press(int key) {
  // While the keyboard's focus mark is on the face, the pressed look comes by a paint so that the
  // mark is drawn again.
  keys_.show_click(face::kFaceKeys[static_cast<size_t>(key)].name, MouseButton::Left,
                   focus_.key() >= 0);
}

int Tcomputer_qel::recolour(int shift) {
  // The recoloured canvas gets its frame around the LCD and every key again before the whole
  // window is repainted.
  const int applied = canvas_.recolour(shift);
  canvas_.compose_around_lcd();
  keys_.paint_all();
  InvalidateRect(hwnd_, nullptr, FALSE);
  return applied;
}

void Tcomputer_qel::paint() {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd_, &ps);
  const RECT& r = ps.rcPaint;
  // Only the paint rectangle is copied from the canvas, and the focus mark is drawn over it
  // afterwards.
  BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, canvas_.dib().dc(), r.left, r.top,
         SRCCOPY);
  focus_.draw(dc);
  EndPaint(hwnd_, &ps);
}

void Tcomputer_qel::on_mouse_move(POINT p) {
  // While a drag is under way the keys get no hover, and a zero offset is not reported.
  if (const std::optional<POINT> offset = mover_.move(hwnd_)) {
    if (offset->x != 0 || offset->y != 0) host_.dragged(*offset);
    return;
  }
  // Leave tracking is asked for once and is cleared again by WM_MOUSELEAVE.
  if (!tracking_leave_) {
    TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, hwnd_, 0};
    tracking_leave_ = TrackMouseEvent(&tme) != FALSE;
  }
  keys_.mouse_move(p);
}

void Tcomputer_qel::on_button_down(POINT p, MouseButton button, bool double_click) {
  focus_.hide();  // the mouse took over from the keyboard
  if (keys_.button_down(p, button)) return;
  // A press on the face or the LCD takes the focus away from any text field.
  host_.face_pressed();
  SetFocus(focus_home_);
  const RECT strip = to_rect(scale().strip());
  if (PtInRect(&strip, p)) {
    // The strip's bands are kept at 100 %.
    if (button == MouseButton::Left) {
      // The offset is brought to the base DPI. For example, 30 pixels below the strip's top at
      // twice kBaseDpi reports 15.
      host_.strip_pressed((p.y - strip.top) * face::kBaseDpi / scale().dpi());
    }
    return;
  }
  const RECT hand = indicator_rect("input_hand", scale());
  if (button == MouseButton::Left && PtInRect(&hand, p)) {
    // A double click on the hand does nothing.
    if (!double_click) host_.hand_clicked();  // a quick second click neither grabs nor shrinks
    return;
  }
  const RECT lcd = to_rect(scale().lcd_area());
  const bool on_lcd = PtInRect(&lcd, p) != FALSE;
  if (on_lcd && double_click && button == MouseButton::Left) {
    toggle_mini_mode();
    return;
  }
  if (on_lcd && button == MouseButton::Right) {
    // The menu is placed in screen coordinates.
    POINT screen = p;
    ClientToScreen(hwnd_, &screen);
    host_.lcd_menu(screen);
    return;
  }
  if (button != MouseButton::Left) return;
  // The LCD and the face pictures drag alike but dock with their own constants.
  mover_.press(p, on_lcd ? DragSource::kLcd : DragSource::kFace,
               on_lcd ? POINT{lcd.left, lcd.top} : POINT{0, 0});
  SetCapture(hwnd_);
}

void Tcomputer_qel::on_button_up(POINT p, MouseButton button) {
  // A left release that ends a drag also releases the capture; any other release goes to the keys.
  if (button == MouseButton::Left && mover_.release()) {
    ReleaseCapture();
    return;
  }
  keys_.button_up(p, button);
}

LRESULT Tcomputer_qel::handle_message(UINT msg, WPARAM wp, LPARAM lp) {
  const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  // Every message is handed over; relay_to_tooltip keeps only the mouse messages itself.
  relay_to_tooltip(tooltip_, hwnd_, msg, wp, lp);
  switch (msg) {
    case WM_CREATE:
      on_create();
      return 0;
    case WM_DPICHANGED:
      // HIWORD(wp) is the new DPI, and lp points to the suggested window rectangle.
      on_dpi_changed(HIWORD(wp), *reinterpret_cast<const RECT*>(lp));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the canvas covers everything: no flicker
    case WM_PAINT:
      paint();
      return 0;
    case WM_MOUSEMOVE:
      on_mouse_move(p);
      return 0;
    case WM_MOUSELEAVE:
      tracking_leave_ = false;
      keys_.mouse_leave();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      on_button_down(p, MouseButton::Left, msg == WM_LBUTTONDBLCLK);
      return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      on_button_down(p, MouseButton::Right, false);
      return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      on_button_down(p, MouseButton::Middle, false);
      return 0;
    case WM_LBUTTONUP:
      on_button_up(p, MouseButton::Left);
      return 0;
    case WM_RBUTTONUP:
      on_button_up(p, MouseButton::Right);
      return 0;
    case WM_MBUTTONUP:
      on_button_up(p, MouseButton::Middle);
      return 0;
    case WM_CAPTURECHANGED:
      mover_.release();
      return 0;
    case WM_SETCURSOR:
      // Only the client area is handled here; the frame's hit areas go on to default handling.
      if (LOWORD(lp) != HTCLIENT) break;
      {
        POINT c;
        GetCursorPos(&c);
        ScreenToClient(hwnd_, &c);
        SetCursor(LoadCursorW(nullptr, keys_.key_at(c) >= 0 ? IDC_HAND : IDC_ARROW));
      }
      // TRUE tells Windows the cursor is set.
      return TRUE;
    case WM_TIMER:
      // An id the table does not know falls through to the host.
      if (timers_.run(wp)) return 0;
      break;
    case WM_GETOBJECT:
      // An answer of 0 from the accessibility code falls through as well.
      if (static_cast<LONG>(lp) == OBJID_CLIENT) {
        if (const LRESULT answer = answer_face_accessibility(hwnd_, wp, &from_face)) return answer;
      }
      break;
    case WM_COMMAND:
      // The focus holder's edit notifications keep track of whether it holds the focus.
      if (lp != 0 && reinterpret_cast<HWND>(lp) == focus_home_) {
        if (HIWORD(wp) == EN_SETFOCUS) focus_home_focused_ = true;
        if (HIWORD(wp) == EN_KILLFOCUS) focus_home_focused_ = false;
      }
      break;
    case WM_NOTIFY:
      // The LCD tool's text is asked for only when its tip is about to show.
      if (auto* tip = reinterpret_cast<NMTTDISPINFOW*>(lp);
          tip->hdr.code == TTN_GETDISPINFOW && tip->hdr.idFrom == kLcdToolId) {
        tip->lpszText = lcd_.tooltip();
        return 0;
      }
      break;
  }
  // This also gets the messages that broke out of the switch above.
  if (LRESULT result = 0; host_.message(msg, wp, lp, result)) return result;
  return default_proc(msg, wp, lp);
}

}  // namespace orvanta::win32
