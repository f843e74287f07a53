#include "model/optimizer/Optimizer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "model/BuildEvaluation.h"
#include "model/ExtendedHost.h"
#include "model/TotalArmour.h"
#include "model/optimizer/GoalBound.h"
#include "model/optimizer/ItemPool.h"
#include "model/optimizer/TopList.h"

namespace optimizer {

namespace {

constexpr long double kMinusInfinity = -std::numeric_limits<long double>::infinity();
constexpr int kMaxTop = 100;
// How long the progress weighs tasks one by one at each report.
constexpr std::chrono::milliseconds kWeighEachReport{20};
// The weighing waits after each one for 49 times as long as it took (it takes a
// fiftieth of the time), the reports between reading the last estimate with the tasks
// done since: a search on the calling thread stops for it, and beside searching
// threads with a processor each it takes its time from theirs.
constexpr int kWeighWait = 49;
// The share shown while a task is not done.
constexpr double kUnfinishedShare = 0.999;
// How often the progress is reported; a search on the calling thread looks at the
// clock every so many steps for it.
constexpr std::chrono::milliseconds kProgressEvery{100};
constexpr int kTickEvery = 1024;

// A build in the making: its items in the order chosen and its item sums, exact where
// it was computed, otherwise a box around them.
struct Node {
    std::array<std::int32_t, builds::kSlotCount> items{};
    int count = 0;
    ItemBox sums;
    bool has73 = false;
    std::int64_t price = 0;
};

// The sum of term(0) to term(count - 1), for terms that fall smoothly: Simpson's
// rule over at most 2 * panels + 1 of them spread evenly from the first to the last,
// every term where there are two or fewer.
template <typename Term>
double simpsonSum(std::size_t count, std::size_t panels, const Term& term) {
    if (count <= 2) {
        double sum = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            sum += term(i);
        }
        return sum;
    }
    const std::size_t points = 2 * std::min(panels, (count - 1) / 2) + 1;
    double sum = 0.0;
    for (std::size_t k = 0; k < points; ++k) {
        const std::size_t i = (k * (count - 1) + (points - 1) / 2) / (points - 1);
        const double weight = k == 0 || k + 1 == points ? 1.0 : k % 2 == 1 ? 4.0 : 2.0;
        sum += weight * term(i);
    }
    return static_cast<double>(count) * sum / (3.0 * static_cast<double>(points - 1));
}

// The sum of term(0) to term(count - 1), for positive terms that fall about
// geometrically, steeply at first: the terms at 0, 1, 3, 7, ... (one less than the
// powers of two) and the last, and between two of them the geometric sequence that
// joins them.
template <typename Term>
double geometricSum(std::size_t count, const Term& term) {
    if (count == 0) {
        return 0.0;
    }
    std::size_t p = 0;
    double atP = term(0);
    double sum = atP;
    for (std::size_t step = 1; p + 1 < count; step *= 2) {
        const std::size_t q = std::min(p + step, count - 1);
        const double atQ = term(q);
        const auto gap = static_cast<double>(q - p);
        const double ratio = atP > 0.0 && atQ > 0.0 ? std::pow(atQ / atP, 1.0 / gap) : 1.0;
        const double between =
            std::abs(ratio - 1.0) < 1e-12
                ? (atP + atQ) / 2.0 * (gap - 1.0)
                : atP * ratio * (1.0 - std::pow(ratio, gap - 1.0)) / (1.0 - ratio);
        sum += between + atQ;
        p = q;
        atP = atQ;
    }
    return sum;
}

// What every searching thread reads and never changes.
struct Setup {
    builds::Build start;
    CHero hero;
    Goal goal;
    std::vector<PoolItem> pool;
    std::optional<std::int64_t> budget;
    std::int64_t lowestPrice = 0;  // of an item of the pool where negative, else 0
    bool unique = false;
    int freeSlots = 0;
    std::unique_ptr<GoalBound> bound;
};

// One searching thread with its own copy of the item table, whose key index is built
// on first use and so cannot be shared.
class Worker {
  public:
    Worker(const Setup& setup, const jet::Table& items, TopList& top, const std::atomic<bool>& stop,
           const std::atomic<bool>* cancel)
        : setup_(setup),
          items_(items),
          cursor_(items_),
          itemTable_(&cursor_),
          top_(top),
          stop_(stop),
          cancel_(cancel) {}

