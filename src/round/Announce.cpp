/*
 * Slides a round announcement in, holds it and slides it out, then takes the step that follows
 * from its type. createAnnounce sets the type, picture and text; start, slideInCompleted and
 * slideOutCompleted then follow one another through tween completions. Ready leads to go, and
 * round over stores the round and loads the card selection scene.
 */
#include "round/Announce.h"

#include "data/GameDataController.h"
#include "dialogs/DialogsController.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "round/RoundRecord.h"
#include "round/RoundTemplates.h"
#include "sound/AudioManager.h"

namespace bingo::round {
namespace {

struct AnnounceLook {
  const char* picture;
  const char* text;
};

AnnounceLook lookOf(int type) {
  switch (type) {
    case 1:
      return {"gameplay/readyAnnounce", "GET READY!"};
    case 2:
      return {"gameplay/goAnnounce", "GO!"};
    default:
      return {"gameplay/roundOverAnnounce", "ROUND OVER"};
  }
}

}  // namespace

platform::GameObject* createAnnounce(int type) {
  auto* dialogs = dialogs::DialogsController::instance();
  platform::Engine& engine = platform::Engine::current();
  platform::GameObject* obj = engine.instantiate(kAnnounceTemplate);
  if (obj == nullptr) return nullptr;
  const float s = dialogs != nullptr ? dialogs->dialogsScale : 0.8f;
  obj->setLocalScale({s, s, s});
  if (auto* announce = obj->getComponent<Announce>()) {
    // The type has to be in place before start runs, which reads it to decide on the modal.
    announce->type = type;
    const AnnounceLook look = lookOf(type);
    if (announce->announceSprite != nullptr) announce->announceSprite->setSpriteName(look.picture);
    if (announce->announceLabel != nullptr) announce->announceLabel->setText(look.text);
  }
  return obj;
}

void Announce::start() {
  auto* dialogs = dialogs::DialogsController::instance();
  // Go raises no modal of its own: the one raised by ready stays up until go has slid out. Round
  // over raises and removes its own.
  if (type != 2 && dialogs != nullptr) dialogs->showModal();
  const platform::Vec3 p = gameObject().localPosition();
  engine()
      .tweens()
      .moveLocal(gameObject(), {0, p.y, -3}, 0.5f)
      .setEase(platform::Ease::EaseOutBack)
      .setDelay(0.3f)
      .setOnComplete([this] { slideInCompleted(); });
}

void Announce::slideInCompleted() {
  if (auto* audio = sound::AudioManager::instance()) {
    if (type == 1) audio->playReadyAnnounce();
    if (type == 2) audio->playGoAnnounce();
    if (type == 3) audio->playRoundOverAnnounce();
  }
  // Leaves after a 1 s hold. With the 0.3 s wait and two 0.5 s slides, the whole announcement
  // lasts about 2.3 s.
  const platform::Vec3 p = gameObject().localPosition();
  engine()
      .tweens()
      .moveLocal(gameObject(), {10, p.y, -3}, 0.5f)
      .setEase(platform::Ease::EaseInBack)
      .setDelay(1.0f)
      .setOnComplete([this] { slideOutCompleted(); });
}

void Announce::slideOutCompleted() {
  auto* dialogs = dialogs::DialogsController::instance();
  // Type 1 leaves the modal in place, since the go announcement still has to come.
  if (type == 1 && dialogs != nullptr) dialogs->goAnnounce();
  if (type == 3) {
    // Set before the scene is loaded, so the flag is already there for whatever the new scene
    // reads at its start.
    if (auto* data = data::GameDataController::instance()) data->roundCompleted = true;
    // The results page shows the round back after its scene is gone.
    RoundRecord::capture(engine());
    engine().loadScene("SelectCardsScene");
  }
  if ((type == 2 || type == 3) && dialogs != nullptr) dialogs->removeModal();
  engine().destroy(&gameObject());
}

}  // namespace bingo::round
