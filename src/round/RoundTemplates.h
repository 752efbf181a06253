#pragma once

namespace bingo::platform {
class Engine;
}

namespace bingo::round {

// The round's object templates by resource path ("Prefabs/ticketController", ...).
void registerRoundTemplates(platform::Engine& engine);

}  // namespace bingo::round