    // Called now and then while this worker searches, where it does so on the calling
    // thread; none on a thread of its own.
    void setTick(std::function<void()> tick) { tick_ = std::move(tick); }

    // Ready to compute builds once the hero is set.
    void prepare() { stats_ = {setup_.hero, CItem{}, 0.0}; }

    // Ready to search once the setup is complete.
    void start() {
        prepare();
        scratch_ = setup_.bound->scratchOf();
        threshold_ = top_.threshold();
    }

    // The chain of builds::evaluate on this thread's records (the hero already has the
    // build's level and extras): ItemClear, ItemCalc, HeroCalcData and the total
    // armour, without a copy of the hero per build.
    const builds::BuildStats& compute(const builds::Build& build) {
        stats_.item.ItemClear();
        try {
            ItemCalc(stats_.item, build.slots, itemTable_, shell_);
        } catch (const jet::DataError& error) {
            throw builds::EvaluationError(error.what());
        }
        HeroCalcData(stats_.hero, stats_.item);
        stats_.totalArmour = model::totalArmour(stats_.hero, stats_.item);
        return stats_;
    }

    // Computes `node` through the recalculation chain and offers it as a result;
    // returns its goal value.
    std::optional<extended::Real> evaluate(Node& node) {
        builds::Build build = setup_.start;
        // The node's items in ascending order, as a build lists them: an insertion sort
        // of at most six, where GCC 12 at -O3 takes std::sort for one that may run past
        // the slots.
        const auto count = static_cast<std::size_t>(
            std::clamp(node.count, 0, static_cast<int>(builds::kSlotCount)));
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t j = i;
            for (; j > 0 && build.slots[j - 1] > node.items[i]; --j) {
                build.slots[j] = build.slots[j - 1];
            }
            build.slots[j] = node.items[i];
        }
        const builds::BuildStats& stats = compute(build);
        node.sums = {stats.item, stats.item};
        evaluated_.fetch_add(1, std::memory_order_relaxed);
        const auto value = goalValue(setup_.goal, stats);
        const bool withinBudget = !setup_.budget || node.price <= *setup_.budget;
        if (value && withinBudget &&
            mightEnter(threshold_, extended::toLongDouble(*value), node.price)) {
            top_.offer({build, *value, node.price});
            threshold_ = top_.threshold();
        }
        return value;
    }

    Node with(const Node& node, std::size_t index) const {
        const PoolItem& item = setup_.pool[index];
        Node child = node;
        child.items[static_cast<std::size_t>(child.count++)] = item.serial;
        child.has73 = node.has73 || item.serial == 73;
        child.price = node.price + item.price;
        return child;
    }

    // Whether `node` with item `index` and up to `slotsAfter` more items may keep
    // within the budget.
    bool affordable(const Node& node, std::size_t index, int slotsAfter) const {
        return !setup_.budget ||
               node.price + setup_.pool[index].price + setup_.lowestPrice * slotsAfter <=
                   *setup_.budget;
    }

    // The bound of a build of `node` with up to `slots` more items from `from` on.
    long double bound(const Node& node, std::size_t from, int slots) {
        std::optional<std::int64_t> goldLeft;
        if (setup_.budget) {
            goldLeft = *setup_.budget - node.price;
        }
        return setup_.bound->upper(node.sums, node.has73, from, slots, goldLeft, scratch_);
    }

    // Whether a build of `node` with up to `slots` more items, whose bound is `bound`,
    // may still enter the results.
    bool promising(const Node& node, int slots, long double bound) {
        if (++sinceRefresh_ >= 256) {
            sinceRefresh_ = 0;
            threshold_ = top_.threshold();
        }
        const std::int64_t leastPrice = node.price + setup_.lowestPrice * slots;
        return bound != kMinusInfinity && mightEnter(threshold_, bound, leastPrice);
    }

