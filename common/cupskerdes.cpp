#include "common/cupskerdes.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {
using std::chrono::steady_clock;

struct Varakozas {
  CupsIdo hatarido;
  const std::atomic<bool>* megszakitva;
  bool lejart = false;
};

// Called by the CUPS library each time a wait of the connection has waited its interval with
// nothing arriving: it waits on until the deadline.
int tovabb(http_t*, void* adat) {
  auto* v = static_cast<Varakozas*>(adat);
  if ((v->megszakitva && *v->megszakitva) || steady_clock::now() >= v->hatarido) {
    v->lejart = true;
    return 0;
  }
  return 1;
}
}  // namespace

CupsValasz cupsKerdes(CupsIdo hatarido, const std::atomic<bool>* megszakitva, const std::function<void(http_t*)>& kerdes) {
  const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(hatarido - steady_clock::now()).count();
  // The server first: naming it also sets the port it names.
  const char* szerver = cupsServer();
  http_t* http = httpConnect2(szerver, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, int(std::max(1LL, ms)), nullptr);
  if (!http) return steady_clock::now() >= hatarido ? CupsValasz::NemValaszolt : CupsValasz::NincsUtemezo;
  Varakozas v{hatarido, megszakitva};
  httpSetTimeout(http, 0.2, tovabb, &v);
  kerdes(http);
  httpClose(http);
  return v.lejart ? CupsValasz::NemValaszolt : CupsValasz::Kesz;
}

CupsValasz cupsVarva(CupsIdo hatarido, std::function<void(http_t*)> kerdes) {
  struct Kozos {
    std::mutex m;
    std::condition_variable cv;
    bool kesz = false;
    CupsValasz valasz = CupsValasz::NemValaszolt;
    std::atomic<bool> megszakitva{false};
  };
  auto k = std::make_shared<Kozos>();
  std::thread([k, hatarido, kerdes = std::move(kerdes)] {
    const CupsValasz v = cupsKerdes(hatarido, &k->megszakitva, kerdes);
    const std::lock_guard<std::mutex> l(k->m);
    k->kesz = true;
    k->valasz = v;
    k->cv.notify_all();
  }).detach();
  // A moment over the question's own deadline, so that an answer that came just in time counts.
  std::unique_lock<std::mutex> l(k->m);
  if (!k->cv.wait_until(l, hatarido + std::chrono::milliseconds(250), [&] { return k->kesz; })) {
    k->megszakitva = true;
    return CupsValasz::NemValaszolt;
  }
  return k->valasz;
}
