#include "payerwindows/torlesgomb.h"

#include <optional>

#include "common/messages.h"
#include "payerstore/ugyfeltorles.h"
#include "payerwindows/fizetoirhato.h"

namespace {

// The question about the stored current payer, with its record as read; nothing (said) when
// it cannot be read.
struct Kerdes {
  bool olvasva = false;
  std::optional<QString> szoveg;  // none: no payer stored at the number
  QByteArray rekord;
};
Kerdes kerdesOlvasas(const Platform& platform, int32_t n) {
  Kerdes k;
  QString olvasas;
  k.szoveg = torlesKerdes(platform.folder, n, &olvasas, &k.rekord);
  k.olvasva = olvasas.isEmpty();
  if (!k.olvasva)
    platform.messages->info(QStringLiteral("A címzett nem törölhető.\r\n") + olvasas, QStringLiteral("Hiba"),
                            MsgIcon::Critical);
  return k;
}

}  // namespace

bool cmdDel_Click(const Platform& platform, FizetoAllapot allapot, const FoAblak& ablak) {
  auto gombok = [&](bool be) {
    if (ablak.setUgyfelGombok) ablak.setUgyfelGombok(be);
  };
  if (!fizetoIrhato(platform, allapot)) return false;
  const Kerdes kerdes = kerdesOlvasas(platform, allapot.AktualisRekord);
  if (!kerdes.olvasva) return false;
  // Another payer at the row's number by now, or none: none is asked about, none deleted.
  if (!sorFizetojeMeg(platform, allapot, ablak, kerdes.szoveg ? &kerdes.rekord : nullptr)) return false;
  if (!kerdes.szoveg) {
    // The current payer is gone (the file changed since the click): nothing to delete.
    allapot.AktualisRekord = 0;
    gombok(false);
    platform.messages->info(QStringLiteral("Nincs kiválasztott címzett, nincs mit törölni."), kTorlesCim,
                            MsgIcon::Exclamation);
    return false;
  }
  if (!platform.messages->ask(*kerdes.szoveg, kTorlesCim)) return false;
  // The answer may come long after the question: right before the deletion the record is read
  // again, and must still hold the payer asked about.
  const Kerdes most = kerdesOlvasas(platform, allapot.AktualisRekord);
  if (!most.olvasva) return false;
  const ListaFizeto kerdezett = listaFizeto(allapot.AktualisRekord, kerdes.rekord);
  if (masFizetoASoron(&kerdezett, allapot.AktualisRekord, most.szoveg ? &most.rekord : nullptr)) {
    const bool sorbol = allapot.Sor && allapot.Sor->n == allapot.AktualisRekord;
    masikFizetoAll(platform, ablak, sorbol ? *allapot.Sor : kerdezett, true);
    return false;
  }
  gombok(false);
  QString hiba;
  if (!UgyfelTorles(platform.folder, allapot.AktualisRekord, &hiba)) {
    gombok(true);  // the payer is still there and still current
    platform.messages->info(QStringLiteral("A címzett nem törölhető.\r\n") + hiba, QStringLiteral("Hiba"),
                            MsgIcon::Critical);
    return false;
  }
  allapot.AktualisRekord = 0;
  if (ablak.Beolvas) ablak.Beolvas();
  if (!hiba.isEmpty()) platform.messages->info(hiba, kTorlesCim, MsgIcon::Exclamation);
  return true;
}
