// SPDX-License-Identifier: GPL-3.0-or-later
// The name and partner panel's handlers that change the game: the choice of
// partner, OK, the name taken on Enter, the profiles and the hint boxes. The
// window calls them from its controls' events; what is only the look of the
// controls (hover colours, tooltips) stays with the window.
#pragma once

#include <functional>
#include <string>

namespace cartavolo {

struct Contesto;

// Option1_Click: i = 1 random draw, 2 Matteo, 3 Maria, 4 Carlo.
void Option1_Click(Contesto& ctx, int i);

// OKPartner_Click: confirms the panel once a partner is chosen. Returns the
// tooltip the OK button carries afterwards ("Scegli il Partner" when refused).
std::string OKPartner_Click(Contesto& ctx);

// Text5_KeyDown with Enter: the name in the box is taken when it has 4 to 6
// characters and holds no computer player's name; then nome_accettato runs
// (the pair labels and the settings file are rebuilt from nomi(1) there).
void Text5_Invio(Contesto& ctx, const std::function<void()>& nome_accettato);

// Label1_Click .. Label3_Click: i = 1 Matteo, 2 Maria, 3 Carlo.
void Label_Click(Contesto& ctx, int i);

// The name hint and the statistics hint, and the texts the panel hides.
void Text5_GotFocus(Contesto& ctx);
void Text5_MouseMove(Contesto& ctx);
void Partner_MouseMove(Contesto& ctx);
void Partner_Click(Contesto& ctx);
void Adv_Click(Contesto& ctx);
void PlAdv_Click(Contesto& ctx);
void Avviso_MouseMove(Contesto& ctx);

}  // namespace cartavolo
