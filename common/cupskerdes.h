#pragma once
// Asking the CUPS scheduler without hanging on it. A question runs on a connection of its own to
// the scheduler the process's CUPS settings name (CUPS_SERVER, client.conf), every wait of which
// gives up at the question's deadline; cupsVarva runs it on a thread of its own as well, so that
// whoever waits for the answer waits no longer than the deadline, whatever the CUPS library does.
#include <cups/cups.h>

#include <atomic>
#include <chrono>
#include <functional>

using CupsIdo = std::chrono::steady_clock::time_point;

enum class CupsValasz {
  Kesz,          // the question ran to its end (what the scheduler said, the question keeps)
  NincsUtemezo,  // no scheduler takes connections: there is nothing to ask
  NemValaszolt,  // the scheduler did not answer before the deadline
};

// Runs `kerdes` on this thread with a fresh connection whose waits end at `hatarido`, or once
// `megszakitva` is set (when given).
CupsValasz cupsKerdes(CupsIdo hatarido, const std::atomic<bool>* megszakitva, const std::function<void(http_t*)>& kerdes);

// Runs `kerdes` as cupsKerdes does, on a thread of its own, and waits for it until `hatarido`.
// After NemValaszolt the question may still be running until its connection gives up: what it
// writes to must be its own (hand it shared state, not references into the caller).
CupsValasz cupsVarva(CupsIdo hatarido, std::function<void(http_t*)> kerdes);

// The deadline `ms` milliseconds from now.
inline CupsIdo cupsHatarido(int ms) { return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms); }
