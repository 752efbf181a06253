// Plays one end-to-end script against the real game binary, headless.
//
// A script is the game's own script commands, plus lines that check the answer of the
// command before them:
//   expect {"text": "loading"}     every key given must be in the answer, with that value
//                                  (objects compare key by key, other values exactly)
//   expect-error                   the command must fail (the game then stops the script,
//                                  so the commands after it check that they did not run)
//   expect-text "Audio/SFX/coin"   the answer's JSON text contains this text (for lists
//                                  such as `sounds`, where order and times may vary)
//   expect-userdata 8 140 47 20 20 1 1
//                                  once the run has ended, ud.dat in the data folder holds
//                                  experience, coins, tickets, energy, keys, games, bingos
// Header comments set up the run:
//   # args: --device 2560x1600@300  extra command-line options
//   # exit: 2                       the exit status the run must end with (default 0)
// Each run gets a fresh data folder; $DATA in a command stands for its path.
#include <nlohmann/json.hpp>

#include "data/UserDataFile.h"

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

struct Step {
  std::string command;
  int line = 0;
  std::vector<Json> expects;
  std::vector<std::string> texts;
  bool expectError = false;
};

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// True when every part of `want` is found in `got`.
bool contains(const Json& got, const Json& want) {
  if (want.is_object()) {
    if (!got.is_object()) return false;
    for (auto it = want.begin(); it != want.end(); ++it) {
      if (!got.contains(it.key()) || !contains(got[it.key()], it.value())) return false;
    }
    return true;
  }
  if (want.is_number() && got.is_number()) {
    return std::abs(want.get<double>() - got.get<double>()) < 1e-3;
  }
  return got == want;
}