    // Every build of `node` with up to `slots` more items from `from` on. The bound
    // only falls as `from` grows, so the first hopeless item ends the loop; it is
    // computed again only where the items left change it.
    void explore(const Node& node, std::size_t from, int slots) {
        long double upper = 0.0L;
        for (std::size_t j = from; j < setup_.pool.size(); ++j) {
            if (stopping()) {
                stopped_ = true;
                return;
            }
            if (j == from || !setup_.bound->sameAsBefore(j)) {
                upper = bound(node, j, slots);
            }
            if (!promising(node, slots, upper)) {
                return;
            }
            if (!affordable(node, j, slots - 1)) {
                continue;
            }
            Node child = with(node, j);
            settle(child, node, j);
            if (slots > 1) {
                explore(child, setup_.unique ? j + 1 : j, slots - 1);
            }
        }
    }

    // Whether the bounds leave the task that adds item `index` to `node` more than its
    // first bound, for the threshold of now; as the item grows, they leave it less.
    bool opens(const Node& node, std::size_t index) {
        const int slots = setup_.freeSlots - 1;
        return promising(node, slots, bound(node, index, slots));
    }

    // An estimate of the work of the task that adds item `index` to `node`, for the
    // threshold of now: what the task costs the progress (1), the build it makes and
    // the builds explore() reaches from it.
    double estimatedWork(const Node& node, std::size_t index) {
        const int slots = setup_.freeSlots - 1;
        if (!opens(node, index) || !affordable(node, index, slots - 1)) {
            return 1.0;
        }
        if (slots <= 1) {
            return 2.0;
        }
        Node child = with(node, index);
        child.sums = boxWith(node.sums, setup_.pool[index], child.has73);
        return 2.0 + buildsBelow(child, setup_.unique ? index + 1 : index, slots - 1);
    }

    // An estimate of the builds explore(node, from, slots) considers. Its loop ends at
    // the first item whose bound fails, and the bound falls as the item grows: the
    // promising items are counted by halving. The builds under them fall steeply from
    // the first to the last; Simpson's rule over a few of them, spread evenly, stands
    // for the sum: seven at the task's own level, where the promising items are the
    // most, three below.
    double buildsBelow(const Node& node, std::size_t from, int slots) {
        std::size_t low = from;  // promising
        std::size_t high = setup_.pool.size();
        if (from >= high || !promising(node, slots, bound(node, from, slots))) {
            return 0.0;
        }
        while (high - low > 1) {
            const std::size_t middle = low + (high - low) / 2;
            if (promising(node, slots, bound(node, middle, slots))) {
                low = middle;
            } else {
                high = middle;
            }
        }
        // The builds of the promising item from + i and those under it.
        const auto buildsOf = [&](std::size_t i) {
            const std::size_t j = from + i;
            if (!affordable(node, j, slots - 1)) {
                return 0.0;
            }
            if (slots == 1) {
                return 1.0;
            }
            Node child = with(node, j);
            child.sums = boxWith(node.sums, setup_.pool[j], child.has73);
            return 1.0 + buildsBelow(child, setup_.unique ? j + 1 : j, slots - 1);
        };
        return simpsonSum(high - from, slots == setup_.freeSlots - 2 ? 3 : 1, buildsOf);
    }

    // Computes `child` (`node` with item `index`) through the recalculation chain when
    // it may enter the results; otherwise gives it a box around its item sums, enough
    // for the bounds of the builds made from it.
    void settle(Node& child, const Node& node, std::size_t index) {
        considered_.fetch_add(1, std::memory_order_relaxed);
        child.sums = boxWith(node.sums, setup_.pool[index], child.has73);
        const bool withinBudget = !setup_.budget || child.price <= *setup_.budget;
        if (withinBudget &&
            promising(child, 0,
                      setup_.bound->upper(child.sums, child.has73, 0, 0, std::nullopt, scratch_))) {
            evaluate(child);
        }
    }

    // Whether the search is to end: cancelled by the caller or failed on another thread.
    bool stopping() {
        if (tick_ && ++sinceTick_ >= kTickEvery) {
            sinceTick_ = 0;
            tick_();
        }
        return stop_.load(std::memory_order_relaxed) ||
               (cancel_ && cancel_->load(std::memory_order_relaxed));
    }

