/*
 * Registers builders that equip an empty root object for each clip template.
 */
#include "clips/ClipTemplates.h"

#include "clips/Glow.h"
#include "clips/StumpFX.h"
#include "platform/Engine.h"

namespace bingo::clips {

void registerClipTemplates(platform::Engine& engine) {
  engine.registerTemplate(kGlowTemplate, [](platform::GameObject& root) {
    // These three values are the fallback that createGlow plays for a type outside 1 to 5.
    auto* glow = root.addComponent<Glow>();
    glow->fileName = "starGlow";
    glow->linkage_name = "starGlow";
    glow->labelName = "startStarGlow";
  });
  engine.registerTemplate(kStumpFxTemplate,
                          [](platform::GameObject& root) { root.addComponent<StumpFX>(); });
}

}  // namespace bingo::clips
