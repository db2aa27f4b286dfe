/*
 * Builds the panels' labelled text fields and gives edit controls their keys.
 * create_labelled_field puts a static label just above the field, scales both rectangles the same
 * way, and hands the field itself to create_long_field. take_field_keys subclasses an edit so that
 * Ctrl+A selects all its text and Enter runs a callback, and it swallows the characters those keys
 * would then send.
 */
#include "win32/panels/text_fields.h"

#include <commctrl.h>

#include "win32/panels/long_field.h"
#include "win32/system/base_window.h"
#include "win32/system/controls.h"
#include "win32/system/geometry.h"
#include "win32/system/win_check.h"

namespace orvanta::win32 {
HWND create_labelled_field(HWND parent, const face::DisplayScale& scale, const wchar_t* label,
                           int left, int top, int width, int id, HFONT font, DWORD style,
                           std::function<void()> on_enter) {
  // As wide as the longest label: wider, it would cover a line beside it (the formula panel's
  // example).
  create_child(parent, L"STATIC", label, SS_LEFT | SS_NOPREFIX,
               scaled(scale, RECT{left, top - kLabelHeight - 2, left + kLabelWidth, top - 2}), -1,
               font);
  // The label's rectangle ends 2 units above the field's top and is kLabelHeight tall. Both
  // rectangles are in unscaled units and go through the same `scaled`, so they keep that gap at
  // any scale.
  return create_long_field(parent, scaled(scale, RECT{left, top, left + width, top + kFieldHeight}),
                           id, font, WS_BORDER | WS_TABSTOP | style, std::move(on_enter));
}

void take_field_keys(HWND edit, std::function<void()> on_enter) {
  subclass_control(edit,
                   [on_enter = std::move(on_enter)](HWND field, UINT msg, WPARAM wp,
                                                    LPARAM lp) -> std::optional<LRESULT> {
                     switch (msg) {
                       case WM_KEYDOWN:
                         // The high bit of GetKeyState is set when Ctrl is down as of this
                         // message. EM_SETSEL with 0 and -1 selects the whole text.
                         if (wp == 'A' && (GetKeyState(VK_CONTROL) & 0x8000) != 0) {
                           SendMessageW(field, EM_SETSEL, 0, -1);
                           return 0;
                         }
                         // Enter is taken only when there is a callback. Without one, it goes on
                         // to the edit's own procedure.
                         if (wp == VK_RETURN && on_enter) {
                           on_enter();
                           return 0;
                         }
                         break;
                       case WM_CHAR:
                         // The characters of Ctrl+A and Enter would only beep.
                         if (wp == 1 || (wp == L'\r' && on_enter)) return 0;
                         break;
                       case WM_GETDLGCODE:
                         // Enter belongs to the field, not to a dialog around it.
                         return control_default(field, msg, wp, lp) | DLGC_WANTALLKEYS;
                     }
                     // Every other message, and keys not taken above, go on to the edit's original
                     // procedure.
                     return std::nullopt;
                   });
}

void set_field_text(HWND edit, const std::wstring& text) {
  SetWindowTextW(edit, text.c_str());
}

}  // namespace orvanta::win32