    std::uint64_t evaluated() const { return evaluated_.load(std::memory_order_relaxed); }
    std::uint64_t considered() const { return considered_.load(std::memory_order_relaxed); }
    bool stopped() const { return stopped_; }

  private:
    const Setup& setup_;
    jet::Table items_;
    jet::Cursor cursor_;
    model::ItemTable itemTable_;  // this thread's cursor with the columns resolved once
    builds::EvaluationShell shell_;
    builds::BuildStats stats_;
    BoxScratch scratch_;
    TopList& top_;
    const std::atomic<bool>& stop_;
    const std::atomic<bool>* cancel_;
    Threshold threshold_;
    int sinceRefresh_ = 0;
    std::atomic<std::uint64_t> evaluated_{0};
    std::atomic<std::uint64_t> considered_{0};  // beyond the builds evaluated before the search
    bool stopped_ = false;
    std::function<void()> tick_;
    int sinceTick_ = 0;
};

// A task: a pair of items, the second from the first's position on, and everything
// built on it.
using Task = std::pair<std::size_t, std::size_t>;

// The share of the search done, as the progress shows it: the builds considered so
// far against those and the ones still to come. What is to come is estimated anew at
// each report, for the threshold of the moment (Worker::estimatedWork): each task
// not done, one by one in the order they run, from the first, for a slice of time
// and at least up to the tasks taken; then the tasks after them together. The tasks
// of a row (one first item) cost less as the second item grows, steeply at first,
// down to those the bounds cut off at once, and the rows cost less as the first item
// grows: a few rows, and a few tasks of each, denser at the start, stand for their
// sum (geometricSum). The share shown never falls, and is 1 only when every task is
// done.
class ProgressGauge {
  public:
    // `firsts` holds the node of each first item; `costOf` what each task cost, 0
    // until it is done. The tasks come row by row, each row's second items rising.
    ProgressGauge(Worker& estimator, const std::vector<Task>& tasks, std::vector<Node> firsts,
                  const std::vector<std::atomic<std::uint64_t>>& costOf)
        : estimator_(estimator),
          tasks_(tasks),
          firsts_(std::move(firsts)),
          costOf_(costOf),
          workOf_(tasks.size(), 0.0) {
        for (std::size_t t = 0; t < tasks_.size(); ++t) {
            if (t == 0 || tasks_[t].first != tasks_[t - 1].first) {
                rowStart_.push_back(t);
            }
        }
        rowStart_.push_back(tasks_.size());
    }

    // Estimates the work of the tasks not done, `started` of them taken.
    void weigh(std::size_t started) {
        estimator_.start();  // with the threshold of now
        weighed_ = true;
        const auto end = std::chrono::steady_clock::now() + kWeighEachReport;
        while (firstOpen_ < tasks_.size() &&
               costOf_[firstOpen_].load(std::memory_order_relaxed) != 0) {
            ++firstOpen_;
        }
        std::size_t t = firstOpen_;
        for (; t < tasks_.size() && (t < started || std::chrono::steady_clock::now() < end); ++t) {
            if (costOf_[t].load(std::memory_order_relaxed) == 0) {
                workOf_[t] = estimatedWork(t);
            }
        }
        weighedTo_ = t;
        restWork_ = workFrom(t);
    }

    // The share once `started` tasks were taken and the workers considered
    // `considered` builds, by the last estimate; before any, the share of the tasks
    // done.
    double share(std::size_t started, std::uint64_t considered) {
        double finishedCost = 0.0;
        double runningWork = 0.0;
        double toCome = restWork_;
        std::size_t finished = 0;
        for (std::size_t t = 0; t < tasks_.size(); ++t) {
            const std::uint64_t cost = costOf_[t].load(std::memory_order_relaxed);
            if (cost != 0) {
                finishedCost += static_cast<double>(cost);
                ++finished;
            } else if (t < weighedTo_) {
                (t < started ? runningWork : toCome) += std::max(workOf_[t], 1.0);
            }
        }
        if (finished == tasks_.size()) {
            return shown_ = 1.0;
        }
        double value = static_cast<double>(finished) / static_cast<double>(tasks_.size());
        if (weighed_) {
            // Each task taken counts 1, as its cost does.
            const double doneWork = static_cast<double>(started) + static_cast<double>(considered);
            const double runningLeft = std::max(0.0, runningWork - (doneWork - finishedCost));
            value = doneWork / (doneWork + runningLeft + toCome);
        }
        shown_ = std::max(shown_, std::min(value, kUnfinishedShare));
        return shown_;
    }

