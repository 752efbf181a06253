/*
 * Keeps the row of called balls on the shelf. addBall places a new ball at the left end and slides
 * the whole row one step right; when that slide ends, slideCompleted removes the rightmost ball if
 * there are ten, which leaves nine. The row is a static list of object ids in order of arrival,
 * looked up through the engine at each use.
 */
#include "round/BallsShelfController.h"

#include <string>

#include "data/GameDataController.h"
#include "platform/Engine.h"
#include "platform/Label.h"
#include "platform/Singleton.h"
#include "platform/Sprite.h"
#include "round/RoundTemplates.h"

namespace bingo::round {
namespace {
using Instance = platform::Singleton<BallsShelfController>;
}  // namespace

std::vector<platform::GameObject::Id> BallsShelfController::ballsList;

void Ball::setData(int ballType, int ballNumber) {
  // Type 3 picks the sprite "balls/ball_3", so a sprite must exist under that pattern for each
  // type in use.
  if (ballSprite != nullptr) ballSprite->setSpriteName("balls/ball_" + std::to_string(ballType));
  if (numberLabel != nullptr) numberLabel->setText(std::to_string(ballNumber));
}

BallsShelfController* BallsShelfController::instance() {
  return Instance::get();
}

void BallsShelfController::awake() {
  Instance::claimFirst(*this, false);  // a later copy destroys itself
}

void BallsShelfController::start() {
  // The list is static and outlives the shelf object, so ids from an earlier round must be dropped
  // here.
  ballsList.clear();
}

void BallsShelfController::onDestroy() {
  Instance::release(*this);
}

void BallsShelfController::addBall(int ballType, int ballNumber) {
  platform::Engine& eng = engine();
  const GameplayLayout& place = gameplayLayout(layout);
  platform::GameObject* ball = eng.instantiate(kBallTemplate, &gameObject());
  if (ball == nullptr) return;
  const float s = place.ballScale;
  ball->setLocalScale({s, s, s});
  ball->setLocalPosition({-3.85f, place.ballY, -0.02f});
  if (auto* b = ball->getComponent<Ball>()) b->setData(ballType, ballNumber);
  // Added before the loop, so the new ball takes the step too and ends at -3.85 plus ballStep.
  ballsList.push_back(ball->id());

  const float step = place.ballStep;
  for (std::size_t i = 0; i < ballsList.size(); ++i) {
    platform::GameObject* o = eng.objectById(ballsList[i]);
    // An id whose object is gone gives null and is passed over, where a stored pointer would
    // dangle.
    if (o == nullptr) continue;
    const platform::Vec3 p = o->localPosition();
    auto tween = eng.tweens().moveLocal(*o, {p.x + step, p.y, p.z}, 0.3f);
    tween.setEase(platform::Ease::EaseOutQuad);
    // The newest ball's tween alone reports back, so one call of addBall leads to one
    // slideCompleted.
    if (i + 1 == ballsList.size()) tween.setOnComplete([this] { slideCompleted(); });
  }
}

void BallsShelfController::slideCompleted() {
  if (ballsList.size() != 10) return;
  // The ball furthest right leaves the shelf.
  std::size_t furthest = ballsList.size();
  float maxX = 0;
  for (std::size_t i = 0; i < ballsList.size(); ++i) {
    const platform::GameObject* o = engine().objectById(ballsList[i]);
    if (o != nullptr && o->localPosition().x > maxX) {
      maxX = o->localPosition().x;
      furthest = i;
    }
  }
  if (furthest == ballsList.size()) return;
  if (platform::GameObject* o = engine().objectById(ballsList[furthest])) engine().destroy(o);
  ballsList.erase(ballsList.begin() + static_cast<std::ptrdiff_t>(furthest));
}

}  // namespace bingo::round
