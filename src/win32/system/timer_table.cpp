/*
 * Keeps numbered actions that run on Windows timers of the owner window, with a clock that records
 * when each is due. add hands out ids in order from kFirstId; start sets a Windows timer under
 * that same id. run answers a timer tick by moving the due time on and calling the action, and
 * advance moves the clock and runs what is due. An interval of 0 marks a timer as stopped.
 */
#include "win32/system/timer_table.h"

#include <vector>

#include "win32/system/win_check.h"

namespace orvanta::win32 {

TimerTable::Id TimerTable::add(Action action) {
  // Nothing here erases a timer, so ids stay distinct: the third add gets kFirstId + 2.
  const Id id = kFirstId + timers_.size();
  timers_.emplace(id, Timer{std::move(action)});
  return id;
}

bool TimerTable::start(Id id, UINT interval_ms) {
  const auto it = timers_.find(id);
  if (it == timers_.end()) return false;
  it->second.interval_ms = interval_ms;
  it->second.due = clock_.milliseconds() + interval_ms;
  // The interval and due time are already recorded even when SetTimer fails.
  return check(SetTimer(*owner_, id, interval_ms, nullptr) != 0, L"SetTimer");
}

void TimerTable::stop(Id id) {
  const auto it = timers_.find(id);
  if (it == timers_.end()) return;
  // Keys stop their fades at every press; a timer that is not running costs no round trip.
  if (it->second.interval_ms == 0) return;
  it->second.interval_ms = 0;
  KillTimer(*owner_, id);
}

void TimerTable::stop_all() {
  for (auto& [id, timer] : timers_) stop(id);
}

bool TimerTable::run(Id id) {
  const auto it = timers_.find(id);
  if (it == timers_.end()) return false;
  // The due time is set before the action runs, so an action that restarts its own timer
  // overwrites it.
  it->second.due = clock_.milliseconds() + it->second.interval_ms;
  it->second.action();  // may stop or restart its own timer
  return true;
}

void TimerTable::advance(ULONGLONG milliseconds) {
  clock_.advance(milliseconds);
  const ULONGLONG now = clock_.milliseconds();
  // The ids are collected first because an action may call add, and an insertion can rehash the
  // map while the loop walks it.
  std::vector<Id> due;
  for (const auto& [id, timer] : timers_) {
    if (timer.interval_ms != 0 && timer.due <= now) due.push_back(id);
  }
  for (const Id id : due) run(id);
}

}  // namespace orvanta::win32