  private:
    // An estimate of the work of the tasks from `from` on: the rest of its row, the
    // rows after it that the bounds leave more than their first bound, and the tasks
    // of the rows after those, 1 each.
    double workFrom(std::size_t from) {
        if (from >= tasks_.size()) {
            return 0.0;
        }
        const std::size_t row = rowOf(from);
        double work = rowWork(row, from - rowStart_[row]);
        const std::size_t rows = rowStart_.size() - 1;
        std::size_t low = row;  // opens, or the row of `from`
        std::size_t high = rows;
        while (high - low > 1) {
            const std::size_t middle = low + (high - low) / 2;
            if (opensAt(rowStart_[middle])) {
                low = middle;
            } else {
                high = middle;
            }
        }
        work +=
            geometricSum(high - row - 1, [&](std::size_t i) { return rowWork(row + 1 + i, 0); });
        return work + static_cast<double>(tasks_.size() - rowStart_[high]);
    }

    // An estimate of the work of the tasks of row `row` from its `from`th on: those
    // the bounds leave more than their first bound, then the others, 1 each.
    double rowWork(std::size_t row, std::size_t from) {
        const std::size_t first = rowStart_[row] + from;
        const std::size_t end = rowStart_[row + 1];
        if (first >= end || !opensAt(first)) {
            return static_cast<double>(end - first);
        }
        std::size_t low = first;  // opens
        std::size_t high = end;
        while (high - low > 1) {
            const std::size_t middle = low + (high - low) / 2;
            if (opensAt(middle)) {
                low = middle;
            } else {
                high = middle;
            }
        }
        return geometricSum(high - first, [&](std::size_t i) { return estimatedWork(first + i); }) +
               static_cast<double>(end - high);
    }

    std::size_t rowOf(std::size_t task) const {
        return static_cast<std::size_t>(std::upper_bound(rowStart_.begin(), rowStart_.end(), task) -
                                        rowStart_.begin() - 1);
    }

    bool opensAt(std::size_t t) {
        return estimator_.opens(firsts_[tasks_[t].first], tasks_[t].second);
    }

    double estimatedWork(std::size_t t) {
        return estimator_.estimatedWork(firsts_[tasks_[t].first], tasks_[t].second);
    }

    Worker& estimator_;
    const std::vector<Task>& tasks_;
    const std::vector<Node> firsts_;
    const std::vector<std::atomic<std::uint64_t>>& costOf_;
    std::vector<std::size_t> rowStart_;  // the first task of each row, then the end
    std::vector<double> workOf_;         // the estimate of the tasks weighed one by one
    bool weighed_ = false;
    std::size_t firstOpen_ = 0;  // the first task not done
    // Where the tasks weighed together begin, and their estimate.
    std::size_t weighedTo_ = 0;
    double restWork_ = 0.0;
    double shown_ = 0.0;
};

std::string serialList(const std::vector<std::int32_t>& serials) {
    std::string text;
    for (const std::int32_t serial : serials) {
        text += (text.empty() ? "" : ",") + std::to_string(serial);
    }
    return text;
}

