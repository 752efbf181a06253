// Multicast events: changes to the handler list while it is being dispatched.
#include "platform/Event.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace bingo::platform {
namespace {

using Lines = std::vector<std::string>;

// Handlers A, B and C (owned by a, b and c) log their letter; a case may give some of
// them something else to do first.
struct DispatchCase {
  const char* name;
  // Fills the event before the first dispatch. Handlers added here run after setup has returned,
  // so they may hold references to the event and the log but not to setup's locals.
  std::function<void(Event& e, Lines& ran)> setup;
  // What runs while the change is being made, as opposed to secondDispatch, which shows the list
  // the change left behind.
  Lines firstDispatch;
  Lines secondDispatch;
};
void PrintTo(const DispatchCase& c, std::ostream* os) {
  *os << c.name;
}

// Only the addresses matter: an owner is an untyped pointer used as an identity, and distinct
// objects have distinct addresses although their values are equal.
const int a = 0, b = 0, c = 0, d = 0;

class EventDispatch : public ::testing::TestWithParam<DispatchCase> {};

// Dispatches twice on the same event. The first run shows how a change acts on the dispatch in
// progress, the second whether it lasted, and the log is emptied in between so the two are judged
// apart.
TEST_P(EventDispatch, ChangesDuringDispatchApplyAsDocumented) {
  Event e;
  Lines ran;
  GetParam().setup(e, ran);
  e.invoke();
  EXPECT_EQ(ran, GetParam().firstDispatch);
  ran.clear();
  e.invoke();
  EXPECT_EQ(ran, GetParam().secondDispatch);
}

// Adds a handler that only logs its letter. The letter is captured by copy because the parameter
// is gone when the handler runs; the log is captured by reference and must outlive the dispatches.
void log(Event& e, const void* owner, Lines& ran, std::string letter) {
  e.add(owner, [&ran, letter] { ran.push_back(letter); });
}

INSTANTIATE_TEST_SUITE_P(Dispatch, EventDispatch,
                         ::testing::Values(DispatchCase{"plain",
                                                        [](Event& e, Lines& ran) {
                                                          // The baseline: handlers run in the order they were
                                                          // added, and a dispatch uses none of them up.
                                                          log(e, &a, ran, "A");
                                                          log(e, &b, ran, "B");
                                                          log(e, &c, ran, "C");
                                                        },
                                                        {"A", "B", "C"},
                                                        {"A", "B", "C"}},
                                           DispatchCase{"handlerRemovesItself",
                                                        [](Event& e, Lines& ran) {
                                                          e.add(&a, [&e, &ran] {
                                                            ran.push_back("A");
                                                            // Removing the running handler must not make the
                                                            // dispatch skip the next one, as erasing from a list
                                                            // under a moving index would. B and C still run, and
                                                            // A is absent only from the second dispatch.
                                                            e.remove(&a);
                                                          });
                                                          log(e, &b, ran, "B");
                                                          log(e, &c, ran, "C");
                                                        },
                                                        {"A", "B", "C"},
                                                        {"B", "C"}},
                                           DispatchCase{"handlerRemovesALaterOne",
                                                        [](Event& e, Lines& ran) {
                                                          e.add(&a, [&e, &ran] {
                                                            ran.push_back("A");
                                                            // C has not had its turn yet, so the removal already
                                                            // counts in this dispatch. In the second one A
                                                            // removes C again, which finds nothing and changes
                                                            // nothing.
                                                            e.remove(&c);
                                                          });
                                                          log(e, &b, ran, "B");
                                                          log(e, &c, ran, "C");
                                                        },
                                                        {"A", "B"},
                                                        {"A", "B"}},
                                           DispatchCase{"handlerRemovesAnEarlierOne",
                                                        [](Event& e, Lines& ran) {
                                                          log(e, &a, ran, "A");
                                                          log(e, &b, ran, "B");
                                                          e.add(&c, [&e, &ran] {
                                                            ran.push_back("C");
                                                            // A has already run, so the first dispatch shows all
                                                            // three. In the second, B and C each run once:
                                                            // taking out an earlier entry must not shift the
                                                            // later ones out of their turn.
                                                            e.remove(&a);
                                                          });
                                                        },
                                                        {"A", "B", "C"},
                                                        {"B", "C"}},
                                           DispatchCase{"removeTakesEveryHandlerOfTheOwner",
                                                        [](Event& e, Lines& ran) {
                                                          e.add(&a, [&e, &ran] {
                                                            ran.push_back("A");
                                                            // Owner b has two handlers with C between them. One
                                                            // remove takes both B1 and B2, and C keeps its
                                                            // place.
                                                            e.remove(&b);
                                                          });
                                                          log(e, &b, ran, "B1");
                                                          log(e, &c, ran, "C");
                                                          log(e, &b, ran, "B2");
                                                        },
                                                        {"A", "C"},
                                                        {"A", "C"}},
                                           DispatchCase{"handlerAddsOne",
                                                        [](Event& e, Lines& ran) {
                                                          e.add(&a, [&e, &ran] {
                                                            ran.push_back("A");
                                                            // The count is 3 only in the first dispatch, so D is
                                                            // added once. It waits for the next dispatch: the
                                                            // first logs A, B, C and the second A, B, C, D.
                                                            // Without this test each dispatch would add another
                                                            // D.
                                                            if (e.count() == 3)
                                                              log(e, &d, ran, "D");
                                                          });
                                                          log(e, &b, ran, "B");
                                                          log(e, &c, ran, "C");
                                                        },
                                                        {"A", "B", "C"},
                                                        {"A", "B", "C", "D"}},
                                           DispatchCase{"handlerClearsAll",
                                                        [](Event& e, Lines& ran) {
                                                          log(e, &a, ran, "A");
                                                          e.add(&b, [&e, &ran] {
                                                            ran.push_back("B");
                                                            // Clearing ends the running dispatch as well, so C
                                                            // never runs, and the second dispatch on an empty
                                                            // list does nothing.
                                                            e.clear();
                                                          });
                                                          log(e, &c, ran, "C");
                                                        },
                                                        {"A", "B"},
                                                        {}},
                                           DispatchCase{"handlerDispatchesAgainAndRemovesInside",
                                                        [](Event& e, Lines& ran) {
                                                          // Shared ownership because the flag must live as
                                                          // long as the stored handler, well after this setup
                                                          // function has returned; copies of the handler also
                                                          // see the same flag.
                                                          auto nested =
                                                              std::make_shared<bool>(false);
                                                          e.add(&a, [&e, &ran, nested] {
                                                            ran.push_back("A");
                                                            // Ends the recursion: the inner dispatch calls A
                                                            // again, and without the flag A would dispatch
                                                            // forever. The flag is never reset, so the second
                                                            // dispatch from the test does not nest.
                                                            if (*nested) return;
                                                            *nested = true;
                                                            // Runs a whole dispatch inside A's turn. The inner
                                                            // one logs A, B, C and B removes itself; back in the
                                                            // outer one B is gone and only C is left. With the
                                                            // outer A first, that gives A, A, B, C, C.
                                                            e.invoke();
                                                          });
                                                          e.add(&b, [&e, &ran] {
                                                            ran.push_back("B");
                                                            e.remove(&b);
                                                          });
                                                          log(e, &c, ran, "C");
                                                        },
                                                        {"A", "A", "B", "C", "C"},
                                                        {"A", "C"}}),
                         [](const auto& p) { return std::string(p.param.name); });

// The game's way: a static event, listeners attaching in onEnable and detaching in
// onDisable.
struct Wallet {
  // One event for the whole process, so handlers left on it would carry over from one test to the
  // next.
  static inline Event onCoinsReduced;
};

class CoinListener : public Behaviour {
 public:
  // Keeps a reference to the test's list, which must therefore outlive the component.
  CoinListener(Lines& heard, std::string name) : heard_(heard), name_(std::move(name)) {}
  std::function<void()> reaction;

