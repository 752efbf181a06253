/*
 * Collects the template keys of the dialogs into one compile-time list and declares the call that
 * sets those dialogs up on an engine.
 */
#pragma once

#include <array>

#include "dialogs/screens/BuyCoinsDialog.h"
#include "dialogs/screens/BuyEnergyDialog.h"
#include "dialogs/screens/BuyKeysDialog.h"
#include "dialogs/screens/BuyTicketsDialog.h"
#include "dialogs/screens/ExitDialog.h"
#include "dialogs/screens/FreeCredits.h"
#include "dialogs/screens/NewVersionDialog.h"
#include "dialogs/screens/NoConnectionDialog.h"
#include "dialogs/screens/OfferDialog.h"
#include "dialogs/screens/SaveNoticeDialog.h"
#include "dialogs/screens/SettingsDialog.h"

namespace bingo::platform {
// The declaration below takes the engine by reference, so its full type is not needed here.
class Engine;
}  // namespace bingo::platform

namespace bingo::dialogs {

// Element type and length are deduced from the entries, so each key must have the same type, here
// const char*; adding one needs no change to a count.
inline constexpr std::array kDialogScreenTemplates{
    BuyCoinsDialog::kTemplate,   BuyCoinsDialog::kRewardedTemplate,
    BuyTicketsDialog::kTemplate, BuyTicketsDialog::kRewardedTemplate,
    BuyEnergyDialog::kTemplate,  BuyEnergyDialog::kRewardedTemplate,
    BuyKeysDialog::kTemplate,    BuyKeysDialog::kRewardedTemplate,
    OfferDialog::kTemplate,      SettingsDialog::kTemplate,
    ExitDialog::kTemplate,       NoConnectionDialog::kTemplate,
    NewVersionDialog::kTemplate, SaveNoticeDialog::kTemplate,
    FreeCredits::kTemplate,
};

// The shop, settings, exit and notice dialogs' templates with their behaviours and
// openers; called once at start-up.
void registerDialogScreens(platform::Engine& engine);

}  // namespace bingo::dialogs
