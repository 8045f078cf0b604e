/*
 * Builds the control's window: a borderless white form with a hidden wait panel, a popup menu of
 * six commands split by two separators, and, once create_grid runs, a grid that fills the form. A
 * right click on the form, or on the grid, which gets the same handler, opens the menu at the
 * pointer unless the menu is disabled. Each command starts with a click handler that does nothing.
 * on_menu_item replaces a handler by name, and set_language rewrites the captions from one table
 * and, once the grid exists, the fonts.
 */
#include "gerlo/control/tavlo_form.h"

#include <string>

#include "gerlo/common/language.h"
#include "gerlo/common/log_file.h"
#include "platform/grid/grid_control.h"
#include "platform/text/ascii_case.h"
#include "platform/ui/color.h"
#include "platform/ui/form.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/panel.h"
#include "platform/ui/popup_menu.h"

namespace tavlo::gerlo {

namespace {

// One command of the popup menu: the item name that find looks up, and its caption in each
// language.
struct MenuCaption {
    const char* name;
    const char* korean;
    const char* english;
};

// Holds only the six commands. The separators "N5" and "N8" have no captions, so both loops over
// this table skip them.
constexpr MenuCaption menu_captions[] = {
    { "NFilter", "검색 (&U)", "Search (&U)" },
    { "NFilterCancel", "검색취소 (&V)", "Cancel Search (&V)" },
    { "NHide", "숨기기 (&W)", "Hide (&W)" },
    { "NHideCancel", "숨기기취소 (&X)", "Cancel Hide (&X)" },
    { "NSaveShowConfig", "보기저장 (&Y)", "Save View (&Y)" },
    { "NRestoreShowConfig", "초기설정복구 (&Z)", "Restore (&Z)" },
};

constexpr int HANGEUL_CHARSET = 129;

} // namespace

TavloForm::TavloForm()
{
    m_form = std::make_unique<ui::Form>();
    ui::Form& form = *m_form;
    form.set_name("Tavlo");
    form.set_border_style(ui::BorderStyle::none);
    form.set_client_size(598, 383);
    form.set_caption("Tavlo");
    form.set_color(ui::rgb_colour(255, 255, 255));
    form.font().set_charset(HANGEUL_CHARSET);
    form.font().set_height(-12);
    form.set_key_preview(true);

    ui::Panel& panel = form.add<ui::Panel>();
    panel.set_name("FWaitPanel");
    panel.set_bounds(88, 144, 401, 49);
    panel.set_caption("잠시만 기다려 주십시오.");
    panel.set_visible(false);
    m_wait_panel = &panel;

    create_popup_menu();
    // The enabled flag is read on every right click, so toggling it needs no rebinding. The menu
    // opens at screen coordinates, so the point is converted from the control's own coordinates.
    form.on_context_popup = [this](ui::Control& control, ui::Point at, bool& handled) {
        if (!m_popup_menu_enabled)
            return;
        const ui::Point screen = control.to_screen(at);
        m_popup_menu->popup(screen.x, screen.y);
        handled = true;
    };
    WriteLog("Tavlo ActiveFormCreate START =====================");
}

TavloForm::~TavloForm()
{
    // The menu goes first, then the form. After that, m_wait_panel and m_grid point into the
    // released form.
    m_popup_menu.reset();
    m_form.reset();
}

void TavloForm::create_popup_menu()
{
    m_popup_menu = std::make_unique<ui::PopupMenu>();
    ui::PopupMenu& menu = *m_popup_menu;
    // Captions are placeholders: the language switch sets them at start-up.
    menu.add("NFilter", "NFilter");
    menu.add("NFilterCancel", "NFilterCancel");
    menu.add("-", "N5");
    menu.add("NHide", "NHide");
    menu.add("NHideCancel", "NHideCancel");
    menu.add("-", "N8");
    menu.add("NSaveShowConfig", "NSaveShowConfig");
    menu.add("NRestoreShowConfig", "NRestoreShowConfig");
    // Until the control binds an action, an item does nothing.
    for (const MenuCaption& caption : menu_captions)
        menu.find(caption.name)->on_click = [](ui::MenuItem&) {};
}

grid::GridControl& TavloForm::create_grid()
{
    ui::Form& form = *m_form;
    m_grid = &form.add<grid::GridControl>();
    m_grid->set_name("FGrid");
    // The form's handler must already be set, as the constructor does, so that a right click in
    // the grid opens the same menu.
    m_grid->on_context_popup = form.on_context_popup;
    m_grid->set_anchors(ui::akLeft | ui::akTop | ui::akRight | ui::akBottom);
    // Bounds equal to the client area plus all four anchors keep the grid covering the form as it
    // resizes; at the initial 598 by 383 the grid spans 0,0 to 598,383.
    m_grid->set_bounds(0, 0, form.client_width(), form.client_height());
    return *m_grid;
}

void TavloForm::on_menu_item(std::string_view name, std::function<void()> action)
{
    // The name must be an existing item, since find is not checked. A second call for the same
    // name replaces the first action.
    m_popup_menu->find(name)->on_click = [action = std::move(action)](ui::MenuItem&) { action(); };
}

void TavloForm::set_language(std::string_view language)
{
    bool english;
    // Case is ignored, so "KOR" and "Eng" both match. Any other text returns before a caption, the
    // flag or a font changes.
    if (text::same_text_ignoring_case(language, "kor"))
        english = false;
    else if (text::same_text_ignoring_case(language, "eng"))
        english = true;
    else
        return;
    for (const MenuCaption& caption : menu_captions)
        m_popup_menu->find(caption.name)->set_caption(english ? caption.english : caption.korean);
    // FIXME: the adapter's language switch also sets the process-wide
    // language code of the date editors ("ENG" or empty) once the grid's
    // date editor has a calendar whose buttons read it.
    set_english_flag(english);
    // Before create_grid even the form's font stays as it is; only the captions and the flag
    // follow the language.
    if (m_grid) {
        const std::string_view code = english ? ENGLISH_FONT_CODE : KOREAN_FONT_CODE;
        ApplyLanguageFont(&m_form->font(), code);
        ApplyLanguageFont(&m_grid->font(), code);
    }
}

} // namespace tavlo::gerlo