void checkProblem(const Problem& problem) {
    if (problem.top < 1 || problem.top > kMaxTop) {
        throw ProblemError("the number of builds must be 1 to " + std::to_string(kMaxTop));
    }
    if (problem.start.level < builds::kMinLevel || problem.start.level > builds::kMaxLevel) {
        throw ProblemError("the level must be " + std::to_string(builds::kMinLevel) + " to " +
                           std::to_string(builds::kMaxLevel));
    }
    const bool weighted = std::any_of(problem.goal.terms.begin(), problem.goal.terms.end(),
                                      [](const GoalTerm& term) { return term.weight > 0.0; });
    const bool outside = std::any_of(
        problem.goal.terms.begin(), problem.goal.terms.end(),
        [](const GoalTerm& term) { return !(term.weight >= 0.0 && term.weight <= kMaxWeight); });
    if (!weighted || outside) {
        throw ProblemError(
            "the goal needs a figure with a weight above 0 and every weight from 0 to 1e100");
    }
    for (const GoalTerm& term : problem.goal.terms) {
        const std::string_view key = builds::figureInfo(term.figure).key;
        if (!builds::goalFigureByKey(key)) {
            throw ProblemError("the figure " + std::string(key) + " is not a goal");
        }
    }
    const Constraints& c = problem.constraints;
    if (c.budget && *c.budget < 0) {
        throw ProblemError("the budget must not be negative");
    }
    if (c.keep.size() > builds::kSlotCount) {
        throw ProblemError("at most six items can be kept, not " + std::to_string(c.keep.size()));
    }
    for (const std::int32_t serial : c.keep) {
        if (std::find(c.exclude.begin(), c.exclude.end(), serial) != c.exclude.end()) {
            throw ProblemError("item " + std::to_string(serial) + " is both kept and excluded");
        }
        if (c.unique && std::count(c.keep.begin(), c.keep.end(), serial) > 1) {
            throw ProblemError("item " + std::to_string(serial) +
                               " is kept twice, but each item may be carried once");
        }
    }
}

// The items a build may add: not excluded, offered by the shop where asked, not
// kept already where each item is carried once.
std::vector<PoolItem> candidatesOf(const std::vector<PoolItem>& all, const Constraints& c) {
    std::vector<PoolItem> pool;
    for (const PoolItem& item : all) {
        const bool excluded =
            std::find(c.exclude.begin(), c.exclude.end(), item.serial) != c.exclude.end();
        const bool kept = std::find(c.keep.begin(), c.keep.end(), item.serial) != c.keep.end();
        if (excluded || (c.availableOnly && !item.available) || (c.unique && kept)) {
            continue;
        }
        pool.push_back(item);
    }
    return pool;
}

// The least price of an item of `pool` where negative, else 0.
std::int64_t lowestPriceOf(const std::vector<PoolItem>& pool) {
    std::int64_t lowest = 0;
    for (const PoolItem& item : pool) {
        lowest = std::min(lowest, item.price);
    }
    return lowest;
}

// Runs the workers over the tasks, reports progress about ten times a second and
// stops them at `deadline`; returns whether the deadline stopped them. One worker
// searches on this thread, several on their own threads while this one reports.
bool runWorkers(std::vector<std::unique_ptr<Worker>>& workers,
                const std::function<void(Worker&)>& work, const Control& control,
                std::atomic<bool>& stop, const std::function<double()>& fraction,
                const TopList& top, std::optional<std::chrono::steady_clock::time_point> deadline) {
    const auto report = [&] {
        if (!control.progress) {
            return;
        }
        Progress progress{fraction(), 0, 0, top.best()};
        for (const auto& worker : workers) {
            progress.considered += worker->considered();
            progress.evaluated += worker->evaluated();
        }
        control.progress(progress);
    };
    bool timedOut = false;
    const auto pastDeadline = [&] {
        if (deadline && std::chrono::steady_clock::now() >= *deadline && !timedOut) {
            timedOut = true;
            stop = true;
        }
    };
    if (workers.size() == 1) {
        Worker& worker = *workers.front();
        auto reported = std::chrono::steady_clock::now();
        worker.setTick([&] {
            pastDeadline();
            if (std::chrono::steady_clock::now() - reported >= kProgressEvery) {
                report();
                reported = std::chrono::steady_clock::now();
            }
        });
        pastDeadline();
        work(worker);
        worker.setTick({});
        report();
        return timedOut;
    }
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t running = workers.size();
    std::exception_ptr failure;
    std::vector<std::thread> threads;
    for (auto& worker : workers) {
        threads.emplace_back([&, w = worker.get()] {
            try {
                work(*w);
            } catch (...) {
                stop = true;
                std::lock_guard lock(mutex);
                if (!failure) {
                    failure = std::current_exception();
                }
            }
            std::lock_guard lock(mutex);
            --running;
            finished.notify_all();
        });
    }
    while (true) {
        auto wake = std::chrono::steady_clock::now() + kProgressEvery;
        if (deadline) {
            wake = std::min(wake, *deadline);
        }
        {
            std::unique_lock lock(mutex);
            if (finished.wait_until(lock, wake, [&] { return running == 0; })) {
                break;
            }
        }
        pastDeadline();
        report();
    }
    for (auto& thread : threads) {
        thread.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    report();
    return timedOut;
}

}  // namespace