std::string shellQuote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: e2e_runner GAME SCRIPT\n";
    return 2;
  }
  const std::string game = argv[1];
  const std::filesystem::path scriptPath = argv[2];
  std::ifstream in(scriptPath);
  if (!in) {
    std::cerr << "cannot read " << scriptPath << "\n";
    return 2;
  }
  std::vector<Step> steps;
  std::string extraArgs;
  int wantExit = 0;
  std::vector<int> wantUserData;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    const std::string t = trim(line);
    if (t.rfind("# args:", 0) == 0) {
      extraArgs += " " + trim(t.substr(7));
    } else if (t.rfind("# exit:", 0) == 0) {
      wantExit = std::atoi(t.substr(7).c_str());
    } else if (t.empty() || t[0] == '#') {
      continue;
    } else if (t.rfind("expect-error", 0) == 0) {
      if (steps.empty()) {
        std::cerr << scriptPath << ":" << n << ": expect-error before any command\n";
        return 2;
      }
      steps.back().expectError = true;
    } else if (t.rfind("expect-text ", 0) == 0) {
      if (steps.empty()) {
        std::cerr << scriptPath << ":" << n << ": expect-text before any command\n";
        return 2;
      }
      std::string text = trim(t.substr(12));
      if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
      }
      steps.back().texts.push_back(text);
    } else if (t.rfind("expect-userdata", 0) == 0) {
      std::istringstream values(t.substr(15));
      for (int v = 0; values >> v;) wantUserData.push_back(v);
      if (wantUserData.size() != 7) {
        std::cerr << scriptPath << ":" << n << ": expect-userdata takes seven integers\n";
        return 2;
      }
    } else if (t.rfind("expect ", 0) == 0) {
      if (steps.empty()) {
        std::cerr << scriptPath << ":" << n << ": expect before any command\n";
        return 2;
      }
      try {
        steps.back().expects.push_back(Json::parse(t.substr(7)));
      } catch (const std::exception& e) {
        std::cerr << scriptPath << ":" << n << ": bad JSON in expect: " << e.what() << "\n";
        return 2;
      }
    } else {
      steps.push_back({t, n, {}, {}, false});
    }
  }

  char dirTemplate[] = "/tmp/bingo-e2e-XXXXXX";
  if (mkdtemp(dirTemplate) == nullptr) {
    std::cerr << "cannot make a data folder\n";
    return 2;
  }
  const std::filesystem::path dataDir = dirTemplate;
  const std::filesystem::path commands = dataDir / "script.txt";
  {
    std::ofstream out(commands);
    for (const Step& s : steps) {
      std::string c = s.command;
      for (auto at = c.find("$DATA"); at != std::string::npos; at = c.find("$DATA", at)) {
        c.replace(at, 5, dataDir.string());
      }
      out << c << "\n";
    }
  }
  const std::string cmd = shellQuote(game) + " --headless --data-dir " +
                          shellQuote(dataDir.string()) + " --script " +
                          shellQuote(commands.string()) + extraArgs + " 2>" +
                          shellQuote((dataDir / "stderr.txt").string());
  FILE* pipe = popen(cmd.c_str(), "r");
  if (pipe == nullptr) {
    std::cerr << "cannot start " << game << "\n";
    return 2;
  }
  std::vector<std::string> answers;
  {
    std::string current;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, pipe) != nullptr) {
      current += buf;
      if (!current.empty() && current.back() == '\n') {
        current.pop_back();
        answers.push_back(current);
        current.clear();
      }
    }
    if (!current.empty()) answers.push_back(current);
  }
  const int status = pclose(pipe);
  const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);

  int failures = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    const std::string where =
        scriptPath.filename().string() + ":" + std::to_string(s.line) + " `" + s.command + "`";
    if (i >= answers.size()) {
      std::cerr << where << ": no answer (the game stopped earlier)\n";
      ++failures;
      break;
    }
    Json got;
    try {
      got = Json::parse(answers[i]);
    } catch (const std::exception&) {
      std::cerr << where << ": the answer is not JSON: " << answers[i] << "\n";
      ++failures;
      continue;
    }
    const bool isError = got.is_object() && got.contains("error");
    if (isError != s.expectError) {
      std::cerr << where << ": " << (isError ? "failed: " : "should have failed: ") << answers[i]
                << "\n";
      ++failures;
      if (isError) break;
      continue;
    }
    for (const std::string& text : s.texts) {
      if (answers[i].find(text) == std::string::npos) {
        std::cerr << where << ": the answer does not mention " << text << "\n  got " << answers[i]
                  << "\n";
        ++failures;
      }
    }
    for (const Json& want : s.expects) {
      if (!contains(got, want)) {
        std::cerr << where << ": expected " << want.dump() << "\n  got " << answers[i] << "\n";
        ++failures;
      }
    }
    // The game stops at a failed command: later lines must not have run.
    if (isError) {
      if (answers.size() > i + 1) {
        std::cerr << where << ": commands after the failure still ran\n";
        ++failures;
      }
      break;
    }
  }
  if (exitCode != wantExit) {
    std::cerr << scriptPath.filename().string() << ": the game exited with " << exitCode
              << ", expected " << wantExit << "\n";
    ++failures;
  }
  if (!wantUserData.empty()) {
    const auto bytes = bingo::data::readWholeFile(dataDir / "ud.dat");
    const auto record = bytes ? bingo::data::decodeUserData(*bytes) : std::nullopt;
    if (!record) {
      std::cerr << scriptPath.filename().string() << ": ud.dat is missing or unreadable\n";
      ++failures;
    } else {
      const std::vector<int> got{record->userExperience, record->coinsCount, record->ticketsCount,
                                 record->energyCount,    record->keysCount,  record->totalGames,
                                 record->totalBingos};
      if (got != wantUserData) {
        std::cerr << scriptPath.filename().string() << ": ud.dat holds";
        for (int v : got) std::cerr << " " << v;
        std::cerr << "\n";
        ++failures;
      }
    }
  }
  if (failures > 0) {
    std::ifstream err(dataDir / "stderr.txt");
    std::cerr << "--- the game's log ---\n" << err.rdbuf();
  }
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
  return failures == 0 ? 0 : 1;
}
