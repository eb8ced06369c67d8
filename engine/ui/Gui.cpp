/*
 * Forwards immediate GUI calls to the current UiSystem, which holds the skin and colour they
 * share. Labels and boxes become draw items recorded there, while buttons are handed over whole
 * and their click result comes back. With no current UiSystem, skin() still answers with the
 * default skin and setters do nothing.
 */
#include "engine/ui/Gui.h"

#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

const GuiSkin& defaultSkin() {
    static const GuiSkin skin;
    return skin;
}

Color tinted(Color c, Color by) { return {c.r * by.r, c.g * by.g, c.b * by.b, c.a * by.a}; }

}  // namespace

bool Gui::button(Rect r, std::string_view label) {
    UiSystem* ui = UiSystem::current();
    return ui ? ui->guiButton(r, label) : false;
}

void Gui::label(Rect r, std::string_view text) {
    UiSystem* ui = UiSystem::current();
    if (!ui) return;
    const GuiSkin& s = skin();
    // The text is copied, so the caller's view need only last for this call. Skin and colour are
    // read now, so a later setSkin or setColor leaves this item as it is.
    GuiDrawItem item{GuiDrawItem::Kind::Label, r, std::string(text), Color::clear(),
                     tinted(s.labelColor, ui->guiColor)};
    item.fontSize = s.fontSize;
    item.alignment = s.labelAlignment;
    item.bold = s.bold;
    item.shadow = s.textShadow;
    ui->record(std::move(item));
}

void Gui::box(Rect r, std::string_view text) {
    UiSystem* ui = UiSystem::current();
    if (!ui) return;
    const GuiSkin& s = skin();
    GuiDrawItem item{GuiDrawItem::Kind::Box, r, std::string(text), tinted(s.boxColor, ui->guiColor),
                     tinted(s.textColor, ui->guiColor)};
    item.fontSize = s.fontSize;
    item.cornerRadius = s.cornerRadius;
    item.alignment = s.boxAlignment;
    item.bold = s.bold;
    item.shadow = s.textShadow;
    ui->record(std::move(item));
}

void Gui::setSkin(const GuiSkin* s) {
    if (UiSystem* ui = UiSystem::current()) ui->skin = s;
}

const GuiSkin& Gui::skin() {
    UiSystem* ui = UiSystem::current();
    return ui && ui->skin ? *ui->skin : defaultSkin();
}

void Gui::setColor(Color c) {
    if (UiSystem* ui = UiSystem::current()) ui->guiColor = c;
}

bool Gui::inPass() { return UiSystem::current() != nullptr; }

}  // namespace eng