Result optimize(const jet::Table& heroes, const jet::Table& items, const Problem& problem,
                const Control& control) {
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (control.timeLimit) {
        deadline = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(*control.timeLimit));
    }
    checkProblem(problem);
    const Constraints& constraints = problem.constraints;

    Setup setup;
    setup.start = problem.start;
    setup.start.slots = {};
    setup.goal = problem.goal;
    setup.budget = constraints.budget;
    setup.unique = constraints.unique;
    setup.freeSlots = static_cast<int>(builds::kSlotCount - constraints.keep.size());
    try {
        setup.hero = builds::readHero(heroes, problem.start.heroSN);
    } catch (const builds::EvaluationError& error) {
        throw ProblemError(error.what());
    }
    builds::applyLevelAndExtras(setup.hero, setup.start);

    const std::vector<PoolItem> all = readItems(items);
    std::map<std::int32_t, const PoolItem*> bySerial;
    for (const PoolItem& item : all) {
        bySerial[item.serial] = &item;
    }
    std::vector<std::int32_t> unknown;
    for (const auto* list : {&constraints.keep, &constraints.exclude}) {
        for (const std::int32_t serial : *list) {
            if (!bySerial.count(serial)) {
                unknown.push_back(serial);
            }
        }
    }
    if (!unknown.empty()) {
        throw ProblemError("no item " + serialList(unknown) + " in the data");
    }

    TopList top(static_cast<std::size_t>(problem.top));
    std::atomic<bool> stop{false};
    const unsigned threadCount =
        control.threads > 0 ? control.threads : std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::unique_ptr<Worker>> workers;
    for (unsigned i = 0; i < threadCount; ++i) {
        workers.push_back(std::make_unique<Worker>(setup, items, top, stop, control.cancel));
    }
    Worker& first = *workers.front();
    first.prepare();

    // The kept items alone, then each candidate alone beside them.
    Node root;
    for (const std::int32_t serial : constraints.keep) {
        root.items[static_cast<std::size_t>(root.count++)] = serial;
        root.has73 = root.has73 || serial == 73;
        root.price += bySerial[serial]->price;
    }
    std::vector<PoolItem> candidates = candidatesOf(all, constraints);
    if (setup.freeSlots == 0) {
        candidates.clear();
    }
    // Items of negative price can bring a build back within the budget.
    setup.lowestPrice = lowestPriceOf(candidates);
    if (constraints.budget &&
        root.price + setup.lowestPrice * setup.freeSlots > *constraints.budget) {
        throw ProblemError("the kept items cost " + std::to_string(root.price) +
                           " gold, more than the budget of " + std::to_string(*constraints.budget));
    }
    std::erase_if(candidates, [&](const PoolItem& item) {
        return constraints.budget &&
               root.price + item.price + setup.lowestPrice * (setup.freeSlots - 1) >
                   *constraints.budget;
    });
    first.evaluate(root);
    setup.pool = candidates;
    struct Single {
        PoolItem item;
        Node node;
        long double value;
    };
    std::vector<Single> singles;
    for (std::size_t i = 0; i < setup.pool.size(); ++i) {
        Node node = first.with(root, i);
        const auto value = first.evaluate(node);
        singles.push_back(
            {setup.pool[i], node, value ? extended::toLongDouble(*value) : kMinusInfinity});
    }
    const std::size_t computedAlone = singles.size();
    std::stable_sort(singles.begin(), singles.end(),
                     [](const Single& a, const Single& b) { return a.value > b.value; });

    const FieldValues room = roundingRoom(all);
    const auto boundOver = [&](const std::vector<PoolItem>& pool) {
        return std::make_unique<GoalBound>(setup.hero, setup.goal, pool, setup.unique,
                                           root.sums.most, setup.freeSlots, room);
    };
    setup.pool.clear();
    for (const Single& single : singles) {
        setup.pool.push_back(single.item);
    }
    if (boundOver(setup.pool)->monotone()) {
        const auto relevant = fieldsOfGoal(setup.goal, setup.hero.intHeroAttr);
        const std::vector<PoolItem> kept =
            withoutDominated(setup.pool, relevant, room, problem.top, setup.unique);
        std::erase_if(singles, [&](const Single& single) {
            return std::none_of(kept.begin(), kept.end(), [&](const PoolItem& item) {
                return item.serial == single.item.serial;
            });
        });
    }
    // The pool's order must be the singles' order: both index the same items.
    setup.pool.clear();
    for (const Single& single : singles) {
        setup.pool.push_back(single.item);
    }
    setup.bound = boundOver(setup.pool);

    std::vector<Task> tasks;
    if (setup.freeSlots >= 2) {
        for (std::size_t a = 0; a < setup.pool.size(); ++a) {
            for (std::size_t b = setup.unique ? a + 1 : a; b < setup.pool.size(); ++b) {
                tasks.push_back({a, b});
            }
        }
    }
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    // What each task cost: the builds it considered, plus 1; 0 until it is finished.
    std::vector<std::atomic<std::uint64_t>> costOf(tasks.size());
    const auto work = [&](Worker& worker) {
        worker.start();
        while (!worker.stopping()) {
            const std::size_t task = next.fetch_add(1);
            if (task >= tasks.size()) {
                return;
            }
            const std::uint64_t before = worker.considered();
            const auto [a, b] = tasks[task];
            const Node& parent = singles[a].node;
            const int slots = setup.freeSlots - 1;
            if (worker.promising(parent, slots, worker.bound(parent, b, slots)) &&
                worker.affordable(parent, b, slots - 1)) {
                Node child = worker.with(parent, b);
                worker.settle(child, parent, b);
                if (setup.freeSlots > 2) {
                    worker.explore(child, setup.unique ? b + 1 : b, setup.freeSlots - 2);
                }
            }
            // A task the stop cut short is not finished: the gauge must not count it.
            if (worker.stopped()) {
                return;
            }
            costOf[task].store(worker.considered() - before + 1, std::memory_order_relaxed);
            done.fetch_add(1);
        }
    };
    Worker estimator(setup, items, top, stop, control.cancel);
    std::vector<Node> firsts;
    for (const Single& single : singles) {
        firsts.push_back(single.node);
    }
    ProgressGauge gauge(estimator, tasks, std::move(firsts), costOf);
    auto nextWeighing = std::chrono::steady_clock::time_point::min();
    const auto fraction = [&] {
        const auto now = std::chrono::steady_clock::now();
        if (done.load() < tasks.size() && !estimator.stopping() && now >= nextWeighing) {
            gauge.weigh(std::min(next.load(), tasks.size()));
            const auto weighed = std::chrono::steady_clock::now();
            nextWeighing = weighed + kWeighWait * (weighed - now);
        }
        // Read after the weighing, which takes a while.
        std::uint64_t considered = 0;
        for (const auto& worker : workers) {
            considered += worker->considered();
        }
        return gauge.share(std::min(next.load(), tasks.size()), considered);
    };
    Result result;
    result.timedOut = runWorkers(workers, work, control, stop, fraction, top, deadline);
    result.best = top.best();
    result.proven = done.load() == tasks.size() &&
                    std::none_of(workers.begin(), workers.end(),
                                 [](const auto& worker) { return worker->stopped(); });
    result.timedOut = result.timedOut && !result.proven;
    for (const auto& worker : workers) {
        result.evaluated += worker->evaluated();
        result.considered += worker->considered();
    }
    // The kept items alone and each item beside them were computed before the search.
    result.considered += 1 + computedAlone;
    result.poolSize = setup.pool.size();
    return result;
}

}  // namespace optimizer
