#include "payerstore/cserenaplo.h"

#include <QFile>
#include <QFileInfo>

#include "common/kivonat.h"
#include "common/naplokeret.h"

namespace {

// The journal's kinds: this version's (with the checksum and each new file's digest), the
// previous one's without the digests (3), and earlier versions' without the checksum, with (2)
// or without (1) the sizes and backups.
const QByteArray kFejlec4 = "LAVINDOR FIZETOCSERE 4\n";
const QList<NaploFajta> kFajtak = {{kFejlec4},
                                   {"LAVINDOR FIZETOCSERE 3\n"},
                                   {"LAVINDOR FIZETOCSERE 2\n", false},
                                   {"LAVINDOR FIZETOCSERE 1\n", false}};
const QByteArray kForrasJel = "FORRAS";

// The body of a whole journal; nothing where it does not parse.
std::optional<CsereNaplo> naploTorzs(const NaploTorzs& t) {
  const bool v1 = t.fajta == 3, v4 = t.fajta == 0;
  QList<QByteArray> sorok = t.torzs.split('\n');
  if (sorok.isEmpty() || !sorok.takeLast().isEmpty()) return std::nullopt;
  CsereNaplo n;
  if (!v1 && sorok.size() == 3) {
    const QList<QByteArray> m = sorok.takeLast().split('\t');
    if (m.size() != 2 || m[0] != kForrasJel) return std::nullopt;
    n.forras = QFile::decodeName(QByteArray::fromPercentEncoding(m[1]));
    if (!simaFajlnev(n.forras) && !QFileInfo(n.forras).isAbsolute()) return std::nullopt;
  }
  if (sorok.size() != 2) return std::nullopt;
  for (int i = 0; i < 2; ++i) {
    const QList<QByteArray> m = sorok[i].split('\t');
    if (m.size() != (v1 ? 2 : v4 ? 5 : 4)) return std::nullopt;
    CsereAtnevezes& r = n.a[i];
    r.honnan = QString::fromUtf8(m[0]);
    r.hova = QString::fromUtf8(m[1]);
    if (!v1) {
      bool ok = false;
      r.meret = m[2].toLongLong(&ok);
      r.mentes = QString::fromUtf8(m[3]);
      if (!ok || r.meret < 0 || (r.mentes != kNincs && !simaFajlnev(r.mentes))) return std::nullopt;
      if (v4) r.kivonat = m[4];
      if (v4 && !kivonatAlaku(r.kivonat)) return std::nullopt;
    }
    // Plain names in the program folder only.
    if (!simaFajlnev(r.honnan) || !simaFajlnev(r.hova)) return std::nullopt;
  }
  return n;
}

}  // namespace

QByteArray csereNaploTartalom(const CsereNaplo& n) {
  QByteArray out;
  for (const CsereAtnevezes& r : n.a)
    out += r.honnan.toUtf8() + '\t' + r.hova.toUtf8() + '\t' + QByteArray::number(r.meret) + '\t' +
           r.mentes.toUtf8() + '\t' + r.kivonat + '\n';
  if (!n.forras.isEmpty()) out += kForrasJel + '\t' + fajlUt(n.forras).toPercentEncoding() + '\n';
  return naploKeret(kFejlec4, out);
}

std::optional<CsereNaplo> csereNaploOlvas(const QString& path, FajlEredmeny* olvashatatlan, bool* ertelmetlen) {
  // Read without blocking: anything else than a regular file reads as nothing.
  const std::optional<NaploTorzs> t = naploKeretbol(naploBeolvasas(path, olvashatatlan).value_or(QByteArray()), kFajtak);
  if (!t) return std::nullopt;
  std::optional<CsereNaplo> n = naploTorzs(*t);
  if (!n && ertelmetlen) *ertelmetlen = true;
  return n;
}