 protected:
  void onEnable() override {
    // The component's own address is the owner, so onDisable can take back exactly this handler.
    // Adding and removing in matching hooks keeps one handler per enabled listener, however often
    // it is switched.
    Wallet::onCoinsReduced.add(this, [this] {
      heard_.push_back(name_);
      // Read at the time of the call, so a test may set the reaction after the listener has
      // attached.
      if (reaction) reaction();
    });
  }
  void onDisable() override { Wallet::onCoinsReduced.remove(this); }

 private:
  Lines& heard_;
  std::string name_;
};

class StaticEvent : public EngineFixture {
 protected:
  // The engine goes first, while the list the listeners refer to still exists; leaving it to the
  // base destructor would tear them down after that list was destroyed. Clearing afterwards leaves
  // the static event empty for the next test.
  ~StaticEvent() override {
    engine_.reset();
    Wallet::onCoinsReduced.clear();
  }
  Lines heard;
};

TEST_F(StaticEvent, OnlyEnabledListenersHearIt) {
  GameObject* hud = object("hud");
  hud->addComponent<CoinListener>(heard, "hud");
  GameObject* shop = object("shop");
  shop->addComponent<CoinListener>(heard, "shop");
  // Switching the object off runs onDisable, which detaches the listener. No frame is stepped
  // before the dispatch, so attaching and detaching must both take effect at once.
  shop->setActive(false);
  Wallet::onCoinsReduced.invoke();
  EXPECT_EQ(heard, (Lines{"hud"}));

  shop->setActive(true);
  engine().destroy(hud);
  // Lets the destruction of "hud" be carried out before the next dispatch.
  frames();
  heard.clear();
  Wallet::onCoinsReduced.invoke();
  EXPECT_EQ(heard, (Lines{"shop"}));
  // Only the shop is attached, and only once, although it was enabled twice.
  EXPECT_EQ(Wallet::onCoinsReduced.count(), 1u);
}

TEST_F(StaticEvent, ListenerSwitchingAnotherOffMidDispatchSilencesIt) {
  GameObject* first = object("first");
  GameObject* second = object("second");
  GameObject* third = object("third");
  // The reaction captures the test's locals by reference, which holds because each dispatch
  // happens inside this test.
  first->addComponent<CoinListener>(heard, "first")->reaction = [&] {
    third->setActive(false);
    // The listener destroys its own object while its handler is still running, so the dispatch
    // must carry on to "second" afterwards.
    engine().destroy(first);
  };
  second->addComponent<CoinListener>(heard, "second");
  third->addComponent<CoinListener>(heard, "third");
  Wallet::onCoinsReduced.invoke();
  // "third" was switched off before its turn, so it is silent in this same dispatch, not just from
  // the next one on.
  EXPECT_EQ(heard, (Lines{"first", "second"}));

  frames();
  heard.clear();
  Wallet::onCoinsReduced.invoke();
  EXPECT_EQ(heard, (Lines{"second"})) << "the destroyed listener detached in onDisable";
}

}  // namespace
}  // namespace bingo::platform
