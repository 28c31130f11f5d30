// A level as a SAT problem: each route is a chain of links between stops, and no stop is used twice.
#include "solver.h"

#include <algorithm>
#include <cadical.hpp>

namespace quibbins::design {
namespace {

// The result codes of CaDiCaL's solve(); it returns 0 when it stops at a limit.
constexpr int kSatisfiable = 10;
constexpr int kUnsatisfiable = 20;
constexpr int kMostRetries = 300;

// Holds the clauses for one level. Stops refer to links by index because links_ grows while they
// are joined, whereas links point at stops, so stops_ must not grow once add_links() has begun.
class Encoding {
 public:
  // The order matters: stages_ sets how many variables a stop gets, links need all stops, and the
  // constraints read the finished link lists. Phase 0 makes the solver try false first, which
  // favours leaving links untaken.
  explicit Encoding(const Level& level) : puzzle_(level) {
    sat_.set("quiet", 1);
    sat_.set("phase", 0);
    for (const Piece& piece : level.pieces) {
      if (piece.kind == PieceKind::cage) stages_ = std::max(stages_, piece.number);
    }
    add_stops();
    add_links();
    for (const Stop& stop : stops_) {
      constrain_flow(stop);
      forbid_turning_back(stop);
      if (puzzle_[stop.spot].cage != 0) constrain_cage(stop);
    }
  }

  Verdict solve(int effort) {
    for (int retry = 0; retry < kMostRetries; ++retry) {
      // CaDiCaL applies a limit to the next solve() alone, so it is set again for every retry.
      sat_.limit("conflicts", effort);
      if (const int result = sat_.solve(); result != kSatisfiable) return {{}, result == kUnsatisfiable};
      // The values are copied out first, because they can no longer be read once a clause is
      // added.
      for (Link& link : links_) link.untraced = sat_.val(link.taken) > 0;

      Routes routes;
      std::vector<int> not_these_routes;
      for (int candy = 1; candy <= puzzle_.candies(); ++candy) {
        const Stop& start = *std::ranges::find(stops_, puzzle_.place_of(candy), &Stop::spot);
        routes.push_back(trace(start, not_these_routes));
      }
      if (schedule(puzzle_, routes)) {
        straighten(puzzle_, routes);
        return {routes};
      }
      // If there were loops, they alone are ruled out and the same routes may come back without
      // them. Otherwise this exact combination of routes is denied.
      if (!forbid_loops()) require(not_these_routes);
    }
    // Out of retries: no routes, but no proof that there are none either.
    return {};
  }

 private:
  /// A place where a candy can rest. The variables of one that is used say whose route it is on, and how many
  /// cages have opened by then.
  struct Stop {
    Spot spot;
    int used;
    int first_owner;
    int first_stage;
    std::vector<std::size_t> in{}, out{};

    int owned_by(int candy) const { return first_owner + candy - 1; }
    // Stages are counted in unary. With three stages, a stop at stage 2 has the variables for 0
    // and 1 true and that for 2 false.
    int later_than(int stage) const { return first_stage + stage; }
  };
  struct Link {
    Spot from;
    const Stop* to;
    Hop hop;
    int taken;
    bool untraced = false;
  };

  // Reserves `count` variables in a row and returns the first: after 4, a request for 3 returns 5
  // and leaves 7 as the last. Numbering starts at 1 because 0 ends a clause.
  int variables(int count) { return (last_variable_ += count) - count + 1; }

  void require(const std::vector<int>& any_of) {
    for (const int literal : any_of) sat_.add(literal);
    sat_.add(0);
  }

  int candy_at(Spot spot) const {
    for (int candy = 1; candy <= puzzle_.candies(); ++candy) {
      if (puzzle_.place_of(candy) == spot) return candy;
    }
    return 0;
  }

  void add_stops() {
    for (Spot spot = 0; spot < kSpots; ++spot) {
      if (puzzle_[spot].solid || puzzle_[spot].bridge) continue;
      stops_.push_back({spot, variables(1), variables(puzzle_.candies()), variables(stages_)});
    }
  }

  // No link leaves an animal, where a route ends, or enters a candy's starting cell, where one
  // begins.
  void add_links() {
    for (Stop& from : stops_) {
      for (const Direction& way : kDirections) {
        const auto hop = puzzle_.reach(from.spot, way);
        if (!hop || puzzle_[from.spot].animal != 0 || candy_at(hop->to) != 0) continue;
        for (Stop& to : stops_) {
          if (to.spot == hop->to && to.spot != from.spot) add_link(from, to, *hop);
        }
      }
    }
  }

