/*
 * Copies a round's state out of its controllers and turns the copy into readable text. capture()
 * fills the one record kept with the engine, and cardLines() later explains each card from it with
 * the help of the naming and pattern functions below. The record holds values and no pointers to
 * tickets or tiles, so the text can still be made after the round's scene is gone.
 */
#include "round/RoundRecord.h"

#include "platform/Engine.h"
#include "round/BingoBallsController.h"
#include "round/BingoTableController.h"
#include "round/TicketController.h"
#include "round/TicketTile.h"

namespace bingo::round {

RoundRecord& RoundRecord::of(platform::Engine& engine) {
  return engine.extension<RoundRecord>();
}

void RoundRecord::capture(platform::Engine& engine) {
  RoundRecord& record = of(engine);
  // Cleared before the controllers are checked, so a capture that finds no round leaves an empty
  // record with present false instead of the previous round's data.
  record = RoundRecord{};
  const auto* balls = BingoBallsController::instance();
  const auto* table = BingoTableController::instance();
  if (balls == nullptr || table == nullptr) return;
  record.present = true;
  record.calls = balls->selectedNumbers;
  for (const TicketController* ticket : table->ticketsList) {
    if (ticket == nullptr) continue;
    CardRecord card;
    card.counted = ticket->countingCells();
    card.badClaim = ticket->badBingo;
    // Stops at the shorter of the two lists; cells without a tile keep their default number and
    // stay undaubed.
    for (std::size_t i = 0; i < ticket->tilesList.size() && i < card.numbers.size(); ++i) {
      const TicketTile& tile = *ticket->tilesList[i];
      card.numbers[i] = tile.tileNumber;
      // The free cell is left out even when selected, as the player did not daub it. It can still
      // be true in counted, which is taken from the ticket separately.
      card.daubed[i] = tile.isSelected && tile.tileNumber != kWildNumber;
    }
    record.cards.push_back(card);
  }
}

bool RoundRecord::wasCalled(int number) const {
  for (int n : calls) {
    if (n == number) return true;
  }
  return false;
}

std::string ballName(int number) {
  if (number < 1 || number > 75) return "FREE";
  // Fifteen numbers to a letter: 15 gives 14 / 15 = 0, B; 16 gives 1, I; 38 gives 37 / 15 = 2, N;
  // 75 gives 4, O.
  return std::string(1, "BINGO"[(number - 1) / 15]) + std::to_string(number);
}

std::string callsText(const std::vector<int>& calls, int perLine) {
  std::string text;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    // The separator goes before a ball, so the text never ends in one. With 15 to a line the break
    // comes at i = 15, before the sixteenth ball. perLine must not be zero, since it is the
    // divisor.
    if (i > 0) text += i % static_cast<std::size_t>(perLine) == 0 ? "\n" : "  ";
    text += ballName(calls[i]);
  }
  return text;
}

Pattern nearestPattern(const CardRecord& card) {
  const auto& patterns = patternsInClaimOrder();
  Pattern best = patterns.front();
  // Starts above what a pattern can miss, so the first pattern is always taken; the strict
  // comparison below then keeps the earlier one on a tie.
  int bestMissing = kCellCount + 1;
  for (const Pattern& p : patterns) {
    int missing = 0;
    for (int i = 0; i < p.size; ++i) {
      if (!card.counted[static_cast<std::size_t>(p.cells[static_cast<std::size_t>(i)])]) ++missing;
    }
    if (missing < bestMissing) {
      best = p;
      bestMissing = missing;
    }
  }
  return best;
}

std::string patternName(const Pattern& pattern) {
  switch (pattern.kind) {
    case PatternKind::Column:
      // Pattern indexes count from zero: column 2 reads "column N", while row 2 reads "row 3".
      return std::string("column ") + "BINGO"[pattern.index];
    case PatternKind::Row:
      return "row " + std::to_string(pattern.index + 1);
    case PatternKind::Diagonal:
      return "diagonal";
    case PatternKind::Corners:
      return "four corners";
  }
  return "line";
}

std::vector<std::string> cardLines(const RoundRecord& round, std::size_t index) {
  // An index past the last card throws instead of reading beyond the list.
  const CardRecord& card = round.cards.at(index);
  std::vector<std::string> lines;
  std::string daubs;
  std::string early;
  std::string never;
  for (std::size_t i = 0; i < card.numbers.size(); ++i) {
    if (!card.daubed[i]) continue;
    const std::string name = ballName(card.numbers[i]);
    daubs += (daubs.empty() ? "" : " ") + name;
    if (card.counted[i]) continue;
    // A daub that did not count but whose number is among the calls must have come too soon; one
    // missing from the calls was never valid.
    if (round.wasCalled(card.numbers[i])) {
      early += (early.empty() ? "" : ", ") + name;
    } else {
      never += (never.empty() ? "" : ", ") + name;
    }
  }
  std::string head = "Card " + std::to_string(index + 1) + ": ";
  head += daubs.empty() ? "no daubs" : "daubed " + daubs;
  lines.push_back(head);
  if (!early.empty()) lines.push_back("Not counted: " + early + " (daubed before the call)");
  if (!never.empty()) lines.push_back("Not counted: " + never + " (never called)");
  if (card.badClaim) {
    const Pattern p = nearestPattern(card);
    std::string missing;
    for (int i = 0; i < p.size; ++i) {
      // The pattern's cells are indexes into the card, so the same index reads both counted and
      // numbers.
      const auto c = static_cast<std::size_t>(p.cells[static_cast<std::size_t>(i)]);
      if (!card.counted[c]) missing += (missing.empty() ? "" : ", ") + ballName(card.numbers[c]);
    }
    lines.push_back("Bad bingo: " + patternName(p) + " was missing " + missing);
  }
  return lines;
}

}  // namespace bingo::round
