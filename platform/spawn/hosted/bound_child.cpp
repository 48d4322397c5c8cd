// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/spawn/hosted/bound_child.h"

#include <signal.h>
#include <unistd.h>

#include <array>

namespace spawn {
namespace {

// SIGALRM ends a child that outlives the grace it was given after a passed signal: DOSBox loses
// a SIGTERM that comes while it starts up, and its starter must not wait for it for ever.
constexpr std::array<int, 3> kHandled = {SIGTERM, SIGHUP, SIGALRM};
constexpr unsigned kGraceSeconds = 3;

volatile sig_atomic_t binding = 0;
volatile sig_atomic_t boundChild = 0;  // its pid once started
volatile sig_atomic_t heldSignal = 0;  // the first passed signal that came
std::array<struct sigaction, kHandled.size()> previous;
std::array<bool, kHandled.size()> replaced{};

void SendHeld() {
  kill(boundChild, heldSignal);
  alarm(kGraceSeconds);
}

void Handle(int signal) {
  if (signal == SIGALRM) {
    if (boundChild > 0) kill(boundChild, SIGKILL);
    return;
  }
  if (heldSignal == 0) heldSignal = signal;
  if (boundChild > 0) SendHeld();
}

}  // namespace

BoundChild::BoundChild() {
  binding = 1;
  struct sigaction action = {};
  action.sa_handler = Handle;
  action.sa_flags = SA_RESTART;
  sigfillset(&action.sa_mask);
  for (size_t i = 0; i < kHandled.size(); ++i) {
    sigaction(kHandled[i], nullptr, &previous[i]);
    // An ignored signal (nohup) stays ignored, for the child too.
    replaced[i] = previous[i].sa_handler != SIG_IGN;
    if (replaced[i]) sigaction(kHandled[i], &action, nullptr);
  }
}

BoundChild::~BoundChild() {
  ChildEnded();
  binding = 0;
  for (size_t i = 0; i < kHandled.size(); ++i)
    if (replaced[i]) sigaction(kHandled[i], &previous[i], nullptr);
  int signal = heldSignal;
  heldSignal = 0;
  if (signal != 0) raise(signal);
}

void BoundChild::ChildEnded() {
  alarm(0);
  boundChild = 0;
}

namespace detail {

bool BindsNextChild() {
  return binding != 0;
}

void BoundChildStarted(long pid) {
  boundChild = static_cast<sig_atomic_t>(pid);
  if (heldSignal != 0) SendHeld();
}

}  // namespace detail
}  // namespace spawn