  void add_link(Stop& from, Stop& to, const Hop& hop) {
    const int taken = variables(1);
    from.out.push_back(links_.size());
    to.in.push_back(links_.size());
    links_.push_back({from.spot, &to, hop, taken});
    for (int candy = 1; candy <= puzzle_.candies(); ++candy) {
      require({-taken, -from.owned_by(candy), to.owned_by(candy)});
      require({-taken, from.owned_by(candy), -to.owned_by(candy)});
    }
    // This runs one way only, so the stage may rise along a route but not fall. The owner above is
    // tied in both directions.
    for (int stage = 0; stage < stages_; ++stage) {
      require({-taken, -from.later_than(stage), to.later_than(stage)});
    }
  }

  /// A stop that is used takes exactly one of these links, and any other stop none.
  void one_if_used(const Stop& stop, const std::vector<std::size_t>& links) {
    // For links a, b and c this forbids each pair and ends with "not used, or a, or b, or c".
    // Without links only "not used" remains.
    std::vector<int> some{-stop.used};
    for (const std::size_t link : links) {
      const int taken = links_[link].taken;
      require({-taken, stop.used});
      for (std::size_t earlier = 1; earlier < some.size(); ++earlier) require({-taken, -some[earlier]});
      some.push_back(taken);
    }
    require(some);
  }

  // A starting cell needs no link in and an animal no link out; demanding one would make the stop
  // unusable. Since a cell holds at most one of the two, the sum below is the candy's number.
  void constrain_flow(const Stop& stop) {
    const int starts = candy_at(stop.spot);
    const int ends = puzzle_[stop.spot].animal;
    if (starts == 0) one_if_used(stop, stop.in);
    if (ends == 0) one_if_used(stop, stop.out);
    for (int candy = 1; candy <= puzzle_.candies(); ++candy) {
      for (int other = 1; other < candy; ++other) require({-stop.owned_by(candy), -stop.owned_by(other)});
    }
    if (starts + ends == 0) return;
    require({stop.used});
    require({stop.owned_by(starts + ends)});
  }

  // Matters at mouths: a candy that steps off one and straight back in would come out at its
  // partner, a different stop, so the single use of stops does not prevent it. Puzzle::allows()
  // refuses that move.
  void forbid_turning_back(const Stop& stop) {
    for (const std::size_t in : stop.in) {
      for (const std::size_t out : stop.out) {
        if (links_[out].hop.entered == links_[in].from) require({-links_[in].taken, -links_[out].taken});
      }
    }
  }

  /// A cage's cell is used only at a later stage than one of its buttons.
  void constrain_cage(const Stop& cage) {
    // Each matching button gets a variable that says it opens this cage, and a used cage needs one
    // of them. With two stages, a button at stage 1 puts the cage at 2, and one at stage 2 cannot
    // open it. Two cages that each hide the other's button are thus ruled out.
    std::vector<int> some_button{-cage.used};
    for (const Stop& button : stops_) {
      if (puzzle_[button.spot].button != puzzle_[cage.spot].cage) continue;
      const int opens = some_button.emplace_back(variables(1));
      require({-opens, button.used});
      require({-opens, cage.later_than(0)});
      require({-opens, -button.later_than(stages_ - 1)});
      for (int stage = 1; stage < stages_; ++stage) {
        require({-opens, -button.later_than(stage - 1), cage.later_than(stage)});
      }
    }
    require(some_button);
  }

  /// Follows the chain from a stop, and adds the negation of each of its links to `denial`.
  Route trace(const Stop& start, std::vector<int>& denial) {
    Route route;
    for (const Stop* stop = &start;;) {
      const auto next =
          std::ranges::find_if(stop->out, [this](std::size_t link) { return links_[link].untraced; });
      if (next == stop->out.end()) return route;
      Link& link = links_[*next];
      // Clearing the mark is what ends the walk round a loop.
      link.untraced = false;
      denial.push_back(-link.taken);
      route.push_back(link.hop);
      stop = link.to;
    }
  }

  /// Links that no route took form loops, which can seem to press a button. False if there were none.
  bool forbid_loops() {
    // Must run after all routes are traced, or their links would be taken for loops.
    bool found = false;
    for (const Stop& stop : stops_) {
      std::vector<int> not_this_loop;
      if (trace(stop, not_this_loop).empty()) continue;
      require(not_this_loop);
      found = true;
    }
    return found;
  }

  Puzzle puzzle_;
  CaDiCaL::Solver sat_;
  int last_variable_ = 0;
  int stages_ = 0;
  std::vector<Stop> stops_;
  std::vector<Link> links_;
};

}  // namespace

// Each call builds a new encoding, so clauses added during retries do not carry over.
Verdict solve(const Level& level, int effort) { return Encoding(level).solve(effort); }

}  // namespace quibbins::design
