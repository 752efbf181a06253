/*
 * Gives the round's objects and dialogs one shared set of path names. Code that creates an object
 * passes the constant to the engine's instantiate call, as TicketController does for its cells and
 * TicketTile for the experience popup, so a path is spelled out in one place only.
 */
#pragma once

#include <array>

namespace bingo::platform {
class Engine;
}

namespace bingo::round {

inline constexpr const char* kTicketTileTemplate = "Prefabs/ticketTile";
inline constexpr const char* kTicketControllerTemplate = "Prefabs/ticketController";
inline constexpr const char* kSmallTicketTileTemplate = "Prefabs/smallTicketTile";
inline constexpr const char* kBallTemplate = "Prefabs/Gameplay/ball";
inline constexpr const char* kR2d2Template = "Prefabs/r2d2";
inline constexpr const char* kWinPlayerTemplate = "Prefabs/winPlayer";
inline constexpr const char* kAnnounceTemplate = "Prefabs/Dialogs/announce";
inline constexpr const char* kContinueGameDialogTemplate = "Prefabs/Dialogs/continueGameDialog";
inline constexpr const char* kExpTemplate = "Prefabs/Dialogs/exp";
inline constexpr const char* kRoundOverDialogTemplate = "Prefabs/Dialogs/roundOverDialog";
inline constexpr const char* kRoundDetailsDialogTemplate = "Prefabs/Dialogs/roundDetailsDialog";

// The array takes its length from this list, so there is no count to keep in step. A new constant
// above is not picked up by itself and has to be added here too.
inline constexpr std::array kRoundTemplates{
    kTicketTileTemplate,
    kTicketControllerTemplate,
    kSmallTicketTileTemplate,
    kBallTemplate,
    kR2d2Template,
    kWinPlayerTemplate,
    kAnnounceTemplate,
    kContinueGameDialogTemplate,
    kExpTemplate,
    kRoundOverDialogTemplate,
    kRoundDetailsDialogTemplate,
};

// The round's object templates and its dialogs' openers (the continue offer, the three
// announcements, the results); called once at start-up.
void registerRoundTemplates(platform::Engine& engine);

}  // namespace bingo::round
